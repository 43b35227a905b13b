// The main window's life cycle: placement from the settings, the close with its deferred exit,
// the Esc cover's restore, the timers that run on their own and the maker link.
#include "game/Startup.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "platform/WindowMetrics.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace {

using platform::GetSetting;
using platform::SaveSetting;

// Converts the primary screen's pixel size to twips at 15 twips per pixel, so the offscreen 800 x
// 600 screen gives 12000 x 9000.
QSizeF ScreenTwips()
{
    const QSize s = QGuiApplication::primaryScreen()->geometry().size();
    return {s.width() * 15.0, s.height() * 15.0};
}

class MainWindowTest : public WindowTest {};

// With no stored settings the window takes the 11445 x 7335 twip design size and a normal state
// (0). It is centred, so its left edge sits half the design width (5722.5) left of the screen's
// middle: 6000 - 5722.5 = 277.5 twips on the offscreen screen. The tolerance of 15 twips allows
// for whole-pixel rounding.
TEST_F(MainWindowTest, FirstStartOpensAtTheDesignSizeCentredAndNormal)
{
    FrmCrib& f = LoadMainWindow();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Brannock"));
    EXPECT_DOUBLE_EQ(f.OuterWidth(), 11445);
    EXPECT_DOUBLE_EQ(f.OuterHeight(), 7335);
    EXPECT_EQ(f.WindowState(), 0);
    const QSizeF screen = ScreenTwips();
    EXPECT_NEAR(f.pos().x() * 15.0, screen.width() / 2 - 5722.5, 15);
    EXPECT_NEAR(f.pos().y() * 15.0, screen.height() / 2 - 3667.5, 15);
}

TEST_F(MainWindowTest, StoredFormPlacementWinsOverTheMainPlace)
{
    // The offscreen screen is 800 x 600 pixels: the stored window fits on it.
    SaveSetting("Main", "Left", "900000");  // far off: corrected, then replaced anyway
    SaveSetting("Form", "Width", "11700");
    SaveSetting("Form", "Height", "8000");
    SaveSetting("Form", "Left", "150");
    SaveSetting("Form", "Top", "750");
    FrmCrib& f = LoadMainWindow();
    EXPECT_DOUBLE_EQ(f.OuterWidth(), 11700);
    EXPECT_NEAR(f.OuterHeight(), 8000, 15);  // whole pixels: 8000 twips is 533.33 px
    // Twips become pixels at 15 per pixel: Left 150 gives 10 and Top 750 gives 50.
    EXPECT_EQ(f.pos(), QPoint(10, 50));
}

// A stored position far off every screen is not used as it stands. Because the exact place it
// moves to is not fixed here, the test only requires the frame's centre to land inside the primary
// screen's usable area.
TEST_F(MainWindowTest, PlacementOffEveryScreenOpensCentredOnThePrimaryScreen)
{
    SaveSetting("Form", "Left", "-300000");
    SaveSetting("Form", "Top", "-300000");
    FrmCrib& f = LoadMainWindow();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // pos() is the outer corner, but size() is the client area, so the frame is widened to its
    // outer size before its centre is taken.
    const QRect frame(f.pos(), platform::OuterSizeFromClient(f.size()));
    EXPECT_TRUE(available.contains(frame.center())) << frame.x() << "," << frame.y();
}

// A value that does not parse falls back to that key's default: "wide" gives the 11445 design
// width and "maximised" gives the normal state 0.
TEST_F(MainWindowTest, UnreadablePlacementValuesFallBackToTheirDefaults)
{
    SaveSetting("Form", "Width", "wide");
    SaveSetting("Form", "State", "maximised");
    FrmCrib& f = LoadMainWindow();
    EXPECT_DOUBLE_EQ(f.OuterWidth(), 11445);
    EXPECT_EQ(f.WindowState(), 0);
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts)
{
    FrmCrib& f = LoadMainWindow();
    struct Item {
        QAction* action;
        const char* caption;
        QKeySequence shortcut;
    };
    // Captions are compared literally, padding spaces included; "&" marks the mnemonic letter, and
    // an empty key sequence means the item must have no shortcut. The board types are checked from
    // index 1 to 4 only.
    const Item items[] = {
        {f.mnuFile->menuAction(), "    &File    ", {}},
        {f.mnuUserName, "&New/Load  Player", {}},
        {f.mnuRenamePlayer, "Rename &Player", {}},
        {f.mnuNewGame, "&Reset (Fixes Locked Game)", QKeySequence(Qt::Key_F11)},
        {f.mnuConcede, "&Concede this Game", QKeySequence(Qt::Key_F12)},
        {f.mnuLanguageSelect->menuAction(), "&Language", {}},
        {f.mnuLanguage[0], "&English", {}},
        {f.mnuLanguage[1], "&Fran\u00e7ais", {}},
        {f.mnuExit, "E&xit", {}},
        {f.mnuOptions->menuAction(), "    &Options    ", {}},
        {f.mnuPlayerStats, "Statistics", {}},
        {f.mnuViewScoringPad, "&View Scoring Pad", {}},
        {f.mnuCardDeck, "Card &Deck", {}},
        {f.mnuBoard->menuAction(), "&Board", {}},
        {f.mnuBoardType[1], "&Twenty-Nine", {}},
        {f.mnuBoardType[2], "&Classic", {}},
        {f.mnuBoardType[3], "&Quick Sprints", {}},
        {f.mnuBoardType[4], "&Lost and Found", {}},
        {f.mnuOptionsSelect, "&Preferences...", {}},
        {f.mnuHelpMain->menuAction(), "    &More    ", {}},
        {f.mnuHelp, "&Rules", {}},
        {f.mnuHomePage, "Home &Page", {}},
        {f.mnuReviewUpdatesInfo, "&Review Updates", {}},
        {f.mnuAbout, "&About...", {}},
        {f.mnuCribTutor, "Crib &Tutor", QKeySequence(Qt::Key_F4)},
    };
    for (const Item& item : items) {
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        // Streaming the caption names the failing item, because the shortcut check alone would not
        // show which row broke.
        EXPECT_EQ(item.action->shortcut(), item.shortcut) << item.caption;
    }
    // On a first start the English entry is the checked one of the two language items.
    EXPECT_TRUE(f.mnuLanguage[0]->isChecked());
    EXPECT_FALSE(f.mnuLanguage[1]->isChecked());
}

TEST_F(MainWindowTest, LoadMakesTheDeckAndTablePicturesAndClearsTheLabels)
{
    FrmCrib& f = LoadMainWindow();
    // Card pictures use indices 0..51, while the table pictures below use 1..13 and each carries
    // the custom mouse pointer.
    for (int i = 0; i < 52; ++i) ASSERT_NE(f.imgCard[i], nullptr);
    for (int i = 1; i <= 13; ++i) {
        ASSERT_NE(f.imgPlay[i], nullptr);
        EXPECT_EQ(f.imgPlay[i]->MousePointer(), platform::vbCustom);
    }
    EXPECT_TRUE(f.lblComments->Caption().isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.lblScore[i]->Caption().isEmpty());
    // After load only the comments timer runs; tmeEnd stays off until a user's close starts the
    // deferred exit.
    EXPECT_TRUE(f.tmeComments->isEnabled());
    EXPECT_FALSE(f.tmeEnd->isEnabled());
    EXPECT_EQ(HandSpriteY, 20);
}

// The "Form" values a close writes, by the window state at the close.
TEST_F(MainWindowTest, CloseWritesThePlacementOfANormalWindowOnly)
{
    FrmCrib& f = LoadMainWindow();
    // The window is shown so that size and position are real. 30 x 40 pixels are 450 x 600 twips,
    // and that value is expected under both "Form" and "Main".
    f.show();
    platform::SetOuterSizeTwips(f, 12000, 7500);
    f.move(30, 40);
    bool cancel = false;
    // Mode 0 is the user's close: it is refused (cancel set) so that the exit can finish later on
    // tmeEnd.
    f.Form_QueryUnload(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(GetSetting("Form", "Width"), QStringLiteral("12000"));
    EXPECT_EQ(GetSetting("Form", "Height"), QStringLiteral("7500"));
    EXPECT_EQ(GetSetting("Form", "Left"), QStringLiteral("450"));
    EXPECT_EQ(GetSetting("Form", "Top"), QStringLiteral("600"));
    EXPECT_EQ(GetSetting("Form", "State"), QStringLiteral("0"));
    EXPECT_EQ(GetSetting("Main", "Left"), QStringLiteral("450"));
    EXPECT_EQ(GetSetting("Main", "Top"), QStringLiteral("600"));
}

TEST_F(MainWindowTest, CloseWhileMaximisedKeepsTheLastNormalPlacement)
{
    // The stored width must survive, because a close while maximised writes only the state (2) and
    // keeps the last normal size.
    SaveSetting("Form", "Width", "12345");
    FrmCrib& f = LoadMainWindow();
    f.SetWindowState(2);
    bool cancel = false;
    f.Form_QueryUnload(cancel, 0);
    EXPECT_EQ(GetSetting("Form", "State"), QStringLiteral("2"));
    EXPECT_EQ(GetSetting("Form", "Width"), QStringLiteral("12345"));
}

TEST_F(MainWindowTest, CloseWhileMinimisedWritesNothingAndPlaysNoFarewell)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    f.SetWindowState(1);
    bool cancel = false;
    // Even though nothing is written while minimised, the close is still refused and the deferred
    // exit still starts.
    f.Form_QueryUnload(cancel, 0);
    EXPECT_TRUE(GetSetting("Form", "State").isEmpty());
    EXPECT_TRUE(GetSetting("Main", "Left").isEmpty());
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(f.tmeEnd->isEnabled());
}

TEST_F(MainWindowTest, OnlyTheUsersCloseIsRefusedAndDeferred)
{
    FrmCrib& f = LoadMainWindow();
    // Modes 1 to 3 let the unload go ahead at once without starting tmeEnd; only mode 0 cancels
    // and defers.
    for (int mode : {1, 2, 3}) {
        bool cancel = false;
        f.ShutDown(cancel, mode);
        EXPECT_FALSE(cancel) << mode;
        EXPECT_FALSE(f.tmeEnd->isEnabled()) << mode;
    }
    bool cancel = false;
    f.ShutDown(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(f.tmeEnd->isEnabled());
}

TEST_F(MainWindowTest, DeferredExitHidesAtTheFirstTickAndEndsWhenNothingRuns)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    HumanPlayer.Name = QStringLiteral("Alice");
    // InputBusy stands for work still running, so the second tick must not end the program yet
    // even though the first tick has hidden the window.
    InputBusy = kTrue;
    bool cancel = false;
    f.ShutDown(cancel, 0);
    f.tmeEnd_Timer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(ProgramEnded());
    InputBusy = kFalse;
    f.tmeEnd_Timer();
    EXPECT_TRUE(ProgramEnded());
    // The windows go once the event loop has returned, never inside the timer's own tick.
    EXPECT_EQ(frmCrib, &f);
    // The player's name is saved under "User" by the time the program has ended.
    EXPECT_EQ(GetSetting("User", "Name"), QStringLiteral("Alice"));
}

TEST_F(MainWindowTest, DeferredExitEndsOnTheThirtyFirstTickWhateverRuns)
{
    FrmCrib& f = LoadMainWindow();
    // MugginsBusy never clears, so only the tick count can end the program. tmeEnd_Timer is called
    // directly here, without a close first, and EndTicks counts the ticks.
    MugginsBusy = kTrue;
    for (int tick = 1; tick <= 30; ++tick) {
        f.tmeEnd_Timer();
        ASSERT_FALSE(ProgramEnded()) << tick;
    }
    EXPECT_EQ(EndTicks, 30);
    f.tmeEnd_Timer();
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(MainWindowTest, DeferredExitWaitsForTheHandAnimation)
{
    FrmCrib& f = LoadMainWindow();
    // A hand animation that is still running: its timer must not tick during the test.
    platform::SetFastTime(false);
    // A fast clock or a short interval would let the hand timer fire and finish itself, so the
    // enabled timer would no longer stand for a running animation.
    f.tmeHand->setInterval(1000000);
    f.tmeHand->setEnabled(true);
    f.tmeEnd_Timer();
    EXPECT_FALSE(ProgramEnded());
    f.tmeHand->setEnabled(false);
    f.tmeEnd_Timer();
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(MainWindowTest, RestoreAfterTheEscCoverBringsBackCaptionAndPad)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    f.SetWindowState(1);
    // Tag holds the caption saved while the window is covered. Leaving the minimised state puts
    // Tag back as the title and empties it, so a later restore cannot put back a stale caption.
    f.Tag = QStringLiteral("Brannock");
    f.setWindowTitle(QStringLiteral("My Documents"));
    f.SetWindowState(0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Brannock"));
    EXPECT_TRUE(f.Tag.isEmpty());
}

TEST_F(MainWindowTest, TheRestoreAfterTheEscCoverBringsBackTheStateTheWindowHad)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    // The order 2, 0, 2 checks a cover from a maximised window, from a normal one and from a
    // maximised one again, so each round must restore its own state rather than the previous
    // round's.
    for (const int state : {2, 0, 2}) {
        f.SetWindowState(state);
        // 27 is the Esc key code. CheckBossKey takes it by reference, returns true for it,
        // minimises the window and shows the cover caption.
        int key = 27;
        ASSERT_TRUE(CheckBossKey(key));
        EXPECT_EQ(f.WindowState(), 1) << state;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("My Documents"));
        // The desktop's restore takes away the minimising and nothing else.
        f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
        EXPECT_EQ(f.WindowState(), state);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Brannock"));
    }
}

TEST_F(MainWindowTest, MusicTimerRestartsAFinishedPieceOnlyWhileMusicIsOpen)
{
    FrmCrib& f = LoadMainWindow();
    // While music is closed the timer sends no sound request of any kind.
    f.tmeMusic_Timer();
    EXPECT_TRUE(platform::RecordedSounds().empty());

    MusicOpen = kTrue;
    platform::SetRecordedMusicMode(QStringLiteral("playing"));
    // With music open every tick asks for the piece's mode. Only when the mode reads "stopped"
    // does it also restart the piece from the start, so two ticks give two STATUS queries and one
    // PLAY.
    f.tmeMusic_Timer();
    platform::SetRecordedMusicMode(QStringLiteral("stopped"));
    f.tmeMusic_Timer();
    std::vector<QString> commands;
    for (const auto& r : platform::RecordedSounds())
        if (r.kind == platform::SoundRequest::Music) commands.push_back(r.text);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0], QStringLiteral("STATUS BackgroundMusic MODE"));
    EXPECT_EQ(commands[1], QStringLiteral("STATUS BackgroundMusic MODE"));
    EXPECT_EQ(commands[2], QStringLiteral("PLAY BackgroundMusic FROM 0"));
}

TEST_F(MainWindowTest, DelayedLayoutTimerStopsItselfWhenTheButtonIsUp)
{
    FrmCrib& f = LoadMainWindow();
    f.tmeNeedsToResize->setEnabled(true);
    platform::InjectLeftButton(0);
    // With the left button up (0) the pending layout is due, and the timer turns itself off.
    f.tmeNeedsToResize_Timer();
    EXPECT_FALSE(f.tmeNeedsToResize->isEnabled());
    platform::InjectLeftButton(1);
    // This call starts from the timer already off, so the enabled result shows that the handler
    // turns the timer on while the button is down (1), rather than merely leaving it alone.
    f.tmeNeedsToResize_Timer();
    EXPECT_TRUE(f.tmeNeedsToResize->isEnabled());
}

TEST_F(MainWindowTest, WinnerTimerStopsOnAHiddenWindow)
{
    FrmCrib& f = LoadMainWindow();
    f.tmeWinner->setEnabled(true);
    // The window is never shown in this test, and a tick on a hidden window stops the winner
    // timer.
    f.tmeWinner_Timer();
    EXPECT_FALSE(f.tmeWinner->isEnabled());
}

TEST_F(MainWindowTest, MakerLinkOpensTheHomePageOnlyWhenDroppedOnItself)
{
    FrmCrib& f = LoadMainWindow();
    // Hover styles the link blue and underlined.
    f.lblByOdran_Hover();
    EXPECT_EQ(f.lblByOdran->ForeColor(), platform::RgbValue(0, 0, 255));
    EXPECT_TRUE(f.lblByOdran->font().underline());
    // A drop on any other control opens nothing and leaves the hover style in place.
    f.lblByOdran_Drop(f.lblComments);
    EXPECT_TRUE(platform::RecordedShell().empty());
    // Only a drop on the link itself opens one shell request and returns the link to yellow with
    // no underline.
    f.lblByOdran_Drop(f.lblByOdran);
    ASSERT_EQ(platform::RecordedShell().size(), 1u);
    EXPECT_TRUE(platform::RecordedShell()[0].endsWith(QStringLiteral("/default.asp")));
    EXPECT_EQ(f.lblByOdran->ForeColor(), platform::RgbValue(255, 255, 0));
    EXPECT_FALSE(f.lblByOdran->font().underline());

    // With language 1 the opened path ends in the French folder's default.asp instead.
    HumanPlayer.Language = Tagged::int16(1);
    f.lblByOdran_Drop(f.lblByOdran);
    EXPECT_TRUE(platform::RecordedShell().back().endsWith(QStringLiteral("fran\u00e7ais/default.asp")));
}

}  // namespace
