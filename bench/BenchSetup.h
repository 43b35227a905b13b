#pragma once
// The headless program every window benchmark runs in: offscreen windows, a settings file and a
// program folder of its own, and the platform seams in their test modes.
#include "common/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

inline int RunWindowBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    platform::UseSettingsFile(folder.filePath(QStringLiteral("settings.ini")));
    QDir().mkpath(folder.filePath(QStringLiteral("app")));
    platform::SetProgramFolder(folder.filePath(QStringLiteral("app")));
    platform::SetFastTime(true);
    platform::ScriptDialogs(true);
    platform::RecordSounds(true);
    platform::RecordShell(true);
    AppFolder = platform::ProgramFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
