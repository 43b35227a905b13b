#include "game/Startup.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/frmSplash.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "options/frmOptions.h"
#include "players/Players.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Modal.h"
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
#include <QLockFile>
#include <cstdio>
#include <memory>

namespace {

// The lock held on the program folder's player files while the game runs, and that folder.
std::unique_ptr<QLockFile> gFilesLock;
QString gLockedFolder;

// Takes the lock on the player files of Folder; false when another running copy of the game holds
// it. A lock left behind by a copy that was killed does not count.
bool LockPlayerFiles(const QString& folder)
{
    if (gFilesLock && gLockedFolder == folder) return true;
    gFilesLock.reset();
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("Brannock.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) return false;
    // A folder where no lock can be made at all (read-only) does not stop the game.
    gFilesLock = std::move(lock);
    gLockedFolder = folder;
    return true;
}

}  // namespace

void UnlockPlayerFiles()
{
    gFilesLock.reset();
    gLockedFolder.clear();
}

void Main()
{
    AppFolder = platform::ProgramFolder();
    if (!AppFolder.endsWith(QLatin1Char('/')) && !AppFolder.endsWith(QLatin1Char('\\'))) AppFolder += QLatin1Char('/');
    // Two copies on the same player files would save over each other's game and log: the second
    // one says so and ends without touching them.
    if (!LockPlayerFiles(AppFolder)) {
        G.cards.Ended = kTrue;
        const QString text = Translate(QStringLiteral("Brannock is already open on the player files in %1."))
                                 .arg(QDir::toNativeSeparators(QDir::cleanPath(AppFolder)));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        platform::MsgBox(text, platform::vbInformation, QStringLiteral("Brannock"));
        return;
    }
    // A stop asked for before the program stands is carried out once it does (see EndProgramAtOnce).
    G.cards.StartingUp = kTrue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
    // A name the player files cannot hold would never be found again: it counts as no name.
    if (!PlayerNameProblem(HumanPlayer.Name).isEmpty()) HumanPlayer.Name.clear();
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
    G.cards.StartingUp = 0;
    if (G.cards.EndRequested != 0) EndProgramAtOnce();
}

void SaveOnExit()
{
    if (frmCards)
        platform::SaveSetting(QStringLiteral("User"), QStringLiteral("CardDeckIndex"), QString::number(frmCards->SelectedTab()));
    // A nameless player (a player file that could not be opened) leaves the setting as it was.
    if (!HumanPlayer.Name.trimmed().isEmpty())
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

// The windows stay loaded: this may run inside a pause, a key handler or a dialog of the game,
// whose code still uses them. They are unloaded once the event loop has returned (main), outside
// every handler and loop.
void ExitProgram()
{
    // A window still open modally (a message box, the options, a question) closes as its Cancel or
    // No closes it; its loop returns after the running handler has returned.
    platform::CloseModalWindows();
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

void EndProgramAtOnce()
{
    // Every request ends the event loop, also one that comes after the saving steps have run.
    if (ProgramEnded()) {
        QCoreApplication::exit(0);
        return;
    }
    // During start-up the records are not all loaded yet, and saving them now could write half a
    // player: the request is noted, any dialog of the start-up is closed, and Main ends the
    // program as soon as it has set it up.
    if (G.cards.StartingUp != 0) {
        G.cards.EndRequested = kTrue;
        platform::CloseModalWindows();
        QCoreApplication::exit(0);
        return;
    }
    ExitProgram();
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
