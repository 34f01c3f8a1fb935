// One running instance per user: a lock file in the runtime folder, and a
// local socket through which a second start asks the first to come back.
// The socket is a plain Unix-domain stream socket, served from the event
// loop (a QLocalSocket client speaks to it as well).
#pragma once

#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/message_lines.h"

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // title: the product title; it names the lock and the socket.
    explicit SingleInstance(const QString& title);
    ~SingleInstance() override;

    // True when this is the first instance: it then holds the lock until
    // Release.
    bool Acquire();
    // Listens for "restore" from later starts (needs the application object).
    void Listen();
    void Release();

    // Sends "restore" to the running instance; false when none answered.
    bool SendRestore();

    QString LockPath() const;
    QString SocketPath() const;

signals:
    void restoreRequested();

private:
    void OnConnection();
    void OnReadable(int fd);
    void CloseClient(int fd);

    QString base_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    struct Client {
        std::unique_ptr<QSocketNotifier> notifier;
        platform::MessageLines received;
    };
    std::map<int, Client> clients_;
};
