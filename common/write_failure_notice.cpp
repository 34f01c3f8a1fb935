/*
 * Gathers the paths not yet reported into one message box and records each one, so its later
 * failures stay silent until Succeeded.
 */
#include "common/write_failure_notice.h"

#include "common/my_messages.h"
#include "platform/codepage.h"
#include "platform/message_box.h"

void WriteFailureNotice::Tell(QObject* owner, const std::vector<std::string>& paths) {
    QString text;
    for (const std::string& path : paths) {
        // The insert fails for a path told before or repeated in this call, so that path is
        // skipped.
        if (!told_.insert(path).second) continue;
        if (!text.isEmpty()) text += u'\n';
        text += myMessages.Lookup("Unable_To_Write") + platform::FromSystemCodePage(path);
    }
    if (text.isEmpty()) return;
    platform::MessageBox(owner, text, myMessages.Lookup("Error"), platform::MbButtons::Ok,
                         platform::MbIcon::Stop);
}
