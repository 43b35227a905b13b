#include "game/Startup.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/frmSplash.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "options/frmOptions.h"
#include "players/Players.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/Termination.h"
#include "platform/Widgets.h"
#include "platform/WindowMetrics.h"

#include <QApplication>
#include <QSessionManager>
#include <QDir>

void Main()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);

    AppFolder = platform::ProgramFolder();
    if (!AppFolder.endsWith(QLatin1Char('/')) && !AppFolder.endsWith(QLatin1Char('\\'))) AppFolder += QLatin1Char('/');
    platform::Randomize();
    platform::SaveSetting(QStringLiteral("Main"), QStringLiteral("App Dir"), AppFolder.left(AppFolder.size() - 1));
    ComputerFile = QStringLiteral("cmc.dat");
    ComputerExtensionFile = QStringLiteral("cmc2.dat");

    auto* splash = new FrmSplash;
    splash->show();
    splash->repaint();
    platform::ProcessEvents();

    // The card store's load takes its colour from the play area, so the main window is loaded
    // (hidden) first.
    LoadMainWindow();
    LoadCardsWindow();

    if (IsLowColorDisplay(platform::DisplayColorBits(splash)))
        PlayerColors = {kStrongBlue, kStrongRed};
    else
        PlayerColors = {kLightBlue, kLightRed};
    WinningScore = 121;
    SetBoard(1);
    SetUpWinPegHoles();
    HumanPlayer.Name = platform::GetSetting(QStringLiteral("User"), QStringLiteral("Name"), QStringLiteral("Player 1"));
    platform::ProcessEvents();

    SetUser(QString());
    if (ComputerPlayer.Name.trimmed().isEmpty() || HumanPlayer.Game.SaveOnExit == 0) NewGame();

    platform::ProcessEvents();
    frmCrib->show();
    PlaySoundEvent(1, QStringLiteral("Start"), platform::SND_ASYNC | platform::SND_NODEFAULT);
    delete splash;
    platform::ProcessEvents();

    if (!ComputerPlayer.Name.trimmed().isEmpty()) {
        for (int peg = 0; peg < 3; ++peg) {
            PegTicks1[peg] = static_cast<int16_t>(platform::Rnd() * 30 + 15);
            PegTicks2[peg] = static_cast<int16_t>(platform::Rnd() * 30 + 15);
        }
        if (GameStage > 0) MovePegs(true);
    }
    QApplication::restoreOverrideCursor();
}

void SaveOnExit()
{
    if (frmCards)
        platform::SaveSetting(QStringLiteral("User"), QStringLiteral("CardDeckIndex"), QString::number(frmCards->SelectedTab()));
    platform::SaveSetting(QStringLiteral("User"), QStringLiteral("Name"), HumanPlayer.Name);
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"),
                     false, false);
    SaveComputerOpponent();
    if (frmCrib) frmCrib->SavePlacement();
    if (PadLoaded()) {
        Pad().SavePlacement();
        Pad().Save(true);
    }
}

// An options dialog still open at the end closes as Cancel closes it, before the records are
// saved: a language tried in it but never accepted is not kept.
static void CloseOptionsBeforeSaving()
{
    if (frmOptions) frmOptions->Unload();
}

void ExitProgram()
{
    UnloadCardsWindow();
    CloseOptionsBeforeSaving();
    SaveOnExit();
    if (frmCrib) {
        frmCrib->tmeEnd->setEnabled(false);
        frmCrib->hide();
    }
    StopSound();
    platform::ProcessEvents();
    forms::UnloadAll();
    G.cards.Ended = kTrue;
    QCoreApplication::exit(0);
}

void EndProgramAtOnce()
{
    if (ProgramEnded()) return;
    // The windows stay loaded: this may run inside a pause or a dialog of the game, whose code
    // still uses them. They are only hidden, and the event loop ends.
    CloseOptionsBeforeSaving();
    SaveOnExit();
    G.cards.Ended = kTrue;
    if (frmCrib) {
        frmCrib->tmeEnd->setEnabled(false);
        frmCrib->hide();
    }
    if (PadLoaded()) Pad().hide();
    StopSound();
    QCoreApplication::exit(0);
}

void InstallExitPaths()
{
    platform::CatchTerminationSignals(&EndProgramAtOnce);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    static QGuiApplication* connected = nullptr;
    if (!app || app == connected) return;
    connected = app;
    // A checkpoint or a log-out that may still be cancelled saves; the program goes on.
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager&) { SaveOnExit(); });
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
        if (!ProgramEnded()) EndProgramAtOnce();
    });
}

bool ProgramEnded()
{
    return G.cards.Ended != 0;
}

void Wait(int seconds)
{
    if (frmCrib) frmCrib->repaint();
    if (platform::FastTime()) return;
    const qint64 start = platform::NowSeconds();
    for (;;) {
        if (platform::NowSeconds() - start >= seconds) return;
        if (SkipWait == kTrue && GameStage <= 3) return;
        platform::ProcessEvents();
    }
}

void ShellOpen(const QString& target)
{
    platform::ShellExecute(target);
}

QString FileNameFromPath(const QString& path)
{
    const qsizetype p = path.lastIndexOf(QLatin1Char('\\'));
    return p < 0 ? path : path.mid(p + 1);
}
