// The main window's input as a player gives it: keys through the window, function keys that
// look at the game as it is when pressed, mouse presses and releases on the deck, the table and
// the board, the card strip, and the close of the trophy celebration.
#include "common/GameState.h"
#include "mainwindow/Menus.h"
#include "mainwindow/frmCrib.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

class InputTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        f = &LoadMainWindow();
    }

    FrmCrib* f = nullptr;
};

TEST_F(InputTest, EnterInStageThreeTurnsTheHandUpWithoutAClick)
{
    GameStage = 3;
    int key = 13;
    f->Form_KeyPress(key);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(f->lblInfo->Tag, QStringLiteral("Discard 2 into the crib"));
    EXPECT_EQ(f->lblInfo->Caption(), QStringLiteral("Discard 2 into the crib"));
    EXPECT_EQ(GameBusy, 0);
    // Form_KeyPress takes the key by reference and a handler that swallows a key sets it to 0, as
    // the Esc test shows; 13 left in place means Enter still reaches the focused control.
    EXPECT_EQ(key, 13) << "the key goes on to the control";
}

TEST_F(InputTest, EscCoversTheWindowUnlessADealOrAMugginsStepRuns)
{
    struct Case {
        int16_t dealing, mugginsBusy;
        bool covered;
    };
    f->show();
    // Three cases: a deal running, a muggins step running, and neither. Only the last may cover
    // the window.
    for (const Case c : {Case{kTrue, 0, false}, Case{0, kTrue, false}, Case{0, 0, true}}) {
        Dealing = c.dealing;
        MugginsBusy = c.mugginsBusy;
        f->Tag.clear();
        int key = 27;
        f->Form_KeyPress(key);
        // A covered window shows as a non-empty Tag, so Tag is cleared before each press.
        EXPECT_EQ(!f->Tag.isEmpty(), c.covered) << c.dealing << c.mugginsBusy;
        EXPECT_EQ(key, c.covered ? 0 : 27) << "only a covering Esc is swallowed";
    }
}

TEST_F(InputTest, AcceptAndDeclineKeysAnswerTheFirstShownSlotAndAreSwallowed)
{
    // Stage 10 with MugginsState 20 puts the window in the manual count, where 'a' and 'd' answer
    // the Accept and Decline buttons.
    GameStage = 10;
    MugginsState = 20;
    // Slots 0 and 2 are both shown, so one 'd' must answer slot 0 alone and leave slot 2 shown.
    for (size_t slot : {size_t{0}, size_t{2}}) {
        f->btnAcceptMuggins[slot]->show();
        f->btnDeclineMuggins[slot]->show();
    }
    int key = 'd';
    f->Form_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(f->btnAcceptMuggins[0]->isHidden());
    EXPECT_TRUE(f->btnDeclineMuggins[0]->isHidden());
    EXPECT_FALSE(f->btnAcceptMuggins[2]->isHidden()) << "slot 2 waits for its own key";

    // Enter is the count box's while one is open: nothing is answered, nothing swallowed.
    MugginsState = 20;
    // A shown count box counts as open. From here Enter belongs to the box, and the state stays at
    // 20.
    f->txtMuggins[3]->show();
    key = 13;
    f->Form_KeyPress(key);
    EXPECT_EQ(key, 13);
    EXPECT_FALSE(f->btnAcceptMuggins[2]->isHidden());
    EXPECT_EQ(MugginsState, 20);
}

TEST_F(InputTest, KeysThatTypeNoCharacterPassTheTableBy)
{
    // With the window covered by Esc nothing else should be needed to see that the table ran.
    ShowActive(f);
    // Left and Shift type no character. An empty Tag afterwards shows they went past the key
    // table, which would have covered the window only for Esc.
    QTest::keyClick(f, Qt::Key_Left);
    QTest::keyClick(f, Qt::Key_Shift);
    EXPECT_TRUE(f->Tag.isEmpty());
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->Tag.isEmpty()) << "the window saw Esc before any control";
}

TEST_F(InputTest, AKeyTypedIntoAControlPassesTheTableOnce)
{
    ShowActive(f);
    GameStage = 3;
    f->txtMuggins[1]->show();
    f->txtMuggins[1]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f->txtMuggins[1]);
    // The box hands Enter on to its parents; a second pass of the table would take it for a
    // deck click in stage 4.
    QTest::keyClick(f->txtMuggins[1], Qt::Key_Return);
    EXPECT_EQ(GameStage, 4);
    // A deck click ends a wait by setting SkipWait. Its staying 0 shows Enter reached the table
    // once, as the stage 3 turn-up, and not again as a stage 4 deck click.
    EXPECT_EQ(SkipWait, 0);
}

TEST_F(InputTest, AnyKeyOnTheCelebrationClosesIt)
{
    ShowActive(f);
    GameStage = 11;
    f->pctWin->show();
    // The picture must take strong focus for keyClick to deliver the X key to it.
    f->pctWin->setFocusPolicy(Qt::StrongFocus);
    f->pctWin->setFocus();
    // The winner timer is switched on before each close so that its being off afterwards shows the
    // close stopped it.
    f->tmeWinner->setEnabled(true);
    QTest::keyClick(f->pctWin, Qt::Key_X);
    EXPECT_TRUE(f->pctWin->isHidden());
    EXPECT_FALSE(f->tmeWinner->isEnabled());

    // A click on it does the same.
    f->pctWin->show();
    f->tmeWinner->setEnabled(true);
    QTest::mouseClick(f->pctWin, Qt::LeftButton);
    EXPECT_TRUE(f->pctWin->isHidden());
    EXPECT_FALSE(f->tmeWinner->isEnabled());

    // And Enter, from any stage but the face-down hand.
    f->pctWin->show();
    f->tmeWinner->setEnabled(true);
    int key = 13;
    f->Form_KeyPress(key);
    EXPECT_TRUE(f->pctWin->isHidden());
    EXPECT_FALSE(f->tmeWinner->isEnabled());
}

TEST_F(InputTest, FunctionKeysFollowTheGameAsItIsWhenPressed)
{
    struct Case {
        const char* what;
        int key;
        bool enabledAtLastOpening;  // what the item's menu left behind
        int16_t stage, dealtRank, inputBusy, player, computer;
        bool acts;
    };
    const Case cases[] = {
        {"F4 before any deal, menu last opened in the discard", Qt::Key_F4, true, 0, 0, 0, 0, 0, false},
        {"F4 after the discard without a kept deal", Qt::Key_F4, true, 9, 0, 0, 0, 0, false},
        {"F4 in the discard, menu last opened before the deal", Qt::Key_F4, false, 5, 0, 0, 0, 0, true},
        {"F4 in the play with the deal kept", Qt::Key_F4, false, 9, 7, 0, 0, 0, true},
        {"F11 while a click is handled", Qt::Key_F11, true, 4, 0, kTrue, 0, 0, false},
        {"F11 once it is over", Qt::Key_F11, false, 4, 0, 0, 0, 0, true},
        {"F12 while level", Qt::Key_F12, true, 9, 0, 0, 30, 30, false},
        {"F12 while behind", Qt::Key_F12, false, 9, 0, 0, 30, 31, true},
        {"F12 behind but a click is handled", Qt::Key_F12, true, 9, 0, kTrue, 30, 31, false},
    };
    for (const Case& c : cases) {
        // F4 drives the tutor item, F11 the new game item and F12 the concede item.
        QAction* item = c.key == Qt::Key_F4 ? f->mnuCribTutor : (c.key == Qt::Key_F11 ? f->mnuNewGame : f->mnuConcede);
        // In every case the enabled state left behind is the opposite of the expected outcome.
        // FunctionKey must therefore judge the game as it stands and not trust the item's state.
        item->setEnabled(c.enabledAtLastOpening);
        GameStage = c.stage;
        // A nonzero rank here stands for a kept deal. With rank 7, F4 acts in the play at stage 9,
        // while rank 0 at stage 9 does nothing.
        DealtCards[1].Rank = static_cast<int16_t>(c.dealtRank);
        InputBusy = c.inputBusy;
        Scores[PlayerSeat] = c.player;
        // F12 acts only when the computer leads and no input is busy. At 30 against 31 it
        // concedes; at 30 all it does nothing.
        Scores[1 - PlayerSeat] = c.computer;
        QSignalSpy triggered(item, &QAction::triggered);
        f->FunctionKey(c.key);
        EXPECT_EQ(triggered.count(), c.acts ? 1 : 0) << c.what;
        // InputBusy is released after each case so the next case starts with free input.
        InputBusy = kFalse;
    }
}

TEST_F(InputTest, FunctionKeysReachTheGameThroughTheWindow)
{
    ShowActive(f);
    f->mnuCribTutor->setEnabled(false);
    GameStage = 4;
    QSignalSpy tutor(f->mnuCribTutor, &QAction::triggered);
    QTest::keyClick(f, Qt::Key_F4);
    EXPECT_EQ(tutor.count(), 1);

    f->mnuConcede->setEnabled(true);
    QSignalSpy concede(f->mnuConcede, &QAction::triggered);
    QTest::keyClick(f, Qt::Key_F12);  // level scores: nothing to concede
    EXPECT_EQ(concede.count(), 0);
    // The F12 press also updates the item, so at level scores it ends disabled even though it was
    // enabled before.
    EXPECT_FALSE(f->mnuConcede->isEnabled());
}

TEST_F(InputTest, ATableCardPressEndsAWaitAndIsTakenOnlyWithTheLeftButtonWhenInputIsFree)
{
    struct Case {
        int button;
        int16_t inputBusy;
        int16_t gameBusyAfter, inputBusyAfter;
    };
    // A press that is turned away leaves the flags as they were; one that is taken releases them.
    for (const Case c : {Case{2, 0, kTrue, 0}, Case{1, kTrue, kTrue, kTrue}, Case{1, 0, 0, 0}}) {
        SkipWait = 0;
        GameBusy = kTrue;
        InputBusy = c.inputBusy;
        // Slot 4 is an arbitrary table card; every case presses the same one.
        f->imgPlay_MouseDown(4, c.button);
        // Each press, taken or turned away, sets SkipWait and so ends any wait.
        EXPECT_EQ(SkipWait, kTrue);
        EXPECT_EQ(GameBusy, c.gameBusyAfter) << c.button << c.inputBusy;
        EXPECT_EQ(InputBusy, c.inputBusyAfter) << c.button << c.inputBusy;
    }
}

TEST_F(InputTest, RightButtonReleasesOpenTheOptionsMenuOverCardsAndTheBoardMenuOverTheBoard)
{
    ShowActive(f);
    struct Case {
        QWidget* where;
        Qt::MouseButton button;
        QMenu* opens;
    };
    const Case cases[] = {
        {f->imgCard[0], Qt::RightButton, f->mnuOptions},
        {f->imgPlay[1], Qt::RightButton, f->mnuOptions},
        {f->imgBoard, Qt::RightButton, f->mnuBoard},
        {f->imgBoard, Qt::LeftButton, nullptr},
    };
    for (const Case& c : cases) {
        c.where->show();
        QTest::mouseRelease(c.where, c.button);
        // Each case checks both menus, so a release that opens the wrong menu also fails. A left
        // release opens neither.
        EXPECT_EQ(f->mnuOptions->isVisible(), c.opens == f->mnuOptions);
        EXPECT_EQ(f->mnuBoard->isVisible(), c.opens == f->mnuBoard);
        f->mnuOptions->hide();
        f->mnuBoard->hide();
    }
}

TEST_F(InputTest, TheCardStripStartsAMatchOnlyBeforeTheFirstClick)
{
    for (int16_t stage : {int16_t{5}, int16_t{0}}) {
        GameStage = stage;
        // A marker Tag shows whether the click set a new prompt. Stage 5 leaves it untouched;
        // stage 0 starts a match and replaces it.
        f->lblInfo->Tag = QStringLiteral("unchanged");
        f->pctCards_Click();
        EXPECT_EQ(f->lblInfo->Tag != QStringLiteral("unchanged"), stage == 0) << stage;
    }
}

TEST_F(InputTest, ReDealLinkLightsUpUnderThePointer)
{
    // Hovering turns the link blue and underlined, and leaving restores white with no underline.
    f->lblReDeal_Hover();
    EXPECT_EQ(f->lblReDeal->ForeColor(), platform::RgbValue(0, 0, 255));
    EXPECT_TRUE(f->lblReDeal->font().underline());
    f->lblReDeal_Leave();
    EXPECT_EQ(f->lblReDeal->ForeColor(), platform::RgbValue(255, 255, 255));
    EXPECT_FALSE(f->lblReDeal->font().underline());
}

}  // namespace
