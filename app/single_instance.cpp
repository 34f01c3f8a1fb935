#include "app/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace {

// The title may hold characters that cannot stand in a file name.
QString SafeName(QString title) {
    for (QChar& c : title)
        if (c == '/' || c == '\\' || c.unicode() < 32) c = '_';
    return title.isEmpty() ? QStringLiteral("_") : title;
}

QString RuntimeFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir;
}

// The socket address of path; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

constexpr int kWaitMs = 2000;

}  // namespace

SingleInstance::SingleInstance(const QString& title) : base_(RuntimeFolder() + "/" + SafeName(title)) {}

SingleInstance::~SingleInstance() { Release(); }

QString SingleInstance::LockPath() const { return base_ + ".MUTEX"; }
QString SingleInstance::SocketPath() const { return base_ + ".socket"; }

bool SingleInstance::Acquire() {
    lock_ = std::make_unique<QLockFile>(LockPath());
    // Only a lock whose process has died is stale, however old it is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    return true;
}

void SingleInstance::Listen() {
    if (!lock_ || listener_ >= 0) return;
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // A socket left over by a process that died (the lock is ours now).
    ::unlink(address.sun_path);
    // Only the user may connect.
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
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
        sockaddr_un address;
        if (SocketAddress(SocketPath(), address)) ::unlink(address.sun_path);
    }
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

bool SingleInstance::SendRestore() {
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const timeval wait{kWaitMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        static const char kMessage[] = "restore\n";
        sent = ::send(fd, kMessage, sizeof kMessage - 1, MSG_NOSIGNAL) ==
               static_cast<ssize_t>(sizeof kMessage - 1);
    }
    ::close(fd);
    return sent;
}

void SingleInstance::OnConnection() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;  // none waiting (or a failed accept: the next start tries again)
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
