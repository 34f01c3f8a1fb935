#include "platform/atomic_file.h"

#include "platform/file_util.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

constexpr int kSuffixLength = 6;
constexpr char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomSuffix() {
    unsigned char bytes[kSuffixLength];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Never fails for so few bytes; a counter-based fallback all the same.
        static unsigned long counter = 0;
        unsigned long x = (static_cast<unsigned long>(::getpid()) << 20) ^ ++counter ^
                          static_cast<unsigned long>(::time(nullptr));
        for (unsigned char& b : bytes) {
            x = x * 6364136223846793005ul + 1442695040888963407ul;
            b = static_cast<unsigned char>(x >> 56);
        }
    }
    std::string s;
    for (unsigned char b : bytes) s += kSuffixChars[b % (sizeof kSuffixChars - 1)];
    return s;
}

// "." + name + "." + six letters or digits: the temporary files of writers
// of name (also those of earlier versions of the program).
bool IsTemporaryOf(const char* entry, const std::string& name) {
    size_t len = std::strlen(entry);
    if (len != name.size() + 2 + kSuffixLength || entry[0] != '.') return false;
    if (std::memcmp(entry + 1, name.data(), name.size()) != 0 || entry[name.size() + 1] != '.')
        return false;
    for (const char* s = entry + name.size() + 2; *s; ++s) {
        if (!std::strchr(kSuffixChars, *s)) return false;
    }
    return true;
}

// Removes temporary files of name that no running writer holds: every
// writer keeps its temporary file locked until it is renamed or removed, so
// a file whose lock can be taken was left by a writer that died.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, name)) continue;
        std::string path = folder + "/" + entry->d_name;
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat opened, named;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            S_ISREG(opened.st_mode) && ::lstat(path.c_str(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
    ::closedir(dir);
}

}  // namespace

std::string ResolveFileLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(4096, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size()) return current;
        target.resize(static_cast<size_t>(n));
        current = target[0] == '/' ? target : FolderOf(current) + "/" + target;
    }
    return current;
}

AtomicFile::AtomicFile(std::string path, bool sync) : path_(std::move(path)), sync_(sync) {}

AtomicFile::AtomicFile(std::string path, bool sync, bool replace)
    : path_(std::move(path)), sync_(sync), replace_(replace) {}

AtomicFile::~AtomicFile() {
    Close();
}

bool AtomicFile::Fail(const std::string& what) {
    if (!failed_) {
        errno_ = errno;
        error_ = what + " " + path_ + ": " + std::strerror(errno);
    }
    failed_ = true;
    return false;
}

bool AtomicFile::Open(size_t expectedSize) {
    target_ = replace_ ? ResolveFileLinks(path_) : path_;
    folder_ = FolderOf(target_);
    const std::string name = NameOf(target_);
    RemoveStaleTemporaries(folder_, name);

    // Keep the permissions of the file we replace; a new file gets 0666 less
    // the umask.
    struct stat st;
    const bool exists = ::stat(target_.c_str(), &st) == 0;

    // An unnamed file in the target's folder, given a name only once it is
    // complete. Needs /proc to give it that name.
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        unnamed_ = fd_ >= 0;
    }
    if (fd_ < 0) {
        // The file system has no unnamed files: a named one, locked, so that
        // a later writer can tell it from the file of a running writer.
        std::string tmpl = folder_ + "/." + name + ".XXXXXX";
        fd_ = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd_ < 0) return Fail("Unable to write to");
        tempName_ = tmpl;
        if (!exists) {
            mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd_, 0666 & ~mask);
        }
    }
    ::flock(fd_, LOCK_EX);
    if (exists) ::fchmod(fd_, st.st_mode & 07777);

    // A little room beyond what is expected, so that a writer that ends
    // with a few bytes more never starts the helper thread for them.
    storageSize_[0] = expectedSize < kBufferSize - 64 ? expectedSize + 64 : kBufferSize;
    storage_[0] = std::make_unique_for_overwrite<char[]>(storageSize_[0]);
    filling_ = 0;
    buffer_ = storage_[0].get();
    capacity_ = storageSize_[0];
    used_ = 0;
    return true;
}

bool AtomicFile::WriteOut(const char* p, size_t left) {
    const size_t size = left;
    digest_.Add(p, left);
    while (left > 0) {
        ssize_t w = ::write(fd_, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    if (sync_) {
        // Start putting this piece on disk now, while the next one is made,
        // so that the fsync at the end has little left to wait for.
        ::sync_file_range(fd_, static_cast<off64_t>(written_), static_cast<off64_t>(size),
                          SYNC_FILE_RANGE_WRITE);
    }
    written_ += size;
    return true;
}

void AtomicFile::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) return;
        const char* bytes = pending_;
        const size_t size = pendingSize_;
        lock.unlock();
        const bool ok = writeErrno_ == 0 && WriteOut(bytes, size);
        const int error = ok ? 0 : errno;
        lock.lock();
        if (!ok && writeErrno_ == 0) writeErrno_ = error ? error : EIO;
        pending_ = nullptr;
        changed_.notify_all();
    }
}

void AtomicFile::StopWriter() {
    if (!writer_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        stop_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void AtomicFile::Drain() {
    const size_t size = used_;
    used_ = 0;
    if (failed_ || fd_ < 0) return;
    if (!storage_[1]) {
        storage_[1] = std::make_unique_for_overwrite<char[]>(kBufferSize);
        storageSize_[1] = kBufferSize;
        writer_ = std::thread([this] { WriterLoop(); });
    }
    {
        // Hand the full buffer over once the writer is done with the other
        // one, and fill that one next.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        pending_ = buffer_;
        pendingSize_ = size;
    }
    changed_.notify_all();
    filling_ = 1 - filling_;
    if (storageSize_[filling_] < kBufferSize) {
        // More than expected is written: a full buffer from now on (the
        // writer is done with this one).
        storage_[filling_] = std::make_unique_for_overwrite<char[]>(kBufferSize);
        storageSize_[filling_] = kBufferSize;
    }
    buffer_ = storage_[filling_].get();
    capacity_ = storageSize_[filling_];
}

bool AtomicFile::Commit() {
    if (fd_ < 0) {
        if (!failed_) {
            errno = EBADF;
            Fail("Unable to write to");
        }
        return false;
    }
    // The last piece is written here, after the writer has finished.
    const size_t last = used_;
    used_ = 0;
    StopWriter();
    if (writeErrno_ != 0) {
        errno = writeErrno_;
        Fail("Unable to write to");
    } else if (!failed_ && !WriteOut(buffer_, last)) {
        Fail("Unable to write to");
    }
    if (failed_) {
        Close();
        return false;
    }
    if (sync_ && ::fsync(fd_) != 0) {
        Fail("Unable to write to");
        Close();
        return false;
    }
    if (unnamed_) {
        // Give the complete file a name beside the target, then rename it
        // over the target. Between the two it is locked like a named
        // temporary file.
        char fdPath[64];
        std::snprintf(fdPath, sizeof fdPath, "/proc/self/fd/%d", fd_);
        const std::string prefix = folder_ + "/." + NameOf(target_) + ".";
        for (int attempt = 0; attempt < 100 && tempName_.empty(); ++attempt) {
            std::string candidate = prefix + RandomSuffix();
            if (::linkat(AT_FDCWD, fdPath, AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0)
                tempName_ = candidate;
            else if (errno != EEXIST)
                break;
        }
        if (tempName_.empty()) {
            Fail("Unable to write to");
            Close();
            return false;
        }
    }
    // The stamp is taken from the complete file before anyone else can
    // reach it under the target's name.
    struct stat st;
    if (::fstat(fd_, &st) != 0) {
        Fail("Unable to write to");
        Close();
        return false;
    }
    stamp_ = FileStamp{VersionOf(st), digest_.Value()};
    const bool placed = replace_ ? ::rename(tempName_.c_str(), target_.c_str()) == 0
                                 : RenameNoReplace(tempName_, target_);
    if (!placed) {
        Fail(replace_ ? "Unable to replace" : "Unable to write to");
        Close();
        return false;
    }
    tempName_.clear();  // it is the target now
    // Putting it in place moved its time of change; that is all it may have
    // done to it (else the stamp stays as before, and a change shows).
    if (::fstat(fd_, &st) == 0 && VersionOf(st).SameButForChangeTime(stamp_.version))
        stamp_.version = VersionOf(st);
    ::close(fd_);
    fd_ = -1;
    return true;
}

void AtomicFile::Close() {
    StopWriter();
    if (!tempName_.empty()) {
        ::unlink(tempName_.c_str());
        tempName_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
