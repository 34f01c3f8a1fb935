// Files and folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces path with content through an AtomicFile (platform/atomic_file.h):
// a temporary file in the same folder, flushed to disk and renamed over path;
// a symbolic link at path is followed. On failure the old file is left whole,
// nothing else is left behind, false is returned and the reason is in *error
// (when given). sync flushes the data to disk before the rename.
bool AtomicWriteFile(const std::string& path, std::string_view content,
                     std::string* error = nullptr, bool sync = true);

// Writes content to a new file at path the same way, but never replaces:
// when path exists, false with *exists set (and errno EEXIST). On any
// failure no file is left behind and the reason is in *error.
bool CreateNewFile(const std::string& path, std::string_view content, std::string* error = nullptr,
                   bool* exists = nullptr);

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
};
// The version of the file at path (links followed); none when it cannot be
// looked at.
std::optional<FileVersion> VersionOf(const std::string& path);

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
