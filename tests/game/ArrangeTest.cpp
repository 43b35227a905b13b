// The table's arrangement at the design size and at twice it: the rows of the two hands, the
// crib fans, the sorted hand, the shortcut labels and the card a shortcut key means, the Re-Deal
// link and the emptied play pile.
#include "game/HandTest.h"
#include "options/frmCards.h"
#include "platform/Random.h"

namespace {

class ArrangeTest : public HandTest {
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        HumanExtension.NoAnimation = 1;
        NewGame();
        Dealer = PlayerSeat;
    }

    // Deals the player's six cards Numbers into the odd slots and computer cards into the even
    // ones, face down, as the deal leaves them before the hand is turned up.
    static void Deal(const std::array<int, 6>& numbers)
    {
        for (int i = 0; i < 6; ++i) {
            TableCards[2 * i + 1] = MakeCard(numbers[static_cast<size_t>(i)], PlayerSeat);
            TableCards[2 * i + 2] = MakeCard(45 + i, 1 - PlayerSeat);
        }
        for (int slot = 1; slot <= 12; ++slot) {
            frmCrib->imgPlay[slot]->SetPicture(CardBackPicture(LargeCards == kTrue));
            frmCrib->imgPlay[slot]->show();
        }
    }

    static platform::Image* Table(int k) { return frmCrib->imgPlay[k]; }
    static platform::Label* Key(int k) { return frmCrib->lblKeyPress[k]; }

    // The player's slots from left to right on the table.
    static std::vector<int> HandFromTheLeft(int owner)
    {
        std::vector<int> hand = SlotsOf(owner);
        std::sort(hand.begin(), hand.end(), [](int a, int b) { return Table(a)->Left() < Table(b)->Left(); });
        return hand;
    }
};

TEST_F(ArrangeTest, SortingTheWorkedHandPutsTheHighestCardLeftAndLeavesTheComputersCards)
{
    // Five of Clubs, Five of Hearts, Jack of Diamonds, Ace of Spades, King of Clubs, Nine of Hearts.
    Deal({5, 31, 24, 40, 13, 35});
    const std::vector<CardInfo> computer = {TableCards[2], TableCards[4], TableCards[6], TableCards[8], TableCards[10], TableCards[12]};
    GameStage = 3;
    ArrangeCards(true);
    // King of Clubs, Jack of Diamonds, Nine of Hearts, Five of Hearts, Five of Clubs, Ace of Spades.
    const std::vector<int> expected = {13, 24, 35, 31, 5, 40};
    std::vector<int> seen;
    for (const int slot : {1, 3, 5, 7, 9, 11}) seen.push_back(TableCards[slot].ImageIndex);
    EXPECT_EQ(seen, expected);
    std::vector<int> leftToRight;
    for (const int slot : HandFromTheLeft(PlayerSeat)) {
        leftToRight.push_back(TableCards[slot].ImageIndex);
        EXPECT_EQ(TableCards[slot].Shown, TableCards[slot].ImageIndex);
        EXPECT_EQ(Table(slot)->PictureKey(), CardFacePicture(TableCards[slot].ImageIndex, LargeCards == kTrue).cacheKey());
        EXPECT_EQ(Table(slot)->MousePointer(), platform::vbCustom);
    }
    EXPECT_EQ(leftToRight, expected);
    for (int i = 0; i < 6; ++i) {
        const int slot = 2 * i + 2;
        EXPECT_EQ(TableCards[slot], computer[static_cast<size_t>(i)]) << slot;
        EXPECT_EQ(Table(slot)->PictureKey(), CardBackPicture(LargeCards == kTrue).cacheKey()) << slot;
        EXPECT_EQ(Table(slot)->MousePointer(), platform::vbArrow) << slot;
    }
}

TEST_F(ArrangeTest, ArrangingWithoutTurningUpStillSortsAndShowsTheCardsThatMoved)
{
    Deal({40, 13, 24, 35, 31, 5});  // Ace of Spades first: it moves; the Five of Clubs stays last
    for (int slot = 1; slot <= 12; ++slot) Table(slot)->SetMousePointer(platform::vbArrow);
    GameStage = 4;
    ArrangeCards(false);
    EXPECT_EQ(TableCards[1].ImageIndex, 13);
    EXPECT_EQ(TableCards[1].Shown, 13);
    EXPECT_EQ(TableCards[11].ImageIndex, 40);
    EXPECT_EQ(TableCards[11].Shown, 40);
    for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(Table(slot)->MousePointer(), platform::vbArrow) << slot;
    for (int slot = 2; slot <= 12; slot += 2) EXPECT_EQ(TableCards[slot].Shown, 0) << slot;

    // Sorting another array moves its records only.
    CardSlots copy = TableCards;
    std::swap(copy[1], copy[3]);
    const qint64 picture = Table(1)->PictureKey();
    SortHand(copy, PlayerSeat, false);
    EXPECT_EQ(copy[1].ImageIndex, 13);
    EXPECT_EQ(Table(1)->PictureKey(), picture);
}

TEST_F(ArrangeTest, TheDesignLayoutPlacesTheRowsTheFansAndTheShortcutLabels)
{
    HumanExtension.ShowKeyShortcuts = 1;
    Deal({5, 31, 24, 40, 13, 35});
    GameStage = 4;
    ArrangeCards(true);
    ASSERT_EQ(Table(1)->Width(), 1065);
    ASSERT_EQ(Table(1)->Height(), 1440);
    ASSERT_EQ(frmCrib->lneCrib->X1(), 1800);
    ASSERT_EQ(frmCrib->pctPlay->Height(), 4035);
    const std::vector<int> hand = HandFromTheLeft(PlayerSeat);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Table(hand[i])->Left(), 2000 + 1065 * static_cast<double>(i));
        EXPECT_EQ(Table(hand[i])->Top(), 2306.25);
        const int computerSlot = static_cast<int>(2 * i + 2);
        EXPECT_EQ(Table(computerSlot)->Left(), 2000 + 1065 * static_cast<double>(i));
        EXPECT_EQ(Table(computerSlot)->Top(), 288.75);
        // Label k stands centred over the k-th card from the left (2000 + 1065 / 2 = 2532.5 for
        // the first), its bottom 10 twips above the card's top.
        platform::Label* key = Key(static_cast<int>(i) + 1);
        EXPECT_TRUE(key->Visible());
        EXPECT_EQ(key->FontSize(), 10);
        EXPECT_DOUBLE_EQ(key->Left() + key->Width() / 2, 2532.5 + 1065 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(key->Top() + key->Height(), 2296.25);
    }

    // Two cards aside while choosing: a third of a card apart, 200 twips lower each.
    int16_t button = 1;
    PlayCardClicked(static_cast<int16_t>(hand[0]), button);
    PlayCardClicked(static_cast<int16_t>(hand[1]), button);
    ASSERT_EQ(GameStage, 6);
    EXPECT_EQ(Table(hand[0])->Left(), 50);
    EXPECT_EQ(Table(hand[0])->Top(), 2306.25 - 150);
    EXPECT_EQ(Table(hand[1])->Left(), 405);
    EXPECT_EQ(Table(hand[1])->Top(), 2306.25 + 50);
    // The picks come first for the digits, then the hand from its left.
    EXPECT_DOUBLE_EQ(Key(1)->Left() + Key(1)->Width() / 2, 582.5);
    EXPECT_DOUBLE_EQ(Key(3)->Left() + Key(3)->Width() / 2, 2532.5);

    // After the discard the crib lies on the dealer's side, a sixth of a card apart.
    platform::ScriptRandom({0.0, 0.0, 0.5, 0.5, 0.5, CardDraw(FreeCardOfRank(4))});
    PlayCardClicked(static_cast<int16_t>(hand[2]), button);
    ASSERT_EQ(GameStage, 9);
    const std::vector<int> crib = SlotsOf(PlayerSeat + 2);
    ASSERT_EQ(crib.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Table(crib[i])->Left(), 50 + 177.5 * static_cast<double>(i));
        EXPECT_EQ(Table(crib[i])->Top(), 2306.25 - 150 + 100 * static_cast<double>(i));
    }
    // Only the four cards of the hand have labels now.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Key(k)->Visible(), k <= 4) << k;
}

TEST_F(ArrangeTest, AtTwiceTheDesignSizeTheLayoutPlacesTheCardsAndLabelsAgain)
{
    HumanExtension.ShowKeyShortcuts = 1;
    Deal({5, 31, 24, 40, 13, 35});
    GameStage = 4;
    ArrangeCards(true);
    ShowAt(2 * kDesignW, 2 * kDesignH);
    ASSERT_EQ(XScale, 2);
    ASSERT_EQ(frmCrib->lneCrib->X1(), 3600);
    // The large pictures, 1440 by 2025 twips, on a play area of 2 x 4035 = 8070: the rows
    // centred on 2017.5 and 6052.5, so their tops at 1005 and 5040; the cards from
    // 3600 + 200 = 3800 in steps of 1440, a label centred over each (3800 + 720 = 4520 for the
    // first) and its bottom 2 x 10 twips above the card.
    ASSERT_EQ(Table(1)->Width(), 1440);
    ASSERT_EQ(Table(1)->Height(), 2025);
    ASSERT_EQ(frmCrib->pctPlay->Height(), 8070);
    const std::vector<int> hand = HandFromTheLeft(PlayerSeat);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(Table(hand[i])->Left(), 3800 + 1440 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(Table(hand[i])->Top(), 5040);
        EXPECT_DOUBLE_EQ(Table(static_cast<int>(2 * i + 2))->Top(), 1005);
        platform::Label* key = Key(static_cast<int>(i) + 1);
        EXPECT_EQ(key->FontSize(), 20);
        EXPECT_DOUBLE_EQ(key->Left() + key->Width() / 2, 4520 + 1440 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(key->Top() + key->Height(), 5020);
        EXPECT_TRUE(key->Visible());
    }
}

TEST_F(ArrangeTest, TheShortcutLabelsShowOnlyFromTheDealToThePlayAndWithTheOption)
{
    Deal({5, 31, 24, 40, 13, 35});
    GameStage = 4;
    ArrangeCards(true);
    struct Case {
        int16_t stage;
        int16_t option;
        bool shown;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, false}, {2, 1, false}, {3, 1, true}, {4, 1, true},  {9, 1, true},
                          {10, 1, false}, {11, 1, false}, {12, 1, false}, {13, 1, false}, {4, 0, false}, {9, 0, false}};
    for (const Case c : cases) {
        GameStage = c.stage;
        HumanExtension.ShowKeyShortcuts = c.option;
        PositionKeyLabels();
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(Key(k)->Visible(), c.shown) << "stage " << c.stage << " option " << c.option;
    }
}

TEST_F(ArrangeTest, AShortcutDigitMeansTheNthUnplayedCardFromTheLeft)
{
    HumanExtension.ShowKeyShortcuts = 1;
    Deal({5, 31, 24, 40, 13, 35});
    GameStage = 4;
    ArrangeCards(true);
    const std::vector<int> hand = HandFromTheLeft(PlayerSeat);

    // Outside 1..the number of cards: 0, and no label grows.
    for (const int16_t n : {0, 7, -1}) {
        EXPECT_EQ(KeyPressCardIndex(n, true), 0) << n;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(Key(k)->FontSize(), 10) << n;
    }
    EXPECT_EQ(KeyPressCardIndex(4, false), hand[3]);
    EXPECT_EQ(Key(4)->FontSize(), 12);  // the press shows until the labels are placed again

    // Two put aside: with them the digits 1 and 2 name them, 3 the leftmost card of the hand.
    TableCards[hand[4]].Owner = static_cast<int16_t>(PlayerSeat + 2);
    TableCards[hand[5]].Owner = static_cast<int16_t>(PlayerSeat + 2);
    GameStage = 6;
    ArrangeCards(false);
    EXPECT_EQ(Key(4)->FontSize(), 10);
    EXPECT_EQ(KeyPressCardIndex(1, true), hand[4]);
    EXPECT_EQ(KeyPressCardIndex(2, true), hand[5]);
    EXPECT_EQ(KeyPressCardIndex(3, true), hand[0]);
    EXPECT_EQ(KeyPressCardIndex(5, false), 0);

    // In the play, with two cards played, 2 is the second of the two left.
    GameStage = 9;
    TableCards[hand[0]].Played = -1;
    TableCards[hand[2]].Played = -1;
    EXPECT_EQ(KeyPressCardIndex(2, false), hand[3]);
    EXPECT_EQ(KeyPressCardIndex(3, false), 0);
}

TEST_F(ArrangeTest, TheReDealLinkShowsOnlyWhileAReDealIsAllowedAndTheDiscardIsOpen)
{
    for (int16_t allowed = 0; allowed <= 1; ++allowed) {
        HumanExtension.AllowReDeal = allowed;
        for (int16_t stage = 0; stage <= 13; ++stage) {
            GameStage = stage;
            UpdateReDealLabel();
            EXPECT_EQ(frmCrib->lblReDeal->Visible(), allowed == 1 && stage >= 3 && stage <= 6) << stage;
        }
    }
}

TEST_F(ArrangeTest, ClearingThePlaySequenceEmptiesThePileToZeros)
{
    PileCount = 5;
    for (CardInfo& card : PlayPile) card = MakeCard(7, 1);
    ClearPlaySequence();
    EXPECT_EQ(PileCount, 0);
    for (const CardInfo& card : PlayPile) EXPECT_EQ(card, CardInfo{});
}

}  // namespace
