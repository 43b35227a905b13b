// The animation timers: the dealing hand's rise and drop, and the peg flights with their landing
// and the "Fives" click.
#include "mainwindow/Animation.h"
#include "platform/Numbers.h"
#include "support/WindowTest.h"

#include <QFile>

namespace {

// The window is shown before each test because a tick with the window hidden stops the hand timer
// without moving the hand.
class AnimationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow().show();
    }

    // Runs the hand as game code does: arm the timer, tick until it stops itself. Returns the
    // vertical steps made.
    static std::vector<int> RunHand()
    {
        // The 200-tick cap ends the loop if the timer never turns itself off, so a fault fails the
        // test instead of hanging it.
        std::vector<int> steps;
        frmCrib->tmeHand->setEnabled(true);
        while (frmCrib->tmeHand->isEnabled() && steps.size() < 200) {
            const int before = HandSpriteY;
            HandTimerTick();
            steps.push_back(HandSpriteY - before);
        }
        return steps;
    }
};

TEST_F(AnimationTest, TheHandRisesToItsHighestPointAndStops)
{
    struct Case {
        float dy;
        std::vector<int> steps;
    };
    // Each tick moves by the current speed and then adds 2 to it, and the tick that leaves the
    // speed above zero is the last. From -13 that is the -1 step, seven steps totalling -49; from
    // -14 the speed passes through 0, so an eighth step of 0 comes before the stop, totalling -56.
    const Case cases[] = {{-13, {-13, -11, -9, -7, -5, -3, -1}}, {-14, {-14, -12, -10, -8, -6, -4, -2, 0}}};
    for (const Case& c : cases) {
        HandSpriteY = 120;
        HandSpriteX = 40;
        HandSpriteVelocity = {c.dy, 0};
        HandSpriteMode = 0;
        EXPECT_EQ(RunHand(), c.steps) << c.dy;
        EXPECT_EQ(HandSpriteX, 40);
        EXPECT_TRUE(frmCrib->imgHandSprite->isVisible());
        EXPECT_EQ(frmCrib->imgHandSprite->pos(), QPoint(40, HandSpriteY));
        // At the top the hand is marked as saved, with the saved height equal to where it stopped.
        EXPECT_EQ(HandSpriteSaved, kTrue);
        EXPECT_EQ(HandSpriteSavedY, HandSpriteY);
    }
    // Y is reset to 120 for each case, so this checks the last case's 56-pixel rise.
    EXPECT_EQ(HandSpriteY, 120 - 56);
}

TEST_F(AnimationTest, TheHandDropsAtMostFourPixelsATickUntilItIsBelowTheStrip)
{
    const int stripHeight = frmCrib->pctCards->height();
    HandSpriteY = 50;
    HandSpriteVelocity = {-1, 0};  // dy was 1 at the stop; the drop starts from dy - 2
    HandSpriteMode = 1;
    const std::vector<int> steps = RunHand();
    ASSERT_GE(steps.size(), 4u);
    // Dropping, the speed also gains 2 a tick but each step is held to 4: -1, 1, 3, then 4 where 5
    // would come.
    EXPECT_EQ((std::vector<int>(steps.begin(), steps.begin() + 4)), (std::vector<int>{-1, 1, 3, 4}));
    for (int step : steps) EXPECT_LE(step, 4);
    // The drop ends on the first tick that takes the hand more than one pixel under the strip;
    // with steps of at most 4 it finishes no further than five pixels under.
    EXPECT_GT(HandSpriteY, stripHeight + 1);
    EXPECT_LE(HandSpriteY, stripHeight + 5);
    // Putting the background back hides the hand sprite.
    RestoreHandSpriteBackground();
    EXPECT_FALSE(frmCrib->imgHandSprite->isVisible());
}

TEST_F(AnimationTest, TheHandStopsAtTheTopOfTheStripAndKeepsToItsColumn)
{
    // From 5, a first step of -13 would reach -8; the hand is held at 0 instead.
    HandSpriteY = 5;
    HandSpriteX = 10;
    HandSpriteVelocity = {-13, 0.4f};
    HandSpriteMode = 0;
    RunHand();
    EXPECT_EQ(HandSpriteY, 0);
    EXPECT_EQ(HandSpriteX, 10);  // a step under half a pixel never moves the hand

    HandSpriteVelocity = {-3, 0.5f};
    RunHand();
    EXPECT_EQ(HandSpriteX, 10);  // 10.5 rounds to the even 10, every tick
}

TEST_F(AnimationTest, AHiddenWindowStopsTheHandAndAMinimisedOneMovesItWithoutDrawingElsewhere)
{
    HandSpriteY = 100;
    HandSpriteVelocity = {-13, 0};
    // Hidden, a single tick turns the timer off and leaves the height unchanged.
    frmCrib->hide();
    frmCrib->tmeHand->setEnabled(true);
    HandTimerTick();
    EXPECT_FALSE(frmCrib->tmeHand->isEnabled());
    EXPECT_EQ(HandSpriteY, 100);

    frmCrib->show();
    // Window state 1 still lets a tick move the hand: 100 - 13 = 87, and the speed moves on to
    // -11.
    frmCrib->SetWindowState(1);
    frmCrib->tmeHand->setEnabled(true);
    HandTimerTick();
    EXPECT_EQ(HandSpriteY, 87);
    EXPECT_FLOAT_EQ(HandSpriteVelocity[0], -11);
}

// Hole k of seat s sits at x = 100 + 30k, y = 200 + 300s, and game count g on the match strip at x
// = 50 + 100g, y = 60 + 200s; with scale 1 these are the landing points. A tick count of -1 marks
// a peg at rest.
class PegFlightTest : public AnimationTest {
protected:
    void SetUp() override
    {
        AnimationTest::SetUp();
        BoardScaleX = 1;
        BoardScaleY = 1;
        for (int seat = 0; seat < 2; ++seat) {
            for (int hole = -1; hole <= 121; ++hole)
                BoardHoles[static_cast<size_t>(seat)][hole] = {static_cast<float>(100 + 30 * hole), 200.0f + 300 * seat};
            for (int games = 0; games <= 10; ++games)
                WinPegHoles[static_cast<size_t>(seat)][games] = {static_cast<float>(50 + 100 * games), 60.0f + 200 * seat};
        }
        PegTicks1 = {-1, -1, -1};
        PegTicks2 = {-1, -1, -1};
        // The "Fives" click is the click sound of the program's sound folder.
        QDir(AppFolder).mkpath(QStringLiteral("Sounds"));
        // An empty click file is written into the sound folder under the program folder; the tests
        // read back the recorded wave requests, not the sound.
        QFile click(AppFolder + QStringLiteral("Sounds/click.wav"));
        ASSERT_TRUE(click.open(QIODevice::WriteOnly));
    }

    // Ticks the peg timer until it stops itself; returns the number of ticks.
    static int RunPegs()
    {
        int ticks = 0;
        frmCrib->tmePeg->setEnabled(true);
        // The 500-tick cap keeps a timer that never stops from hanging the test.
        while (frmCrib->tmePeg->isEnabled() && ticks < 500) {
            PegTimerTick();
            ++ticks;
        }
        return ticks;
    }

    // Only wave requests are kept, each reduced to its flags, so other sound requests do not
    // disturb the comparison.
    static std::vector<long> FivesFlags()
    {
        std::vector<long> flags;
        for (const auto& request : platform::RecordedSounds())
            if (request.kind == platform::SoundRequest::Wave) flags.push_back(request.flags);
        return flags;
    }
};

TEST_F(PegFlightTest, APegWithCountNMovesNTimesAndLandsOnTickNPlusOne)
{
    // With a count of 3 and a step of (10, 5), ticks one to three move the peg to (10, 5), (20,
    // 10) and (30, 15). The fourth lands it centred on seat 1's hole 10 at (400, 500), sets the
    // count back to -1 and, with no other peg moving, stops the timer.
    platform::PictureBox* peg = frmCrib->pctPlayer2[0];
    peg->Move(0, 0);
    PegHole2[0] = 10;
    PegPos2[0] = {0, 0};
    PegStep2[0] = {10, 5};
    PegTicks2[0] = 3;
    frmCrib->tmePeg->setEnabled(true);
    for (int tick = 1; tick <= 3; ++tick) {
        PegTimerTick();
        EXPECT_DOUBLE_EQ(peg->Left(), 10.0 * tick);
        EXPECT_DOUBLE_EQ(peg->Top(), 5.0 * tick);
        EXPECT_TRUE(frmCrib->tmePeg->isEnabled());
    }
    PegTimerTick();
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
    EXPECT_EQ(PegTicks2[0], -1);
    EXPECT_DOUBLE_EQ(peg->Left(), 100 + 30 * 10 - peg->Width() / 2);
    EXPECT_DOUBLE_EQ(peg->Top(), 500 - peg->Height() / 2);
}

TEST_F(PegFlightTest, AllPegsIdleStopsTheTimerOnTheFirstTickWithNothingMoved)
{
    frmCrib->pctPlayer1[0]->Move(123, 45);
    // Every count is -1 from setup, so the first tick finds nothing to move and stops the timer.
    EXPECT_EQ(RunPegs(), 1);
    EXPECT_DOUBLE_EQ(frmCrib->pctPlayer1[0]->Left(), 123);
}

TEST_F(PegFlightTest, FivesClicksOnHolesOneSixAndSoOnWithTheSeatsFlags)
{
    // Clicks fall on holes 1, 6, 11 and 121, which leave 1 after division by 5; -1, 0, 5 and 120
    // do not click. A count of 0 lands the peg on the first tick.
    const int holes[] = {-1, 0, 1, 5, 6, 11, 120, 121};
    const bool clicks[] = {false, false, true, false, true, true, false, true};
    for (size_t k = 0; k < std::size(holes); ++k) {
        for (int seat = 0; seat < 2; ++seat) {
            platform::ClearRecordedSounds();
            (seat == 0 ? PegHole1 : PegHole2)[1] = static_cast<int16_t>(holes[k]);
            (seat == 0 ? PegTicks1 : PegTicks2)[1] = 0;
            EXPECT_EQ(RunPegs(), 1);
            // Each landing that clicks gives one wave request with its seat's flags, 19 for seat 0
            // and 3 for seat 1.
            const std::vector<long> want = clicks[k] ? std::vector<long>{seat == 0 ? 19L : 3L} : std::vector<long>{};
            EXPECT_EQ(FivesFlags(), want) << "hole " << holes[k] << " seat " << seat;
        }
    }
}

TEST_F(PegFlightTest, TheGamesPegLandsOnTheMatchStripWithoutAClick)
{
    platform::PictureBox* peg = frmCrib->pctPlayer1[2];
    PegHole1[2] = 1;  // 1 Mod 5 is 1, but games pegs never click
    PegTicks1[2] = 0;
    RunPegs();
    EXPECT_TRUE(FivesFlags().empty());
    // Seat 0's games peg with one game lands centred on the match strip point (150, 60).
    EXPECT_DOUBLE_EQ(peg->Left(), 150 - peg->Width() / 2);
    EXPECT_DOUBLE_EQ(peg->Top(), 60 - peg->Height() / 2);
}

TEST_F(PegFlightTest, ATargetOutsideItsTableIsSkippedButThePegStillLands)
{
    frmCrib->pctPlayer1[0]->Move(77, 88);
    // Hole 200 lies past the table's last hole, 121; the peg keeps its place, yet its count is
    // reset and the timer stops after one tick.
    PegHole1[0] = 200;
    PegTicks1[0] = 0;
    EXPECT_EQ(RunPegs(), 1);
    EXPECT_EQ(PegTicks1[0], -1);
    EXPECT_DOUBLE_EQ(frmCrib->pctPlayer1[0]->Left(), 77);
}

}  // namespace
