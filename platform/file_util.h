// Files and folders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace platform {

// Replaces path with content through an AtomicFile (platform/atomic_file.h):
// a temporary file in the same folder, flushed to disk and renamed over path;
// a symbolic link at path is followed. On failure the old file is left whole,
// nothing else is left behind, false is returned and the reason is in *error
// (when given). sync flushes the data to disk before the rename.
bool AtomicWriteFile(const std::string& path, std::string_view content,
                     std::string* error = nullptr, bool sync = true);

struct FileStamp;

// Writes content to a new file at path the same way, but never replaces:
// when path exists, false with *exists set (and errno EEXIST). On any
// failure no file is left behind and the reason is in *error. On success
// *written (when given) is the new file's stamp (AtomicFile::Stamp).
bool CreateNewFile(const std::string& path, std::string_view content, std::string* error = nullptr,
                   bool* exists = nullptr, FileStamp* written = nullptr);
class ByteSink;
// The same, the bytes written by write as it goes, with no copy of the
// whole file in memory.
bool CreateNewFile(const std::string& path, const std::function<void(ByteSink&)>& write,
                   std::string* error, bool* exists, FileStamp* written);
// The same, for a writer that means to write about expectedSize bytes: a
// small file then costs no full buffer (see AtomicFile::Open).
bool CreateNewFile(const std::string& path, size_t expectedSize,
                   const std::function<void(ByteSink&)>& write, std::string* error, bool* exists,
                   FileStamp* written);

// Renames from to to, failing (errno EEXIST) when to exists; never replaces.
bool RenameNoReplace(const std::string& from, const std::string& to, std::string* error = nullptr);

// Reads the whole file into bytes; false (errno set, ENOENT for a missing
// file) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// What tells one version of a file from another: a file rewritten in place
// changes its size or times, one replaced by a rename is another file.
struct FileVersion {
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
    bool operator==(const FileVersion&) const = default;
    // The same file, of the same size and time of modification: at most its
    // time of change differs, which also moves when only its attributes
    // change (chmod, chown, a new link, a rename, a backup or indexing tool
    // marking it), not its bytes.
    bool SameButForChangeTime(const FileVersion& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSec == other.modifiedSec && modifiedNsec == other.modifiedNsec;
    }
};
// The version of the file at path (links followed); none when it cannot be
// looked at.
std::optional<FileVersion> VersionOf(const std::string& path);
// The version that stat or fstat gave.
FileVersion VersionOf(const struct stat& st);

// A 64-bit digest of bytes, taken piece by piece as they are read or
// written; pieces of any sizes give the digest of the bytes joined. Meant to
// notice bytes that changed, not to resist a forger.
class ContentDigest {
public:
    void Add(const char* bytes, size_t size);
    uint64_t Value() const;

private:
    void Block(const unsigned char* p);
    uint64_t lanes_[4] = {0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                          0x85EBCA77C2B2AE63ull};
    unsigned char pending_[32];
    size_t pendingSize_ = 0;
    uint64_t total_ = 0;
};

// A file as this program last read or wrote it: its version then and the
// digest of its bytes (none when not all of them were seen).
struct FileStamp {
    FileVersion version;
    std::optional<uint64_t> digest;
};
// The stamp of the file at path now, version and digest from the one open
// file; none when it cannot be opened or read.
std::optional<FileStamp> StampOf(const std::string& path);

// How the file at path stands against a stamp of it.
enum class FileChange {
    None,      // the same bytes (only the time of change may have moved)
    Contents,  // another file, or bytes that may differ
    Gone,      // nothing can be looked at there
};
// Another file, size or time of modification is a change of contents; when
// only the time of change moved, the bytes are read and compared with the
// stamp's digest (no digest: a change).
FileChange ChangeSince(const FileStamp& stamp, const std::string& path);

bool DirectoryExists(const std::string& path);
bool FileExists(const std::string& path);  // exists and is not a directory

// Creates one folder level (the parent must exist). True when created.
bool CreateDir(const std::string& path);

// The full path of the running executable; empty when it cannot be found.
std::string ExecutablePath();
// The folder of the running executable, with a trailing "/".
std::string ProgramFolder();

// The user's documents and application-data folders (XDG), without a
// trailing "/"; empty when none can be found.
std::string DocumentsFolder();
std::string AppDataFolder();

// Byte text after the last "/" or "\"; the whole text when there is none.
std::string StripFolder(std::string_view path);

}  // namespace platform
