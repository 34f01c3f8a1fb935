#include "tests/support/test_support.h"

#include <dirent.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") names.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("MNEMORION_TEST_ROOT");
    std::string base = root ? root : "/tmp";
    std::string path = base + "/" + prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    if (::mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("cannot create " + path);
    return path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        had_ = true;
        old_ = old;
    }
    ::setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (had_)
        ::setenv(name_.c_str(), old_.c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

FileSizeLimit::FileSizeLimit(unsigned long limit) {
    savedHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    savedCurrent_ = r.rlim_cur;
    r.rlim_cur = limit;
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) throw std::runtime_error("cannot limit file sizes");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = savedCurrent_;
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::signal(SIGXFSZ, savedHandler_);
}

std::string FixturesDir() { return std::string(MN_FIXTURES_DIR) + "/"; }

std::string SourceDir() { return std::string(MN_SOURCE_DIR) + "/"; }

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    previous_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
        shown_.push_back(r);
        if (!answers_.empty()) {
            auto a = answers_.front();
            answers_.pop_front();
            return a;
        }
        switch (r.buttons) {
            case platform::MbButtons::YesNo:
            case platform::MbButtons::YesNoCancel:
                return platform::MbResult::Yes;
            default:
                return platform::MbResult::Ok;
        }
    });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { platform::SetMessageBoxHandler(previous_); }

RecordedShell::RecordedShell() {
    previous_ = platform::SetShellHandler({[this](const QString& target) {
                                               opened_.push_back(target);
                                               return platform::kShellOk;
                                           },
                                           {}});
}

RecordedShell::~RecordedShell() { platform::SetShellHandler(previous_); }

}  // namespace testing_support
