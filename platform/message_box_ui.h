// The real message box behind platform::MessageBox.
#pragma once

#include <QMessageBox>

#include "platform/message_box.h"

namespace platform {

// Gives box the request's owner-independent parts: text, caption, icon and
// buttons. The text is shown as it stands (it may hold a path or a name
// with "<" in it).
void SetUpQtMessageBox(QMessageBox& box, const MessageBoxRequest& request);

MbResult ShowQtMessageBox(const MessageBoxRequest& request);

}  // namespace platform
