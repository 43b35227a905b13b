// Whole games and matches between a scripted player (always its first card that fits) and the
// computer, hand after hand with the dealer alternating: every play keeps to the rules of 31 and
// the go, every point reaches the pad, and each game ends with one winner.
#include "language/Language.h"
#include "play/PlayTest.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class GameRunTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        // The hidden pad need not draw its growing log line by line, and a timer that is always
        // due keeps the event processing inside sounds and waits from idling for events.
        Pad().pctPad->Move(0, 0, 60, 60);
        due_.start(0);
    }
    void TearDown() override
    {
        due_.stop();
        PlayTest::TearDown();
    }


    // Replays the hand's eight cards: a card may take the count past 31 only when neither side
    // could play any of its remaining cards on the old count (a go), and then it opens a series.
    static void ExpectPlayKeptToTheRules()
    {
        int played = 0;  // a game decided in the play leaves the pile short
        while (played < 8 && PlayPile[played + 1].ImageIndex > 0) ++played;
        int count = 0;
        for (int i = 1; i <= played; ++i) {
            const int value = PlayPile[i].Value;
            if (count + value > 31) {
                for (int j = i; j <= played; ++j)
                    EXPECT_GT(count + PlayPile[j].Value, 31) << "card " << j << " could still be played on " << count << PileText();
                count = 0;
            }
            count += value;
            if (count == 31) count = 0;
        }
    }

    static std::string PileText()
    {
        std::string text;
        for (int i = 1; i <= 8; ++i)
            text += " " + std::to_string(PlayPile[i].Value) + (PlayPile[i].Owner == PlayerSeat ? "p" : "c");
        return text;
    }

    // One hand from the deal to the end of the show (or of the game).
    void PlayHand(int dealer)
    {
        DealRandomHand(dealer);
        while (GameWinner < 0 && GameStage == 9 && MatchOver == 0) {
            ASSERT_EQ(PlayTurn, PlayerSeat) << "the play waits for the player only on the player's turn";
            const int slot = FirstPlayableCard();
            ASSERT_NE(slot, 0) << "the player has the turn but no card that fits";
            PlayerPlayCard(static_cast<int16_t>(slot));
        }
        if (GameStage == 11 || GameWinner >= 0) ExpectPlayKeptToTheRules();
        if (MatchOver == 0) {
            for (int seat = 0; seat < 2; ++seat) EXPECT_EQ(PadScore(seat), Scores[static_cast<size_t>(seat)]) << "seat " << seat;
        }
    }

    // Hands until the game is decided; the game is then credited (a match-deciding game is
    // credited as it ends). Returns the number of hands.
    int PlayGame()
    {
        int hands = 0;
        int dealer = 1 - PlayerSeat;
        GameWinner = -1;
        const int decidedBefore = MatchesDecided();
        // A game that decides the match is credited as it ends, and the next match begins at once.
        const auto matchDecided = [decidedBefore] { return MatchesDecided() != decidedBefore; };
        while (GameWinner < 0 && MatchOver == 0 && !matchDecided() && hands < 60) {
            PlayHand(dealer);
            if (::testing::Test::HasFatalFailure()) return hands;
            dealer = 1 - dealer;
            ++hands;
        }
        EXPECT_TRUE(GameWinner >= 0 || MatchOver != 0 || matchDecided()) << "no winner after " << hands << " hands";
        if (MatchOver == 0 && !matchDecided()) {
            EXPECT_EQ(GameWinner, Scores[0] > Scores[1] ? 0 : 1);
            EXPECT_NE(Scores[0], Scores[1]);
            RecordGameWin(false);
        }
        return hands;
    }

        // The scores of Seat on the pad of this game, oldest first: every pegging line's tag and every
    // show's "N Points." line.
    static std::vector<int> PadScores(int seat)
    {
        const QString name = QRegularExpression::escape(seat == PlayerSeat ? HumanPlayer.Name : Translate(ComputerPlayer.Name));
        const QRegularExpression scored(QStringLiteral("^\\[%1\\] (?:\\[(\\d+)\\]| (\\d+) Points\\.)").arg(name));
        std::vector<int> scores;
        for (const QString& line : PadEntries) {
            const QRegularExpressionMatch m = scored.match(line);
            if (m.hasMatch()) scores.push_back((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt());
        }
        return scores;
    }

    // A seat's two scoring pegs stand on its last two scores on the pad: the moving peg on the one
    // before (-1 before any score, 0 after the first) and the other on the latest.
    static void ExpectPegsOnTheLastTwoScores()
    {
        for (int seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(seat);
            const auto s = static_cast<size_t>(seat);
            const std::vector<int> scores = PadScores(seat);
            const int latest = scores.empty() ? 0 : scores.back();
            const int before = scores.size() >= 2 ? scores[scores.size() - 2] : (scores.empty() ? -1 : 0);
            const auto& holes = seat == 0 ? PegHole1 : PegHole2;
            const auto moving = static_cast<size_t>(MovingPeg[s]);
            EXPECT_EQ(Scores[s], latest);
            EXPECT_EQ(BackPegHoles[s], before);
            EXPECT_EQ(holes[1 - moving], latest) << "the front peg";
            EXPECT_EQ(holes[moving], before) << "the back peg";
        }
    }

    // Once a side reaches the game hole the pad has one more line, the result, and no other.
    static void ExpectNothingAfterTheWinningScore()
    {
        const QRegularExpression won(QStringLiteral("^\\[[^\\]]+\\] (?:\\[121\\]| 121 Points\\.)"));
        const auto first = std::find_if(PadEntries.begin(), PadEntries.end(),
                                        [&won](const QString& line) { return won.match(line).hasMatch(); });
        ASSERT_NE(first, PadEntries.end()) << "no line reaches 121";
        QStringList rest;
        for (auto it = first; it != PadEntries.end(); ++it) rest << *it;
        EXPECT_EQ(rest.size(), 2) << rest.join(QLatin1Char('|')).toStdString();
    }

    // Matches the player has won or lost since the test began.
    static int MatchesDecided()
    {
        return HumanPlayer.Trophies + HumanCounters.Trophies + HumanPlayer.MatchesLost + HumanCounters.MatchesLost;
    }

private:
    QTimer due_;
};

TEST_F(GameRunTest, AWholeGameRunsTo121)
{
    HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(true);
    const int hands = PlayGame();
    EXPECT_GE(hands, 3);
    EXPECT_EQ(GamesWon[0] + GamesWon[1] >= 1, true);
}

TEST_F(GameRunTest, AWholeMatchRunsToItsTrophy)
{
    int games = 0;
    while (MatchesDecided() == 0 && games < 20 && !HasFatalFailure()) {
        PlayGame();
        ++games;
    }
    // The trophy went to one side: the player's counters show it won or lost. Five games won
    // take at least two games (a double skunk counts three), and the next match starts clean.
    EXPECT_EQ(MatchesDecided(), 1);
    EXPECT_GE(games, 2);
    EXPECT_EQ(MatchOver, 0);
    EXPECT_EQ(GamesWon[0], 0);
    EXPECT_EQ(GamesWon[1], 0);
    // The next match's first game, like every game, starts its log with "New Game".
    PlayHand(1 - PlayerSeat);
    ASSERT_GE(PadLastIndex, 1);
    EXPECT_EQ(PadEntries[0], QStringLiteral("  New Game\r\n"));
}

// The pegs fly on the shown window, and on every tick of their flight a key or a click arrives
// (digits, the verdict keys, Enter, a press on a table card): none of them scores while the pegs
// walk, and after every card the pegs stand on the seat's last two scores on the pad.
TEST_F(GameRunTest, ThePegsStandOnTheLastTwoScoresWhateverArrivesDuringTheWalk)
{
    HumanPlayer.Game.LongMatch = 1;
    HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(true);  // every game runs to 121
    HumanPlayer.GameSpeed = Tagged::int16(3);
    HumanExtension.NoAnimation = 0;
    frmCrib->show();
    ResetPegs();
    const std::vector<int> keys = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_A, Qt::Key_D, Qt::Key_Return};
    int arrivals = 0;
    QObject::connect(frmCrib->tmePeg, &platform::Timer::tick, frmCrib, [&arrivals, &keys] {
        const int n = arrivals++;
        if (n % 2 == 0) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : frmCrib, static_cast<Qt::Key>(keys[static_cast<size_t>(n / 2) % keys.size()]));
        } else {
            QTest::mouseClick(frmCrib->imgPlay[1 + (n / 2) % 12], Qt::LeftButton);
        }
    });
    for (int game = 0; game < 6 && !HasFatalFailure(); ++game) {
        SCOPED_TRACE(game);
        int dealer = 1 - PlayerSeat;
        const int decided = MatchesDecided();
        for (int hand = 0; hand < 60 && GameWinner < 0 && MatchesDecided() == decided && !HasFatalFailure(); ++hand) {
            DealRandomHand(dealer);
            ExpectPegsOnTheLastTwoScores();
            while (GameWinner < 0 && GameStage == 9) {
                const int slot = FirstPlayableCard();
                ASSERT_NE(slot, 0);
                PlayerPlayCard(static_cast<int16_t>(slot));
                ExpectPegsOnTheLastTwoScores();
            }
            dealer = 1 - dealer;
        }
        // A game that decides the match is credited at once and the next match clears the pad.
        if (MatchesDecided() != decided) continue;
        ASSERT_GE(GameWinner, 0);
        ExpectNothingAfterTheWinningScore();
        RecordGameWin(false);
    }
    EXPECT_GT(arrivals, 1000) << "keys and clicks arrived while the pegs flew";
}

TEST_F(GameRunTest, TwoHundredSeededGamesEachEndWithOneWinner)
{
    HumanExtension.NoAnimation = 1;  // no pauses and no peg flights: the rules are what counts here
    HumanPlayer.Game.LongMatch = 1;
    for (int game = 0; game < 200 && !HasFatalFailure(); ++game) {
        SCOPED_TRACE(game);
        const int decided = MatchesDecided();
        PlayGame();
        // After a match the next one starts clean; the player takes the other seat for it.
        if (MatchesDecided() != decided) PlayerSeat = static_cast<int16_t>(1 - PlayerSeat);
    }
}

}  // namespace
