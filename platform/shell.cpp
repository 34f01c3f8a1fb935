/*
 * Sends ShellOpen, ShellStart and ShellBrowse either to handlers installed through SetShellHandler
 * or to real implementations over xdg-open and QProcess. A target that names a file is checked for
 * existence before anything starts, while links go straight to xdg-open. ShellBrowse answers
 * through the open handler when one is installed.
 */
#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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

// A browser xdg-open can show a page with in a window (see ShellBrowse).
bool GraphicalBrowserKnown() {
    if (!qEnvironmentVariable("BROWSER").isEmpty()) return true;
    // The graphical browsers xdg-open tries when it finds no default.
    for (const char* browser : {"x-www-browser", "firefox", "iceweasel", "seamonkey", "mozilla",
                                "epiphany", "konqueror", "chromium", "chromium-browser",
                                "google-chrome"})
        if (!QStandardPaths::findExecutable(browser).isEmpty()) return true;
    // The last resort asks xdg-mime. It counts only when the query exits normally with code 0 and
    // prints a non-empty name.
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) return false;
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start("xdg-mime", {"query", "default", "text/html"});
    // Waits at most 5 seconds. A query that hangs is killed and reaped, and counts as no browser
    // known.
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

int RealBrowse(const QString& target, std::function<void(bool)> ended) {
    QUrl url = QUrl::fromUserInput(target);
    if ((url.isLocalFile() || url.scheme().isEmpty()) &&
        !QFileInfo::exists(url.isLocalFile() ? url.toLocalFile() : target))
        return kShellFileNotFound;
    if (QStandardPaths::findExecutable("xdg-open").isEmpty() || !GraphicalBrowserKnown())
        return kShellFailed;
    // xdg-open is watched for its exit status; it reads and writes nothing
    // of ours, and is left running (never killed) when the program ends
    // first.
    auto* opener = new QProcess;
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    auto end = [opener, ended](bool succeeded) {
        opener->deleteLater();
        if (ended) ended(succeeded);
    };
    // With opener as the context, both connections go when it is deleted. Success needs a normal
    // exit with code 0.
    QObject::connect(opener, &QProcess::finished, opener, [end](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [end](QProcess::ProcessError error) {
        // Only a failure to start ends it here, since a process that never started emits no
        // finished.
        if (error == QProcess::FailedToStart) end(false);
    });
    opener->start("xdg-open", {url.toString()});
    // Returns before xdg-open has run; its outcome comes later through ended.
    return kShellOk;
}

int RealStart(const QString& program, const QStringList& arguments) {
    // The path is taken as given, against the current directory; it is not searched on PATH.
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

int ShellBrowse(const QString& target, std::function<void(bool)> ended) {
    return Handler().open ? Handler().open(target) : RealBrowse(target, std::move(ended));
}

ShellHandler SetShellHandler(ShellHandler handler) {
    ShellHandler previous = Handler();
    Handler() = std::move(handler);
    return previous;
}

}  // namespace platform
