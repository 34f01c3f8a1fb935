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

struct ShellHandler {
    std::function<int(const QString&)> open;
    std::function<int(const QString&, const QStringList&)> start;
};
// Replaces the handlers (an empty member keeps the real one); returns the previous.
ShellHandler SetShellHandler(ShellHandler handler);

}  // namespace platform
