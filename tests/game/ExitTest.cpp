// Every way the program ends keeps the same things: the player's name, the card-deck tab, the
// windows' places and the pad's log. A long farewell sound or a termination signal during a
// synchronous wave does not hold up the end nor lose any of it.
#include "game/Startup.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "options/frmOptions.h"
#include "platform/Termination.h"
#include "support/WindowTest.h"

#include <QMenu>

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

using platform::GetSetting;

// A wave of silence, `seconds` long (mono, 16 bits, 11025 frames a second).
QByteArray SilentWave(int seconds)
{
    const quint32 rate = 11025;
    const quint32 bytes = rate * 2 * static_cast<quint32>(seconds);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    return data + QByteArray(static_cast<qsizetype>(bytes), '\0');
}

// Notes whether the window it watches was hidden before the program counted as ended.
class HiddenBeforeTheEnd : public QObject {
public:
    bool hidden = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !ProgramEnded()) hidden = true;
        return false;
    }
};

class ExitTest : public WindowTest {
protected:
    void TearDown() override
    {
        platform::SetLongestSynchronousWait(0);
        platform::ClearTerminationRequest();
        platform::ShutdownSound();
        platform::RecordSounds(true);
        platform::SetFastTime(true);
        WindowTest::TearDown();
    }

    // A running program whose player has something of each kind to keep.
    void StartAndPlayABit()
    {
        platform::SaveSetting("User", "Name", "Marguerite");
        Main();
        frmCards->tbsCards->setCurrentIndex(1);  // the card-deck tab "2"
        frmCrib->move(40, 30);
        Pad().AddLine(-1, QStringLiteral("Fifteen two, fifteen four."), 0, false, true);
    }

    // The farewell of the main window is a wave far longer than any the game ships.
    void GiveTheFarewellALongWave()
    {
        ASSERT_TRUE(QDir().mkpath(AppFolder + QStringLiteral("Sounds")));
        QFile wave(AppFolder + QStringLiteral("Sounds/byebye.wav"));
        ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
        wave.write(SilentWave(60));
        wave.close();
        platform::RecordSounds(false);
        platform::SetFastTime(false);
    }

    static void RunEventsUntilTheEnd(int limitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!ProgramEnded() && timer.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // The deferred exit has waited its 30 ticks: its next tick ends the program whatever runs.
    static void ArmTheLastTickOfTheDeferredExit()
    {
        EndTicks = 30;
        frmCrib->tmeEnd->setEnabled(true);
    }

    // An end of the program in an earlier test has ended the application's event loop, after which
    // a modal loop returns at once; running the application's loop once lets them run again.
    static void LetModalLoopsRun()
    {
        const QSignalBlocker nothingIsEnding(qApp);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // What main does once the event loop has returned.
    static void UnloadAsMainDoes()
    {
        forms::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The player's keys after the cut for deal: the deal and the hand turned up for the discard.
    static void DealToTheDiscard()
    {
        HumanExtension.NoAnimation = 1;
        for (int i = 0; i < 12 && GameStage != 4; ++i) QTest::keyClick(frmCrib, Qt::Key_Return);
    }

    static QByteArray FileBytes(const QString& name)
    {
        QFile file(AppFolder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ExpectEverythingKept()
    {
        EXPECT_EQ(GetSetting("User", "Name"), QStringLiteral("Marguerite"));
        EXPECT_EQ(GetSetting("User", "CardDeckIndex"), QStringLiteral("2"));
        EXPECT_EQ(GetSetting("Form", "Left"), QStringLiteral("600"));
        EXPECT_EQ(GetSetting("Form", "Top"), QStringLiteral("450"));
        QFile log(AppFolder + QStringLiteral("Marguerite scores.txt"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(log.readAll(), QByteArray("Fifteen two, fifteen four.\r\n"));
    }
};

TEST_F(ExitTest, ALongFarewellSoundDoesNotHoldUpTheExit)
{
    StartAndPlayABit();
    GiveTheFarewellALongWave();
    QElapsedTimer timer;
    timer.start();
    frmCrib->mnuExit->trigger();
    RunEventsUntilTheEnd(50000);
    ASSERT_TRUE(ProgramEnded());
    // The farewell holds the exit a few seconds at most, not the minute the wave lasts (the bound
    // leaves room for a slow, busy machine).
    EXPECT_LT(timer.elapsed(), 40000);
    ExpectEverythingKept();
}

TEST_F(ExitTest, ATerminationSignalDuringASynchronousWaveEndsTheProgramAndKeepsEverything)
{
    InstallExitPaths();
    StartAndPlayABit();
    GiveTheFarewellALongWave();
    QElapsedTimer timer;
    timer.start();
    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(::getpid(), SIGTERM);
    });
    // With the time limit as long as the wave itself, only the signal can let the wave go early.
    platform::SetLongestSynchronousWait(60000);
    PlaySoundEvent(1, QStringLiteral("ByeBye"), platform::SND_NODEFAULT);
    platform::SetLongestSynchronousWait(0);
    sender.join();
    // The wave let go of the program at the signal, long before the minute it lasts.
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_TRUE(platform::TerminationRequested());
    RunEventsUntilTheEnd(5000);
    ASSERT_TRUE(ProgramEnded());
    EXPECT_FALSE(frmCrib->isVisible());
    ExpectEverythingKept();
}

// The card-deck tab, like everything else, is kept by every path that ends the program and by a
// session checkpoint, not only by the Exit command.
TEST_F(ExitTest, EveryEndKeepsTheCardDeckTabAndTheRest)
{
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"Exit command", [] { frmCrib->mnuExit->trigger(); RunEventsUntilTheEnd(5000); }},
        {"session checkpoint", [] { SaveOnExit(); }},
        {"session end", [] { EndProgramAtOnce(); }},
        {"close by the system", [] { frmCrib->close(); }},
        {"termination signal",
         [] {
             InstallExitPaths();
             std::raise(SIGTERM);
             RunEventsUntilTheEnd(5000);
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        StartAndPlayABit();
        end();
        ExpectEverythingKept();
        platform::ClearTerminationRequest();
        forms::UnloadAll();
        UnloadMainWindow();
        TakeBackTheEndOfTheEventLoop();  // while the end is still recorded
        ResetGameState();
        AppFolder = platform::ProgramFolder();
        for (const char* key : {"CardDeckIndex", "Name"}) platform::DeleteSetting("User", key);
        for (const char* key : {"Left", "Top"}) platform::DeleteSetting("Form", key);
        QFile::remove(AppFolder + QStringLiteral("Marguerite scores.txt"));
    }
}

// The end timer gives up waiting while a window of the table runs its own modal loop: the window
// closes as its No or Cancel closes it, its loop returns, and no window is deleted under it (the
// box is a child of the table). Before, the box was freed twice and the code under it returned
// into a deleted table. A stop signal or the session's end closes it the same way; before, the
// box stayed on screen while the program saved and ended.
TEST_F(ExitTest, EveryEndClosesAnOpenModalWindowAsItsNoBeforeAnyWindowGoes)
{
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"the end timer's last tick", [] { ArmTheLastTickOfTheDeferredExit(); }},
        {"a stop signal or the session's end", [] { EndProgramAtOnce(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        StartAndPlayABit();
        LetModalLoopsRun();
        bool boxSeen = false;
        HiddenBeforeTheEnd box;
        WhenModalShown([&, end = end](QWidget* modal) {
            boxSeen = qobject_cast<QMessageBox*>(modal) != nullptr;
            modal->installEventFilter(&box);
            end();
        });
        platform::ScriptDialogs(false);
        const int answer = platform::MsgBox(QStringLiteral("Another match?"), platform::vbYesNo);
        platform::ScriptDialogs(true);
        EXPECT_TRUE(boxSeen);
        EXPECT_TRUE(box.hidden);
        EXPECT_EQ(answer, platform::vbNo);
        EXPECT_TRUE(ProgramEnded());
        ASSERT_NE(frmCrib, nullptr);  // the windows go once the loops have returned
        EXPECT_FALSE(frmCrib->isVisible());
        UnloadAsMainDoes();
        EXPECT_EQ(frmCrib, nullptr);
        ExpectEverythingKept();
        UnloadMainWindow();
        TakeBackTheEndOfTheEventLoop();  // while the end is still recorded
        ResetGameState();
        AppFolder = platform::ProgramFolder();
        QFile::remove(AppFolder + QStringLiteral("Marguerite scores.txt"));
    }
}

TEST_F(ExitTest, TheEndTimerClosesTheOptionsDialogAsCancelBeforeAnyWindowGoes)
{
    StartAndPlayABit();
    LetModalLoopsRun();
    const int language = HumanPlayer.Language.toInt();
    bool optionsSeen = false;
    WhenModalShown([&](QWidget* modal) {
        optionsSeen = modal == frmOptions;
        frmOptions->optLanguage[1 - language]->click();  // tried, never accepted
        ArmTheLastTickOfTheDeferredExit();
    });
    ShowOptionsDialog();
    EXPECT_TRUE(optionsSeen);
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(frmOptions, nullptr);
    EXPECT_EQ(HumanPlayer.Language.toInt(), language);
    ASSERT_NE(frmCrib, nullptr);
    EXPECT_FALSE(PadLoaded() && Pad().isVisible());  // the closed dialog shows nothing again
    UnloadAsMainDoes();
    ExpectEverythingKept();
}

// A key of the table runs a step that processes events, and the end timer ends the program under
// it: the table is still there when the key's handler goes on. Keys that come once the exit has
// begun start nothing.
TEST_F(ExitTest, KeysDuringTheExitFreeNothingAndStartNothing)
{
    StartAndPlayABit();
    ASSERT_EQ(GameStage, 0);  // Enter starts the cut for deal, with its animation
    ArmTheLastTickOfTheDeferredExit();
    QTest::keyClick(frmCrib, Qt::Key_Return);
    EXPECT_TRUE(ProgramEnded());
    ASSERT_NE(frmCrib, nullptr);
    const int stage = GameStage;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_1, Qt::Key_Space}) QTest::keyClick(frmCrib, key);
    EXPECT_EQ(GameStage, stage);
    UnloadAsMainDoes();
    // The key began a new game before the end came: what the exit kept is the new game's player.
    EXPECT_EQ(GetSetting("User", "Name"), QStringLiteral("Marguerite"));
    EXPECT_EQ(GetSetting("Form", "Left"), QStringLiteral("600"));
}

// The steps a player took: a hand dealt, Exit, and while the farewell shows, F11. The key started
// a new match against another opponent, and the exit saved it over the hand the player had left.
// Once the exit has begun no function key, menu command or click reaches the game: the exit runs
// to its end and the next start finds the hand as it was left.
TEST_F(ExitTest, NoInputAfterTheExitBeganReachesTheGameAndTheNextStartFindsTheHandLeft)
{
    StartAndPlayABit();
    ShowActive(frmCrib);
    DealToTheDiscard();
    ASSERT_EQ(GameStage, 4);
    // The pegs' flight onto the board ends first, so that nothing moves between the two saves.
    for (int i = 0; i < 1000 && frmCrib->tmePeg->isEnabled(); ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(frmCrib->tmePeg->isEnabled());
    const QString opponent = ComputerPlayer.Name;
    const auto table = TableCards;
    const auto scores = Scores;

    frmCrib->mnuExit->trigger();
    ASSERT_TRUE(frmCrib->tmeEnd->isEnabled());
    const QByteArray savedGame = FileBytes(QStringLiteral("cmu.dat"));
    const QByteArray savedExtension = FileBytes(QStringLiteral("cmu2.dat"));
    ASSERT_FALSE(savedGame.isEmpty());

    const std::pair<const char*, std::function<void()>> inputs[] = {
        {"F11, a new match", [] { QTest::keyClick(frmCrib, Qt::Key_F11); }},
        {"F12, concede", [] { QTest::keyClick(frmCrib, Qt::Key_F12); }},
        {"F4, the crib tutor", [] { QTest::keyClick(frmCrib, Qt::Key_F4); }},
        {"File > New Game",
         [] {
             QMenu* menu = frmCrib->mnuFile;
             menu->popup(frmCrib->mapToGlobal(QPoint(10, 10)));
             const QPoint item = menu->actionGeometry(frmCrib->mnuNewGame).center();
             QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
             menu->hide();
         }},
        {"a click on each card of the table",
         [] {
             for (int slot = 1; slot <= 12; ++slot)
                 if (frmCrib->imgPlay[slot]->isVisible()) QTest::mouseClick(frmCrib->imgPlay[slot], Qt::LeftButton);
         }},
        {"a click on the deck", [] { QTest::mouseClick(frmCrib->imgCard[5], Qt::LeftButton); }},
    };
    for (const auto& [name, give] : inputs) {
        SCOPED_TRACE(name);
        give();
        EXPECT_EQ(ComputerPlayer.Name, opponent);
        EXPECT_EQ(GameStage, 4);
        EXPECT_EQ(TableCards, table);
        EXPECT_EQ(Scores, scores);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    RunEventsUntilTheEnd(10000);
    ASSERT_TRUE(ProgramEnded());
    EXPECT_FALSE(frmCrib->isVisible());
    EXPECT_EQ(FileBytes(QStringLiteral("cmu.dat")), savedGame);
    EXPECT_EQ(FileBytes(QStringLiteral("cmu2.dat")), savedExtension);

    // The next start.
    UnloadAsMainDoes();
    UnloadMainWindow();
    TakeBackTheEndOfTheEventLoop();  // while the end is still recorded
    ResetGameState();
    AppFolder = platform::ProgramFolder();
    Main();
    EXPECT_EQ(ComputerPlayer.Name, opponent);
    EXPECT_EQ(GameStage, 4);
}

TEST_F(ExitTest, KeysAfterTheCloseBoxStartNothing)
{
    StartAndPlayABit();
    frmCrib->show();
    ASSERT_EQ(GameStage, 0);
    bool cancel = false;
    frmCrib->ShutDown(cancel, 0);  // the close box: the deferred exit is armed
    ASSERT_TRUE(cancel);
    frmCrib->show();  // a key may still reach the table before its first tick hides it
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_1}) QTest::keyClick(frmCrib, key);
    EXPECT_EQ(GameStage, 0);
}

}  // namespace
