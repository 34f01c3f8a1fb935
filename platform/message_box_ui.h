// The real message box behind platform::MessageBox.
#pragma once

#include "platform/message_box.h"

namespace platform {

MbResult ShowQtMessageBox(const MessageBoxRequest& request);

}  // namespace platform
