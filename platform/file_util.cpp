#include "platform/file_util.h"

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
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

bool CreateNewFile(const std::string& path, size_t expectedSize,
                   const std::function<void(ByteSink&)>& write, std::string* error, bool* exists,
                   FileStamp* written) {
    if (exists) *exists = false;
    AtomicFile file = AtomicFile::NewFile(path);
    if (file.Open(expectedSize)) {
        write(file);
        if (file.Commit()) {
            if (written) *written = file.Stamp();
            return true;
        }
    }
    if (exists) *exists = file.LastErrno() == EEXIST;
    if (error) *error = file.Error();
    errno = file.LastErrno();
    return false;
}

bool CreateNewFile(const std::string& path, std::string_view content, std::string* error,
                   bool* exists, FileStamp* written) {
    return CreateNewFile(
        path, content.size(), [content](ByteSink& out) { out.Append(content); }, error, exists,
        written);
}

bool CreateNewFile(const std::string& path, const std::function<void(ByteSink&)>& write,
                   std::string* error, bool* exists, FileStamp* written) {
    return CreateNewFile(path, AtomicFile::kBufferSize, write, error, exists, written);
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
    return VersionOf(st);
}

FileVersion VersionOf(const struct stat& st) {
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

namespace {

uint64_t Load64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t Rotl(uint64_t v, int n) {
    return (v << n) | (v >> (64 - n));
}

constexpr uint64_t kMul1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kMul2 = 0xC2B2AE3D27D4EB4Full;

uint64_t Round(uint64_t lane, uint64_t word) {
    return Rotl(lane + word * kMul2, 31) * kMul1;
}

// Spreads every bit of v over the whole value.
uint64_t Mix(uint64_t v) {
    v ^= v >> 33;
    v *= 0xFF51AFD7ED558CCDull;
    v ^= v >> 33;
    v *= 0xC4CEB9FE1A85EC53ull;
    v ^= v >> 33;
    return v;
}

}  // namespace

void ContentDigest::Block(const unsigned char* p) {
    // Four lanes side by side, so that the multiplications overlap.
    for (int i = 0; i < 4; ++i) lanes_[i] = Round(lanes_[i], Load64(p + 8 * i));
}

void ContentDigest::Add(const char* bytes, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    total_ += size;
    if (pendingSize_ > 0) {
        const size_t take = std::min(size, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, p, take);
        pendingSize_ += take;
        p += take;
        size -= take;
        if (pendingSize_ < sizeof pending_) return;
        Block(pending_);
        pendingSize_ = 0;
    }
    // The lanes in registers for the bulk of the bytes.
    uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    for (; size >= sizeof pending_; p += sizeof pending_, size -= sizeof pending_) {
        a = Round(a, Load64(p));
        b = Round(b, Load64(p + 8));
        c = Round(c, Load64(p + 16));
        d = Round(d, Load64(p + 24));
    }
    lanes_[0] = a;
    lanes_[1] = b;
    lanes_[2] = c;
    lanes_[3] = d;
    std::memcpy(pending_, p, size);
    pendingSize_ = size;
}

uint64_t ContentDigest::Value() const {
    uint64_t v =
        Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
    v = Mix(v ^ total_);
    size_t i = 0;
    for (; i + 8 <= pendingSize_; i += 8) v = Mix(Round(v, Load64(pending_ + i)));
    for (; i < pendingSize_; ++i) v = Mix((v ^ pending_[i]) * kMul1);
    return Mix(v);
}

std::optional<FileStamp> StampOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<FileStamp> stamp;
    struct stat st;
    if (::fstat(fd, &st) == 0) {
        ContentDigest digest;
        char buf[1 << 16];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) != 0) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            digest.Add(buf, static_cast<size_t>(n));
        }
        if (n == 0) stamp = FileStamp{VersionOf(st), digest.Value()};
    }
    ::close(fd);
    return stamp;
}

FileChange ChangeSince(const FileStamp& stamp, const std::string& path) {
    const std::optional<FileVersion> now = VersionOf(path);
    if (!now) return FileChange::Gone;
    if (*now == stamp.version) return FileChange::None;
    if (!now->SameButForChangeTime(stamp.version) || !stamp.digest) return FileChange::Contents;
    // Only the time of change moved: the bytes tell.
    const std::optional<FileStamp> read = StampOf(path);
    if (!read) return FileChange::Contents;
    return read->version.SameButForChangeTime(stamp.version) && read->digest == stamp.digest
               ? FileChange::None
               : FileChange::Contents;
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
