#include <QDialog>

#include "platform/desktop_session.h"
#include "platform/exec_modal.h"

namespace platform {

namespace {

ExecModalHandler& Handler() {
    static ExecModalHandler handler;
    return handler;
}

}  // namespace

int ExecModal(QDialog* dialog) {
    if (DesktopSessionEnding()) return QDialog::Rejected;
    if (Handler()) return Handler()(dialog);
    return dialog->exec();
}

ExecModalHandler SetExecModalHandler(ExecModalHandler handler) {
    ExecModalHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
