#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTimer>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "app/single_instance.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::ScopedEnv;
using testing_support::WriteFileBytes;

namespace {

const QString kTitle = "Mnemorion test";

// Removes an environment variable while it lives.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::unsetenv(name);
    }
    ~ScopedUnset() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A first instance that counts the restores it is sent.
struct First {
    SingleInstance instance{kTitle};
    int restores = 0;

    bool Start() {
        if (!instance.Acquire()) return false;
        instance.Listen();
        QObject::connect(&instance, &SingleInstance::restoreRequested, [this] { ++restores; });
        return true;
    }
    // Runs the event loop until a restore has come (or 5 seconds passed).
    void AwaitRestore() {
        QElapsedTimer t;
        t.start();
        while (restores == 0 && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// A second start: not first, and its restore reaches the first.
void ExpectSecondStartRestores(First& first) {
    SingleInstance second(kTitle);
    EXPECT_EQ(second.Folder(), first.instance.Folder());
    EXPECT_FALSE(second.Acquire());
    // The answer needs the first instance's event loop while the second writes.
    bool sent = false;
    QTimer::singleShot(0, [&] { sent = second.SendRestore(); });
    first.AwaitRestore();
    EXPECT_TRUE(sent);
    EXPECT_EQ(first.restores, 1);
}

// A folder that only this user may enter.
void ExpectPrivateFolder(const QString& folder) {
    struct stat st;
    ASSERT_EQ(::lstat(folder.toStdString().c_str(), &st), 0) << folder.toStdString();
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder.toStdString();
}

// A listening socket at path, as another program may leave one.
int ListeningSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    EXPECT_EQ(::listen(fd, 8), 0);
    return fd;
}

// A folder for the runtime folder, made private.
std::string PrivateFolder(const std::string& path) {
    EXPECT_EQ(::chmod(path.c_str(), 0700), 0);
    return path;
}

std::string UserName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : "";
}

// The text of a lock file naming this running process, as a lock file of
// Qt's names its holder.
std::string RunningLock() {
    return std::to_string(::getpid()) + "\n" + platform::ExecutablePath() + "\n" +
           QSysInfo::machineHostName().toStdString() + "\n";
}

// Owned by another user, where the test may give files away (as root).
void GiveAway(const std::string& path) {
    if (::geteuid() == 0) {
        EXPECT_EQ(::lchown(path.c_str(), 65534, 65534), 0) << path;
    }
}

}  // namespace

TEST(SingleInstance, SecondStartAsksTheFirstToComeBack) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", PrivateFolder(MakeTempDir("runtime")));
    {
        First first;
        ASSERT_TRUE(first.Start());
        ExpectSecondStartRestores(first);
        first.instance.Release();
        SingleInstance third(kTitle);
        EXPECT_TRUE(third.Acquire());
    }
    EXPECT_FALSE(SingleInstance("Nobody runs").SendRestore(0));
}

// Without a runtime folder, the shared temporary folder is not used: names
// that another user made there stop nothing.
TEST(SingleInstance, NamesOfAnotherUserInTheTemporaryFolderStopNothing) {
    const std::string tmp = MakeTempDir("tmp");
    ScopedEnv tmpdir("TMPDIR", tmp);
    ScopedUnset runtime("XDG_RUNTIME_DIR");
    // Qt's own fallback under the temporary folder taken as well.
    WriteFileBytes(tmp + "/runtime-" + UserName(), "taken");
    GiveAway(tmp + "/runtime-" + UserName());
    // A lock held by a running process, and a socket that answers.
    const std::string lock = tmp + "/" + kTitle.toStdString() + ".MUTEX";
    WriteFileBytes(lock, RunningLock());
    GiveAway(lock);
    const int held = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string socket = tmp + "/" + kTitle.toStdString() + ".socket";
    const int squatter = ListeningSocket(socket);
    GiveAway(socket);
    const std::string cache = MakeTempDir("cache");
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);

    First first;
    ASSERT_TRUE(first.Start());
    const QString folder = first.instance.Folder();
    EXPECT_TRUE(folder.startsWith(QString::fromStdString(cache + "/"))) << folder.toStdString();
    ExpectPrivateFolder(folder);
    EXPECT_TRUE(first.instance.LockPath().startsWith(folder + "/"));
    EXPECT_TRUE(first.instance.SocketPath().startsWith(folder + "/"));
    ExpectSecondStartRestores(first);
    // Nothing was sent to the other user's socket.
    pollfd waiting{squatter, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 0), 0);
    ::close(squatter);
    ::close(held);
}

// A runtime folder that is not the learner's alone is not used either.
TEST(SingleInstance, RuntimeFolderOpenToOthersIsNotUsed) {
    const std::string open = MakeTempDir("runtime");  // mode 0755
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    ScopedEnv runtime("XDG_RUNTIME_DIR", open);
    const std::string tmp = MakeTempDir("tmp");
    ScopedEnv tmpdir("TMPDIR", tmp);
    WriteFileBytes(tmp + "/runtime-" + UserName(), "taken");
    const std::string cache = MakeTempDir("cache");
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);

    First first;
    ASSERT_TRUE(first.Start());
    EXPECT_TRUE(first.instance.Folder().startsWith(QString::fromStdString(cache + "/")))
        << first.instance.Folder().toStdString();
    ExpectPrivateFolder(first.instance.Folder());
    struct stat st;
    ASSERT_EQ(::stat(open.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);  // left as it was
    ExpectSecondStartRestores(first);
}

// Files left in the learner's folder by an instance that has ended, or that
// are not the learner's, are never trusted: the next start is the first, and
// its socket lets only the learner in.
TEST(SingleInstance, LeftoversInTheFolderAreNotTrusted) {
    const std::string folder = PrivateFolder(MakeTempDir("runtime"));
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder);
    const std::string lock = folder + "/" + kTitle.toStdString() + ".MUTEX";
    const std::string socket = folder + "/" + kTitle.toStdString() + ".socket";
    const std::string elsewhere = MakeTempDir("elsewhere") + "/file";
    WriteFileBytes(elsewhere, "not a lock");
    const std::string running = RunningLock();
    int leftover = -1;  // a socket left listening
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"an empty lock (its writer ended before it wrote)", [&] { WriteFileBytes(lock, ""); }},
        {"a lock naming a running process", [&] { WriteFileBytes(lock, running); }},
        {"a lock of another user's naming a running process",
         [&] {
             WriteFileBytes(lock, running);
             GiveAway(lock);
         }},
        {"a link in place of the lock",
         [&] { ASSERT_EQ(::symlink(elsewhere.c_str(), lock.c_str()), 0); }},
        {"a socket nobody listens on", [&] { ::close(ListeningSocket(socket)); }},
        {"a socket that someone else listens on", [&] { leftover = ListeningSocket(socket); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(lock.c_str());
        ::unlink(socket.c_str());
        c.leave();
        First first;
        ASSERT_TRUE(first.Start());
        EXPECT_EQ(first.instance.Folder().toStdString(), folder);
        struct stat st;
        ASSERT_EQ(::lstat(socket.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
        ASSERT_EQ(::lstat(lock.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        ExpectSecondStartRestores(first);
    }
    if (leftover >= 0) {
        pollfd waiting{leftover, POLLIN, 0};
        EXPECT_EQ(::poll(&waiting, 1, 0), 0);  // no start spoke to it
        ::close(leftover);
    }
    EXPECT_EQ(ReadFileBytes(elsewhere), "not a lock");
}

// The lock ends with the process that held it, however it ended.
TEST(SingleInstance, LockOfAnEndedProcessIsFree) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", PrivateFolder(MakeTempDir("runtime")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance held(kTitle);
        ::_exit(held.Acquire() ? 0 : 1);  // no Release: the process just ends
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SingleInstance next(kTitle);
    EXPECT_TRUE(next.Acquire());
    // And it holds the lock now.
    EXPECT_FALSE(SingleInstance(kTitle).Acquire());
}

// A runtime folder whose path is too long for a socket address still
// carries the restore.
TEST(SingleInstance, LongRuntimeFolderPathStillCarriesTheRestore) {
    const std::string folder = MakeTempDir("runtime") + "/" + std::string(120, 'r');
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder);
    First first;
    ASSERT_TRUE(first.Start());
    EXPECT_EQ(first.instance.Folder().toStdString(), folder);
    EXPECT_GT(first.instance.SocketPath().size(), int(sizeof(sockaddr_un::sun_path)));
    struct stat st;
    EXPECT_EQ(::lstat(first.instance.SocketPath().toStdString().c_str(), &st), 0);
    ExpectSecondStartRestores(first);
}

// A second start made while the first is still starting (it takes the lock
// before it listens) waits for it.
TEST(SingleInstance, SecondStartWaitsForTheFirstToListen) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", PrivateFolder(MakeTempDir("runtime")));
    SingleInstance first(kTitle);
    ASSERT_TRUE(first.Acquire());
    int restores = 0;
    QObject::connect(&first, &SingleInstance::restoreRequested, [&] { ++restores; });
    SingleInstance second(kTitle);
    ASSERT_FALSE(second.Acquire());
    bool sent = false;
    std::thread start([&] { sent = second.SendRestore(); });
    ::usleep(300 * 1000);
    first.Listen();
    start.join();
    EXPECT_TRUE(sent);
    QElapsedTimer t;
    t.start();
    while (restores == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(restores, 1);
}

// With no folder of the learner's own at all, the program starts all the
// same and says why on the standard error stream.
TEST(SingleInstance, NoPrivateFolderStartsWithANote) {
    const std::string tmp = MakeTempDir("tmp");
    ScopedEnv tmpdir("TMPDIR", tmp);
    ScopedUnset runtime("XDG_RUNTIME_DIR");
    WriteFileBytes(tmp + "/runtime-" + UserName(), "taken");
    const std::string cache = MakeTempDir("cache") + "/file";
    WriteFileBytes(cache, "not a folder");
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);

    SingleInstance instance(kTitle);
    EXPECT_TRUE(instance.Folder().isEmpty());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(instance.Acquire());
    const std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("Mnemorion test: no folder of this user's own"), std::string::npos) << note;
    EXPECT_NE(note.find("starting without it"), std::string::npos) << note;
    EXPECT_FALSE(instance.SendRestore(0));
}
