// SIGTERM as the end of the desktop session: the signal handler only writes
// one byte to a pipe; the event loop reads it and runs the handler.
#pragma once

#include <functional>

void InstallTerminationHandler(std::function<void()> handler);
