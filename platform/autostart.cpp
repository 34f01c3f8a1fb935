#include "platform/autostart.h"

#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/file_util.h"

namespace platform {

namespace {

const char* const kEntryName = "Mnemorion.desktop";

std::string AutostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base = (config && config[0] == '/') ? std::string(config)
                                                    : QDir::homePath().toStdString() + "/.config";
    return base + "/autostart";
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

bool WriteAutostartEntry(const std::string& program, std::string* error) {
    std::string path = AutostartEntryPath();
    if (AutostartEntryExists()) return true;
    std::string folder = AutostartFolder();
    if (!DirectoryExists(folder) && !QDir().mkpath(QString::fromStdString(folder))) {
        if (error)
            *error = "Unable to write to " + path + ": the folder " + folder + " cannot be made";
        return false;
    }
    std::string content =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Mnemorion\n"
        "Exec=" +
        DesktopExecValue(program) +
        "\n"
        "Terminal=false\n";
    // Written whole beside the entry, then moved into place without
    // replacing one that appeared meanwhile.
    std::string temporary = folder + "/." + kEntryName + ".new";
    if (!AtomicWriteFile(temporary, content)) {
        if (error) *error = "Unable to write to " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string renameError;
    if (!RenameNoReplace(temporary, path, &renameError)) {
        int saved = errno;
        ::unlink(temporary.c_str());
        if (saved == EEXIST) return true;
        if (error) *error = "Unable to write to " + path + ": " + std::strerror(saved);
        return false;
    }
    return true;
}

bool DeleteAutostartEntry() {
    std::string path = AutostartEntryPath();
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
