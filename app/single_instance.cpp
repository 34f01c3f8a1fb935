#include "app/single_instance.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The title may hold characters that cannot stand in a file name.
QString SafeName(QString title) {
    for (QChar& c : title)
        if (c == '/' || c == '\\' || c.unicode() < 32) c = '_';
    return title.isEmpty() ? QStringLiteral("_") : title;
}

std::string Text(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// Opens path as a folder of this user's alone, making it (mode 0700) when
// it is missing: a folder, not a link to one, owned by this user, that no
// one else may read, write or enter. -1, with the reason in why, otherwise;
// a folder that is not private is left as it is.
int OpenPrivateFolder(const QString& path, std::string& why) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        why = Text(path) + ": " + std::strerror(errno);
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        why = Text(path) + ": " +
              (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode) ? "a link, not a folder"
                                                                            : std::strerror(error));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
        why = Text(path) + ": belongs to another user";
    } else if ((st.st_mode & 077) != 0) {
        why = Text(path) + ": other users have access to it";
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// The peer of a connected local socket runs as this user.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool SetAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

constexpr int kRetryMs = 100;
// How often a later start looks whether the first instance took its message.
constexpr int kTakenPollMs = 10;

// Milliseconds left of waitMs since waited started, never below 0.
int MsLeft(const QElapsedTimer& waited, int waitMs) {
    return static_cast<int>(std::max<qint64>(0, waitMs - waited.elapsed()));
}

// Waits up to ms for events on fd; true when one of them came.
bool WaitFor(int fd, short events, int ms) {
    pollfd wanted{fd, events, 0};
    return ::poll(&wanted, 1, ms) > 0 && (wanted.revents & events) != 0;
}

// Sends message on the connected non-blocking socket fd and waits until the
// process at the other end has read all of it, all within waitMs of waited:
// a process that is stopped or busy does not read, and its message is then
// not taken for an answer.
bool Deliver(int fd, std::string_view message, const QElapsedTimer& waited, int waitMs) {
    while (!message.empty()) {
        const ssize_t n = ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
        if (n >= 0) {
            message.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (errno == EINTR) continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) ||
            !WaitFor(fd, POLLOUT, MsLeft(waited, waitMs)))
            return false;
    }
    for (;;) {
        // What the socket still holds of what was sent: it is given back as
        // the reader takes it, or thrown away when the reader ends without
        // taking it (which leaves an error on the socket).
        int unread = 0;
        if (::ioctl(fd, SIOCOUTQ, &unread) != 0) return true;  // cannot tell: sent is all we know
        if (unread == 0) {
            int error = 0;
            socklen_t size = sizeof error;
            return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        const int left = MsLeft(waited, waitMs);
        if (left == 0) return false;
        ::poll(nullptr, 0, std::min(kTakenPollMs, left));
    }
}

}  // namespace

SingleInstance::SingleInstance(const QString& title)
    : title_(title),
      lockName_(QFile::encodeName(SafeName(title) + ".MUTEX").toStdString()),
      socketName_(QFile::encodeName(SafeName(title) + ".socket").toStdString()) {
    // The runtime folder (Qt's answer has been checked by Qt; it is checked
    // here once more, as the folder is used only when it is private).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        folderFd_ = OpenPrivateFolder(runtime, folderProblems_);
        if (folderFd_ >= 0) folder_ = runtime;
    } else {
        folderProblems_ = "no runtime folder";
    }
    if (folderFd_ >= 0) return;
    // Else a folder of the learner's cache, one for each machine (a home
    // folder may be shared between machines, a lock and a socket are not).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        folderProblems_ += "; no cache folder";
        return;
    }
    const QString parent = cache + "/mnemorion";
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(parent).constData(), 0700);
    const QString own = parent + "/runtime-" + SafeName(QSysInfo::machineHostName());
    std::string why;
    folderFd_ = OpenPrivateFolder(own, why);
    if (folderFd_ >= 0)
        folder_ = own;
    else
        folderProblems_ += "; " + why;
}

SingleInstance::~SingleInstance() {
    Release();
    if (folderFd_ >= 0) ::close(folderFd_);
}

QString SingleInstance::Folder() const {
    return folder_;
}

QString SingleInstance::LockPath() const {
    return folder_.isEmpty() ? QString() : folder_ + "/" + QFile::decodeName(lockName_.c_str());
}

QString SingleInstance::SocketPath() const {
    return folder_.isEmpty() ? QString() : folder_ + "/" + QFile::decodeName(socketName_.c_str());
}

bool SingleInstance::Acquire() {
    if (lockFd_ >= 0) return true;
    if (folderFd_ < 0) {
        std::fprintf(stderr,
                     "%s: no folder of this user's own for the single-instance lock (%s); "
                     "starting without it\n",
                     Text(title_).c_str(), folderProblems_.c_str());
        return true;
    }
    std::string why;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Never through a link, and only a file of this user's: anything else
        // of that name is removed (the folder is this user's alone).
        const int fd = ::openat(folderFd_, lockName_.c_str(),
                                O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                // For whoever looks: the process that holds it.
                const std::string pid = std::to_string(::getpid()) + "\n";
                if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
                lockFd_ = fd;
                return true;
            }
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return false;  // the first instance holds it
            why = std::strerror(error);
            break;
        }
        why = fd < 0 ? std::strerror(errno) : "not a file of this user's";
        if (fd >= 0) ::close(fd);
        ::unlinkat(folderFd_, lockName_.c_str(), 0);
    }
    std::fprintf(stderr, "%s: cannot take the single-instance lock %s (%s); starting without it\n",
                 Text(title_).c_str(), Text(LockPath()).c_str(), why.c_str());
    return true;
}

void SingleInstance::Listen() {
    if (lockFd_ < 0 || listener_ >= 0) return;
    sockaddr_un address;
    const char* problem = nullptr;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        problem = std::strerror(errno);
    } else if (!SocketAddress(address)) {
        problem = "its path is too long for a socket";
    } else {
        // Whatever has the socket's name is left over or not ours: the lock
        // is ours now.
        ::unlinkat(folderFd_, socketName_.c_str(), 0);
        // Only the user may connect.
        const mode_t mask = ::umask(0077);
        const bool bound =
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::umask(mask);
        if (!bound || ::listen(fd, 8) != 0) problem = std::strerror(errno);
    }
    if (problem) {
        std::fprintf(stderr, "%s: a later start cannot bring this window back: %s: %s\n",
                     Text(title_).c_str(), Text(SocketPath()).c_str(), problem);
        if (fd >= 0) ::close(fd);
        return;
    }
    listener_ = fd;
    listenerNotifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listenerNotifier_.get(), &QSocketNotifier::activated, this,
            &SingleInstance::OnConnection);
}

void SingleInstance::Release() {
    while (!clients_.empty()) CloseClient(clients_.begin()->first);
    if (listener_ >= 0) {
        listenerNotifier_.reset();
        ::close(listener_);
        listener_ = -1;
        ::unlinkat(folderFd_, socketName_.c_str(), 0);
    }
    // The file stays: removing it could let two later starts each lock a
    // file of their own.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

bool SingleInstance::SocketAddress(sockaddr_un& address) const {
    if (folderFd_ < 0) return false;
    // The socket's own path where it fits in an address; else the same place
    // through this process's handle of the folder, which is short.
    return SetAddress(QFile::encodeName(SocketPath()).toStdString(), address) ||
           SetAddress("/proc/self/fd/" + std::to_string(folderFd_) + "/" + socketName_, address);
}

bool SingleInstance::ConnectOnce(int fd, int waitMs) const {
    // Only a socket of this user's, answered by a process of this user's.
    struct stat st;
    if (::fstatat(folderFd_, socketName_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    sockaddr_un address;
    if (!SocketAddress(address)) return false;
    // fd does not block: a local socket whose queue of connections is full
    // (its process stopped or busy) refuses at once (EAGAIN) rather than
    // keeping the caller waiting; one that connects later is waited for.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (!WaitFor(fd, POLLOUT, waitMs) ||
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    return PeerIsThisUser(fd);
}

bool SingleInstance::SendRestore(int waitMs) {
    if (folderFd_ < 0) return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        if (ConnectOnce(fd, MsLeft(waited, waitMs))) {
            const bool answered = Deliver(fd, "restore\n", waited, waitMs);
            ::close(fd);
            return answered;
        }
        ::close(fd);
        // The first instance may not listen yet (it takes the lock first),
        // or may have no room for one more connection now.
        const int left = MsLeft(waited, waitMs);
        if (left == 0) return false;
        ::poll(nullptr, 0, std::min(kRetryMs, left));
    }
}

void SingleInstance::OnConnection() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;  // none waiting (or a failed accept: the next start tries again)
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        Client& client = clients_[fd];
        client.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(client.notifier.get(), &QSocketNotifier::activated, this,
                [this, fd] { OnReadable(fd); });
    }
}

void SingleInstance::OnReadable(int fd) {
    auto client = clients_.find(fd);
    if (client == clients_.end()) return;
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
        CloseClient(fd);  // the sender has gone
        return;
    }
    std::vector<std::string> lines;
    const bool keep =
        client->second.received.Add(std::string_view(buffer, static_cast<size_t>(n)), lines);
    // A sender that never ends its line is not kept waiting for ever.
    if (!keep) CloseClient(fd);
    // Last: a handler may run an event loop of its own.
    for (const std::string& line : lines)
        if (line == "restore") emit restoreRequested();
}

void SingleInstance::CloseClient(int fd) {
    auto client = clients_.find(fd);
    if (client == clients_.end()) return;
    client->second.notifier.reset();
    ::close(fd);
    clients_.erase(client);
}
