#include <QDialog>

#include "platform/exec_modal.h"

namespace platform {

namespace {

ExecModalHandler& Handler() {
    static ExecModalHandler handler;
    return handler;
}

}  // namespace

int ExecModal(QDialog* dialog) {
    if (Handler()) return Handler()(dialog);
    return dialog->exec();
}

ExecModalHandler SetExecModalHandler(ExecModalHandler handler) {
    ExecModalHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
