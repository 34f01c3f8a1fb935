#include "tests/support/test_support.h"

#include <dirent.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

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

namespace {

// The rights that let root read and search what file permissions forbid.
constexpr unsigned kOverrideRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Rights(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetRights(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionsBind::PermissionsBind() {
    __user_cap_data_struct data[2]{};
    if (!Rights(data)) throw std::runtime_error("cannot read this thread's rights");
    savedEffective_ = data[0].effective;
    if (data[0].effective & kOverrideRights) {
        data[0].effective &= ~kOverrideRights;
        if (!SetRights(data)) throw std::runtime_error("cannot give up the override rights");
        dropped_ = true;
    }
}

PermissionsBind::~PermissionsBind() {
    __user_cap_data_struct data[2]{};
    if (dropped_ && Rights(data)) {
        data[0].effective = savedEffective_;
        SetRights(data);
    }
}

namespace {

// The mode of path, which is then set to mode.
unsigned ChangeMode(const std::string& path, unsigned mode) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || ::chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("cannot change the mode of " + path);
    return st.st_mode & 07777;
}

}  // namespace

ScopedMode::ScopedMode(const std::string& path, unsigned mode)
    : path_(path), savedMode_(ChangeMode(path, mode)) {}

ScopedMode::~ScopedMode() {
    ::chmod(path_.c_str(), savedMode_);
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
