#include "platform/file_util.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

namespace {

// Writes content to a fresh temporary file beside path (flushed to disk when
// sync), with the permissions of the file at path or those of a new file.
// On failure nothing is left behind and the reason is in *error.
bool WriteTemporary(const std::string& path, std::string_view content, std::string& tmp,
                    std::string* error, bool sync) {
    std::string folder = FolderOf(path);
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    tmp = folder + "/." + name + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    auto fail = [&](const std::string& what, const std::string& p) {
        if (error) *error = Reason(what, p);
        return false;
    };
    if (fd < 0) return fail("Unable to write to", path);
    // Keep the permissions of the file we replace; a new file gets 0644
    // (less the umask), not mkstemp's 0600.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("Unable to write to", path);
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    if ((sync && ::fsync(fd) != 0) || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("Unable to write to", path);
    }
    return true;
}

}  // namespace

bool AtomicWriteFile(const std::string& path, std::string_view content, std::string* error, bool sync) {
    std::string tmp;
    if (!WriteTemporary(path, content, tmp, error, sync)) return false;
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        if (error) *error = Reason("Unable to replace", path);
        return false;
    }
    return true;
}

bool CreateNewFile(const std::string& path, std::string_view content, std::string* error, bool* exists) {
    if (exists) *exists = false;
    std::string tmp;
    if (!WriteTemporary(path, content, tmp, error, true)) return false;
    if (!RenameNoReplace(tmp, path, error)) {
        int saved = errno;
        ::unlink(tmp.c_str());
        if (exists) *exists = saved == EEXIST;
        errno = saved;
        return false;
    }
    return true;
}

bool RenameNoReplace(const std::string& from, const std::string& to, std::string* error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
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

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0755) == 0; }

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
