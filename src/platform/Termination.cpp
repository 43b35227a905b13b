/*
 * Turns SIGTERM, SIGINT and SIGHUP into a flag and a byte written to a socket pair. A socket
 * notifier on the read end drains the byte and calls the stored callback from the event loop, so
 * the callback never runs inside the signal handler.
 */
#include "platform/Termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

volatile std::sig_atomic_t gRequested = 0;
int gSignalPipe[2] = {-1, -1};
std::function<void()> gOnRequest;

void OnTerminationSignal(int)
{
    gRequested = 1;
    const char byte = 1;
    // POSIX allows write in a signal handler; the callback itself is never called from here.
    [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

}  // namespace

void CatchTerminationSignals(std::function<void()> onRequest)
{
    gOnRequest = std::move(onRequest);
    // A second call only swaps the callback, since the pair and the notifier exist once.
    if (gSignalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        [[maybe_unused]] const auto got = ::read(gSignalPipe[0], &byte, 1);
        if (gOnRequest) gOnRequest();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool TerminationRequested()
{
    return gRequested != 0;
}

void ClearTerminationRequest()
{
    gRequested = 0;
}

}  // namespace platform
