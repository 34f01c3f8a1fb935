#include "platform/message_box.h"

#include <cstdio>

#include "platform/desktop_session.h"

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
    const bool ending = DesktopSessionEnding();
    if (Handler() && !ending) return Handler()(request);
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    if (ending) {
        // No one is there to answer: a question is declined, which leaves
        // things as they are.
        if (buttons == MbButtons::Ok) return MbResult::Ok;
        return buttons == MbButtons::OkCancel ? MbResult::Cancel : MbResult::No;
    }
    return (buttons == MbButtons::YesNo || buttons == MbButtons::YesNoCancel) ? MbResult::Yes
                                                                              : MbResult::Ok;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
