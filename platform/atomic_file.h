// Replacing a file whole: the new bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old file. A failed,
// interrupted or killed write leaves the old file as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/byte_sink.h"

namespace platform {

class AtomicFile : public ByteSink {
public:
    // The temporary file is written through a buffer of this size.
    static constexpr size_t kBufferSize = 1 << 20;

    // path is the file to replace. When it is a symbolic link, the file the
    // link points to is replaced and the link stays. sync flushes the data
    // to disk before the rename.
    explicit AtomicFile(std::string path, bool sync = true);
    // Discards the new bytes unless Commit succeeded.
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. It has no name while it is written (where
    // the file system allows), so a killed program leaves nothing behind;
    // stale temporary files of earlier killed writers of the same file are
    // removed here. False on failure, with the reason in Error().
    bool Open();
    // Writes out the buffer, syncs and puts the new file in place. False on
    // any failure since Open; the old file is then untouched.
    bool Commit();

    const std::string& Error() const { return error_; }
    // The file that is replaced (the path with its links followed).
    const std::string& Target() const { return target_; }

protected:
    void Drain() override;

private:
    bool Fail(const std::string& what);
    void Close();

    std::string path_;
    std::string target_;
    std::string folder_;
    std::string tempName_;  // set while a named temporary file exists
    bool sync_;
    bool unnamed_ = false;
    bool failed_ = false;
    int fd_ = -1;
    std::unique_ptr<char[]> storage_;
    std::string error_;
};

// The path with symbolic links of its last part followed (up to 40 links);
// the path itself when it is no link.
std::string ResolveFileLinks(const std::string& path);

}  // namespace platform
