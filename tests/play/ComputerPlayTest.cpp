// The computer's card in the play: its strength, its think delay, the immediate plays in their
// order, the weights, the fallbacks and its go.
#include "game/HandFlow.h"
#include "platform/Random.h"
#include "play/ComputerPlay.h"
#include "play/PlayTest.h"

using namespace playtest;

namespace {

enum Side { Human, Cpu };

struct Placed {
    int slot;
    Card card;
    Side side;
};

class ComputerPlayTest : public PlayTest {
protected:
    // The computer's hand in its slots, the pile (cards of either side, oldest first; each also
    // lies played in a table slot from 12 down), an Ace of Hearts still in the player's hand
    // unless PlayerOut, and the count label.
    void Lay(const std::vector<Placed>& hand, const std::vector<std::pair<Card, Side>>& pile, int count,
             bool playerOut = false)
    {
        for (int i = 1; i <= 13; ++i) TableCards[i] = MakeCard(0, -1);
        ClearPlaySequence();
        for (const Placed& p : hand) TableCards[p.slot] = MakeCard(p.card.Number(), p.side == Human ? PlayerSeat : Computer());
        int slot = 12;
        for (const auto& [card, side] : pile) {
            while (TableCards[slot].ImageIndex > 0) --slot;
            TableCards[slot] = MakeCard(card.Number(), side == Human ? PlayerSeat : Computer());
            TableCards[slot].Played = 1;
            PlayPile[++PileCount] = TableCards[slot];
        }
        if (!playerOut) {
            while (TableCards[slot].ImageIndex > 0) --slot;
            TableCards[slot] = MakeCard(Card{A, H}.Number(), PlayerSeat);
        }
        TableCards[13] = MakeCard(Card{K, D}.Number(), -1);
        GameStage = 9;
        frmCrib->lblTotal->SetCaption(QString::number(count));
    }
    // The next value the generator gives: tells how many scripted draws a call took.
    static double NextDraw() { return platform::Rnd(); }
};

TEST_F(ComputerPlayTest, TheStrengthFollowsTheDifficultyAndTheOpponent)
{
    struct Case {
        int difficulty, record, level;
    };
    for (const Case c : {Case{2, 9, 0}, Case{1, 1, 7}, Case{0, 1, 1}, Case{0, 2, 2}, Case{0, 7, 7}, Case{0, 10, 7}, Case{5, 3, 3}}) {
        HumanExtension.DifficultyLevel = static_cast<int16_t>(c.difficulty);
        ComputerPlayer.RecordNumber = static_cast<int16_t>(c.record);
        EXPECT_EQ(ComputerPlayLevel(), c.level) << c.difficulty << "/" << c.record;
    }
}

TEST_F(ComputerPlayTest, TheThinkDelayDrawsAsTheSpeedSays)
{
    struct Case {
        int cards, speed;
        std::vector<double> draws;
        int seconds;
        int drawsTaken;
    };
    const Case cases[] = {
        {4, 0, {0.99}, 4, 1}, {4, 0, {0.0}, 1, 1},        {3, 1, {0.5, 0.5}, 2, 2},  // one half rounds to 0
        {3, 2, {0.5, 0.51}, 1, 2}, {1, 3, {0.7}, 0, 1},   {4, 4, {0.99}, 3, 1},
        {0, 0, {}, 1, 0},          {0, 1, {0.9}, 0, 1},   {0, 4, {}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<double> script = c.draws;
        script.push_back(0.123);
        script.push_back(0.456);
        platform::ScriptRandom(script);
        EXPECT_EQ(ThinkDelaySeconds(c.cards, c.speed), c.seconds) << c.cards << " cards, speed " << c.speed;
        EXPECT_EQ(NextDraw(), c.drawsTaken == static_cast<int>(c.draws.size()) ? 0.123 : 0.456);
    }
}

TEST_F(ComputerPlayTest, APairWithACardBehindItIsPlayedAtOnce)
{
    Lay({{3, {4, C}, Cpu}, {8, {K, C}, Cpu}, {10, {9, C}, Cpu}}, {{{3, H}, Cpu}, {{4, S}, Human}}, 7);
    EXPECT_EQ(ChooseComputerCard(7, 0), 3);
}

TEST_F(ComputerPlayTest, WithNothingAboveThePairTheChancePairPlaysItAfterOurOwnCard)
{
    Lay({{3, {9, C}, Cpu}, {8, {K, C}, Cpu}, {10, {4, C}, Cpu}}, {{{3, H}, Cpu}, {{4, S}, Human}}, 7);
    // The fair draw fails; the card before the last being the computer's plays the pair anyway.
    platform::ScriptRandom({0.2, 0.777});
    EXPECT_EQ(ChooseComputerCard(7, 0), 10);
    EXPECT_EQ(NextDraw(), 0.777) << "one draw for the one card that pairs";
}

TEST_F(ComputerPlayTest, AfterAGoTheComputerLeadsThePairOfTheOldSeriesLastCard)
{
    Lay({{2, {9, C}, Cpu}, {6, {3, C}, Cpu}},
        {{{K, H}, Cpu}, {{Q, S}, Human}, {{9, D}, Human}}, 0);
    EXPECT_EQ(ChooseComputerCard(0, 0), 2);
}

TEST_F(ComputerPlayTest, ASafePairIsPlayedWhenThePlayerCannotAnswerWithAPairRoyal)
{
    // 15 + 2 x 10 passes 31: the player cannot add a third Queen.
    Lay({{1, {2, C}, Cpu}, {2, {Q, C}, Cpu}, {3, {8, C}, Cpu}}, {{{5, H}, Cpu}, {{Q, S}, Human}}, 15);
    EXPECT_EQ(ChooseComputerCard(15, 7), 2);
    // A player without cards cannot answer at all.
    Lay({{1, {2, C}, Cpu}, {2, {8, C}, Cpu}}, {{{3, H}, Human}, {{8, S}, Human}}, 11, true);
    EXPECT_EQ(ChooseComputerCard(11, 7), 2);
    // With the four Eights in sight the fourth is safe too.
    Lay({{1, {2, C}, Cpu}, {2, {8, C}, Cpu}, {4, {8, D}, Cpu}}, {{{8, H}, Human}, {{A, S}, Cpu}, {{8, S}, Human}}, 17);
    EXPECT_EQ(ChooseComputerCard(17, 7), 2);
    // Otherwise the pair is left to chance: a failed draw with the player's card before the last.
    // The fallback then plays the King, the highest card above fifteen.
    Lay({{1, {K, C}, Cpu}, {2, {8, C}, Cpu}}, {{{3, H}, Human}, {{8, S}, Human}}, 11);
    platform::ScriptRandom({0.2});
    EXPECT_EQ(ChooseComputerCard(11, 7), 1);
}

TEST_F(ComputerPlayTest, TheChancePairAtFifteenAndAbove)
{
    struct Case {
        int count;
        double draw;
        bool played;
    };
    // 15: a failed 7-in-11 draw still plays; above 15 the draw decides (0.4 gives 4 > 3).
    for (const Case c : {Case{15, 0.0, true}, Case{15, 0.9, true}, Case{20, 0.4, true}, Case{20, 0.3, false}}) {
        // The pile ends with the player's 5; the computer's 5 lies in its highest slot.
        Lay({{1, {2, C}, Cpu}, {9, {5, C}, Cpu}},
            {{{c.count == 15 ? 10 : 5, H}, Human}, {{c.count == 15 ? 5 : 10, S}, Human}, {{5, S}, Human}},
            c.count);
        if (c.count == 15) {
            Lay({{1, {2, C}, Cpu}, {9, {5, C}, Cpu}}, {{{10, H}, Human}, {{5, S}, Human}}, 15);
        }
        platform::ScriptRandom({c.draw});
        const int16_t slot = ChooseComputerCard(c.count, 7);
        if (c.played) EXPECT_EQ(slot, 9) << c.count << " " << c.draw;
        else EXPECT_NE(slot, 9) << c.count << " " << c.draw;
    }
}

TEST_F(ComputerPlayTest, TheWeightsPickTheLeadAndTheAnswerToASixAtExpertAndEasy)
{
    struct Case {
        const char* name;
        std::vector<Placed> hand;
        std::vector<std::pair<Card, Side>> pile;
        int count, level, slot;
    };
    const Case cases[] = {
        {"lead at Expert", {{1, {A, C}, Cpu}, {2, {4, C}, Cpu}, {3, {7, C}, Cpu}, {4, {8, C}, Cpu}}, {}, 0, 0, 4},
        {"lead at Easy", {{1, {A, C}, Cpu}, {2, {4, C}, Cpu}, {3, {7, C}, Cpu}, {4, {8, C}, Cpu}}, {}, 0, 7, 4},
        {"answer to a six at Expert", {{1, {4, C}, Cpu}, {2, {2, C}, Cpu}, {3, {Q, C}, Cpu}, {4, {K, C}, Cpu}},
         {{{6, H}, Human}}, 6, 0, 4},
        {"answer to a six at Easy: the highest card above fifteen",
         {{1, {4, C}, Cpu}, {2, {2, C}, Cpu}, {3, {Q, C}, Cpu}, {4, {K, C}, Cpu}}, {{{6, H}, Human}}, 6, 7, 4},
    };
    for (const Case& c : cases) {
        Lay(c.hand, c.pile, c.count);
        EXPECT_EQ(ChooseComputerCard(c.count, c.level), c.slot) << c.name;
    }
}

TEST_F(ComputerPlayTest, ThirtyOneRunsAndFifteenComeBeforeTheWeights)
{
    struct Case {
        const char* name;
        std::vector<Placed> hand;
        std::vector<std::pair<Card, Side>> pile;
        int count, slot;
    };
    const Case cases[] = {
        {"run", {{1, {K, C}, Cpu}, {2, {6, C}, Cpu}}, {{{4, H}, Human}, {{5, S}, Human}}, 9, 2},
        {"thirty-one", {{1, {2, C}, Cpu}, {2, {6, C}, Cpu}}, {{{K, H}, Human}, {{5, D}, Cpu}, {{10, S}, Human}}, 25, 2},
        {"fifteen", {{1, {2, C}, Cpu}, {2, {5, C}, Cpu}}, {{{K, H}, Human}}, 10, 2},
    };
    for (const Case& c : cases) {
        Lay(c.hand, c.pile, c.count);
        EXPECT_EQ(ChooseComputerCard(c.count, 7), c.slot) << c.name;
    }
}

TEST_F(ComputerPlayTest, NoCardFitsTheComputerSaysGo)
{
    Lay({{1, {9, C}, Cpu}, {2, {K, C}, Cpu}}, {{{K, H}, Human}, {{Q, D}, Cpu}, {{5, S}, Human}}, 25);
    EXPECT_EQ(ChooseComputerCard(25, 0), 0);
    PlayTurn = static_cast<int16_t>(Computer());
    HumanExtension.NoAnimation = 1;
    ComputerPlayCard();
    EXPECT_EQ(frmCrib->lblInfo->Tag, "Player's Turn");
    EXPECT_EQ(PlayTurn, PlayerSeat);
    EXPECT_EQ(PileCount, 3);
}

TEST_F(ComputerPlayTest, WithoutAnimationTheComputerDoesNotThink)
{
    struct Case {
        int16_t noAnimation;
        double next;  // the draw after the move: the think delay takes the first
    };
    for (const Case c : {Case{1, 0.25}, Case{0, 0.75}}) {
        // The fifteen is played at once; only the think delay could draw.
        Lay({{1, {2, C}, Cpu}, {2, {5, C}, Cpu}}, {{{K, H}, Human}}, 10);
        PlayTurn = static_cast<int16_t>(Computer());
        HumanExtension.NoAnimation = c.noAnimation;
        HumanPlayer.GameSpeed = Tagged::int16(0);
        platform::ScriptRandom({0.25, 0.75});
        ComputerPlayCard();
        EXPECT_EQ(TableCards[2].Played, 1);
        EXPECT_EQ(NextDraw(), c.next) << c.noAnimation;
    }
}

TEST_F(ComputerPlayTest, NothingMovesOnceTheGameIsDecided)
{
    Lay({{1, {2, C}, Cpu}}, {{{K, H}, Human}}, 10);
    PlayTurn = static_cast<int16_t>(Computer());
    GameWinner = 0;
    SetPrompt(QStringLiteral("Player wins"));
    platform::ScriptRandom({0.5});
    ComputerPlayCard();
    EXPECT_EQ(frmCrib->lblInfo->Tag, "Player wins");
    EXPECT_EQ(PileCount, 1);
    EXPECT_EQ(NextDraw(), 0.5) << "no think delay drawn";
}

}  // namespace
