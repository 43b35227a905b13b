// Brannock: cribbage against the computer.
#include "game/Startup.h"
#include "mainwindow/Forms.h"
#include "platform/Sound.h"

#include <QApplication>

#ifdef BRANNOCK_LSAN_SUPPRESSIONS
// The sanitizer build ignores the leaks of system libraries listed in this file, and no other.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options()
{
    return "suppressions=" BRANNOCK_LSAN_SUPPRESSIONS;
}

// GCC 12's sanitizer runtime intercepts __tls_get_addr and can take a dynamic thread-local block
// for one of another layout; the leak checker then scans a wild range and crashes at the exit.
// Leaks are still found without the interception. ASAN_OPTIONS set by the user come after these
// defaults and win.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brannock"));
    QApplication::setApplicationName(QStringLiteral("Brannock"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Termination signals, the session's end and its checkpoints save what the exit saves.
    InstallExitPaths();
    Main();
    // A second copy on the same files, or a stop that came during start-up, has ended already.
    const int result = ProgramEnded() ? 0 : QApplication::exec();
    // Every end leaves the windows loaded; they go now, outside every event handler and loop.
    forms::UnloadAll();
    platform::ShutdownSound();
    return result;
}
