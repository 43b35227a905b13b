// The card model: card numbers, drawing cards that are not on the table, names and hand text.
#include "game/Cards.h"
#include "support/TestSupport.h"

#include <set>

namespace {

// Suit numbers in the order their blocks run through the card numbers: Clubs take 1..13 and Spades
// 40..52.
constexpr int Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4;

// The card number of a rank in a suit; for the Five of Hearts this is (3 - 1) * 13 + 5 = 31.
int Number(int rank, int suit) { return (suit - 1) * 13 + rank; }

// An empty slot as a new game leaves it.
CardInfo EmptySlot()
{
    CardInfo c;
    // Every numbered field becomes -1. Visible and Shown stay as a default-made CardInfo has them.
    c.Suit = c.Value = c.ImageIndex = c.Rank = c.Played = c.Owner = -1;
    return c;
}

// The draw that Int(r * 52) + 1 turns into card number n.
double DrawFor(int n) { return (n - 0.5) / 52.0; }

class CardsTest : public GameTest {};

// One row of the decoding table: a card number and the suit, rank and counting value it must
// decode to.
struct EncodingCase {
    int number;
    int suit, rank, value;
};

TEST_F(CardsTest, MakeCardDecodesTheCardNumber)
{
    // The cases sit at each block's edges, where the rank restarts at 1. Ranks 11 to 13 count 10;
    // for example, 50 is (4 - 1) * 13 + 11, the Jack of Spades, worth 10.
    const EncodingCase cases[] = {
        {1, 1, 1, 1},    {9, 1, 9, 9},     {10, 1, 10, 10}, {11, 1, 11, 10}, {13, 1, 13, 10},
        {14, 2, 1, 1},   {26, 2, 13, 10},  {27, 3, 1, 1},   {39, 3, 13, 10}, {40, 4, 1, 1},
        {50, 4, 11, 10}, {52, 4, 13, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Owner 3 is passed through as given, and the card starts unplayed with no face shown.
        const CardInfo card = MakeCard(c.number, 3);
        EXPECT_EQ(card.Suit, c.suit);
        EXPECT_EQ(card.Rank, c.rank);
        EXPECT_EQ(card.Value, c.value);
        EXPECT_EQ(card.ImageIndex, c.number);
        EXPECT_EQ(card.Owner, 3);
        EXPECT_EQ(card.Played, 0);
        EXPECT_EQ(card.Visible, -1);  // on the table, back shown
        EXPECT_EQ(card.Shown, 0);
    }
}

TEST_F(CardsTest, SuitOfCardNumberCountsBlocksOfThirteen)
{
    // Numbers outside 1..52 are not clamped: 0 and below give suit 0, and 53 gives 5.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {13, 1}, {14, 2}, {26, 2},
                                         {27, 3}, {39, 3}, {40, 4}, {52, 4}, {53, 5}};
    for (const auto& [number, suit] : cases)
        EXPECT_EQ(SuitOfCardNumber(number), suit) << number;
}

TEST_F(CardsTest, NamesOfSuitsAndRanksIncludingUnknownOnes)
{
    EXPECT_EQ(SuitName(1), "Clubs");
    EXPECT_EQ(SuitName(2), "Diamonds");
    EXPECT_EQ(SuitName(3), "Hearts");
    EXPECT_EQ(SuitName(4), "Spades");
    // Every suit outside 1..4 gets the same fallback text, pinned exactly as SuitName returns it.
    EXPECT_EQ(SuitName(0), "Unkown Suit");
    EXPECT_EQ(SuitName(5), "Unkown Suit");
    EXPECT_EQ(SuitName(-1), "Unkown Suit");

    EXPECT_EQ(RankName(1, false), "Ace");
    // The second argument asks for the plural form, and an unknown rank takes the added s as well.
    EXPECT_EQ(RankName(6, true), "Sixes");
    EXPECT_EQ(RankName(11, false), "Jack");
    EXPECT_EQ(RankName(12, true), "Queens");
    EXPECT_EQ(RankName(13, false), "King");
    EXPECT_EQ(RankName(0, false), "Unknown");
    EXPECT_EQ(RankName(14, true), "Unknowns");
    EXPECT_EQ(RankName(-1, false), "Unknown");
}

TEST_F(CardsTest, DrawRandomCardNeverTakesACardOnTheThirteenSlots)
{
    // Thirteen different cards spread over the pack, the start-card slot included.
    std::set<int> onTable;
    for (int slot = 1; slot <= 13; ++slot) {
        // Slot k holds card 4k, giving 4, 8, .. 52. Hand slots alternate owners 1 and 0, and slot
        // 13, the start card, has owner -1.
        TableCards[slot] = MakeCard(slot * 4, slot <= 12 ? slot % 2 : -1);
        onTable.insert(slot * 4);
    }
    std::set<int> drawn;
    // With 3000 draws, each of the 39 free cards is all but sure to turn up at least once.
    for (int i = 0; i < 3000; ++i) {
        const CardInfo card = DrawRandomCard(1);
        ASSERT_GE(card.ImageIndex, 1);
        ASSERT_LE(card.ImageIndex, 52);
        ASSERT_EQ(onTable.count(card.ImageIndex), 0u) << card.ImageIndex;
        // The drawn card matches a freshly made card for the owner asked for, with nothing carried
        // over from the table.
        EXPECT_EQ(card, MakeCard(card.ImageIndex, 1));
        drawn.insert(card.ImageIndex);
    }
    EXPECT_EQ(drawn.size(), 39u);  // every other card turns up
}

TEST_F(CardsTest, DrawRandomCardDrawsAgainForATakenNumber)
{
    for (int slot = 1; slot <= 13; ++slot)
        TableCards[slot] = EmptySlot();
    TableCards[4] = MakeCard(Number(5, Hearts), 0);
    TableCards[13] = MakeCard(Number(13, Spades), -1);
    // Five of Hearts and King of Spades are taken; an emptied slot blocks nothing.
    platform::ScriptRandom({DrawFor(Number(5, Hearts)), DrawFor(Number(13, Spades)), DrawFor(1), DrawFor(30)});
    EXPECT_EQ(DrawRandomCard(-1), MakeCard(1, -1));
    EXPECT_EQ(DrawRandomCard(2).ImageIndex, 30);
}

TEST_F(CardsTest, DrawRandomCardSpansTheWholePack)
{
    for (int slot = 1; slot <= 13; ++slot)
        TableCards[slot] = EmptySlot();
    // A draw of 0.0 gives Int(0) + 1 = 1, and 0.999999 gives Int(51.99995) + 1 = 52, the two ends
    // of the pack.
    platform::ScriptRandom({0.0, 0.999999});
    EXPECT_EQ(DrawRandomCard(0).ImageIndex, 1);
    EXPECT_EQ(DrawRandomCard(0).ImageIndex, 52);
}

TEST_F(CardsTest, HandTextListsTheOwnersCardsInSlotOrderAndTheStartCard)
{
    for (int slot = 1; slot <= 13; ++slot)
        TableCards[slot] = EmptySlot();
    TableCards[1] = MakeCard(Number(5, Hearts), 0);
    TableCards[2] = MakeCard(Number(2, Clubs), 1);
    TableCards[3] = MakeCard(Number(11, Clubs), 0);
    TableCards[5] = MakeCard(Number(5, Spades), 0);
    TableCards[6] = MakeCard(Number(9, Diamonds), 3);
    TableCards[9] = MakeCard(Number(4, Diamonds), 0);
    TableCards[10] = MakeCard(Number(7, Hearts), 3);
    TableCards[13] = MakeCard(Number(13, Spades), -1);

    // Each owner's cards come in slot order inside parentheses, then the start card in its own. An
    // owner with no cards gets empty parentheses.
    EXPECT_EQ(HandText(0), "  (Five Hearts, Jack Clubs, Five Spades, Four Diamonds)  (King Spades)");
    EXPECT_EQ(HandText(3), "  (Nine Diamonds, Seven Hearts)  (King Spades)");
    EXPECT_EQ(HandText(2), "  ()  (King Spades)");
}

TEST_F(CardsTest, ShuffleDeckRenewsEntriesOneToFiftyOneOnly)
{
    // Entries 0 and 7 get marks that a renewed card would not carry.
    DeckCards[0].Visible = 0;
    DeckCards[0].Shown = 17;
    DeckCards[0].ImageIndex = 33;
    DeckCards[7].Visible = 0;
    DeckCards[7].Shown = 12;
    DeckCards[7].Owner = 1;

    ShuffleDeck(DeckCards, 52);

    // Entry 0 keeps its marks, so the shuffle does not touch it.
    EXPECT_EQ(DeckCards[0].Visible, 0);
    EXPECT_EQ(DeckCards[0].Shown, 17);
    EXPECT_EQ(DeckCards[0].ImageIndex, 33);
    for (int i = 1; i <= 51; ++i) {
        SCOPED_TRACE(i);
        const CardInfo& card = DeckCards[i];
        ASSERT_GE(card.ImageIndex, 1);
        ASSERT_LE(card.ImageIndex, 52);
        // Entry 7 now equals a new card with owner -1, so its earlier marks and owner are gone.
        EXPECT_EQ(card, MakeCard(card.ImageIndex, -1));
    }
}

}  // namespace
