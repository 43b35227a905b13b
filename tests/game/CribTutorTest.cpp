// The crib tutor's arithmetic: the analysis of a split over every card that could be cut, checked
// card by card against points worked out by hand, the list cells, the averages and their rounding, and the
// notes by stage.
#include "game/CribTutor.h"
#include "game/Discard.h"
#include "game/HandScorer.h"
#include "support/TestSupport.h"

#include <array>
#include <vector>

namespace {

// The player's six (card numbers) in slots 2, 4, .. 12 with Owner 0, the first Discards of them
// (positions 1..6) marked for the crib, and six other cards of the opponent in slots 1, 3, .. 11.
CardSlots Deal(const std::array<int, 6>& six, int first, int second)
{
    CardSlots cards;
    int other = 52;
    for (int k = 0; k < 6; ++k) {
        while (std::find(six.begin(), six.end(), other) != six.end()) --other;
        cards[2 * k + 1] = MakeCard(other--, 1);
        const bool crib = k + 1 == first || k + 1 == second;
        cards[2 * k + 2] = MakeCard(six[k], crib ? 2 : 0);
    }
    cards[13] = MakeCard(1, -1);
    cards[13].ImageIndex = -1;
    return cards;
}

class CribTutorTest : public GameTest {};

// Five of Clubs, Five of Hearts, Jack of Spades, Six of Diamonds kept, Two of Clubs and Nine of
// Hearts in the crib: with the Four of Spades cut the hand makes 17 and the crib 2 (2 + 9 + 4).
TEST_F(CribTutorTest, EveryCardThatCouldBeCutGetsOneRowScoredByTheHandScorer)
{
    const std::array<int, 6> six = {5, 31, 50, 19, 2, 35};
    // By the rank of the cut, Ace to King. Five, Five, Jack, Six make 6 alone (two fifteens of a
    // Five and the Jack, the pair of Fives); a Four adds two fifteens and a double run (16), a
    // Five two fifteens and the pair royal (14), a Six a pair (8), a Seven a double run (12), a
    // Nine a fifteen with the Six (8), a ten-card two fifteens with the Fives (10), a Jack also
    // its pair (12). Two and Nine in the crib: a Four (2 + 9 + 4) or a Six (9 + 6) makes a
    // fifteen, a Two or a Nine a pair.
    const std::array<int, 14> kHandPoints = {0, 6, 6, 6, 16, 14, 8, 12, 6, 8, 10, 12, 10, 10};
    const std::array<int, 14> kCribPoints = {0, 0, 2, 0, 2, 0, 2, 0, 0, 2, 0, 0, 0, 0};
    for (const bool dealer : {true, false}) {
        SCOPED_TRACE(dealer ? "dealer" : "non-dealer");
        Dealer = static_cast<int16_t>(dealer ? 0 : 1);
        const CardSlots cards = Deal(six, 5, 6);
        const CardSlots before = cards;
        QString text = EvaluateSplit(cards, 0, 10, 12);
        EXPECT_EQ(cards, before);
        const std::vector<TutorRow> rows = ReadScenarios(text);
        EXPECT_TRUE(text.isEmpty());
        ASSERT_EQ(rows.size(), 46u);

        size_t i = 0;
        bool opponentsCardListed = false;
        for (int t = 1; t <= 52; ++t) {
            if (std::find(six.begin(), six.end(), t) != six.end()) continue;
            ASSERT_LT(i, rows.size());
            const TutorRow& row = rows[i++];
            const CardInfo start = MakeCard(t, -1);
            const auto rank = static_cast<size_t>(start.Rank);
            EXPECT_EQ(row.StartCard, RankName(start.Rank, false) + " of " + SuitName(start.Suit) + " ") << t;
            // A Spade cut gives the Jack of Spades one for his nob.
            EXPECT_EQ(row.HandPoints, kHandPoints[rank] + (start.Suit == 4 ? 1 : 0)) << t;
            EXPECT_EQ(row.CribValue, dealer ? kCribPoints[rank] : -kCribPoints[rank]) << t;
            for (int slot = 1; slot <= 11; slot += 2) opponentsCardListed = opponentsCardListed || cards[slot].ImageIndex == t;
        }
        EXPECT_TRUE(opponentsCardListed);

        const auto four = std::find_if(rows.begin(), rows.end(), [](const TutorRow& r) { return r.StartCard == "Four of Spades "; });
        ASSERT_NE(four, rows.end());
        EXPECT_EQ(four->HandPoints, 17);
        EXPECT_EQ(four->CribValue, dealer ? 2 : -2);
    }
}

// The best split's analysis from the computer's choice and the analysis of the same split made
// by hand are the same text.
TEST_F(CribTutorTest, TheSplitOfTheSuggestionIsAnalysedAsTheSuggestionWasWeighed)
{
    for (const int dealer : {0, 1}) {
        Dealer = static_cast<int16_t>(dealer);
        CardSlots cards = Deal({8, 11, 42, 51, 5, 14}, 0, 0);
        const DiscardChoice choice = WeighDiscards(cards, 0, 0);
        ASSERT_NE(choice.Slot1, 0);
        cards[choice.Slot1].Owner = 2;
        cards[choice.Slot2].Owner = 2;
        EXPECT_EQ(EvaluateSplit(cards, 0, choice.Slot1, choice.Slot2), choice.Scenarios) << "dealer " << dealer;
    }
}

TEST_F(CribTutorTest, AnalysisLinesAreReadUpToTheFirstRestWithoutEquals)
{
    QString text = QStringLiteral("Five of Hearts = 12, 2\r\nSix of Hearts = 8, -1\r\nKing of Spades = 0, 0\r\nno more");
    const std::vector<TutorRow> rows = ReadScenarios(text);
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].StartCard, "Five of Hearts ");
    EXPECT_EQ(rows[0].HandPoints, 12);
    EXPECT_EQ(rows[0].CribValue, 2);
    EXPECT_EQ(rows[1].CribValue, -1);
    EXPECT_EQ(rows[2].HandPoints, 0);

    QString empty;
    EXPECT_TRUE(ReadScenarios(empty).empty());
}

TEST_F(CribTutorTest, NumberCellsAndRoundedAverages)
{
    const std::pair<int, const char*> cells[] = {{0, " 0"}, {7, " 7"}, {9, " 9"}, {10, "10"}, {12, "12"}, {46, "46"}, {-2, " -2"}, {-12, " -12"}};
    for (const auto& [value, text] : cells) EXPECT_EQ(NumberCell(value), text) << value;

    struct Quotient {
        long long numerator, denominator;
        int decimals;
        const char* text;
    };
    const Quotient quotients[] = {
        {341, 46, 1, "7.4"}, {-60, 46, 1, "-1.3"}, {7, 2, 0, "4"},  {-7, 2, 0, "-4"}, {5, 2, 0, "3"},
        {23, 46, 0, "1"},    {-23, 46, 0, "-1"},   {22, 46, 0, "0"}, {1, 20, 1, "0.1"}, {-1, 20, 1, "-0.1"},
        {-1, 46, 1, "0.0"},  {0, 46, 1, "0.0"},   {460, 46, 1, "10.0"}, {281, 46, 0, "6"},
    };
    for (const Quotient& q : quotients)
        EXPECT_EQ(RoundedQuotient(q.numerator, q.denominator, q.decimals), q.text) << q.numerator << "/" << q.denominator;

    // A non-dealer: the crib average is negative and the average is the hand less the crib.
    const std::vector<TutorRow> rows = {{"Ace of Clubs ", 9, -3}, {"Two of Clubs ", 6, -2}};
    EXPECT_EQ(BothAveragesText(rows), "Hand Avg. = 7.5       Crib Avg. = -2.5");
    EXPECT_EQ(AverageText(rows), "Average = 5");
    const std::vector<TutorRow> half = {{"Ace of Clubs ", 4, -1}, {"Two of Clubs ", 4, 0}};
    EXPECT_EQ(AverageText(half), "Average = 4");  // 3.5, away from zero
    EXPECT_TRUE(BothAveragesText({}).isEmpty());
    EXPECT_TRUE(AverageText({}).isEmpty());
}

TEST_F(CribTutorTest, TheSuggestionsNoteTellsHowToUseItOnlyWhileTheDiscardsAreChosen)
{
    const QString shortNote = QStringLiteral(
        "The following selection is based on best predictable outcomes.\r\n"
        "Click on cards to switch them from the crib to the hand and see what the results are.");
    for (int stage = 0; stage <= 11; ++stage) {
        const bool discarding = stage >= 4 && stage <= 6;
        EXPECT_EQ(TutorCanApply(stage), discarding) << stage;
        EXPECT_EQ(SuggestionNote(stage, QStringLiteral("Use Selection")),
                  discarding ? shortNote + "\r\nClick 'Use Selection' to set your hand" : shortNote)
            << stage;
    }
}

TEST_F(CribTutorTest, OnlySixRealCardsOfTheSeatMakeADealToWeigh)
{
    CardSlots cards = Deal({8, 11, 42, 51, 5, 14}, 1, 2);
    EXPECT_TRUE(SeatHoldsSixCards(cards, 0));
    EXPECT_TRUE(SeatHoldsSixCards(cards, 1));
    cards[4].Owner = 3;                          // a card in the dealer's completed crib
    EXPECT_FALSE(SeatHoldsSixCards(cards, 0));
    EXPECT_FALSE(SeatHoldsSixCards(CardSlots{}, 0));  // an empty table: twelve blank slots
}

}  // namespace
