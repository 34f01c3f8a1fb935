#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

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
    if (!lock_ || server_) return;
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(SocketPath());  // left over by a process that died
    if (server_->listen(SocketPath()))
        connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

void SingleInstance::Release() {
    if (server_) {
        server_->close();
        server_.reset();
    }
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

bool SingleInstance::SendRestore() {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(2000)) return false;
    socket.write("restore\n");
    bool ok = socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return ok;
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine().trimmed() == "restore") emit restoreRequested();
            }
        });
    }
}
