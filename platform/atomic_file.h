// Replacing a file whole: the new bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old file. A failed,
// interrupted or killed write leaves the old file as it was.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/byte_sink.h"
#include "platform/file_util.h"

namespace platform {

class AtomicFile : public ByteSink {
public:
    // The temporary file is written through a buffer of this size (or of
    // the size given to Open, when smaller). Once a first buffer is full, a
    // helper thread writes each full buffer while the next one is filled.
    static constexpr size_t kBufferSize = 1 << 20;

    // path is the file to replace. When it is a symbolic link, the file the
    // link points to is replaced and the link stays. sync flushes the data
    // to disk before the rename.
    explicit AtomicFile(std::string path, bool sync = true);
    // A file that must not replace anything: Commit puts it in place only
    // when nothing is at path (links are not followed), and fails with
    // errno EEXIST (see LastErrno) otherwise.
    static AtomicFile NewFile(std::string path) { return AtomicFile(std::move(path), true, false); }
    // Discards the new bytes unless Commit succeeded.
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. It has no name while it is written (where
    // the file system allows), so a killed program leaves nothing behind;
    // stale temporary files of earlier killed writers of the same file are
    // removed here. False on failure, with the reason in Error().
    // expectedSize is what the caller means to write, when it knows: the
    // buffer is made no larger than that, so a small file costs no full
    // buffer (more bytes may still be written).
    bool Open(size_t expectedSize = kBufferSize);
    // Writes out the buffer, syncs and puts the new file in place. False on
    // any failure since Open; the old file is then untouched.
    bool Commit();

    const std::string& Error() const { return error_; }
    // errno of the first failure; 0 when none.
    int LastErrno() const { return errno_; }
    // The file that is replaced (the path with its links followed).
    const std::string& Target() const { return target_; }
    // After a successful Commit: the stamp of the new file, taken from the
    // file itself, not from whatever the path names by then: its version
    // before it was put in place (with the time of change that putting it
    // there gave it) and the digest of the bytes written.
    const FileStamp& Stamp() const { return stamp_; }

protected:
    void Drain() override;

private:
    AtomicFile(std::string path, bool sync, bool replace);
    bool Fail(const std::string& what);
    void Close();
    // Writes bytes at the end of the temporary file and starts putting them
    // on disk. False (errno set) on failure.
    bool WriteOut(const char* bytes, size_t size);
    void WriterLoop();
    void StopWriter();

    std::string path_;
    std::string target_;
    std::string folder_;
    std::string tempName_;  // set while a named temporary file exists
    bool sync_;
    bool replace_ = true;
    int errno_ = 0;
    bool unnamed_ = false;
    bool failed_ = false;
    int fd_ = -1;
    size_t written_ = 0;  // bytes in the temporary file
    ContentDigest digest_;  // of those bytes
    FileStamp stamp_;
    std::unique_ptr<char[]> storage_[2];
    size_t storageSize_[2] = {0, 0};
    int filling_ = 0;  // the buffer being filled; the other may be being written

    // The helper thread and the one buffer it has been handed.
    std::thread writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char* pending_ = nullptr;
    size_t pendingSize_ = 0;
    bool stop_ = false;
    int writeErrno_ = 0;
    std::string error_;
};

// The path with symbolic links of its last part followed (up to 40 links);
// the path itself when it is no link.
std::string ResolveFileLinks(const std::string& path);

}  // namespace platform
