// The main window's input on a real hand: keys that turn the hand up and put cards aside, Enter
// as a deck click, mouse presses on the deck and the table as the mouse gives them, the card strip
// and the Re-Deal link with its guard.
#include "game/HandTest.h"
#include "platform/Random.h"

#include <QTest>
#include <algorithm>

namespace {

class InputHandTest : public HandTest {
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        f = frmCrib;
        NewGame();
    }

    // A hand dealt by the player: face down (animated) or laid out at once.
    static void Deal(bool animated)
    {
        HumanExtension.NoAnimation = animated ? 0 : 1;
        Dealer = PlayerSeat;
        DealHands();
    }

    static void Press(int key)
    {
        frmCrib->Form_KeyPress(key);
    }

    // The player's card pictures from the left.
    static std::vector<int> PlayerSlotsFromTheLeft()
    {
        std::vector<int> found = SlotsOf(PlayerSeat);
        std::sort(found.begin(), found.end(), [](int a, int b) { return frmCrib->imgPlay[a]->Left() < frmCrib->imgPlay[b]->Left(); });
        return found;
    }

    FrmCrib* f = nullptr;
};

TEST_F(InputHandTest, KeysTurnTheDealtHandUpAndPutItsCardsAsideByTheirPlaceFromTheLeft)
{
    Deal(true);
    ASSERT_EQ(GameStage, 3);
    Press(13);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(Prompt(), QStringLiteral("Discard 2 into the crib"));
    for (const int slot : SlotsOf(PlayerSeat)) EXPECT_EQ(TableCards[slot].Shown, TableCards[slot].ImageIndex) << slot;

    // A digit beyond the hand finds no card.
    const CardSlots before = TableCards;
    Press('9');
    EXPECT_EQ(TableCards, before);
    EXPECT_EQ(GameStage, 4);

    // While a deal runs no key counts.
    Dealing = kTrue;
    Press('1');
    EXPECT_EQ(TableCards, before);
    Dealing = kFalse;

    const std::vector<int> fromLeft = PlayerSlotsFromTheLeft();
    ASSERT_EQ(fromLeft.size(), 6u);
    Press('1');
    EXPECT_EQ(GameStage, 5);
    EXPECT_EQ(TableCards[fromLeft[0]].Owner, PlayerSeat + 2);
    // Any key that is no digit stands for the third card.
    const int third = KeyPressCardIndex(3, true);
    ASSERT_EQ(TableCards[third].Owner, PlayerSeat);
    Press(' ');
    EXPECT_EQ(GameStage, 6);
    EXPECT_EQ(TableCards[third].Owner, PlayerSeat + 2);
}

TEST_F(InputHandTest, AnyKeyInStageThreeTurnsTheHandUpThroughTheClickedCard)
{
    Deal(true);
    Press('5');
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(SlotsOf(PlayerSeat).size(), 6u) << "the click that turns the hand up puts nothing aside";
}

TEST_F(InputHandTest, EnterBeforeTheFirstClickIsAClickOnTheDeck)
{
    ASSERT_EQ(GameStage, 0);
    FirstCutter = 1;  // the start turns it to 0: the player cuts first
    Press(13);
    EXPECT_EQ(SkipWait, kTrue);
    EXPECT_EQ(GameStage, 1) << "the deck click started the game";
    EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card"));
}

TEST_F(InputHandTest, MousePressesOnTheTableAndTheDeckAsTheMouseGivesThem)
{
    Deal(true);
    const int slot = SlotsOf(PlayerSeat)[0];
    QTest::mousePress(f->imgPlay[slot], Qt::RightButton);
    EXPECT_EQ(SkipWait, kTrue);
    EXPECT_EQ(GameStage, 3) << "a right press only ends a wait";
    f->mnuOptions->hide();
    QTest::mousePress(f->imgPlay[slot], Qt::LeftButton);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(GameBusy, 0);
    EXPECT_EQ(InputBusy, 0);
}

TEST_F(InputHandTest, ADeckPressStartsTheGameOnlyWithTheLeftButton)
{
    ASSERT_EQ(f->imgCard[7]->MousePointer(), platform::vbCustom);
    SkipWait = 0;
    QTest::mousePress(f->imgCard[7], Qt::RightButton);
    EXPECT_EQ(SkipWait, kTrue);
    EXPECT_EQ(GameStage, 0);
    EXPECT_EQ(InputBusy, 0);
    QTest::mouseRelease(f->imgCard[7], Qt::RightButton);
    EXPECT_TRUE(f->mnuOptions->isVisible());
    f->mnuOptions->hide();

    FirstCutter = 0;  // the start turns it to 1: the computer cuts first
    QTest::mousePress(f->imgCard[7], Qt::LeftButton);
    EXPECT_EQ(GameStage, 2);
}

TEST_F(InputHandTest, TheCardStripStartsANewMatchOnlyBeforeTheFirstClick)
{
    Deal(false);
    const CardSlots dealt = TableCards;
    QTest::mouseClick(f->pctCards, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(TableCards, dealt);
    EXPECT_EQ(GameStage, 4);

    NewGame();
    FirstCutter = 1;  // the start turns it to 0: the player cuts first
    QTest::mouseClick(f->pctCards, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(GameStage, 1);
}

// The cut for deal's step pauses at stage 3 holding InputBusy; Enter then must not lay out the
// hand under it (the deal puts the cards right afterwards).
TEST_F(InputHandTest, EnterDuringARunningStepAtStageThreeLeavesTheHandAlone)
{
    Deal(true);
    ASSERT_EQ(GameStage, 3);
    const CardSlots before = TableCards;
    const QString prompt = Prompt();
    InputBusy = kTrue;
    GameBusy = kTrue;
    Press(13);
    EXPECT_EQ(GameStage, 3);
    EXPECT_EQ(TableCards, before);
    EXPECT_EQ(Prompt(), prompt);
    EXPECT_EQ(GameBusy, kTrue);
    InputBusy = kFalse;
    GameBusy = kFalse;
    Press(13);
    EXPECT_EQ(GameStage, 4);
}

TEST_F(InputHandTest, TheReDealLinkDealsAgainOnlyWhenNoOtherInputIsRunning)
{
    HumanExtension.AllowReDeal = 1;
    Deal(false);
    ASSERT_TRUE(f->lblReDeal->Visible());
    struct Case {
        const char* what;
        int16_t* flag;
        bool hand;
    };
    const Case busy[] = {
        {"dealing", &Dealing, false},  {"game busy", &GameBusy, false}, {"input busy", &InputBusy, false},
        {"muggins", &MugginsBusy, false}, {"hand sprite", nullptr, true},
    };
    for (const Case& c : busy) {
        if (c.flag) *c.flag = kTrue;
        f->tmeHand->setEnabled(c.hand);
        const std::vector<int> before = TableNumbers();
        f->lblReDeal_Hover();
        f->lblReDeal_Drop(f->lblReDeal);
        EXPECT_EQ(TableNumbers(), before) << c.what;
        EXPECT_FALSE(f->lblReDeal->font().underline()) << c.what;
        if (c.flag) *c.flag = kFalse;
        f->tmeHand->setEnabled(false);
    }

    // Dropped from elsewhere: no click.
    std::vector<int> before = TableNumbers();
    f->lblReDeal_Drop(f->lblComments);
    EXPECT_EQ(TableNumbers(), before);

    f->lblReDeal_Drop(f->lblReDeal);
    EXPECT_NE(TableNumbers(), before);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);
}

}  // namespace
