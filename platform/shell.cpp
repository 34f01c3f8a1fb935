#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

ShellHandler& Handler() {
    static ShellHandler handler;
    return handler;
}

int RealOpen(const QString& target) {
    QUrl url = QUrl::fromUserInput(target);
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        if (!QFileInfo::exists(url.isLocalFile() ? url.toLocalFile() : target)) return kShellFileNotFound;
    }
    // The desktop's own opener, with the target as one argument.
    return QProcess::startDetached("xdg-open", {url.toString()}) ? kShellOk : kShellFailed;
}

int RealStart(const QString& program, const QStringList& arguments) {
    if (!QFileInfo::exists(program)) return kShellFileNotFound;
    return QProcess::startDetached(program, arguments) ? kShellOk : kShellFailed;
}

}  // namespace

int ShellOpen(const QString& target) {
    return Handler().open ? Handler().open(target) : RealOpen(target);
}

int ShellStart(const QString& program, const QStringList& arguments) {
    return Handler().start ? Handler().start(program, arguments) : RealStart(program, arguments);
}

ShellHandler SetShellHandler(ShellHandler handler) {
    ShellHandler previous = Handler();
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
