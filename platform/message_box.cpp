#include "platform/message_box.h"

#include <cstdio>

namespace platform {

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MbResult MessageBox(QObject* owner, const QString& text, const QString& caption, MbButtons buttons,
                    MbIcon icon) {
    MessageBoxRequest request{owner, text, caption, buttons, icon};
    if (Handler()) return Handler()(request);
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    return (buttons == MbButtons::YesNo || buttons == MbButtons::YesNoCancel) ? MbResult::Yes : MbResult::Ok;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
