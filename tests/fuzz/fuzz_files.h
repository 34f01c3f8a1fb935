// Files for the fuzz targets: a private temporary folder and whole-file
// reads and writes.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/fuzz/fuzz_support.h"

namespace fuzz_files {

// A new folder inside the target's scratch folder.
inline std::string MakeFolder(const char* prefix) {
    std::string pattern = fuzz_support::ScratchFolder() + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
}

// Straight through the file descriptor, with no stdio buffer to allocate.
inline std::string ReadAll(const std::string& path) {
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return bytes;
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) abort();
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) abort();
        done += static_cast<size_t>(n);
    }
    close(fd);
}

}  // namespace fuzz_files
