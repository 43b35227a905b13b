// The card-deck chooser: the tab it opens on, the selection and the Apply button, re-skinning
// the face-down cards of the table, Ok, Exit, the close box, the Esc key and the tab kept for
// the next run.
#include "language/Language.h"
#include "options/frmCards.h"
#include "platform/Settings.h"
#include "support/WindowTest.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

using platform::GetSetting;
using platform::SaveSetting;

// Fixture for the chooser tests; TearDown unloads the cards window before the base fixture's own
// teardown, so a test may end with the window loaded, hidden or shown.
class FrmCardsTest : public WindowTest {
protected:
    void TearDown() override
    {
        UnloadCardsWindow();
        WindowTest::TearDown();
    }

    // The windows as start-up leaves them: the main window and the hidden card store.
    FrmCards& Load()
    {
        // The main window is loaded first so that frmCrib exists for the tests that read its play
        // area, deck images and card strip.
        LoadMainWindow();
        return LoadCardsWindow();
    }

    // The selected design is marked by a frame with BorderStyle 1, so the tests expect this list
    // to hold exactly one design after a click or an opening.
    static std::vector<int> BorderedDesigns(const FrmCards& f)
    {
        std::vector<int> bordered;
        for (int k = 0; k < cardart::kBackDesigns; ++k)
            if (f.pctTop[k]->BorderStyle() == 1) bordered.push_back(k);
        return bordered;
    }
};

TEST_F(FrmCardsTest, OpensOnTheTabStoredAtTheLastExit)
{
    struct Case {
        const char* stored;  // nullptr: no value stored
        int tab;
    };
    // Only "1" and "2" open on their own tab, and " 2 " also opens tab 2 because the spaces are
    // ignored; no value, 0, 3, -1 and "x" all fall back to tab 1.
    const Case cases[] = {{nullptr, 1}, {"1", 1}, {"2", 2}, {"3", 1}, {"0", 1}, {"x", 1}, {"-1", 1}, {" 2 ", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            SaveSetting("User", "CardDeckIndex", c.stored);
        else
            platform::DeleteSetting("User", "CardDeckIndex");
        // Each case loads afresh and unloads at the end of the loop. Unloading stores the current
        // tab, but the next case writes or deletes the setting before it loads, so each case sees
        // only its own value.
        FrmCards& f = Load();
        EXPECT_EQ(f.SelectedTab(), c.tab);
        // SelectedTab counts from 1 and the tab bar from 0, so tab 2 is index 1.
        EXPECT_EQ(f.tbsCards->currentIndex(), c.tab - 1);
        // Exactly the page of the selected tab shows: designs 0..11 on tab 1, 12..23 on tab 2.
        EXPECT_EQ(f.pctCards[0]->Visible(), c.tab == 1);
        EXPECT_EQ(f.pctCards[1]->Visible(), c.tab == 2);
        EXPECT_EQ(f.pctTop[5]->parentWidget(), f.pctCards[0]);
        EXPECT_EQ(f.pctTop[17]->parentWidget(), f.pctCards[1]);
        UnloadCardsWindow();
    }
}

TEST_F(FrmCardsTest, LayoutFollowsTheDesign)
{
    FrmCards& f = Load();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Card Decks"));
    // At 15 twips per pixel, 5655 / 15 = 377 and 6315 / 15 = 421.
    EXPECT_EQ(f.size(), QSize(377, 421));  // 5655 x 6315 twips
    ASSERT_EQ(f.tbsCards->count(), 2);
    EXPECT_EQ(f.tbsCards->tabText(0), QStringLiteral("Group 1"));
    EXPECT_EQ(f.tbsCards->tabText(1), QStringLiteral("Group 2"));
    // Two rows from the left, the third from the right.
    const struct {
        int design;
        double left, top;
    } frames[] = {{0, 0, 0}, {3, 4140, 0}, {5, 1380, 1800}, {8, 4140, 3600}, {11, 0, 3600}, {12, 0, 0}, {22, 1380, 3600}};
    for (const auto& fr : frames) {
        EXPECT_DOUBLE_EQ(f.pctTop[fr.design]->Left(), fr.left) << fr.design;
        EXPECT_DOUBLE_EQ(f.pctTop[fr.design]->Top(), fr.top) << fr.design;
    }
    EXPECT_EQ(f.imgTop[4]->size(), QSize(71, 96));
    EXPECT_EQ(f.imgTop[4]->MousePointer(), platform::vbCustom);
    // Only the small image of each design shows in the chooser; the large one is hidden.
    EXPECT_FALSE(f.imgTopLarge[4]->Visible());
    EXPECT_EQ(f.cmdOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(f.cmdApply->text(), QStringLiteral("Apply"));
    EXPECT_EQ(f.cmdCancel->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(f.cmdOk->isDefault());
    EXPECT_FALSE(f.cmdApply->isEnabled());
}

TEST_F(FrmCardsTest, SetUpTakesThePlayAreaColourAndTranslatesTheCaptions)
{
    FrmCards& f = Load();
    const uint32_t felt = platform::RgbValue(0, 64, 128);
    frmCrib->pctPlay->SetBackColor(felt);
    // Language 1 makes the translated captions differ from the built-in ones; the Ok caption is
    // left as it was (see the last check).
    HumanPlayer.Language = Tagged::int16(1);
    f.SetUpCardsForm();
    EXPECT_EQ(f.BackColor(), felt);
    EXPECT_EQ(f.palette().color(QPalette::Window), platform::ColorFromRgbValue(felt));
    for (const auto* page : f.pctCards) {
        EXPECT_EQ(page->BackColor(), felt);
        EXPECT_EQ(page->BorderStyle(), 0);
    }
    EXPECT_EQ(f.pctTop[23]->BackColor(), felt);
    EXPECT_EQ(f.windowTitle(), Translate("Card Decks"));
    EXPECT_EQ(f.cmdApply->text(), Translate("Apply"));
    EXPECT_EQ(f.cmdCancel->text(), Translate("Exit"));
    EXPECT_EQ(f.tbsCards->tabText(0), Translate("Group") + " 1");
    EXPECT_EQ(f.tbsCards->tabText(1), Translate("Group") + " 2");
    EXPECT_EQ(f.cmdOk->text(), QStringLiteral("&Ok"));
}

TEST_F(FrmCardsTest, ApplyIsEnabledOnlyForADesignOtherThanTheSavedOne)
{
    FrmCards& f = Load();
    // HumanPlayer.Game.CardBack is the saved design. Apply is enabled by comparing the clicked
    // design with this value, not with CardBack.
    HumanPlayer.Game.CardBack = 2;
    CardBack = 2;
    f.imgTop_Click(9);
    EXPECT_EQ(BorderedDesigns(f), std::vector<int>{9});
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.imgTop_Click(2);
    EXPECT_EQ(BorderedDesigns(f), std::vector<int>{2});
    EXPECT_FALSE(f.cmdApply->isEnabled());
    f.imgTop_Click(20);
    EXPECT_TRUE(f.cmdApply->isEnabled());
    EXPECT_EQ(CardBack, 2);  // nothing changes before Apply
    f.cmdApply_Click();
    EXPECT_EQ(CardBack, 20);
    EXPECT_EQ(HumanPlayer.Game.CardBack, 20);
    EXPECT_FALSE(f.cmdApply->isEnabled());
}

TEST_F(FrmCardsTest, ApplyReskinsOnlyFaceDownCardsInTheSizeInUse)
{
    // Each pass resets the game and reloads both windows, so the pictures from the large-card pass
    // cannot leak into the small-card pass.
    for (int16_t large : {kTrue, kFalse}) {
        SCOPED_TRACE(large ? "large cards" : "small cards");
        ResetGameState();
        FrmCards& f = Load();
        LargeCards = large;
        // old is design 0's back in the size in use, and face is card 9's face; cacheKey tells
        // them apart afterwards.
        const QPixmap old = f.BackPicture(0, large == kTrue);
        const QPixmap face = CardFacePicture(9, large == kTrue);
        // Deck: even cards face down, odd cards face up. Table: 1..6 face down, 7..12 face up,
        // the start card (13) face down but never touched.
        for (int i = 0; i <= 51; ++i) {
            // Shown 0 marks a card as face down; any other value, here 9, marks it as face up.
            DeckCards[i].Shown = static_cast<int16_t>(i % 2 ? 9 : 0);
            frmCrib->imgCard[i]->SetPicture(i % 2 ? face : old);
        }
        for (int i = 1; i <= 13; ++i) {
            TableCards[i].Shown = static_cast<int16_t>(i >= 7 && i <= 12 ? 9 : 0);
            frmCrib->imgPlay[i]->SetPicture(i >= 7 && i <= 12 ? face : old);
        }
        f.imgTop_Click(14);
        f.cmdApply_Click();
        const qint64 back = f.BackPicture(14, large == kTrue).cacheKey();
        EXPECT_EQ(CardBackPicture(large == kTrue).cacheKey(), back);
        for (int i = 0; i <= 51; ++i)
            EXPECT_EQ(frmCrib->imgCard[i]->PictureKey(), i % 2 ? face.cacheKey() : back) << "deck " << i;
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(frmCrib->imgPlay[i]->PictureKey(), i >= 7 ? face.cacheKey() : back) << "table " << i;
        // Table slot 13 holds the start card. It is face down but keeps its old picture, so Apply
        // must skip it.
        EXPECT_EQ(frmCrib->imgPlay[13]->PictureKey(), old.cacheKey());
        EXPECT_EQ(frmCrib->imgCard[0]->Picture().size(), large == kTrue ? QSize(96, 135) : QSize(71, 96));
        UnloadCardsWindow();
        UnloadMainWindow();
    }
}

TEST_F(FrmCardsTest, ApplyWithTheAppliedDesignStillBorderedOnlyRecordsIt)
{
    FrmCards& f = Load();
    CardBack = 6;
    // CardBack already equals the clicked design 6, but the saved 0 differs, so Apply is enabled.
    // Pressing it only records 6, and the marker shows that no card is redrawn.
    HumanPlayer.Game.CardBack = 0;  // another player's saved design
    QPixmap marker(4, 4);
    marker.fill(Qt::magenta);
    DeckCards[3].Shown = 0;
    frmCrib->imgCard[3]->SetPicture(marker);
    f.imgTop_Click(6);
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.cmdApply_Click();
    EXPECT_EQ(frmCrib->imgCard[3]->PictureKey(), marker.cacheKey());
    EXPECT_EQ(CardBack, 6);
    EXPECT_EQ(HumanPlayer.Game.CardBack, 6);
    EXPECT_FALSE(f.cmdApply->isEnabled());
}

TEST_F(FrmCardsTest, OkAppliesAndHidesExitHidesWithoutApplying)
{
    FrmCards& f = Load();
    f.show();
    f.imgTop_Click(4);
    // Exit hides the window without applying anything; the border from the click stays until the
    // next opening resets it.
    f.cmdCancel_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(CardBack, 0);
    EXPECT_EQ(BorderedDesigns(f), std::vector<int>{4});  // the click stays until the next opening

    f.show();
    f.cmdOk_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(CardBack, 4);
    EXPECT_EQ(HumanPlayer.Game.CardBack, 4);

    // Ok with nothing new chosen still hides.
    f.show();
    f.cmdOk_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(CardBack, 4);
    // Hiding never destroys the window: the global pointer still refers to the same object.
    EXPECT_EQ(frmCards, &f);
}

TEST_F(FrmCardsTest, CloseBoxAndEscHideTheWindowWhichStaysLoaded)
{
    FrmCards& f = Load();
    f.show();
    f.imgTop_Click(7);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(frmCards, &f);
    EXPECT_EQ(CardBack, 0);

    f.show();
    // Form_KeyPress takes the key by reference. A plain key is left alone and the window stays
    // open.
    int key = 'a';
    f.Form_KeyPress(key);
    EXPECT_TRUE(f.isVisible());
    // 27 is Esc: the handler hides the window and sets the key to 0, so no other handler sees it.
    key = 27;
    f.Form_KeyPress(key);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(key, 0);
    EXPECT_EQ(frmCards, &f);

    // The key reaches the window's handler first whichever control has the focus.
    f.show();
    // Esc sent to a button still hides the window. The setting is still unwritten, which shows
    // that hiding does not store the tab.
    QTest::keyClick(f.cmdApply, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(frmCards, &f);
    EXPECT_EQ(GetSetting("User", "CardDeckIndex", "none"), QStringLiteral("none"));
}

TEST_F(FrmCardsTest, TheTabIsStoredOnlyWhenTheProgramDestroysTheWindow)
{
    // The tab is stored only at unload, one-based: index 1 on the tab bar is stored as "2".
    SaveSetting("User", "CardDeckIndex", "1");
    FrmCards& f = Load();
    f.show();
    f.tbsCards->setCurrentIndex(1);
    EXPECT_TRUE(f.pctCards[1]->Visible());
    EXPECT_FALSE(f.pctCards[0]->Visible());
    f.close();
    f.show();
    f.cmdCancel_Click();
    EXPECT_EQ(GetSetting("User", "CardDeckIndex"), QStringLiteral("1"));
    UnloadCardsWindow();
    EXPECT_EQ(frmCards, nullptr);
    EXPECT_EQ(GetSetting("User", "CardDeckIndex"), QStringLiteral("2"));
    // The next run opens on it.
    EXPECT_EQ(LoadCardsWindow().SelectedTab(), 2);
}

TEST_F(FrmCardsTest, TheCardDeckCommandBordersTheAppliedDesignAndHidesTheCardStripMeanwhile)
{
    FrmCards& f = Load();
    frmCrib->show();
    CardBack = 13;
    HumanPlayer.Game.CardBack = 13;
    f.imgTop_Click(2);  // clicked last time but not applied
    f.cmdCancel_Click();

    bool stripHidden = false, shown = false, modal = false;
    std::vector<int> bordered;
    // A zero-delay timer runs inside the modal loop that ShowCardDeckChooser starts. It records
    // the state while the dialog is open, then presses Exit so that the call returns.
    QTimer::singleShot(0, [&] {
        stripHidden = !frmCrib->pctCards->isVisible();
        shown = f.isVisible();
        modal = f.isModal();
        bordered = BorderedDesigns(f);
        f.cmdCancel_Click();
    });
    ShowCardDeckChooser();
    EXPECT_TRUE(stripHidden);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    // Opening borders the applied design 13, not design 2, which was clicked earlier but never
    // applied.
    EXPECT_EQ(bordered, std::vector<int>{13});
    EXPECT_FALSE(f.isVisible());
    // The card strip that was hidden while the chooser was open is shown again once the chooser
    // returns.
    EXPECT_TRUE(frmCrib->pctCards->isVisible());
    EXPECT_EQ(frmCards, &f);
}

}  // namespace
