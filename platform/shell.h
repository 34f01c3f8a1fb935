// The shell seam: opening documents and links, starting programs. Never a
// shell command string.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Results as the original shell call gives them: above 32 is success.
constexpr int kShellOk = 42;
constexpr int kShellFileNotFound = 2;
constexpr int kShellFailed = 31;

// Opens a link ("http:", "mailto:") or a document; a file target that does
// not exist gives kShellFileNotFound.
int ShellOpen(const QString& target);
// Starts a program with an argument list.
int ShellStart(const QString& program, const QStringList& arguments = {});

// Opens a document or a link to be read in the desktop's web browser. As
// ShellOpen, and kShellFailed at once when xdg-open is missing or no
// graphical browser is known (then xdg-open would fall back to a text-mode
// browser, which shows nothing without a terminal): a browser is known when
// $BROWSER names one, when x-www-browser or another browser that xdg-open
// tries is on the PATH, or when "xdg-mime query default text/html" names a
// default application. Once xdg-open has ended (it may run as long as the
// browser it started), ended runs on the GUI thread, with false when it
// reported a failure. Through the test seam, the open handler answers.
int ShellBrowse(const QString& target, std::function<void(bool succeeded)> ended);

struct ShellHandler {
    std::function<int(const QString&)> open;
    std::function<int(const QString&, const QStringList&)> start;
};
// Replaces the handlers (an empty member keeps the real one); returns the previous.
ShellHandler SetShellHandler(ShellHandler handler);

}  // namespace platform
