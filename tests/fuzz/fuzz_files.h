// Files for the fuzz targets: a private temporary folder and whole-file
// reads and writes.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_support.h"

namespace fuzz_files {

// A new folder inside the target's scratch folder.
inline std::string MakeFolder(const char* prefix) {
    std::string pattern = fuzz_support::ScratchFolder() + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
}

inline std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        fclose(f);
    }
    return bytes;
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

}  // namespace fuzz_files
