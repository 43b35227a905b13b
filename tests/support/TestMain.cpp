// The one main() of every test program: a headless application with every platform seam in its
// test mode.
#include "support/TestSupport.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>

namespace {
QString gRunFolder;
}  // namespace

#ifdef BRANNOCK_LSAN_SUPPRESSIONS
// Every test program of the sanitizer build carries its own sanitizer defaults, so it runs the same
// from CTest, from scripts/test.sh and on its own (options in the environment come after these
// and win). The leak checker ignores the leaks of the system libraries listed in the suppressions.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options()
{
    return "suppressions=" BRANNOCK_LSAN_SUPPRESSIONS;
}
// GCC 12's sanitizer runtime intercepts __tls_get_addr and can take a dynamic thread-local block
// for one of another layout; the leak checker's tracer then scans a wild range and crashes after
// a passing test. Leaks are still found without the interception.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

QString TestRunFolder()
{
    return gRunFolder;
}

void UseTestFolder(const QString& folder)
{
    platform::UseSettingsFile(folder + QStringLiteral("/settings.ini"));
    QDir().mkpath(folder + QStringLiteral("/app"));
    platform::SetProgramFolder(folder + QStringLiteral("/app"));
    platform::PrintToPdf(folder + QStringLiteral("/printout.pdf"));
}

void TakeBackTheEndOfTheEventLoop()
{
    if (!ProgramEnded() && G.cards.EndRequested == 0) return;
    // One turn of the application's own loop clears the request. Its end signal stays quiet, so the
    // program's exit paths do not run again.
    const QSignalBlocker quiet(QCoreApplication::instance());
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QStandardPaths::setTestModeEnabled(true);  // never the user's own settings or data
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    platform::SetFastTime(true);
    platform::ScriptDialogs(true);
    platform::RecordSounds(true);
    platform::RecordShell(true);
    QTemporaryDir runFolder;
    if (!runFolder.isValid()) return 1;
    gRunFolder = runFolder.path();
    UseTestFolder(gRunFolder);
    platform::SeedRandom(20240601u);

    const int result = RUN_ALL_TESTS();
    platform::ShutdownSound();
    return result;
}
