// The computer's discard choice at each strategy level and the crib value of two discards.
#include "game/Discard.h"
#include "game/Game.h"
#include "game/HandScorer.h"
#include "game/frmCribTutor.h"
#include "mainwindow/Forms.h"
#include "platform/Dialogs.h"
#include "support/TestSupport.h"

#include <QTimer>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int C = 1, D = 2, H = 3;
constexpr int J = 11, Q = 12, K = 13;

CardInfo Card(int rank, int suit, int owner = -1) { return MakeCard((suit - 1) * 13 + rank, owner); }

// What slot 13 holds while the discards are chosen: emptied by the stacked deck, which keeps
// Rank and Played.
CardInfo StackedStartSlot()
{
    CardInfo c;
    c.Suit = c.Value = c.ImageIndex = c.Owner = -1;
    c.Rank = 7;
    c.Played = 1;
    return c;
}

// The seat's six cards (by card number) in slots 2, 4, .. 12 and six other cards of the
// opponent in slots 1, 3, .. 11.
CardSlots Deal(const std::array<int, 6>& six, int seat)
{
    CardSlots cards;
    int other = 52;
    for (int k = 0; k < 6; ++k) {
        while (std::find(six.begin(), six.end(), other) != six.end())
            --other;
        cards[2 * k + 1] = MakeCard(other--, 1 - seat);
        cards[2 * k + 2] = MakeCard(six[k], seat);
    }
    cards[13] = StackedStartSlot();
    return cards;
}

// Slot of the seat's n-th card (1..6) in a Deal.
int SlotOf(int position) { return 2 * position; }

class DiscardTest : public GameTest {
protected:
    void TearDown() override
    {
        forms::UnloadAll();  // the tutor in tutor mode loads the card pictures' window
        GameTest::TearDown();
    }
};

TEST_F(DiscardTest, ScoreDiscardsCountsFifteensPairsRunAndTheJackOfTheStartSuit)
{
    struct Case {
        const char* name;
        CardInfo d1, d2, start;
        int points;
    };
    const Case cases[] = {
        {"Five and Jack with the Ten of the Jack's suit", Card(5, C), Card(J, H), Card(10, H), 5},
        {"Five and Jack with a Queen", Card(5, C), Card(J, H), Card(Q, D), 4},
        {"three Fives", Card(5, C), Card(5, D), Card(5, H), 8},
        {"run in any order with a fifteen", Card(9, D), Card(7, C), Card(8, H), 5},
        {"no run from the King to the Ace", Card(K, C), Card(1, D), Card(Q, H), 0},
        {"two Jacks, one of the start suit", Card(J, H), Card(J, D), Card(5, D), 7},
        {"no flush", Card(2, H), Card(4, H), Card(6, H), 0},
        {"a kept Jack of no suit is no match", Card(J, H), Card(3, D), [] {
             CardInfo jack = Card(J, H);
             jack.Suit = 0;
             return jack;
         }(), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScoreDiscards(c.d1, c.d2, c.start), c.points);
        EXPECT_EQ(ScoreDiscards(c.d2, c.d1, c.start), c.points);
    }
}

TEST_F(DiscardTest, StrategyLevelFollowsDifficultyAndRosterSlot)
{
    struct Case {
        bool tutor;
        int difficulty;
        int rosterSlot;
        int level;
    };
    const Case cases[] = {
        {true, 1, 7, 0},   // the tutor is always exact
        {false, 2, 9, 0},  // Expert
        {false, 1, 1, 5},  // Easy, whoever the opponent
        {false, 1, 10, 5},
        {false, 0, 3, 3},  // Normal: the opponent's roster slot
        {false, 0, 6, 6},
        {false, 0, 10, 10},
        {false, 4, 8, 8},  // an unknown difficulty plays as Normal
    };
    for (const auto& c : cases) {
        HumanExtension.DifficultyLevel = static_cast<int16_t>(c.difficulty);
        ComputerPlayer.RecordNumber = static_cast<int16_t>(c.rosterSlot);
        EXPECT_EQ(DiscardStrategyLevel(c.tutor), c.level)
            << "tutor " << c.tutor << " difficulty " << c.difficulty << " slot " << c.rosterSlot;
    }
}

struct LevelCase {
    const char* name;
    std::array<int, 6> six;  // card numbers
    bool dealer;
    int level;
    int first, second;  // positions 1..6 among the six
    int score, tie;
    int touchingBonus = 0;  // in the score, not in the scenario lines
};

// Expected choices from a separate model of the rules. Eight of Clubs, Jack of Clubs, Three of
// Spades, Queen of Spades, Five of Clubs, Ace of Diamonds for the dealer; Four of Diamonds, Five
// of Clubs, King of Spades, Three of Diamonds, Eight of Spades, Ace of Diamonds for the
// non-dealer.
const LevelCase kLevelCases[] = {
    {"dealer exact", {8, 11, 42, 51, 5, 14}, true, 0, 1, 6, 346, 3},
    {"dealer exact at level 4", {8, 11, 42, 51, 5, 14}, true, 4, 1, 6, 346, 3},
    {"dealer Jack estimate", {8, 11, 42, 51, 5, 14}, true, 5, 4, 5, 12, 1},
    {"dealer Five estimate", {8, 11, 42, 51, 5, 14}, true, 6, 2, 5, 22, 1},
    {"dealer Five estimate at level 7", {8, 11, 42, 51, 5, 14}, true, 7, 2, 5, 22, 1},
    {"dealer Ace count", {8, 11, 42, 51, 5, 14}, true, 8, 1, 5, 6, 3},
    {"dealer tie value only", {8, 11, 42, 51, 5, 14}, true, 9, 2, 4, 0, 4},
    {"dealer tie value only at level 10", {8, 11, 42, 51, 5, 14}, true, 10, 2, 4, 0, 4},
    {"non-dealer exact", {17, 5, 52, 16, 47, 14}, false, 0, 3, 6, 351, 5},
    {"non-dealer Jack estimate", {17, 5, 52, 16, 47, 14}, false, 5, 4, 5, 8, 2},
    {"non-dealer Five estimate", {17, 5, 52, 16, 47, 14}, false, 6, 5, 6, 12, 5},
    {"non-dealer Ace count", {17, 5, 52, 16, 47, 14}, false, 8, 2, 5, 8, 3},
    {"non-dealer tie value only", {17, 5, 52, 16, 47, 14}, false, 10, 3, 5, 0, 6},
    // Paired Kings for the dealer's own crib: 660 over the start cards plus 15 beats the Ten and
    // Queen (660 without the bonus).
    {"dealer keeps touching discards", {36, 13, 44, 25, 31, 39}, true, 0, 2, 6, 675, 7, 15},
    // Jack of Diamonds, Nine of Clubs, Three of Hearts, Nine of Diamonds, Four of Spades, Eight of
    // Spades: without the 15 taken off, Three and Four would tie at 169 with a better tie value.
    {"non-dealer avoids touching discards", {24, 9, 29, 22, 43, 47}, false, 0, 3, 6, 169, 5},
    // Seven of Clubs, Queen of Diamonds, Ace of Hearts, King of Spades, Two of Clubs, Eight of
    // Diamonds: Seven-Eight, Queen-King and Ace-Two all score 0 with tie value 6; the first tried
    // wins.
    {"full tie goes to the earlier discard", {7, 25, 27, 52, 2, 21}, true, 10, 1, 6, 0, 6},
};

TEST_F(DiscardTest, EachLevelWeighsTheDiscardsItsOwnWay)
{
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(c.name);
        const int seat = 1;
        Dealer = static_cast<int16_t>(c.dealer ? seat : 1 - seat);
        const CardSlots cards = Deal(c.six, seat);
        const CardSlots before = cards;
        const DiscardChoice choice = WeighDiscards(cards, seat, c.level);
        EXPECT_EQ(choice.Slot1, SlotOf(c.first));
        EXPECT_EQ(choice.Slot2, SlotOf(c.second));
        EXPECT_EQ(choice.Score, c.score);
        EXPECT_EQ(choice.TieValue, c.tie);
        EXPECT_EQ(cards, before);
        if (c.level > 4) {
            EXPECT_TRUE(choice.Scenarios.isEmpty());
        }
    }
}

// The scenario lines, one per card that could be cut, add up to the score of the chosen
// discard, less the bonus for touching discards.
TEST_F(DiscardTest, ScenarioLinesListEveryPossibleStartCard)
{
    const QRegularExpression line(QStringLiteral("^(\\w+) of (\\w+) = (\\d+), (-?\\d+)$"));
    for (const LevelCase& c : kLevelCases) {
        if (c.level > 4)
            continue;
        SCOPED_TRACE(c.name);
        Dealer = static_cast<int16_t>(c.dealer ? 0 : 1);
        const DiscardChoice choice = WeighDiscards(Deal(c.six, 0), 0, c.level);
        ASSERT_TRUE(choice.Scenarios.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = choice.Scenarios.chopped(2).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 46);  // the opponent's cards are possible start cards too
        int total = 0;
        for (const QString& text : lines) {
            const auto match = line.match(text);
            ASSERT_TRUE(match.hasMatch()) << text.toStdString();
            total += match.captured(3).toInt() + match.captured(4).toInt();
            if (!c.dealer) {
                EXPECT_LE(match.captured(4).toInt(), 0) << text.toStdString();
            }
        }
        EXPECT_EQ(choice.Score, c.score);
        EXPECT_EQ(total, c.score - c.touchingBonus);
    }

    Dealer = 0;
    QStringList lines = WeighDiscards(Deal({8, 11, 42, 51, 5, 14}, 0), 0, 0).Scenarios.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), "Ace of Clubs = 5, 2");
    EXPECT_EQ(lines.value(1), "Two of Clubs = 9, 0");
    EXPECT_EQ(lines.value(45), "King of Spades = 9, 0");
    Dealer = 1;
    lines = WeighDiscards(Deal({17, 5, 52, 16, 47, 14}, 0), 0, 0).Scenarios.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), "Ace of Clubs = 5, -2");
    EXPECT_TRUE(lines.contains(QStringLiteral("Four of Hearts = 12, -2")));
}

TEST_F(DiscardTest, ChooseDiscardMarksTheChoiceOfTheLevelAndLeavesSlotThirteenAlone)
{
    struct Case {
        bool tutor;
        int difficulty;
        int rosterSlot;
        int first, second;
    };
    // The dealer's six of the level table: exact 1 and 6, Jack estimate 4 and 5, Five estimate 2
    // and 5, Ace count 1 and 5, tie value only 2 and 4.
    const Case cases[] = {
        {false, 2, 10, 1, 6}, {false, 1, 1, 4, 5},  {false, 0, 3, 1, 6}, {false, 0, 6, 2, 5},
        {false, 0, 8, 1, 5},  {false, 0, 10, 2, 4}, {true, 1, 10, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutor " << c.tutor << " difficulty " << c.difficulty << " slot "
                                        << c.rosterSlot);
        HumanExtension.DifficultyLevel = static_cast<int16_t>(c.difficulty);
        ComputerPlayer.RecordNumber = static_cast<int16_t>(c.rosterSlot);
        const int seat = 0;
        Dealer = seat;
        CardSlots cards = Deal({8, 11, 42, 51, 5, 14}, seat);
        // Cards the seat has already put aside still belong to its six.
        cards[SlotOf(2)].Owner = seat + 2;
        cards[SlotOf(3)].Owner = seat + 2;
        const CardSlots before = cards;

        // In tutor mode the choice is shown in the tutor, which runs until it is closed.
        bool tutorShown = false;
        QTimer closeTutor;
        closeTutor.setInterval(0);
        QObject::connect(&closeTutor, &QTimer::timeout, [&] {
            if (!frmCribTutor || !frmCribTutor->isVisible()) return;
            tutorShown = true;
            closeTutor.stop();
            frmCribTutor->cmdOk_Click();
        });
        if (c.tutor) closeTutor.start();
        ChooseDiscard(cards, seat, c.tutor);
        closeTutor.stop();
        EXPECT_EQ(tutorShown, c.tutor);
        EXPECT_EQ(frmCribTutor, nullptr);

        CardSlots expected = before;
        for (int slot = 2; slot <= 12; slot += 2)
            expected[slot].Owner = static_cast<int16_t>(slot == SlotOf(c.first) || slot == SlotOf(c.second) ? seat + 2 : seat);
        // The tutor shows the kept cards and the discards each sorted high to low, as the table
        // sorts a hand: the Eight of Clubs and the Ace of Diamonds aside stay in slots 2 and 12,
        // the Queen of Spades, Jack of Clubs, Five of Clubs and Three of Spades fill 4 to 10.
        if (c.tutor) {
            const std::array<int, 6> numbers = {8, 51, 11, 5, 42, 14};
            for (int k = 0; k < 6; ++k)
                expected[SlotOf(k + 1)] = MakeCard(numbers[static_cast<size_t>(k)], k == 0 || k == 5 ? seat + 2 : seat);
        }
        for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(cards[slot], expected[slot]) << "slot " << slot;
    }
}

// The cut draws only cards that lie on none of the 13 slots, so a working start card left in
// slot 13 would keep that card from being cut in this hand.
TEST_F(DiscardTest, AfterTheComputersChoiceEveryOtherCardCanStillBeCut)
{
    // The working start cards: Jack of Clubs (level 5), Five of Clubs (6, 7), Ace of Clubs (8) and
    // the King of Spades, the highest card outside the six (exact levels). None is dealt here.
    const int workingCards[] = {11, 5, 1, 52};
    const std::array<int, 6> six = {17, 20, 29, 33, 44, 48};
    const std::array<int, 6> others = {2, 3, 4, 6, 7, 8};
    for (int level : {0, 5, 6, 8, 10}) {
        SCOPED_TRACE(level);
        HumanExtension.DifficultyLevel = 0;
        ComputerPlayer.RecordNumber = static_cast<int16_t>(level);
        for (int k = 0; k < 6; ++k) {
            TableCards[2 * k + 1] = MakeCard(others[k], 0);
            TableCards[2 * k + 2] = MakeCard(six[k], 1);
        }
        TableCards[13] = StackedStartSlot();

        ChooseDiscard(TableCards, 1, false);

        EXPECT_EQ(TableCards[13], StackedStartSlot());
        for (int card : workingCards) {
            platform::ScriptRandom({(card - 0.5) / 52.0});
            EXPECT_EQ(DrawRandomCard(-1).ImageIndex, card);
        }
    }
}

TEST_F(DiscardTest, ASeatWithoutSixCardsIsLeftAlone)
{
    for (int level : {0, 5, 10}) {
        for (bool tutor : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " tutor " << tutor);
            ComputerPlayer.RecordNumber = static_cast<int16_t>(level);
            CardSlots cards = Deal({8, 11, 42, 51, 5, 14}, 0);
            // A tutor copy taken after the crib was completed: two of the player's cards carry the
            // dealer's crib owner.
            cards[SlotOf(1)].Owner = 3;
            cards[SlotOf(4)].Owner = 3;
            const CardSlots before = cards;
            EXPECT_EQ(WeighDiscards(cards, 0, level).Slot1, 0);
            platform::ClearAskedDialogs();
            ChooseDiscard(cards, 0, tutor);
            EXPECT_EQ(cards, before);
            // The tutor says why it has nothing to show.
            EXPECT_EQ(platform::AskedDialogs().size(), tutor ? 1u : 0u);
        }
    }
}

}  // namespace
