// The Preferences dialog driven as a player drives it: the mid-game locks, the repair of the
// miscount odds, the Apply button that follows every control back and forth, the language that
// switches at once and is put back unless accepted, what Apply changes on the table (and what it
// leaves alone), the remembered tab and the opening from the menu.
#include "board/Board.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmPad.h"
#include "options/OptionsTestSupport.h"
#include "options/Sounds.h"
#include "options/frmOptions.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/RecordCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

using platform::GetSetting;
using platform::SaveSetting;

TEST_F(OptionsTest, OpensFilledWithApplyDisabledAndTheCaptionsOfTheDesign)
{
    HumanPlayer.Game.SaveOnExit = kTrue;
    HumanExtension.DifficultyLevel = 2;
    HumanPlayer.GameSpeed = Tagged::int16(3);
    HumanExtension.CribRule = 1;
    FrmOptions& f = Open();
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Preferences"));
    const QStringList tabs = {"Ann", "Rules", "Customize", "Sounds", "Music", "Computer Opponents", "Color"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.tbsOptions->tabText(i), tabs[i]) << i;
    EXPECT_EQ(f.optWins[0]->text(), QStringLiteral("5 Wins"));
    EXPECT_EQ(f.optWins[1]->text(), QStringLiteral("10 Wins"));
    EXPECT_EQ(f.cmdOk->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(f.chkSaveOnExit->isChecked());
    EXPECT_TRUE(f.imgSave->Visible());  // the marker follows its box
    EXPECT_TRUE(f.optDifficultyLevel[2]->isChecked());
    EXPECT_EQ(f.sldSpeed->value(), 3);
    EXPECT_TRUE(f.optCribSelection[1]->isChecked());
    EXPECT_TRUE(f.optBoard[1]->isChecked());
    EXPECT_EQ(f.imgBoard->PictureKey(), frmCrib->imlPegs.Item(QStringLiteral("Board2")).cacheKey());
    // The three markers stand in one column right of the longest caption.
    EXPECT_DOUBLE_EQ(f.imgSave->Left(), f.imgStars->Left());
    EXPECT_DOUBLE_EQ(f.imgSave->Left(), f.imgViewScoringPad->Left());
    EXPECT_EQ(f.chkSaveOnExit->width(), f.chkShowMyStars->width());
    // Odd stored values: a difficulty without a button shows Normal and is kept.
    FinishOptionsDialog();
    HumanExtension.DifficultyLevel = 7;
    FrmOptions& g = Open();
    EXPECT_TRUE(g.optDifficultyLevel[0]->isChecked());
    EXPECT_FALSE(g.cmdApply->isEnabled());
}

TEST_F(OptionsTest, MidGameLocks)
{
    struct Case {
        std::array<int16_t, 2> games, scores;
        int16_t stage;
        bool fiveWins, doubleSkunks, muggins;
    };
    const Case cases[] = {
        {{4, 4}, {0, 0}, 0, true, true, true},    {{5, 0}, {0, 0}, 3, false, true, true},
        {{0, 7}, {0, 0}, 9, false, true, true},   {{0, 0}, {1, 0}, 9, true, false, true},
        {{0, 0}, {0, 0}, 10, true, true, false},  {{0, 0}, {0, 0}, 11, true, true, false},
        {{0, 0}, {0, 0}, 12, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        GamesWon = c.games;
        Scores = c.scores;
        GameStage = c.stage;
        FrmOptions& f = Open();
        EXPECT_EQ(f.optWins[0]->isEnabled(), c.fiveWins);
        EXPECT_TRUE(f.optWins[1]->isEnabled());
        EXPECT_EQ(f.chkAllowDoubleSkunks->isEnabled(), c.doubleSkunks);
        EXPECT_EQ(f.chkMugginsHand->isEnabled(), c.muggins);
        FinishOptionsDialog();
    }
}

TEST_F(OptionsTest, MiscountOddsOutOfRangeAreRepairedEvenWhenCancelled)
{
    const struct {
        int16_t stored, shown;
    } cases[] = {{7, 2}, {-1, 2}, {5, 2}, {0, 0}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        HumanExtension.MiscountOdds = c.stored;
        FrmOptions& f = Open();
        EXPECT_EQ(f.sldMuggins->value(), c.shown);
        EXPECT_FALSE(f.cmdApply->isEnabled());
        f.cmdCancel_Click();
        FinishOptionsDialog();
        EXPECT_EQ(HumanExtension.MiscountOdds, c.shown);
    }
}

TEST_F(OptionsTest, ApplyIsEnabledExactlyWhileAControlDiffers)
{
    FrmOptions& f = Open();
    struct Step {
        const char* what;
        std::function<void()> change, back;
    };
    auto toggle = [](QCheckBox* box) { return [box] { box->click(); }; };
    auto choose = [](QRadioButton* button) { return [button] { button->click(); }; };
    // The list is rebuilt by a change of language: the entry is looked up when it is ticked.
    auto tickParty = [&f](Qt::CheckState state) {
        return [&f, state] {
            const auto found = f.lstCribSounds->findItems(QStringLiteral("Party"), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            found.front()->setCheckState(state);
        };
    };
    const std::vector<Step> steps = {
        {"save on exit", toggle(f.chkSaveOnExit), toggle(f.chkSaveOnExit)},
        {"stars", toggle(f.chkShowMyStars), toggle(f.chkShowMyStars)},
        {"language", choose(f.optLanguage[1]), choose(f.optLanguage[0])},
        {"pad", toggle(f.chkViewScoringPad), toggle(f.chkViewScoringPad)},
        // The speed slider moved by the keyboard as well as by the mouse.
        {"speed by keys", [&] { QTest::keyClick(f.sldSpeed, Qt::Key_Right); }, [&] { QTest::keyClick(f.sldSpeed, Qt::Key_Left); }},
        {"no animation", toggle(f.chkNoAnimation), toggle(f.chkNoAnimation)},
        {"stretch", toggle(f.chkStretchCards), toggle(f.chkStretchCards)},
        {"score beside board", toggle(f.chkShowTotals), toggle(f.chkShowTotals)},
        {"difficulty", choose(f.optDifficultyLevel[2]), choose(f.optDifficultyLevel[0])},
        {"trophies", toggle(f.chkTrophyDisplayMode), toggle(f.chkTrophyDisplayMode)},
        {"match length", choose(f.optWins[1]), choose(f.optWins[0])},
        {"double skunks", toggle(f.chkAllowDoubleSkunks), toggle(f.chkAllowDoubleSkunks)},
        {"crib rule", choose(f.optCribSelection[2]), choose(f.optCribSelection[0])},
        {"re-deal", toggle(f.chkAllowReDeal), toggle(f.chkAllowReDeal)},
        {"muggins", toggle(f.chkMugginsHand), toggle(f.chkMugginsHand)},
        {"odds", [&] { f.sldMuggins->setValue(4); }, [&] { f.sldMuggins->setValue(2); }},
        {"sound", toggle(f.chkSound), toggle(f.chkSound)},
        {"cheer", toggle(f.chkQuiteOpponent), toggle(f.chkQuiteOpponent)},
        {"peg colour", choose(f.optColor[1]), choose(f.optColor[0])},
        {"board", choose(f.optBoard[2]), choose(f.optBoard[1])},
        {"shortcuts", toggle(f.chkKeyPressShortcuts), toggle(f.chkKeyPressShortcuts)},
        {"turn over", toggle(f.chkHideCardsPlayed), toggle(f.chkHideCardsPlayed)},
        {"sound set", tickParty(Qt::Checked), tickParty(Qt::Unchecked)},
        {"music", [&] { f.lstBackgroundMusic->setCurrentRow(1); }, [&] { f.lstBackgroundMusic->setCurrentRow(0); }},
        {"name", [&] { QTest::keyClick(f.txtComputerPlayer[3], Qt::Key_A); },
         [&] { QTest::keyClick(f.txtComputerPlayer[3], Qt::Key_Backspace); }},
        {"background", [&] { f.pctColor_Click(21); }, [&] { f.pctColor_Click(14); }},
        {"bold", toggle(f.chkBold), toggle(f.chkBold)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_FALSE(f.cmdApply->isEnabled());
        s.change();
        EXPECT_TRUE(f.cmdApply->isEnabled());
        s.back();
        EXPECT_FALSE(f.cmdApply->isEnabled());
    }

    // A changed background keeps Apply enabled while Bold goes back and forth.
    f.pctColor_Click(21);
    f.chkBold->click();
    f.chkBold->click();
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.pctColor_Click(14);

    // Choosing another tab changes nothing and closes the browser.
    f.tbsOptions->setCurrentIndex(3);
    f.lsvSounds->setCurrentRow(0);
    f.lsvSounds_DblClick();
    EXPECT_EQ(f.BrowserOpen, 1);
    f.tbsOptions->setCurrentIndex(4);
    EXPECT_EQ(f.BrowserOpen, 0);
    EXPECT_FALSE(f.fraSearch->isVisible());
    EXPECT_FALSE(f.cmdApply->isEnabled());

    // Apply, then the comparison is with what was applied.
    f.optLanguage[1]->click();
    f.cmdApply->click();
    EXPECT_FALSE(f.cmdApply->isEnabled());
    f.optLanguage[0]->click();
    EXPECT_TRUE(f.cmdApply->isEnabled());
}

TEST_F(OptionsTest, ControlsShowWhatTheyChangeBeforeApply)
{
    FrmOptions& f = Open();
    f.tbsOptions->setCurrentIndex(1);
    f.chkAllowDoubleSkunks->click();
    EXPECT_EQ(f.lblAllowDoubleSkunks->Caption(), Translate("Allow Double Skunks"));
    f.chkAllowDoubleSkunks->click();
    EXPECT_EQ(f.lblAllowDoubleSkunks->Caption(), Translate("Don't Allow Double Skunks"));

    EXPECT_FALSE(f.sldMuggins->isEnabled());  // muggins during the count is off
    f.chkMugginsHand->click();
    EXPECT_TRUE(f.sldMuggins->isEnabled());
    for (auto* label : f.lblMugginsMistake) EXPECT_TRUE(label->Enabled());
    f.chkMugginsHand->click();
    EXPECT_FALSE(f.sldMuggins->isEnabled());
    for (auto* label : f.lblMugginsMistake) EXPECT_FALSE(label->Enabled());

    f.tbsOptions->setCurrentIndex(3);
    f.chkSound->click();
    EXPECT_FALSE(f.lstCribSounds->isEnabled());
    EXPECT_FALSE(f.lsvSounds->isEnabled());
    EXPECT_TRUE(f.imgSound[0]->Visible());
    EXPECT_FALSE(f.imgSound[1]->Visible());
    f.chkSound->click();
    EXPECT_TRUE(f.lsvSounds->isEnabled());
    EXPECT_TRUE(f.imgSound[1]->Visible());

    f.optBoard[2]->click();
    EXPECT_EQ(f.imgBoard->PictureKey(), frmCrib->imlPegs.Item(QStringLiteral("Board3")).cacheKey());
    EXPECT_EQ(CurrentBoard, 2);  // the table keeps its board until Apply

    f.chkKeyPressShortcuts->click();
    for (auto* label : f.lblKeyPress) EXPECT_FALSE(label->isHidden());
}

// The darkest ink a label paints: the colour of its text, where the label lets the page show
// through everywhere else.
int DarkestInk(QWidget* label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The labels of the miscount odds look like their slider: grey while it is off, black with it.
TEST_F(OptionsTest, TheMiscountOddsLabelsGreyWithTheirSlider)
{
    FrmOptions& f = Open();
    f.tbsOptions->setCurrentIndex(1);
    QApplication::processEvents();
    const int grey = qGray(f.palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    ASSERT_GT(grey, 60) << "the system greys disabled text";
    auto expectInk = [&f](bool black, const char* when) {
        for (auto* label : f.lblMugginsMistake) {
            if (black) EXPECT_LT(DarkestInk(label), 60) << when << ": " << label->Caption().toStdString();
            else EXPECT_GT(DarkestInk(label), 60) << when << ": " << label->Caption().toStdString();
        }
    };
    ASSERT_FALSE(f.sldMuggins->isEnabled());
    expectInk(false, "as the dialog opens with muggins off");
    f.chkMugginsHand->click();
    expectInk(true, "muggins on");
    f.chkMugginsHand->click();
    expectInk(false, "muggins off again");

    // Labels inside a container that is switched off keep their colour (the card strip of the
    // table while the hand reaches for a card).
    frmCrib->pctCards->SetEnabled(false);
    EXPECT_EQ(frmCrib->lblInfo->palette().color(QPalette::Disabled, QPalette::WindowText),
              platform::ColorFromRgbValue(frmCrib->lblInfo->ForeColor()));
    frmCrib->pctCards->SetEnabled(true);
}

TEST_F(OptionsTest, TheLanguageSwitchesAtOnceAndLastsOnlyWhenAccepted)
{
    enum Close { Cancel, Esc, CloseBox, ApplyThenCancel, Ok };
    const struct {
        Close how;
        const char* name;
        int language;
    } cases[] = {{Cancel, "cancel", 0}, {Esc, "esc", 0}, {CloseBox, "close box", 0}, {ApplyThenCancel, "apply, cancel", 1},
                 {Ok, "ok", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(0);
        FrmOptions& f = Open();
        f.optLanguage[1]->click();
        // At once: the record, the main window's language menu and the dialog's own lists.
        EXPECT_EQ(HumanPlayer.Language.toInt(), 1);
        EXPECT_TRUE(frmCrib->mnuLanguage[1]->isChecked());
        EXPECT_EQ(f.lstCribSounds->item(1)->text(), QStringLiteral("(Nouveau)"));
        switch (c.how) {
        case Cancel: f.cmdCancel->click(); break;
        case Esc: QTest::keyClick(f.chkSound, Qt::Key_Escape); break;
        case CloseBox: f.close(); break;
        case ApplyThenCancel:
            f.cmdApply->click();
            f.cmdCancel->click();
            break;
        case Ok: f.cmdOk->click(); break;
        }
        EXPECT_TRUE(f.IsUnloaded());
        FinishOptionsDialog();
        EXPECT_EQ(HumanPlayer.Language.toInt(), c.language);
        EXPECT_TRUE(frmCrib->mnuLanguage[static_cast<size_t>(c.language)]->isChecked());
    }
}

TEST_F(OptionsTest, ApplyCopiesTheControlsIntoTheOptionsAndTheTable)
{
    HumanPlayer.Game.SaveOnExit = kTrue;
    FrmOptions& f = Open();
    f.chkSaveOnExit->click();
    f.optDifficultyLevel[1]->click();
    f.sldSpeed->setValue(4);
    f.optWins[1]->click();
    f.chkAllowDoubleSkunks->click();
    f.chkMugginsHand->click();
    f.sldMuggins->setValue(3);
    f.optCribSelection[2]->click();
    f.chkAllowReDeal->click();
    f.chkSound->click();
    f.chkQuiteOpponent->click();
    f.chkKeyPressShortcuts->click();
    f.chkShowTotals->click();
    f.chkTrophyDisplayMode->click();
    f.chkNoAnimation->click();
    f.chkViewScoringPad->click();
    f.lstBackgroundMusic->setCurrentRow(1);
    f.cmdApply->click();

    EXPECT_EQ(HumanPlayer.Game.SaveOnExit, 0);
    EXPECT_FALSE(frmCrib->imgDisk->Visible());
    EXPECT_EQ(HumanExtension.DifficultyLevel, 1);
    EXPECT_EQ(HumanPlayer.GameSpeed, Tagged::int32(4));
    EXPECT_EQ(frmCrib->tmePeg->interval(), 1);  // the next hand runs at the new speed
    EXPECT_EQ(HumanPlayer.Game.LongMatch, 1);
    EXPECT_EQ(MatchTarget(), 10);
    EXPECT_TRUE(HumanPlayer.Game.AllowDoubleSkunks.toBool());
    EXPECT_TRUE(HumanPlayer.MugginsDuringCount.toBool());
    EXPECT_FALSE(frmCrib->lblMuggins->isHidden());
    EXPECT_EQ(HumanExtension.MiscountOdds, 3);
    EXPECT_EQ(HumanExtension.CribRule, 2);
    EXPECT_EQ(HumanExtension.AllowReDeal, 1);
    EXPECT_TRUE(frmCrib->lblReDeal->isHidden());  // not for the hand already dealt
    EXPECT_EQ(HumanPlayer.Game.SoundOff, kTrue);
    EXPECT_EQ(HumanExtension.NoOpponentCheer, 1);
    EXPECT_EQ(HumanExtension.ShowKeyShortcuts, 1);
    EXPECT_TRUE(HumanPlayer.ShowScoreBesideBoard.toBool());
    EXPECT_EQ(HumanExtension.TrophyDisplayMode, 1);
    EXPECT_EQ(HumanExtension.NoAnimation, 1);
    EXPECT_TRUE(HumanPlayer.Game.PadVisible.toBool());
    EXPECT_FALSE(PadLoaded() && Pad().isVisible());  // the pad follows only when the dialog closes
    EXPECT_EQ(HumanExtension.BackgroundMusicName, QStringLiteral("Tune"));
    EXPECT_EQ(MusicPiece, QStringLiteral("Tune"));
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_FALSE(f.IsUnloaded());  // Apply leaves the dialog open

    f.cmdCancel->click();
    FinishOptionsDialog();
    EXPECT_TRUE(Pad().isVisible());
}

TEST_F(OptionsTest, AColourChangeMovesThePlayerToTheOtherSeatOnce)
{
    PlayerSeat = 0;
    Scores = {10, 35};
    RawScores = {10, 35};
    GamesWon = {1, 0};
    FrmOptions& f = Open();
    f.optColor[1]->click();
    f.cmdApply->click();
    EXPECT_EQ(PlayerSeat, 1);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{35, 10}));
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 1}));
    // Applying again with Red still chosen moves nobody.
    f.ApplyOptions();
    EXPECT_EQ(PlayerSeat, 1);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{35, 10}));
}

TEST_F(OptionsTest, AnUnchangedApplyLaysNothingOutAgain)
{
    FrmOptions& f = Open();
    // A mark the layout would wipe out: a label out of its place.
    frmCrib->lblComments->Move(11, 13);
    const int passes = LayoutPasses();
    const qint64 board = frmCrib->imgBoard->PictureKey();
    const std::array<PegPoint, 3> pegs = PegPos1;
    f.ApplyOptions();
    EXPECT_DOUBLE_EQ(frmCrib->lblComments->Left(), 11);
    EXPECT_EQ(LayoutPasses(), passes);
    EXPECT_EQ(frmCrib->imgBoard->PictureKey(), board);
    EXPECT_EQ(PegPos1, pegs);
    EXPECT_EQ(CurrentBoard, 2);

    // A changed stretch option lays the window out, a changed board sets the board.
    f.chkStretchCards->click();
    f.optBoard[3]->click();
    f.cmdApply->click();
    EXPECT_EQ(LayoutPasses(), passes + 1);
    EXPECT_EQ(StretchCards, kTrue);
    EXPECT_EQ(CurrentBoard, 4);
    EXPECT_EQ(HumanPlayer.Game.BoardOption, Tagged::int16(4));
}

TEST_F(OptionsTest, TheLastTabIsRememberedAndADamagedValueOpensThePlayerTab)
{
    const struct {
        const char* stored;
        int tab;
    } cases[] = {{"5", 5}, {"7", 7}, {"8", 1}, {"0", 1}, {"x", 1}, {"3.4", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveSetting("User", "OptionIndex", c.stored);
        FrmOptions& f = Open();
        EXPECT_EQ(f.SelectedTab(), c.tab);
        EXPECT_TRUE(f.fraOptions[static_cast<size_t>(c.tab - 1)]->isVisibleTo(&f));
        FinishOptionsDialog();
    }
    FrmOptions& f = Open();
    f.tbsOptions->setCurrentIndex(5);
    QTest::keyClick(f.txtComputerPlayer[0], Qt::Key_Escape);
    FinishOptionsDialog();
    EXPECT_EQ(GetSetting("User", "OptionIndex"), QStringLiteral("6"));
}

TEST_F(OptionsTest, PreferencesInTheMenuOpensTheDialogModallyAndThePadFollowsWhenItCloses)
{
    frmCrib->show();
    HumanPlayer.Game.PadVisible = Tagged::boolean(false);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(frmOptions, nullptr);
        seen = frmOptions->isVisible() && frmOptions->isModal();
        frmOptions->chkViewScoringPad->click();
        frmOptions->cmdOk->click();
    });
    frmCrib->mnuOptionsSelect->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(frmOptions, nullptr);
    EXPECT_TRUE(HumanPlayer.Game.PadVisible.toBool());
    EXPECT_TRUE(Pad().isVisible());
}

// Esc in the dialog covers the program as Esc on the table does: the table is minimised under
// its cover caption and the pad goes with it, until the table is restored. Before, the closing
// dialog showed the pad again over the cover.
TEST_F(OptionsTest, EscInTheDialogCoversThePadTooUntilTheTableComesBack)
{
    frmCrib->show();
    HumanPlayer.Game.PadVisible = Tagged::boolean(true);
    Pad().show();
    QTimer::singleShot(0, [] {
        ASSERT_NE(frmOptions, nullptr);
        QTest::keyClick(frmOptions->tbsOptions, Qt::Key_Escape);
    });
    frmCrib->mnuOptionsSelect->trigger();
    EXPECT_EQ(frmOptions, nullptr);
    EXPECT_EQ(frmCrib->WindowState(), 1);
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("My Documents"));
    EXPECT_FALSE(Pad().isVisible());
    EXPECT_TRUE(HumanPlayer.Game.PadVisible.toBool());

    frmCrib->SetWindowState(0);
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("Brannock"));
    EXPECT_TRUE(Pad().isVisible());
}

}  // namespace

namespace {

// The program may end while the dialog is open (the session ends, a signal): the dialog closes as
// Cancel closes it before the records are saved, so a language only tried in it is not kept.
TEST_F(OptionsTest, AnEndWhileTheDialogIsOpenKeepsOnlyTheAcceptedLanguage)
{
    FrmOptions& f = Open();
    f.optLanguage[1]->click();
    ASSERT_EQ(HumanPlayer.Language.toInt(), 1);
    EndProgramAtOnce();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(HumanPlayer.Language.toInt(), 0);
    platform::RecordFile file(players::PlayerFilePath(QStringLiteral("cmu.dat")), records::kPlayerSlotLength);
    ASSERT_TRUE(file.Open());
    bool found = false;
    for (qint64 i = 1; i <= file.RecordCount(); ++i) {
        PlayerRecord record;
        if (!players::ReadPlayerSlot(file, i, record) || record.Name != QLatin1String("Ann")) continue;
        found = true;
        EXPECT_EQ(record.Language.toInt(), 0);
    }
    EXPECT_TRUE(found);
}

}  // namespace
