#pragma once
// The base of every test that touches game state: a clean game, empty recorders and a settings
// file and program folder of the test's own.
#include "common/GameState.h"
#include "game/Startup.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/WindowMetrics.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The folder TestMain keeps for the whole run (settings.ini, app/ and printout.pdf inside it).
QString TestRunFolder();
// Points the platform seams at the files of a folder: settings.ini, app/ as the program folder
// and printout.pdf as the printer.
void UseTestFolder(const QString& folder);
// A test that ended the program's event loop leaves Qt's request to quit standing, and every local
// loop of a later test in the same program (a modal window's) would return at once: this takes the
// request back.
void TakeBackTheEndOfTheEventLoop();
// The score a seat reaches on the pad's latest line that names it with a score (a pegging line's
// tag or a show's "N Points." line); 0 when no line names it yet.
int PadScore(int seat);

// A pixel of a drawn board or match strip that shows a hole: the holes are near black; wood, felt,
// lanes and marks are all much lighter.
inline bool IsHolePixel(const QImage& image, double x, double y)
{
    const QColor c = image.pixelColor(static_cast<int>(x), static_cast<int>(y));
    return c.alpha() == 255 && c.red() < 70 && c.green() < 60 && c.blue() < 50;
}

// Runs Act on the window open modally as soon as one is up and its own event loop runs, so the
// real dialog code runs without anyone at the keyboard.
inline void WhenModalShown(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        platform::SetFastTime(true);
        platform::ScriptDialogs(true);
        platform::ClearAskedDialogs();
        platform::ClearDialogAnswers();
        platform::RecordSounds(true);
        platform::ClearRecordedSounds();
        platform::SetRecordedMusicMode(QStringLiteral("stopped"));
        platform::RecordShell(true);
        platform::ClearRecordedShell();
        platform::RecordEditorFailure(false);
        platform::SimulateNoPrinter(false);
        platform::SetClockSource({});
        platform::InjectLeftButton(-1);
        platform::ScriptRandom({});
        platform::SeedRandom(20240601u);
        ASSERT_TRUE(folder_.isValid());
        UseTestFolder(folder_.path());
        AppFolder = platform::ProgramFolder();
    }

    void TearDown() override
    {
        TakeBackTheEndOfTheEventLoop();
        UnlockPlayerFiles();  // before the test's folder goes
        UseTestFolder(TestRunFolder());
    }

    // A file of the test's own folder.
    QString TestPath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};
