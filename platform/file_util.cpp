#include "platform/file_util.h"

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

bool AtomicWriteFile(const std::string& path, std::string_view content, std::string* error,
                     bool sync) {
    AtomicFile file(path, sync);
    if (file.Open(content.size())) {
        file.Append(content);
        if (file.Commit()) return true;
    }
    if (error) *error = file.Error();
    return false;
}

bool CreateNewFile(const std::string& path, std::string_view content, std::string* error,
                   bool* exists) {
    if (exists) *exists = false;
    AtomicFile file = AtomicFile::NewFile(path);
    if (file.Open(content.size())) {
        file.Append(content);
        if (file.Commit()) return true;
    }
    if (exists) *exists = file.LastErrno() == EEXIST;
    if (error) *error = file.Error();
    errno = file.LastErrno();
    return false;
}

bool RenameNoReplace(const std::string& from, const std::string& to, std::string* error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // The file system cannot rename without replacing: link then unlink
        // never replaces either.
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
    }
    if (error) *error = Reason("Unable to rename", from);
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Room for the whole file at once, and a byte more to see its end; the
    // size is only a hint (the file is read to its end, whatever it says).
    struct stat st;
    size_t room = 1 << 14;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        room = static_cast<size_t>(st.st_size) + 1;
    bytes.resize(room);
    size_t used = 0;
    bool ok = true;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        used += static_cast<size_t>(n);
    }
    bytes.resize(ok ? used : 0);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<FileVersion> VersionOf(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    FileVersion version;
    version.device = st.st_dev;
    version.inode = st.st_ino;
    version.size = st.st_size;
    version.modifiedSec = st.st_mtim.tv_sec;
    version.modifiedNsec = st.st_mtim.tv_nsec;
    version.changedSec = st.st_ctim.tv_sec;
    version.changedNsec = st.st_ctim.tv_nsec;
    return version;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
    return !path.empty() && ::mkdir(path.c_str(), 0755) == 0;
}

std::string ExecutablePath() {
    std::string buf(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return "";
    buf.resize(static_cast<size_t>(n));
    return buf;
}

std::string ProgramFolder() {
    std::string path = ExecutablePath();
    if (path.empty()) return "./";
    return path.substr(0, path.find_last_of('/') + 1);
}

std::string DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string AppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

std::string StripFolder(std::string_view path) {
    auto pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos) return std::string(path);
    return std::string(path.substr(pos + 1));
}

}  // namespace platform
