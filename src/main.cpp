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
    const int result = QApplication::exec();
    // An end from outside leaves the windows loaded; they go now, outside every event handler.
    forms::UnloadAll();
    platform::ShutdownSound();
    return result;
}
