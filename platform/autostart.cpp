#include "platform/autostart.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>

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
    if (!prefix.empty() && !real.isEmpty() &&
        QFileInfo(QString::fromStdString(command)).canonicalFilePath() == real) {
        const QString found = QStandardPaths::findExecutable(kCommand);
        return !found.isEmpty() && QFileInfo(found).canonicalFilePath() == real
                   ? std::string(kCommand)
                   : DesktopExecValue(command);
    }
    return DesktopExecValue(program);
}

namespace {

bool WriteFailure(std::string* error, const std::string& path, const std::string& reason) {
    if (error) *error = "Unable to write to " + path + ": " + reason;
    return false;
}

// The entry with its Exec= (in the main group) set to exec, and an Icon=
// added when the main group has none; empty when it has no Exec= line.
std::string WithExec(const std::string& entry, const std::string& exec) {
    std::string out;
    bool inMain = false, replaced = false, hasIcon = false;
    size_t execEnd = std::string::npos;
    size_t pos = 0;
    while (pos < entry.size()) {
        size_t end = entry.find('\n', pos);
        end = end == std::string::npos ? entry.size() : end + 1;
        std::string line = entry.substr(pos, end - pos);
        pos = end;
        if (!line.empty() && line[0] == '[') inMain = line.rfind("[Desktop Entry]", 0) == 0;
        if (inMain && line.rfind("Icon=", 0) == 0) hasIcon = true;
        if (inMain && !replaced && line.rfind("Exec=", 0) == 0) {
            out += "Exec=" + exec + "\n";
            execEnd = out.size();
            replaced = true;
            continue;
        }
        out += line;
    }
    if (!replaced) return "";
    if (!hasIcon) out.insert(execEnd, std::string("Icon=") + kIcon + "\n");
    return out;
}

// The value of the main group's Exec= key as the file holds it.
std::string ExecOf(const std::string& entry) {
    bool inMain = false;
    size_t pos = 0;
    while (pos < entry.size()) {
        size_t end = entry.find('\n', pos);
        if (end == std::string::npos) end = entry.size();
        std::string line = entry.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') inMain = line.rfind("[Desktop Entry]", 0) == 0;
        if (inMain && line.rfind("Exec=", 0) == 0) return line.substr(5);
    }
    return "";
}

}  // namespace

bool WriteAutostartEntry(const std::string& program, std::string* error) {
    const std::string path = AutostartEntryPath();
    const std::string exec = AutostartExecValue(program);
    std::string existing;
    if (ReadWholeFile(path, existing)) {
        if (ExecOf(existing) == exec) return true;
        std::string updated = WithExec(existing, exec);
        // An entry without a command of its own is replaced whole.
        if (updated.empty()) updated = NewEntry(exec);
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
