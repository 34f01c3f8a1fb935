// One running instance per user: a lock file in the runtime folder, and a
// local socket through which a second start asks the first to come back.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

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
    QString base_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};
