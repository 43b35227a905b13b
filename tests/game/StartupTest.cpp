// Start-up, the pause every timed step uses, and the small shell helpers.
#include "board/Board.h"
#include "game/Startup.h"
#include "game/frmSplash.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "options/frmOptions.h"
#include "platform/Settings.h"
#include "players/Players.h"
#include "players/RecordCodec.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class StartupTest : public WindowTest {
protected:
    // A player file whose records hold these names at numbers 1, 2, ...
    void WritePlayers(const QStringList& names)
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < names.size(); ++i) {
            PlayerRecord r;
            r.Name = names[i];
            r.RecordNumber = static_cast<int16_t>(i + 1);
            const QByteArray slot = records::EncodePlayerRecord(r);
            bytes += slot + QByteArray(records::kPlayerSlotLength - slot.size(), '\0');
        }
        Write(QStringLiteral("cmu.dat"), bytes);
    }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile f(AppFolder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile f(AppFolder + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Record N of the player file cannot be read any more: its name's length is out of range.
    void DamageRecord(int n)
    {
        QByteArray bytes = Read(QStringLiteral("cmu.dat"));
        bytes[(n - 1) * records::kPlayerSlotLength] = '\xff';
        bytes[(n - 1) * records::kPlayerSlotLength + 1] = '\x7f';
        Write(QStringLiteral("cmu.dat"), bytes);
    }
    QStringList Names() const
    {
        QStringList names;
        const QByteArray bytes = Read(QStringLiteral("cmu.dat"));
        for (qsizetype at = 0; at < bytes.size(); at += records::kPlayerSlotLength) {
            PlayerRecord r;
            records::DecodePlayerRecord(bytes.mid(at, records::kPlayerSlotLength), r);
            names << r.Name;
        }
        return names;
    }
    // The windows go and the game's state is forgotten; the folder of the files stays.
    static void UnloadEverything()
    {
        forms::UnloadAll();
        UnloadMainWindow();
        QApplication::processEvents();
        const QString folder = AppFolder;
        ResetGameState();
        AppFolder = folder;
    }
    // The program ends and starts again on the same files and settings.
    static void Restart()
    {
        SaveOnExit();
        UnloadEverything();
        Main();
    }
};

// A clock that moves on by a fixed step at every reading.
struct SteppingClock {
    qint64 now;
    qint64 step;
    qint64 operator()() { return now += step; }
};

TEST_F(StartupTest, WaitEndsAtTheClocksSecondChange)
{
    platform::SetFastTime(false);
    auto clock = std::make_shared<SteppingClock>(SteppingClock{36000900 - 100, 100});  // 10:00:00.9
    platform::SetClockSource([clock] { return (*clock)(); });
    Wait(2);
    // Ends at the second change of the clock's seconds: about 10:00:02.0, not 10:00:02.9.
    EXPECT_GE(clock->now, 36002000);
    EXPECT_LT(clock->now, 36002200);
    platform::SetClockSource({});
}

TEST_F(StartupTest, WaitOfZeroSecondsReturnsAtOnce)
{
    platform::SetFastTime(false);
    auto clock = std::make_shared<SteppingClock>(SteppingClock{5000, 100});
    platform::SetClockSource([clock] { return (*clock)(); });
    Wait(0);
    EXPECT_LE(clock->now, 5200);
    platform::SetClockSource({});
}

// A click ends the pauses of the cut for deal and the deal (stages 0..3), never later ones.
TEST_F(StartupTest, WaitEndsEarlyAfterAClickOnlyUpToTheDeal)
{
    platform::SetFastTime(false);
    struct Case {
        int stage;
        int16_t skip;
        bool early;
    };
    for (const Case c : {Case{0, kTrue, true}, Case{3, kTrue, true}, Case{4, kTrue, false}, Case{9, kTrue, false},
                         Case{2, kFalse, false}}) {
        GameStage = static_cast<int16_t>(c.stage);
        SkipWait = c.skip;
        auto clock = std::make_shared<SteppingClock>(SteppingClock{100000, 250});
        platform::SetClockSource([clock] { return (*clock)(); });
        Wait(4);
        if (c.early)
            EXPECT_LT(clock->now, 101000) << "stage " << c.stage;
        else
            EXPECT_GE(clock->now, 104000) << "stage " << c.stage;
    }
    platform::SetClockSource({});
}

TEST_F(StartupTest, FileNameFromPathTakesTheTextAfterTheLastBackslash)
{
    EXPECT_EQ(FileNameFromPath("C:\\Sounds\\My Set\\go.wav"), QStringLiteral("go.wav"));
    EXPECT_EQ(FileNameFromPath("go.wav"), QStringLiteral("go.wav"));
    EXPECT_EQ(FileNameFromPath("C:\\Sounds\\"), QString());
}

TEST_F(StartupTest, LowColourDisplayIsEightBitsOrFewer)
{
    struct Case {
        int bits;
        bool low;
    };
    for (const Case c : {Case{8, true}, Case{4, true}, Case{0, true}, Case{16, false}, Case{24, false}, Case{32, false}})
        EXPECT_EQ(IsLowColorDisplay(c.bits), c.low) << c.bits;
}

TEST_F(StartupTest, FirstStartCreatesPlayerOneAndWaitsForTheFirstClick)
{
    Main();
    ASSERT_NE(frmCrib, nullptr);
    EXPECT_TRUE(frmCrib->isVisible());
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
    EXPECT_FALSE(ComputerPlayer.Name.isEmpty());
    EXPECT_EQ(GameStage, 0);
    EXPECT_EQ(WinningScore, 121);
    EXPECT_EQ(ComputerFile, QStringLiteral("cmc.dat"));
    EXPECT_EQ(ComputerExtensionFile, QStringLiteral("cmc2.dat"));
    EXPECT_TRUE(AppFolder.endsWith(QLatin1Char('/')));
    EXPECT_EQ(platform::GetSetting("Main", "App Dir"), AppFolder.left(AppFolder.size() - 1));
    EXPECT_EQ(frmCrib->lblInfo->Tag, QStringLiteral("Click cards to begin"));
    EXPECT_TRUE(frmCrib->mnuBoardType[1]->isChecked());
    // The offscreen display has more than 256 colours: the light seat colours.
    EXPECT_EQ(PlayerColors[0], kLightBlue);
    EXPECT_EQ(PlayerColors[1], kLightRed);
    // The deck is stacked, face down, ready for the player's click.
    for (int k = 1; k <= 51; ++k) {
        EXPECT_TRUE(frmCrib->imgCard[k]->Visible());
        EXPECT_EQ(DeckCards[k].Shown, 0);
    }
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(StartupTest, StartUsesTheStoredPlayerName)
{
    platform::SaveSetting("User", "Name", "Marguerite");
    Main();
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Marguerite"));
    EXPECT_EQ(frmCrib->lblColor[PlayerSeat]->Caption(), QStringLiteral("Marguerite"));
}

// A session checkpoint (or a log-out that is then cancelled) saves, and the real exit later
// still saves the state of its own moment.
TEST_F(StartupTest, ACheckpointSaveDoesNotKeepTheRealExitFromSaving)
{
    LoadMainWindow();
    HumanPlayer.Name = QStringLiteral("First");
    SaveOnExit();
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("First"));
    HumanPlayer.Name = QStringLiteral("Second");
    ExitProgram();
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Second"));
}

// A name the player files cannot hold would never be found again: from the settings it counts as
// no name, and the usual first player starts. So does a hand-edited name with a control character
// in it, which before became a player of its own.
TEST_F(StartupTest, AStoredNameTheFilesCannotHoldStartsTheUsualPlayer)
{
    for (const QString& name : {QString::fromUtf8("\u0418\u0440\u043a"), QString(300, QLatin1Char('x')), QStringLiteral("Ann\nBee"),
                                QStringLiteral("Ann\tBee"), QStringLiteral("Ann\x7f"), QString::fromUtf8("Ann\u0081")}) {
        SCOPED_TRACE(name.toStdString());
        platform::SaveSetting("User", "Name", name);
        Main();
        EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
        SaveOnExit();
        EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Player 1"));
        EXPECT_EQ(Names(), QStringList{QStringLiteral("Player 1")});
        forms::UnloadAll();
        UnloadMainWindow();
        QFile::remove(AppFolder + QStringLiteral("cmu.dat"));
    }
}

// The only player's record is damaged: the start shows the player's name and says what happened,
// the exit saves a whole player again, and the damaged file lies beside the files.
TEST_F(StartupTest, AStartOnADamagedRecordKeepsThePlayersNameAndTheDamagedFile)
{
    WritePlayers({QStringLiteral("Player 1")});
    DamageRecord(1);
    const QByteArray damaged = Read(QStringLiteral("cmu.dat"));
    Main();
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
    EXPECT_EQ(frmCrib->lblColor[PlayerSeat]->Caption(), QStringLiteral("Player 1"));
    ASSERT_FALSE(platform::AskedDialogs().empty());
    EXPECT_TRUE(platform::AskedDialogs()[0].text.startsWith(QStringLiteral("The record of Player 1 was damaged")));
    Restart();
    EXPECT_EQ(Read(QStringLiteral("cmu.dat.damaged")), damaged);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Player 1")});
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Player 1"));
    EXPECT_FALSE(QFileInfo::exists(AppFolder + QStringLiteral(" scores.txt")));
    EXPECT_TRUE(QFileInfo::exists(AppFolder + QStringLiteral("Player 1 scores.txt")));
}

// Notes, for every message box that shows, whether a splash is on the screen with it.
class MessageWatch : public QObject {
public:
    int messages = 0;
    int splashesShown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            ++messages;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<FrmSplash*>(w) && w->isVisible()) ++splashesShown;
            QTimer::singleShot(0, static_cast<QMessageBox*>(watched), &QMessageBox::accept);
        }
        return false;
    }
};

// The repair notice is a real message box here: when it shows, the splash, which stays above
// every window, must be out of its way.
TEST_F(StartupTest, TheRepairNoticeAtStartIsNotCoveredByTheSplash)
{
    WritePlayers({QStringLiteral("Player 1")});
    DamageRecord(1);
    platform::ScriptDialogs(false);
    MessageWatch watch;
    qApp->installEventFilter(&watch);
    Main();
    qApp->removeEventFilter(&watch);
    platform::ScriptDialogs(true);
    EXPECT_EQ(watch.messages, 1) << "the repair notice";
    EXPECT_EQ(watch.splashesShown, 0);
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
}

// Another player's damaged record moves Carol's up: she is found there with her game, and the
// name setting keeps her.
TEST_F(StartupTest, AStartAfterARepairFindsThePlayerWhereItMovedWithHerGame)
{
    WritePlayers({QStringLiteral("Alice"), QStringLiteral("Bob")});
    platform::SaveSetting("User", "Name", "Carol");
    Main();
    const QString opponent = HumanPlayer.Game.OpponentName;
    ASSERT_FALSE(opponent.isEmpty());
    SaveOnExit();
    ASSERT_EQ(Names(), (QStringList{"Alice", "Bob", "Carol"}));
    DamageRecord(2);

    Restart();
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Carol"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 2);
    EXPECT_EQ(frmCrib->lblColor[PlayerSeat]->Caption(), QStringLiteral("Carol"));
    EXPECT_EQ(HumanPlayer.Game.OpponentName, opponent);
    EXPECT_EQ(ComputerPlayer.Name, opponent);
    EXPECT_TRUE(QFileInfo::exists(AppFolder + QStringLiteral("cmu.dat.damaged")));
    SaveOnExit();
    EXPECT_EQ(Names(), (QStringList{"Alice", "Carol"}));
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Carol"));
}

// A nameless player (its player file could not be opened) saves no record, no log and no name.
TEST_F(StartupTest, ANamelessPlayerLeavesTheStoredNameAndTheFilesAsTheyWere)
{
    platform::SaveSetting("User", "Name", "Marguerite");
    LoadMainWindow();
    HumanPlayer.Name.clear();
    SaveOnExit();
    EXPECT_EQ(platform::GetSetting("User", "Name"), QStringLiteral("Marguerite"));
    EXPECT_TRUE(QDir(AppFolder).entryList(QDir::Files).isEmpty());
}

// With the trophies shown as text, each side's caption is the count its file keeps, however
// large: at start, after Preferences' Ok and after a won match (which adds the new trophy).
// Before, Preferences showed a count past 16 bits wrapped round and a won match held it there.
TEST_F(StartupTest, ATrophyCountShownAsTextIsTheCountTheFilesKeepOnEveryPath)
{
    const auto caption = [](int count) { return QStringLiteral("- %1 Trophies").arg(count); };
    const auto shown = [] {
        return std::pair{frmCrib->lblTrophyCount[1]->Caption(), frmCrib->lblTrophyCount[0]->Caption()};
    };
    struct Case {
        int32_t stored;
        int32_t afterWin;
    };
    for (const Case c : {Case{32767, 32768}, Case{32768, 32769}, Case{2147483647, 2147483647}}) {
        SCOPED_TRACE(c.stored);
        Main();
        HumanPlayer.Trophies = c.stored;
        ComputerPlayer.Trophies = c.stored;
        HumanExtension.TrophyDisplayMode = 1;
        Restart();
        ASSERT_EQ(HumanPlayer.Trophies, c.stored);
        ASSERT_EQ(ComputerPlayer.Trophies, c.stored);
        EXPECT_EQ(shown(), std::pair(caption(c.stored), caption(c.stored))) << "at start";

        QTimer::singleShot(0, [] {
            ASSERT_NE(frmOptions, nullptr);
            frmOptions->cmdOk->click();
        });
        frmCrib->mnuOptionsSelect->trigger();
        ASSERT_EQ(HumanExtension.TrophyDisplayMode, 1);
        EXPECT_EQ(shown(), std::pair(caption(c.stored), caption(c.stored))) << "after Preferences' Ok";

        // The player wins the deciding game of a short match.
        HumanPlayer.Game.LongMatch = 0;
        MatchOver = 0;
        GamesWon = PlayerSeat == 0 ? std::array<int16_t, 2>{4, 0} : std::array<int16_t, 2>{0, 4};
        Scores = PlayerSeat == 0 ? std::array<int16_t, 2>{121, 100} : std::array<int16_t, 2>{100, 121};
        GameWinner = PlayerSeat;
        // The captions the player reads while the match's message is on the screen: once it and
        // the tournament's results are closed, the next match's opponent is drawn.
        std::pair<QString, QString> atTheMessage;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal) return;
            if (qobject_cast<QMessageBox*>(modal) && atTheMessage.first.isEmpty()) atTheMessage = shown();
            modal->accept();
        });
        closer.start(5);
        platform::ScriptDialogs(false);
        RecordGameWin(false);
        platform::ScriptDialogs(true);
        closer.stop();
        ASSERT_EQ(TrophyTotal(HumanPlayer, HumanCounters), c.afterWin);
        EXPECT_EQ(atTheMessage, std::pair(caption(c.afterWin), caption(c.stored))) << "after a won match";

        UnloadEverything();
        for (const QString& file : QDir(AppFolder).entryList(QDir::Files))
            if (file != QLatin1String("Brannock.lock")) QFile::remove(AppFolder + file);
    }
}

// The score numbers of the show wear the seat colours from the very first start.
TEST_F(StartupTest, TheShowsScoreNumbersTakeTheSeatColoursFromTheFirstStart)
{
    Main();
    const uint32_t computer = PlayerColors[static_cast<size_t>(1 - PlayerSeat)];
    const uint32_t player = PlayerColors[static_cast<size_t>(PlayerSeat)];
    EXPECT_EQ(frmCrib->lblScore[0]->ForeColor(), computer);
    EXPECT_EQ(frmCrib->lblScore[2]->ForeColor(), computer);
    EXPECT_EQ(frmCrib->lblScore[1]->ForeColor(), player);
    EXPECT_EQ(frmCrib->lblScore[3]->ForeColor(), player);
}

}  // namespace
