// One running instance per user: a lock file and a local socket in a folder
// that only the learner owns, through which a second start asks the first to
// come back. The folder is the runtime folder when it is the learner's own
// (mode 0700), else a mode-0700 folder under the learner's cache folder; a
// folder other users can write into is never used, and a file in the folder
// that is not the learner's, or is left over by a process that has ended, is
// never trusted. The lock is a kernel lock on the file, so it ends with the
// process that holds it, however that ends.
// The socket is a plain Unix-domain stream socket, served from the event
// loop (a QLocalSocket client speaks to it as well).
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/message_lines.h"

struct sockaddr_un;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // title: the product title; it names the lock and the socket.
    explicit SingleInstance(const QString& title);
    ~SingleInstance() override;

    // True when this is the first instance: it then holds the lock until
    // Release. Also true, with a note on the standard error stream, when no
    // folder of the learner's own can hold the lock: the program then runs
    // without the single-instance check rather than not at all.
    bool Acquire();
    // Listens for "restore" from later starts (needs the application object).
    // Says so on the standard error stream when it cannot.
    void Listen();
    void Release();

    // Sends "restore" to the running instance and waits until it has read
    // it, waiting up to waitMs in all: for it to listen (it may be starting
    // up), for room in its queue of connections and for its reading. False
    // when none answered within that time (one that is stopped or busy).
    bool SendRestore(int waitMs = 2000);

    // The folder of the lock and the socket; empty when there is none.
    QString Folder() const;
    QString LockPath() const;
    QString SocketPath() const;

signals:
    void restoreRequested();

private:
    // The socket's address; false when none fits.
    bool SocketAddress(sockaddr_un& address) const;
    // Connects the non-blocking socket fd to the running instance, waiting
    // up to waitMs; false when it cannot now.
    bool ConnectOnce(int fd, int waitMs) const;
    void OnConnection();
    void OnReadable(int fd);
    void CloseClient(int fd);

    QString title_;
    QString folder_;
    std::string folderProblems_;  // why the folders tried were refused
    int folderFd_ = -1;           // the folder, open while this object lives
    std::string lockName_;
    std::string socketName_;
    int lockFd_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    struct Client {
        std::unique_ptr<QSocketNotifier> notifier;
        platform::MessageLines received;
    };
    std::map<int, Client> clients_;
};
