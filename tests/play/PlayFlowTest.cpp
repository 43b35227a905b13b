// The turn in the play: a press of the player runs the computer's replies, the computer's go is
// announced once, ignored presses change nothing, and a game won in the play stops it there.
#include "game/HandFlow.h"
#include "platform/Sound.h"
#include "play/Pegging.h"
#include "play/PlayTest.h"

using namespace playtest;

namespace {

// The fixture adds nothing of its own, so each test starts from PlayTest::SetUp: the main window
// loaded, board 1, the player in seat 0 and the computer in seat 1.
class PlayFlowTest : public PlayTest {};

TEST_F(PlayFlowTest, APressPlaysTheCardAndTheComputerAnswers)
{
    // The computer deals: the player leads.
    LayHand(1, {{K, H}, {4, D}, {7, S}, {9, C}}, {{2, C}, {3, C}, {8, H}, {Q, S}}, {{A, D}, {A, S}, {6, H}, {6, D}}, {J, D});
    // With dealer 1 and PlayerSeat 0, OpenPlay finds the non-dealer (1 - 1 = 0) is the player, so
    // the computer has played nothing yet and the turn waits on the player.
    ASSERT_EQ(PlayTurn, PlayerSeat);
    // The row position is taken before the press so the test can check that the played card lands
    // at the row's start and the row's next position moves past it.
    const double start = HumanPlayLeft;
    PlayerPlayCard(1);
    // Slot 1 holds the King of Hearts, which counts 10 and fits on a count of 0.
    EXPECT_EQ(TableCards[1].Played, 1);
    // OpenPlay gave the player's hand cards the custom pointer; a played card falls back to the
    // arrow.
    EXPECT_EQ(frmCrib->imgPlay[1]->MousePointer(), platform::vbArrow);
    EXPECT_EQ(frmCrib->imgPlay[1]->Left(), start);
    EXPECT_GT(HumanPlayLeft, start);
    // The computer has answered with one card, shown face up, and the turn is back.
    ASSERT_EQ(PileCount, 2);
    EXPECT_EQ(PlayPile[2].Owner, Computer());
    int answered = 0;
    // LayCards puts the computer's four cards in slots 5 to 8, so the reply must be one of these.
    for (int i = 5; i <= 8; ++i)
        if (TableCards[i].Played) {
            answered = i;
            EXPECT_EQ(TableCards[i].Shown, TableCards[i].ImageIndex);
        }
    EXPECT_NE(answered, 0);
    EXPECT_EQ(PlayTurn, PlayerSeat);
    EXPECT_EQ(frmCrib->lblInfo->Tag, "Your Turn");
    // The count is the King's 10 plus the reply's value; a reply of the 8 of Hearts, for example,
    // would make 18.
    EXPECT_EQ(playtable::RunningCount(), 10 + TableCards[answered].Value);
}

TEST_F(PlayFlowTest, PressesOutOfTurnOrOnPlayedCardsAreIgnored)
{
    // A King is played first so that slot 1 is a played card for the loop below.
    LayHand(1, {{K, H}, {4, D}, {7, S}, {9, C}}, {{2, C}, {3, C}, {8, H}, {Q, S}}, {{A, D}, {A, S}, {6, H}, {6, D}}, {J, D});
    PlayerPlayCard(1);
    const int pile = PileCount;
    const QString count = frmCrib->lblTotal->Caption();
    // Each press must be ignored: 1 is already played, 0 and 14 lie outside the table slots 1 to
    // 13, 6 is a computer card, 9 a crib card and 13 the start card.
    for (const int16_t slot : {int16_t{1}, int16_t{0}, int16_t{14}, int16_t{6}, int16_t{9}, int16_t{13}}) PlayerPlayCard(slot);
    EXPECT_EQ(PileCount, pile);
    EXPECT_EQ(frmCrib->lblTotal->Caption(), count);
    // Before the start card is cut nothing is played.
    TableCards[13].ImageIndex = 0;
    // Slot 2 holds the 4 of Diamonds, an unplayed player card that fits the count, so only the
    // uncut start card can stop it.
    PlayerPlayCard(2);
    EXPECT_EQ(PileCount, pile);
}

TEST_F(PlayFlowTest, ARefusedCardPutsTheShortcutLabelsBackToTheirSize)
{
    LayHand(1, {{K, H}, {4, D}, {7, S}, {9, C}}, {{2, C}, {3, C}, {8, H}, {Q, S}}, {{A, D}, {A, S}, {6, H}, {6, D}}, {J, D});
    // With the count at 25, the 7 of Spades in slot 3 would make 32, which is past 31.
    frmCrib->lblTotal->SetCaption(QStringLiteral("25"));
    AvgScale = 1.25;  // 12.5 points round to 12
    // Label 3 is made larger than the rest so the test can see a refused card bring every shortcut
    // label back to the same size.
    for (int i = 1; i <= 6; ++i) frmCrib->lblKeyPress[i]->SetFontSize(i == 3 ? 14.5 : 12);
    PlayerPlayCard(3);
    EXPECT_EQ(TableCards[3].Played, 0);
    EXPECT_EQ(frmCrib->lblInfo->Tag, "That card will go over 31");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(frmCrib->lblKeyPress[i]->FontSize(), 12) << i;
}

TEST_F(PlayFlowTest, AGameWonInThePlayStopsThePlayThere)
{
    // The computer's fourth card is the King of Spades here, so slot 8 can be the King it led.
    LayHand(1, {{K, H}, {4, D}, {7, S}, {9, C}}, {{2, C}, {3, C}, {8, H}, {K, S}}, {{A, D}, {A, S}, {6, H}, {6, D}}, {J, D});
    // The computer has led its King; the player at 119 pairs it with the King of Hearts.
    ClearPlaySequence();
    // The computer's lead is built by hand: slot 8 marked played, copied to the top of the pile
    // and counted as 10.
    TableCards[8].Played = 1;
    PlayPile[1] = TableCards[8];
    PileCount = 1;
    frmCrib->lblTotal->SetCaption(QStringLiteral("10"));
    // At 119 a pair of Kings for 2 takes the player to exactly 121; the raw scores and the pegs
    // one hole behind are kept in line with it.
    Scores = {119, 60};
    RawScores = Scores;
    BackPegHoles = {118, 59};
    SetPrompt(QStringLiteral("Your Turn"));
    PlayerPlayCard(1);
    EXPECT_EQ(GameWinner, PlayerSeat);
    EXPECT_EQ(Scores[0], 121);
    // The pile still holds just the two Kings: the computer gets no reply once the game is won.
    EXPECT_EQ(PileCount, 2) << "the computer does not move";
    EXPECT_EQ(GameStage, 9) << "no show";
    EXPECT_NE(frmCrib->lblInfo->Tag, "Your Turn");
    // From now on nothing is played.
    PlayTurn = PlayerSeat;
    PlayerPlayCard(2);
    EXPECT_EQ(PileCount, 2);
}

TEST_F(PlayFlowTest, WhoPlaysNextAndWhenTheGoIsSaid)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Card, int>> pile;  // (card, seat) oldest first; seat 0 the player
        int count;
        std::vector<std::pair<Card, int>> held;
        // The seat that has just played, whose move NextTurn decides on.
        int mover;
        int next;
        bool ends, goPoint;
        std::vector<SoundCall> sounds;
    };
    // Only SND_NODEFAULT is set, without SND_ASYNC, so the expected go calls hold the game until
    // they finish.
    const long sync = platform::SND_NODEFAULT;
    const Case cases[] = {
        {"the other side can play", {{{K, H}, 0}}, 10, {{{5, C}, 1}, {{2, D}, 0}}, 0, 1, false, false, {}},
        {"the computer cannot: the player goes on and hears the computer's go",
         {{{K, H}, 1}, {{Q, H}, 0}, {{8, S}, 1}, {{A, D}, 0}}, 29, {{{9, C}, 1}, {{2, D}, 0}}, 0, 0, false, false, {{1, "Go", sync}}},
        {"the player's next card after that says nothing more",
         {{{K, H}, 1}, {{Q, H}, 0}, {{8, S}, 1}, {{A, D}, 0}, {{A, C}, 0}}, 30, {{{9, C}, 1}, {{A, H}, 0}}, 0, 0, false, false, {}},
        {"the player cannot: the computer goes on in silence",
         {{{K, H}, 0}, {{Q, H}, 1}, {{8, S}, 0}, {{A, D}, 1}}, 29, {{{9, C}, 0}, {{2, D}, 1}}, 1, 1, false, false, {}},
        {"neither can play: a go", {{{K, H}, 0}, {{Q, H}, 1}, {{8, S}, 0}}, 28, {{{9, C}, 1}, {{5, D}, 0}}, 0, 1, true, true, {{2, "Go", sync}}},
        {"neither can play, the other side has no card: the mover leads", {{{K, H}, 0}, {{Q, H}, 1}, {{8, S}, 0}}, 28, {{{5, D}, 0}}, 0, 0, true, true, {{2, "Go", sync}}},
        {"thirty-one ends the series without a go", {{{K, H}, 0}, {{Q, H}, 1}, {{A, S}, 0}}, 31, {{{9, C}, 1}, {{5, D}, 0}}, 0, 1, true, false, {}},
    };
    for (const Case& c : cases) {
        // Each case builds its own local table and pile, so the shared TableCards and PlayPile of
        // the fixture are left alone.
        CardSlots table;
        // Every slot is first set to card number 0 with owner -1, so slots the case does not fill
        // hold no card.
        for (int i = 1; i <= 13; ++i) table[i] = MakeCard(0, -1);
        PileSlots pile;
        int slot = 1;
        int n = 0;
        // The pile cards fill slots from 1 in order, each marked played and copied into pile
        // places 1 to n.
        for (const auto& [card, seat] : c.pile) {
            table[slot] = MakeCard(card.Number(), seat);
            table[slot].Played = 1;
            pile[++n] = table[slot++];
        }
        // The held cards take the following slots and stay unplayed, so NextTurn can only see them
        // as playable.
        for (const auto& [card, seat] : c.held) table[slot++] = MakeCard(card.Number(), seat);
        // Worked case: the count is 29, the computer holds a 9 (29 + 9 = 38, over 31) and the
        // player holds a 2 (31), so the player moves again and one Go is heard.
        const TurnDecision d = NextTurn(table, pile, n, c.count, c.mover, 0);
        EXPECT_EQ(d.NextTurn, c.next) << c.name;
        EXPECT_EQ(d.SeriesEnds, c.ends) << c.name;
        EXPECT_EQ(d.GoPoint, c.goPoint) << c.name;
        EXPECT_EQ(d.Sounds, c.sounds) << c.name;
    }
}

}  // namespace
