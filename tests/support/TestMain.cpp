// The one main() of every test program: a headless application with every platform seam in its
// test mode.
#include "support/TestSupport.h"

#include <QApplication>
#include <QStandardPaths>

namespace {
QString gRunFolder;
}  // namespace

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
