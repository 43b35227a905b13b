// Seats, the player and the opponent: a change of colour moves the running game across with
// the players, a player is loaded with the pad's last score file, and the opponent drawn is
// never the one before.
#include "game/HandTest.h"
#include "language/Language.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace {

class SeatsTest : public HandTest {
protected:
    static QPointF PegAt(int seat, int element)
    {
        const platform::PictureBox* peg = (seat == 0 ? frmCrib->pctPlayer1 : frmCrib->pctPlayer2)[static_cast<size_t>(element)];
        return {peg->Left(), peg->Top()};
    }
    static QPointF HoleCentre(int seat, int element, int hole)
    {
        const platform::PictureBox* peg = (seat == 0 ? frmCrib->pctPlayer1 : frmCrib->pctPlayer2)[static_cast<size_t>(element)];
        const PegPoint p = element < 2 ? BoardHoles[static_cast<size_t>(seat)][hole] : WinPegHoles[static_cast<size_t>(seat)][hole];
        return {p.X * BoardScaleX - peg->Width() / 2, p.Y * BoardScaleY - peg->Height() / 2};
    }

    // A game in the play: the player on seat 0 has overshot to 125 and deals; the computer is
    // to play.
    static void GameInThePlay()
    {
        ComputerPlayer.Name = QStringLiteral("Velourian");
        PlayerSeat = 0;
        GameStage = 9;
        Dealer = 0;
        PlayTurn = 1;
        GamesWon = {2, 1};
        Scores = {121, 80};
        RawScores = {125, 80};
        BackPegHoles = {118, 75};
        MovingPeg = {1, 0};
        const int16_t owners[] = {0, 1, 2, 3, -1, 0};
        for (int slot = 1; slot <= 6; ++slot) TableCards[slot].Owner = owners[slot - 1];
    }
};

TEST_F(SeatsTest, ChangingColourMovesTheRunningGameWithThePlayers)
{
    GameInThePlay();
    Pad().AddLine(0, QStringLiteral("Fifteen 2"), 2);
    Pad().AddLine(1, QStringLiteral("Go"), 1);
    SetPlayerSide(1);

    EXPECT_EQ(PlayerSeat, 1);
    EXPECT_EQ(Dealer, 1);    // the player still deals
    EXPECT_EQ(PlayTurn, 0);  // and the computer is still to play
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{1, 2}));
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{80, 121}));
    EXPECT_EQ(RawScores, (std::array<int16_t, 2>{80, 125}));  // the overshoot is kept
    EXPECT_EQ(BackPegHoles, (std::array<int16_t, 2>{75, 118}));
    EXPECT_EQ(MovingPeg, (std::array<int16_t, 2>{0, 1}));
    EXPECT_EQ(PegHole1, (std::array<int16_t, 3>{75, 80, 1}));
    EXPECT_EQ(PegHole2, (std::array<int16_t, 3>{121, 118, 2}));
    std::vector<int> owners;
    for (int slot = 1; slot <= 6; ++slot) owners.push_back(TableCards[slot].Owner);
    EXPECT_EQ(owners, (std::vector<int>{1, 0, 3, 2, -1, 1}));
    EXPECT_EQ(frmCrib->lblPoints[0]->Caption(), QStringLiteral("80"));
    EXPECT_EQ(frmCrib->lblPoints[1]->Caption(), QStringLiteral("121"));
    EXPECT_EQ(frmCrib->lblColor[1]->Caption(), QStringLiteral("Ann"));
    EXPECT_EQ(frmCrib->lblColor[0]->Caption(), Translate(QStringLiteral("Velourian")));
    EXPECT_EQ(frmCrib->lblScore[1]->ForeColor(), PlayerColors[1]);
    EXPECT_EQ(frmCrib->lblScore[2]->ForeColor(), PlayerColors[0]);
    EXPECT_EQ(PadEntryColor, (std::vector<int16_t>{1, 0}));
    // The procedure returns once the pegs stand on their new holes.
    EXPECT_EQ(PegAt(1, 0), HoleCentre(1, 0, 121));
    EXPECT_EQ(PegAt(0, 1), HoleCentre(0, 1, 80));
    EXPECT_EQ(PegAt(1, 2), HoleCentre(1, 2, 2));

    // The seat the player has: names and colours only.
    const GameState before = G;
    SetPlayerSide(1);
    EXPECT_EQ(G.board.Scores, before.board.Scores);
    EXPECT_EQ(G.cards.TableCards, before.cards.TableCards);
    EXPECT_EQ(Dealer, 1);
    EXPECT_EQ(PlayTurn, 0);
}

TEST_F(SeatsTest, AChangeOfSeatBeforeTheFirstClickMovesNoPegAndAScoreOfNothingShowsNothing)
{
    GameInThePlay();
    Scores = {0, 7};
    GameStage = 0;
    const QPointF peg = PegAt(0, 0);
    SetPlayerSide(1);
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
    EXPECT_EQ(PegAt(0, 0), peg);
    EXPECT_EQ(frmCrib->lblPoints[0]->Caption(), QStringLiteral("7"));
    EXPECT_TRUE(frmCrib->lblPoints[1]->Caption().isEmpty());
}

TEST_F(SeatsTest, TheOpponentDrawnIsNeverTheOneBefore)
{
    ComputerPlayer.Name = QStringLiteral("Brannock");
    // Slot 1 twice (the current opponent), then slot 6.
    platform::ScriptRandom({0.0, 0.05, 0.55});
    ChooseOpponent({});
    EXPECT_EQ(ComputerPlayer.Name, QStringLiteral("Dr. Evil"));
    EXPECT_EQ(HumanPlayer.Game.OpponentName, QStringLiteral("Dr. Evil"));
    EXPECT_EQ(ComputerPlayer.RecordNumber, 6);
    EXPECT_EQ(frmCrib->lblColor[static_cast<size_t>(1 - PlayerSeat)]->Caption(), Translate(QStringLiteral("Dr. Evil")));
    for (int round = 0; round < 40; ++round) {
        const QString before = ComputerPlayer.Name;
        ChooseOpponent({});
        EXPECT_NE(ComputerPlayer.Name, before);
    }

    // Without an opponent the first draw is taken, whichever it is.
    ComputerPlayer = PlayerRecord{};
    platform::ScriptRandom({0.0});
    ChooseOpponent({});
    EXPECT_EQ(ComputerPlayer.Name, QStringLiteral("Brannock"));

    // A name is taken as it is, without a draw.
    platform::ScriptRandom({0.25});
    ChooseOpponent(QStringLiteral("Velourian"));
    EXPECT_EQ(ComputerPlayer.Name, QStringLiteral("Velourian"));
    EXPECT_EQ(platform::Rnd(), 0.25);
}

TEST_F(SeatsTest, TheOpponentsTrophiesShowWithThoseNotYetStored)
{
    HumanExtension.TrophyDisplayMode = 1;
    HumanPlayer.Trophies = 2;
    HumanCounters.Trophies = 1;
    ChooseOpponent(QStringLiteral("Velourian"));
    EXPECT_EQ(frmCrib->lblTrophyCount[1]->Caption(), QStringLiteral("- 3 ") + Translate(QStringLiteral("Trophies")));
}

TEST_F(SeatsTest, TheRunningTotalBoxSitsBetweenTheNamesAndTheRightEndOrFlushRight)
{
    const double inner = frmCrib->pctTot->ScaleWidth();
    const double box = frmCrib->pctTotal->Width();
    struct Case {
        double reference;
        double left;
    };
    for (const Case c : {Case{2000, (inner + 2000) / 2 - box / 2}, Case{inner - box / 2, inner - box}, Case{inner, inner - box}}) {
        PlaceRunningTotalBox(c.reference);
        EXPECT_DOUBLE_EQ(frmCrib->pctTotal->Left(), c.left) << c.reference;
    }
    // A long player name pushes the box flush right.
    HumanPlayer.Name = QStringLiteral("Bartholomew Fitzwilliam Montgomery the Third");
    ChooseOpponent(QStringLiteral("Velourian"));
    EXPECT_DOUBLE_EQ(frmCrib->pctTotal->Left(), inner - box);
}

TEST_F(SeatsTest, APlayerIsLoadedWithTheirLastScoreFile)
{
    // A score file of two lines, as a player who played before has.
    const QString file = AppFolder + QStringLiteral("Ann scores.txt");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("  New Game\r\n[Ann] [2]  2 points for Heels\r\n");
    out.close();
    platform::SaveSetting(QStringLiteral("Pad"), QStringLiteral("Ann"), file);

    HumanPlayer.Name.clear();
    HumanPlayer.Game.OpponentName.clear();
    SetUser(QStringLiteral("Ann"));
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Ann"));
    EXPECT_EQ(GameStage, 0);  // no opponent yet: a new match, which drew one
    EXPECT_FALSE(HumanPlayer.Game.OpponentName.isEmpty());
    ASSERT_EQ(PadEntries.size(), 2u);
    EXPECT_EQ(PadEntryColor[1], PlayerSeat);

    // The same name again loads nothing but shows the pad's file again.
    HumanCounters.Trophies = 3;
    Pad().ClearAndUpdateText();
    SetUser(QStringLiteral("Ann"));
    EXPECT_EQ(HumanCounters.Trophies, 3);
    EXPECT_EQ(PadEntries.size(), 2u);

    // A name that differs only in letter case is another name: the record is loaded again.
    SetUser(QStringLiteral("ann"));
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("ann"));
    EXPECT_EQ(HumanCounters.Trophies, 0);
}

TEST_F(SeatsTest, WithoutANameTheDefaultPlayerIsPlayerOne)
{
    HumanPlayer.Name.clear();
    SetUser({});
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
    EXPECT_EQ(frmCrib->lblColor[static_cast<size_t>(PlayerSeat)]->Caption(), QStringLiteral("Player 1"));
}

}  // namespace
