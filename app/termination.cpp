/*
 * Turns SIGTERM into a call on the event loop: the signal handler writes a byte into one end of a
 * socket pair, and a notifier on the other end reads it and runs handler.
 */
#include "app/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

int pipeFds[2] = {-1, -1};

void OnSignal(int) {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(pipeFds[0], &b, 1);
}

}  // namespace

void InstallTerminationHandler(std::function<void()> handler) {
    // A second call changes nothing, and the first handler stays.
    if (pipeFds[0] >= 0) return;
    // Once the pair exists, the writing end is made non-blocking, so the signal handler never
    // stalls on a full buffer.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0) return;
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // Owned by the application object, which ends with the program.
    auto* notifier =
        new QSocketNotifier(pipeFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler = std::move(handler)] {
        char buf[16];
        [[maybe_unused]] ssize_t n = ::read(pipeFds[1], buf, sizeof buf);
        handler();
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
}
