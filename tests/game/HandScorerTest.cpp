// The hand scorer: points and explanation lines of a hand or crib with the start card.
#include "game/HandScorer.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <string>
#include <vector>

namespace {

// Tests the hand scorer by laying out card slots and checking both the points and the explanation
// text that CountHand produces, and that CountHandPoints agrees. Table builds a slot array with
// one owner's cards from slot 1, every other slot empty, and the start card in slot 13. A table of
// cases drives the main test; separate tests cover an empty start slot, an owner's cards mixed
// among other owners' cards, and hands of fewer than four cards.
constexpr int C = 1, D = 2, H = 3, S = 4;
constexpr int J = 11, Q = 12, K = 13, A = 1;

// A card given by rank and suit, using the constants above, before it is turned into a slot.
struct Card {
    int rank;
    int suit;
};

// An empty slot has every field at -1, so its owner matches no hand or crib owner from 0 to 3.
CardInfo EmptySlot()
{
    CardInfo c;
    c.Suit = c.Value = c.ImageIndex = c.Rank = c.Played = c.Owner = -1;
    return c;
}

// Image index is (suit - 1) * 13 + rank; for example, the Jack of Spades is 3 * 13 + 11 = 50.
CardInfo Make(Card card, int owner) { return MakeCard((card.suit - 1) * 13 + card.rank, owner); }

// The owner's cards on slots 1.. in the order given, every other slot empty; no start card gives
// an empty slot 13 with the ImageIndex startIndex (-1 or 0).
CardSlots Table(const std::vector<Card>& cards, int owner, const Card* start, int emptyStartIndex = -1)
{
    CardSlots table;
    for (int i = 1; i <= 13; ++i)
        table[i] = EmptySlot();
    int slot = 1;
    for (const Card& card : cards)
        table[slot++] = Make(card, owner);
    // The start card's owner is -1, so it never counts as one of the owner's four cards.
    if (start)
        table[13] = Make(*start, -1);
    else
        table[13].ImageIndex = static_cast<int16_t>(emptyStartIndex);
    return table;
}

// Ends every line with CRLF, so an empty list gives an empty string, which is what a hand that
// scores nothing must produce.
QString Lines(const std::vector<std::string>& lines)
{
    QString text;
    for (const auto& line : lines)
        text += QString::fromStdString(line) + QStringLiteral("\r\n");
    return text;
}

std::vector<std::string> Repeat(const std::string& line, int times) { return std::vector<std::string>(times, line); }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct ScoreCase {
    const char* name;
    std::vector<Card> cards;  // in slot order
    bool hasStart;
    Card start;
    // Owners 2 and 3 are cribs, where a four-card flush that misses the start card's suit is worth
    // nothing.
    int owner;  // 0/1 a hand, 2/3 a crib
    int points;
    std::vector<std::string> lines;
};

const std::string kPairOfFives = "Pair of Fives for 2 points.";
const std::string kNobs = "Jack's suit matches the Start Card suit for 1 extra point.";

std::vector<ScoreCase> Cases()
{
    return {
        {"two fifteens twice, a pair, a double run and nobs",
         {{5, C}, {5, H}, {J, S}, {6, D}}, true, {4, S}, 0, 17,
         {"Five + Six + Four = Fifteen for 2 points.", "Five + Jack = Fifteen for 2 points.",
          "Five + Six + Four = Fifteen for 2 points.", "Five + Jack = Fifteen for 2 points.", kPairOfFives,
          "Two Straights of 3 for 6 points.", kNobs}},
        {"double run ending with the King",
         {{J, S}, {Q, D}, {K, C}, {K, H}}, true, {5, S}, 1, 17,
         {"King + Five = Fifteen for 2 points.", "King + Five = Fifteen for 2 points.",
          "Queen + Five = Fifteen for 2 points.", "Jack + Five = Fifteen for 2 points.", "Pair of Kings for 2 points.",
          "Two Straights for 6 points.", kNobs}},
        {"crib flush without the start card's suit scores nothing but says why",
         {{2, H}, {7, H}, {9, H}, {K, H}}, true, {8, C}, 3, 5,
         {"Seven + Eight = Fifteen for 2 points.", "One Straight for 3 points.",
          "In the crib you must have all five cards as a flush to receive points."}},
        {"crib flush with the start card",
         {{2, H}, {4, H}, {6, H}, {8, H}}, true, {Q, H}, 2, 5,
         {"Standard Flush including the Start Card for 5 points."}},
        {"hand flush of four",
         {{2, H}, {4, H}, {6, H}, {8, H}}, true, {Q, S}, 0, 4, {"Standard Flush for 4 points."}},
        {"29 hand",
         {{5, C}, {5, D}, {5, H}, {J, S}}, true, {5, S}, 0, 29,
         Join({{"Jack + Five = Fifteen for 2 points.", "Five + Jack = Fifteen for 2 points.",
                "Five + Jack = Fifteen for 2 points.", "Five + Five + Five = Fifteen for 2 points.",
                "Five + Jack = Fifteen for 2 points.", "Five + Five + Five = Fifteen for 2 points.",
                "Five + Five + Five = Fifteen for 2 points.", "Five + Five + Five = Fifteen for 2 points."},
               Repeat(kPairOfFives, 6), {kNobs}})},
        {"four Sevens with an Ace",
         {{7, C}, {7, D}, {7, H}, {7, S}}, true, {A, C}, 1, 24,
         Join({Repeat("Seven + Seven + Ace = Fifteen for 2 points.", 6), Repeat("Pair of Sevens for 2 points.", 6)})},
        {"four runs of three",
         {{3, C}, {3, D}, {4, H}, {4, S}}, true, {5, C}, 0, 20,
         {"Three + Three + Four + Five = Fifteen for 2 points.", "Three + Three + Four + Five = Fifteen for 2 points.",
          "Pair of Threes for 2 points.", "Pair of Fours for 2 points.", "Four Straights of 3 for 12 points."}},
        {"single run to the King",
         {{2, C}, {9, D}, {J, H}, {Q, S}}, true, {K, C}, 0, 3, {"One Straight for 3 points."}},
        {"run of four",
         {{9, C}, {10, D}, {J, H}, {Q, S}}, true, {2, D}, 0, 4, {"One Straight for 4 points."}},
        {"nothing scores",
         {{A, C}, {3, D}, {7, H}, {9, S}}, true, {Q, C}, 0, 0, {}},
    };
}

class HandScorerTest : public GameTest {};

TEST_F(HandScorerTest, ScoresAndExplainsEachItemInOrder)
{
    for (const ScoreCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const CardSlots cards = Table(c.cards, c.owner, c.hasStart ? &c.start : nullptr);
        const CardSlots before = cards;
        // Starting with stale text checks that CountHand replaces the explanation rather than
        // adding to it.
        QString explanation = QStringLiteral("left over from before");
        EXPECT_EQ(CountHand(cards, c.owner, explanation), c.points);
        EXPECT_EQ(explanation, Lines(c.lines));
        EXPECT_EQ(CountHandPoints(cards, c.owner), c.points);
        // The scorer must leave the slots it reads unchanged.
        EXPECT_EQ(cards, before);
    }
}

// With no start card cut, a Jack of no suit stands in: it counts in fifteens, pairs and runs
// but never makes a flush or nobs.
TEST_F(HandScorerTest, EmptyStartSlotCountsAsAJackOfNoSuit)
{
    // Both -1 and 0 in slot 13's ImageIndex must be read as "no start card".
    for (int emptyIndex : {-1, 0}) {
        SCOPED_TRACE(emptyIndex);
        QString text;
        CardSlots cards = Table({{5, C}, {5, D}, {5, H}, {Q, S}}, 0, nullptr, emptyIndex);
        // Each Five makes fifteen with the Jack that stands in and with the Queen (6 × 2), the
        // three Fives make one more (2), and three pairs of Fives add 6, for 20.
        EXPECT_EQ(CountHand(cards, 0, text), 20);
        EXPECT_EQ(text, Lines({"Five + Jack = Fifteen for 2 points.", "Five + Queen = Fifteen for 2 points.",
                               "Five + Jack = Fifteen for 2 points.", "Five + Queen = Fifteen for 2 points.",
                               "Five + Jack = Fifteen for 2 points.", "Five + Queen = Fifteen for 2 points.",
                               "Five + Five + Five = Fifteen for 2 points.", kPairOfFives, kPairOfFives,
                               kPairOfFives}));

        cards = Table({{J, C}, {2, D}, {3, H}, {9, S}}, 1, nullptr, emptyIndex);
        // With two Jacks, Two + Three + Jack makes fifteen twice (4), and the pair of Jacks adds
        // 2, for 6; Nine and Jack make no run.
        EXPECT_EQ(CountHand(cards, 1, text), 6);
        EXPECT_EQ(text, Lines({"Two + Three + Jack = Fifteen for 2 points.",
                               "Jack + Two + Three = Fifteen for 2 points.", "Pair of Jacks for 2 points."}));

        cards = Table({{2, H}, {4, H}, {6, H}, {8, H}}, 0, nullptr, emptyIndex);
        EXPECT_EQ(CountHand(cards, 0, text), 4);
        EXPECT_EQ(text, Lines({"Standard Flush for 4 points."}));
        cards = Table({{2, H}, {4, H}, {6, H}, {8, H}}, 3, nullptr, emptyIndex);
        EXPECT_EQ(CountHand(cards, 3, text), 0);
        EXPECT_EQ(text, Lines({"In the crib you must have all five cards as a flush to receive points."}));
    }
}

TEST_F(HandScorerTest, OnlyTheOwnersFirstFourCardsInSlotOrderCount)
{
    // The owner's cards lie between other owners' cards; the owner's fifth card, a Ten, would
    // make a run of five if it counted.
    CardSlots cards = Table({}, 0, nullptr);
    const Card start{K, D};
    // Slots 1 and 3 hold copies of owner 0's cards under other owners, so counting by card rather
    // than by owner would change the score.
    cards[1] = Make({2, C}, 1);
    cards[2] = Make({2, C}, 0);
    cards[3] = Make({9, D}, 2);
    cards[4] = Make({9, D}, 0);
    cards[6] = Make({J, H}, 0);
    cards[7] = Make({5, S}, 3);
    cards[8] = Make({Q, S}, 0);
    cards[11] = Make({10, H}, 0);
    cards[13] = Make(start, -1);
    QString text;
    // Counted are Two, Nine, Jack and Queen with the King start: only Jack-Queen-King scores, for
    // 3, and nothing makes fifteen.
    EXPECT_EQ(CountHand(cards, 0, text), 3);
    EXPECT_EQ(text, Lines({"One Straight for 3 points."}));
}

// A seat short of four cards (a tutor copy taken late) scores what it holds and reads no
// further.
TEST_F(HandScorerTest, FewerThanFourCardsScoreWhatIsThere)
{
    QString text;
    CardSlots cards = Table({{5, C}, {10, D}}, 0, nullptr);
    // Slot 13 is set after Table, so the start card replaces the empty start slot.
    cards[13] = Make({5, S}, -1);
    // Ten + Five makes fifteen with each of the two Fives (4), and the pair of Fives adds 2, for
    // 6.
    EXPECT_EQ(CountHand(cards, 0, text), 6);
    EXPECT_EQ(text, Lines({"Ten + Five = Fifteen for 2 points.", "Five + Ten = Fifteen for 2 points.", kPairOfFives}));

    // Three Hearts never make a flush.
    cards = Table({{2, H}, {4, H}, {6, H}}, 1, nullptr);
    cards[13] = Make({10, H}, -1);
    EXPECT_EQ(CountHand(cards, 1, text), 0);
    EXPECT_EQ(text, QString());

    // With no cards at all and an empty start slot, the score is zero and the explanation is
    // empty.
    cards = Table({}, 0, nullptr);
    EXPECT_EQ(CountHand(cards, 0, text), 0);
    EXPECT_EQ(text, QString());
}

}  // namespace
