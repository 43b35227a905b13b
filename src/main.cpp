// Brannock: cribbage against the computer.
#include "game/Startup.h"
#include "mainwindow/frmCrib.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

// A termination request (SIGTERM, SIGINT, SIGHUP) closes the program the orderly way: what the
// exit saves is saved once, then the program ends.
void CatchTerminationSignals(QApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        [[maybe_unused]] auto got = ::read(signalPipe[0], &byte, 1);
        if (frmCrib) frmCrib->close();
        SaveOnExit();
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brannock"));
    QApplication::setApplicationName(QStringLiteral("Brannock"));
    QApplication::setQuitOnLastWindowClosed(false);
    CatchTerminationSignals(app);
    // The session ending (log-out) saves too.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) { SaveOnExit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { SaveOnExit(); });
    Main();
    const int result = QApplication::exec();
    platform::ShutdownSound();
    return result;
}
