#include <fcntl.h>
#include <grp.h>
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
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/single_instance.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using testing_support::FolderEntries;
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
};

// A later start's restore, sent from a thread of its own while this thread
// runs the first instance's event loop (the sender waits for the first to
// read it); meanwhile runs first on this thread. What SendRestore returned.
bool SendWhileTheFirstRuns(SingleInstance& later, const std::function<void()>& meanwhile = {}) {
    std::atomic<bool> done{false};
    bool sent = false;
    std::thread start([&] {
        sent = later.SendRestore();
        done = true;
    });
    if (meanwhile) meanwhile();
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    start.join();
    return sent;
}

// A second start: not first, and its restore reaches the first.
void ExpectSecondStartRestores(First& first) {
    SingleInstance second(kTitle);
    EXPECT_EQ(second.Folder(), first.instance.Folder());
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(SendWhileTheFirstRuns(second));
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

sockaddr_un SocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// A socket bound at path that does not listen yet.
int BoundSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = SocketAddress(path);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    return fd;
}

// A listening socket at path, as another program may leave one.
int ListeningSocket(const std::string& path) {
    const int fd = BoundSocket(path);
    EXPECT_EQ(::listen(fd, 8), 0);
    return fd;
}

// Every byte sent to the listening socket fd: it takes each connection
// waiting there and reads what its sender left.
std::string Received(int listener) {
    std::string received;
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return received;
        char buffer[64];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            received.append(buffer, static_cast<size_t>(n));
        ::close(fd);
    }
}

constexpr uid_t kOtherUser = 65534;  // nobody

// Files and processes of another user need root; the tests that make them
// are skipped otherwise.
bool CanActAsAnotherUser() {
    return ::geteuid() == 0;
}

// Runs work in a child process of another user, with no groups of this
// one's, inside folder (entered while the child may still enter it); true
// when work succeeded there.
bool AsAnotherUser(const std::function<bool()>& work, int folder = -1) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool done = (folder < 0 || ::fchdir(folder) == 0) && ::setgroups(0, nullptr) == 0 &&
                          ::setresgid(kOtherUser, kOtherUser, kOtherUser) == 0 &&
                          ::setresuid(kOtherUser, kOtherUser, kOtherUser) == 0 && work();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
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

// No runtime folder while it lives: none is set, and the one Qt would fall
// back on under the temporary folder is taken by a file.
struct WithoutRuntimeFolder {
    const std::string tmp = MakeTempDir("tmp");
    const std::string taken = tmp + "/runtime-" + UserName();
    ScopedEnv tmpdir{"TMPDIR", tmp};
    ScopedUnset runtime{"XDG_RUNTIME_DIR"};
    WithoutRuntimeFolder() { WriteFileBytes(taken, "taken"); }
};

// The text of a lock file naming this running process, as a lock file of
// Qt's names its holder.
std::string RunningLock() {
    return std::to_string(::getpid()) + "\n" + platform::ExecutablePath() + "\n" +
           QSysInfo::machineHostName().toStdString() + "\n";
}

// Owned by another user, where the test may give files away (as root).
void GiveAway(const std::string& path) {
    if (CanActAsAnotherUser()) {
        EXPECT_EQ(::lchown(path.c_str(), kOtherUser, kOtherUser), 0) << path;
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
    WithoutRuntimeFolder none;
    const std::string& tmp = none.tmp;
    GiveAway(none.taken);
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
    EXPECT_TRUE(SendWhileTheFirstRuns(second, [&] {
        ::usleep(300 * 1000);
        first.Listen();
    }));
    EXPECT_EQ(restores, 1);
}

// A first instance that does not answer (stopped, or busy) leaves later
// starts in its queue of connections until the queue is full; every later
// start still ends within its wait and is told that none answered. Once the
// first runs again, a later start brings it back.
TEST(SingleInstance, LaterStartsEndInTimeWhileTheFirstDoesNotAnswer) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", PrivateFolder(MakeTempDir("runtime")));
    First first;
    ASSERT_TRUE(first.Start());
    // The first's event loop does not run meanwhile: it accepts and reads
    // nothing. More starts than its queue holds, all at once.
    constexpr int kStarts = 12;
    constexpr int kWaitMs = 500;
    std::vector<std::unique_ptr<SingleInstance>> later;
    for (int i = 0; i < kStarts; ++i) later.push_back(std::make_unique<SingleInstance>(kTitle));
    std::vector<int> sent(kStarts, -1);
    std::vector<qint64> took(kStarts, -1);
    std::atomic<int> ended{0};
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.emplace_back([&, i] {
            QElapsedTimer t;
            t.start();
            sent[i] = later[i]->SendRestore(kWaitMs);
            took[i] = t.elapsed();
            ++ended;
        });
    QElapsedTimer t;
    t.start();
    while (ended < kStarts && t.elapsed() < kWaitMs + 5000) ::usleep(10 * 1000);
    const int endedInTime = ended;
    // Starts that still wait are let go: the socket goes away.
    if (endedInTime < kStarts) first.instance.Release();
    for (std::thread& start : starts) start.join();
    ASSERT_EQ(endedInTime, kStarts) << "starts still waiting " << kWaitMs + 5000 << " ms on";
    for (int i = 0; i < kStarts; ++i) {
        EXPECT_EQ(sent[i], 0) << "start " << i << " taken for answered";
        EXPECT_LE(took[i], kWaitMs + 1000) << "start " << i;
    }
    SingleInstance next(kTitle);
    EXPECT_TRUE(SendWhileTheFirstRuns(next));
    EXPECT_GE(first.restores, 1);
}

// Where no runtime folder is usable, the folder under the learner's cache
// is used only when it is the learner's alone: a folder open to others, one
// of another user's, or a link, is left as it is, and the program starts
// without the single-instance check, saying why.
TEST(SingleInstance, CacheFolderNotTheLearnersAloneIsNotUsed) {
    WithoutRuntimeFolder none;
    const std::string cache = MakeTempDir("cache");
    ScopedEnv cacheHome("XDG_CACHE_HOME", cache);
    ASSERT_EQ(::mkdir((cache + "/mnemorion").c_str(), 0700), 0);
    const std::string own =
        cache + "/mnemorion/runtime-" + QSysInfo::machineHostName().toStdString();
    const std::string target = PrivateFolder(MakeTempDir("target"));
    struct Case {
        const char* what;
        std::string why;
        bool anotherUser;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder other users may enter", "other users have access to it", false,
         [&] {
             ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
             ASSERT_EQ(::chmod(own.c_str(), 0755), 0);
         }},
        {"a folder of another user's", "belongs to another user", true,
         [&] {
             ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
             GiveAway(own);
         }},
        {"a link to a folder of the learner's", "a link, not a folder", false,
         [&] { ASSERT_EQ(::symlink(target.c_str(), own.c_str()), 0); }},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherUser && !CanActAsAnotherUser()) {
            skipped = true;
            continue;
        }
        std::filesystem::remove_all(own);  // a link itself, not what it leads to
        c.make();
        struct stat before;
        ASSERT_EQ(::lstat(own.c_str(), &before), 0);

        SingleInstance instance(kTitle);
        EXPECT_TRUE(instance.Folder().isEmpty()) << instance.Folder().toStdString();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(instance.Acquire());
        const std::string note = testing::internal::GetCapturedStderr();
        EXPECT_NE(note.find(own + ": " + c.why), std::string::npos) << note;
        EXPECT_NE(note.find("starting without it"), std::string::npos) << note;
        EXPECT_FALSE(instance.SendRestore(0));

        struct stat after;
        ASSERT_EQ(::lstat(own.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_TRUE(FolderEntries(target).empty());
        if (S_ISDIR(after.st_mode)) {
            EXPECT_TRUE(FolderEntries(own).empty());
        }
    }
    if (skipped) GTEST_SKIP() << "the folder of another user's needs root to be made";
}

// While the first instance holds the lock, a later start speaks only to a
// socket of the learner's that a process of the learner's listens on.
TEST(SingleInstance, LaterStartSpeaksOnlyToTheLearnersOwnListener) {
    if (!CanActAsAnotherUser())
        GTEST_SKIP() << "needs root, to make a socket and a process of another user";
    ScopedEnv runtime("XDG_RUNTIME_DIR", PrivateFolder(MakeTempDir("runtime")));
    SingleInstance first(kTitle);
    ASSERT_TRUE(first.Acquire());  // and does not listen itself
    const std::string socket = first.SocketPath().toStdString();
    struct Case {
        const char* what;
        std::function<int()> listen;
        std::string received;
    };
    const Case cases[] = {
        {"the learner's socket and listener (the setting reaches the listener)",
         [&] { return ListeningSocket(socket); }, "restore\n"},
        {"a socket of another user's", [&] {
             const int fd = ListeningSocket(socket);
             GiveAway(socket);
             return fd;
         },
         ""},
        {"the learner's socket that another user listens on", [&] {
             const int fd = BoundSocket(socket);
             EXPECT_TRUE(AsAnotherUser([fd] { return ::listen(fd, 8) == 0; }));
             return fd;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(socket.c_str());
        const int listener = c.listen();
        SingleInstance later(kTitle);
        EXPECT_FALSE(later.SendRestore(300));  // no one reads it
        EXPECT_EQ(Received(listener), c.received);
        ::close(listener);
    }
}

// The first instance takes "restore" only from a process of the learner's,
// even where another user could reach its socket.
TEST(SingleInstance, FirstInstanceTakesNoRestoreFromAnotherUser) {
    if (!CanActAsAnotherUser()) GTEST_SKIP() << "needs root, to run a process of another user";
    const std::string folder = PrivateFolder(MakeTempDir("runtime"));
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder);
    First first;
    ASSERT_TRUE(first.Start());
    const std::string socket = first.instance.SocketPath().toStdString();
    struct stat st;
    ASSERT_EQ(::stat(socket.c_str(), &st), 0);
    // The way in opened to everyone for a while, as a mistake might.
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    ASSERT_EQ(::chmod(socket.c_str(), 0777), 0);
    const int entered = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string name = socket.substr(folder.size() + 1);
    EXPECT_TRUE(AsAnotherUser(
        [&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = SocketAddress(name);
            return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                       0 &&
                   ::send(fd, "restore\n", 8, MSG_NOSIGNAL) == 8;
        },
        entered));
    ::close(entered);
    ASSERT_EQ(::chmod(socket.c_str(), st.st_mode & 07777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);

    // Only the learner's own later start is taken.
    ExpectSecondStartRestores(first);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(first.restores, 1);
}

// With no folder of the learner's own at all, the program starts all the
// same and says why on the standard error stream.
TEST(SingleInstance, NoPrivateFolderStartsWithANote) {
    WithoutRuntimeFolder none;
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
