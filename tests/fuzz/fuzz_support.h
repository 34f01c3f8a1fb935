// Small helpers shared by the fuzz targets.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "platform/shell.h"

namespace fuzz_support {

// Stops the run with a message when a property does not hold.
// (Also while stderr is quiet: the message goes to the terminal's stderr.)
inline int& TerminalStderr() {
    static int fd = dup(2);
    return fd;
}
inline void Check(bool holds, const char* what) {
    if (holds) return;
    dprintf(TerminalStderr(), "fuzz check failed: %s\n", what);
    std::abort();
}

// A scratch folder for the files a target writes: under TMPDIR when it is
// set (run_fuzz.sh sets it to a folder in memory that it removes at the
// end), else in memory where there is /dev/shm, so the writers' fsync costs
// nothing.
inline std::string ScratchFolder() {
    static const std::string folder = [] {
        const char* tmp = getenv("TMPDIR");
        std::string base = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string tmpl = base + "/mnemorion-fuzz.XXXXXX";
        if (!mkdtemp(tmpl.data())) std::abort();
        return tmpl;
    }();
    return folder;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline std::string ReadFile(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// Message boxes answer No (so no version question opens a page) and the
// shell opens nothing.
inline void QuietSeams() {
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest& r) {
        return r.buttons == platform::MbButtons::Ok ? platform::MbResult::Ok
                                                    : platform::MbResult::No;
    });
    platform::SetShellHandler(
        {[](const QString&) { return platform::kShellOk; },
         [](const QString&, const QStringList&) { return platform::kShellOk; }});
}

// Sends stderr to /dev/null while it lives (the readers report each broken
// file there; a fuzz run would spend its time printing). Set
// MNEMORION_FUZZ_VERBOSE to see everything when reproducing a crash.
class QuietStderr {
public:
    QuietStderr() {
        if (std::getenv("MNEMORION_FUZZ_VERBOSE")) return;
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }

private:
    int saved_ = -1;
};

}  // namespace fuzz_support
