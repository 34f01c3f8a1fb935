#include "platform/autostart.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/file_util.h"

namespace platform {

namespace {

const char* const kEntryName = "Mnemorion.desktop";
const char* const kCommand = "mnemorion";
const char* const kIcon = MN_APP_ID;  // the installed icon's name

std::string AutostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base = (config && config[0] == '/') ? std::string(config)
                                                    : QDir::homePath().toStdString() + "/.config";
    return base + "/autostart";
}

std::string NewEntry(const std::string& exec) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Mnemorion\n"
           "Exec=" +
           exec + "\nIcon=" + kIcon + "\nTerminal=false\n";
}

}  // namespace

std::string AutostartEntryPath() {
    return AutostartFolder() + "/" + kEntryName;
}

bool AutostartEntryExists() {
    return FileExists(AutostartEntryPath());
}

std::string DesktopExecValue(const std::string& program) {
    // Three levels, innermost first: the argument is quoted, and inside the
    // quotes '"', '`', '$' and '\' take a backslash; a literal '%' is
    // written "%%" (field codes); then the value as a whole is a string
    // value, whose own escapes double every backslash and spell out line
    // breaks and tabs.
    std::string value = "\"";
    for (char c : program) {
        switch (c) {
            case '"':
            case '`':
            case '$':
                value += "\\\\";
                value += c;
                break;
            case '\\':
                value += "\\\\\\\\";
                break;
            case '%':
                value += "%%";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            default:
                value += c;
        }
    }
    value += "\"";
    return value;
}

std::string AutostartExecValue(const std::string& program) {
    // <prefix>/lib/mnemorion/mnemorion beside <prefix>/bin/mnemorion.
    std::string folder = program.substr(0, program.find_last_of('/'));
    std::string prefix = folder.substr(0, folder.find_last_of('/'));
    prefix = prefix.substr(0, prefix.find_last_of('/'));
    const std::string command = prefix + "/bin/" + kCommand;
    const QString real = QFileInfo(QString::fromStdString(program)).canonicalFilePath();
    std::string path = program;
    if (!prefix.empty() && !real.isEmpty() &&
        QFileInfo(QString::fromStdString(command)).canonicalFilePath() == real) {
        const QString found = QStandardPaths::findExecutable(kCommand);
        if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == real) return kCommand;
        path = command;
    }
    if (path.find('%') == std::string::npos) return DesktopExecValue(path);
    if (path.find('=') != std::string::npos) return "";
    return "env " + DesktopExecValue(path);
}

namespace {

bool WriteFailure(std::string* error, const std::string& path, const std::string& reason) {
    if (error) *error = "Unable to write to " + path + ": " + reason;
    return false;
}

// The lines of an entry, each with its line end.
std::vector<std::string> Lines(const std::string& entry) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < entry.size()) {
        size_t end = entry.find('\n', pos);
        end = end == std::string::npos ? entry.size() : end + 1;
        lines.push_back(entry.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

// A "key=value" line: the key without the blanks before "=", the value
// without the blanks after it and without its line end. False for a blank
// line, a comment or a group header.
bool KeyValue(std::string line, std::string& key, std::string& value) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty() || line[0] == '#' || line[0] == '[') return false;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    key = line.substr(0, equals);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    size_t start = equals + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    value = line.substr(start);
    return true;
}

// Walks the lines of an entry, telling each whether it lies in the main
// group.
template <typename Visit>
void ForEachLine(const std::vector<std::string>& lines, Visit visit) {
    bool inMain = false;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '[') inMain = line.rfind("[Desktop Entry]", 0) == 0;
        visit(line, inMain);
    }
}

// A main-group line with which the desktop switches the entry off.
bool SwitchesOff(const std::string& line) {
    std::string key, value;
    if (!KeyValue(line, key, value)) return false;
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    return (key == "Hidden" && (value == "true" || value == "1")) ||
           (key == "X-GNOME-Autostart-enabled" && (value == "false" || value == "0"));
}

// The value of the main group's first Exec= key; nothing when it has none.
std::optional<std::string> MainExec(const std::vector<std::string>& lines) {
    std::optional<std::string> exec;
    ForEachLine(lines, [&](const std::string& line, bool inMain) {
        std::string key, value;
        if (inMain && !exec && KeyValue(line, key, value) && key == "Exec") exec = value;
    });
    return exec;
}

bool HasMainKey(const std::vector<std::string>& lines, const std::string& wanted) {
    bool found = false;
    ForEachLine(lines, [&](const std::string& line, bool inMain) {
        std::string key, value;
        if (inMain && KeyValue(line, key, value) && key == wanted) found = true;
    });
    return found;
}

bool IsElfFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray(
                                                                 "\x7f"
                                                                 "ELF",
                                                                 4);
}

// Whether the entry's command should become program's: the program it
// starts is missing, or is another copy of this program (a binary of this
// program's name). A command of the learner's own (a wrapper script, a
// shell, this very program under another name) stays.
bool NamesMissingOrOtherCopy(const std::string& exec, const std::string& program) {
    const std::optional<std::vector<std::string>> arguments = DesktopExecArguments(exec);
    if (!arguments || arguments->empty()) return true;  // it starts nothing
    // The entry's program, also where it is handed to "env" alone (as
    // AutostartExecValue writes it).
    std::string named = (*arguments)[0];
    if (arguments->size() == 2 && QFileInfo(QString::fromStdString(named)).fileName() == "env" &&
        (*arguments)[1].find('=') == std::string::npos)
        named = (*arguments)[1];
    const QString found = named.find('/') != std::string::npos
                              ? QString::fromStdString(named)
                              : QStandardPaths::findExecutable(QString::fromStdString(named));
    const QFileInfo started(found);
    if (found.isEmpty() || !started.isFile() || !started.isExecutable()) return true;
    const QString startedPath = started.canonicalFilePath();
    const QFileInfo running(QString::fromStdString(program));
    const QString runningPath = running.canonicalFilePath();
    if (!runningPath.isEmpty() && startedPath == runningPath) return false;
    const QString name = QFileInfo(startedPath).fileName();
    const QString runningName =
        runningPath.isEmpty() ? running.fileName() : QFileInfo(runningPath).fileName();
    return (name == runningName || name == kCommand) && IsElfFile(startedPath);
}

}  // namespace

std::optional<std::vector<std::string>> DesktopExecArguments(const std::string& value) {
    // The string value's escapes.
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        switch (value[++i]) {
            case 's':
                unescaped += ' ';
                break;
            case 'n':
                unescaped += '\n';
                break;
            case 't':
                unescaped += '\t';
                break;
            case 'r':
                unescaped += '\r';
                break;
            case '\\':
                unescaped += '\\';
                break;
            default:  // not an escape of string values: kept
                unescaped += '\\';
                unescaped += value[i];
        }
    }
    // Field codes: "%%" is "%", the others stand for nothing at login.
    std::string expanded;
    for (size_t i = 0; i < unescaped.size(); ++i) {
        if (unescaped[i] == '%' && i + 1 < unescaped.size()) {
            if (unescaped[++i] == '%') expanded += '%';
        } else {
            expanded += unescaped[i];
        }
    }
    // Arguments at blanks, with double quotes (where a backslash keeps the
    // next '"', '`', '$' or '\\'), single quotes and backslashes outside
    // quotes, as a shell reads them.
    std::vector<std::string> arguments;
    std::string current;
    bool started = false;
    for (size_t i = 0; i < expanded.size(); ++i) {
        const char c = expanded[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (started) arguments.push_back(current);
            current.clear();
            started = false;
        } else if (c == '"') {
            started = true;
            for (++i;; ++i) {
                if (i >= expanded.size()) return std::nullopt;
                if (expanded[i] == '"') break;
                if (expanded[i] == '\\' && i + 1 < expanded.size() &&
                    std::string_view("\"`$\\\n").find(expanded[i + 1]) != std::string_view::npos)
                    ++i;
                current += expanded[i];
            }
        } else if (c == '\'') {
            started = true;
            const size_t end = expanded.find('\'', i + 1);
            if (end == std::string::npos) return std::nullopt;
            current += expanded.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\' && i + 1 < expanded.size()) {
            started = true;
            current += expanded[++i];
        } else {
            started = true;
            current += c;
        }
    }
    if (started) arguments.push_back(current);
    return arguments;
}

bool AutostartEntryEnabled() {
    std::string entry;
    if (!ReadWholeFile(AutostartEntryPath(), entry)) return false;
    bool off = false;
    ForEachLine(Lines(entry), [&](const std::string& line, bool inMain) {
        if (inMain && SwitchesOff(line)) off = true;
    });
    return !off;
}

bool WriteAutostartEntry(const std::string& program, std::string* error) {
    const std::string path = AutostartEntryPath();
    const std::string exec = AutostartExecValue(program);
    if (exec.empty())
        return WriteFailure(error, path,
                            "no desktop session can start a program whose path holds both \"%\" "
                            "and \"=\": " +
                                program);
    std::string existing;
    if (ReadWholeFile(path, existing)) {
        const std::vector<std::string> lines = Lines(existing);
        const std::optional<std::string> oldExec = MainExec(lines);
        std::string updated;
        if (!oldExec) {
            // An entry without a command of its own is replaced whole.
            updated = NewEntry(exec);
        } else {
            const bool newCommand = *oldExec != exec && NamesMissingOrOtherCopy(*oldExec, program);
            const bool addIcon = newCommand && !HasMainKey(lines, "Icon");
            bool execDone = false;
            ForEachLine(lines, [&](const std::string& line, bool inMain) {
                std::string key, value;
                if (inMain && SwitchesOff(line)) return;  // switched on again
                if (inMain && !execDone && KeyValue(line, key, value) && key == "Exec") {
                    execDone = true;
                    if (newCommand) {
                        updated += "Exec=" + exec + "\n";
                        if (addIcon) updated += std::string("Icon=") + kIcon + "\n";
                        return;
                    }
                }
                updated += line;
            });
        }
        if (updated == existing) return true;
        std::string reason;
        return AtomicWriteFile(path, updated, &reason) || WriteFailure(error, path, reason);
    }
    const std::string folder = AutostartFolder();
    if (!DirectoryExists(folder) && !QDir().mkpath(QString::fromStdString(folder)))
        return WriteFailure(error, path, "the folder " + folder + " cannot be made");
    // Put in place whole, without replacing one that appeared meanwhile.
    std::string reason;
    bool exists = false;
    return CreateNewFile(path, NewEntry(exec), &reason, &exists) || exists ||
           WriteFailure(error, path, reason);
}

bool DeleteAutostartEntry() {
    std::string path = AutostartEntryPath();
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
