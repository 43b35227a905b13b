// Peg flights: a peg given a count of n moves n equal steps and lands centred on its hole on tick
// n + 1; the games peg covers its way in n ticks; a new game flies every peg in; a board switch
// glides the scoring pegs to the same hole numbers on the new board.
#include "board/BoardPictures.h"
#include "board/BoardTest.h"
#include "platform/Random.h"

namespace {

class PegsTest : public BoardTest {
protected:
    // Each seat's back peg on its start spot and its front peg on its zero hole: (120, 195) and
    // (270, 195) for seat 0, (120, 435) and (270, 435) for seat 1.
    static void ExpectPegsHome()
    {
        EXPECT_EQ(At(0, 0), QPointF(120, 86.25));
        EXPECT_EQ(At(0, 1), QPointF(345, 86.25));
        EXPECT_EQ(At(1, 0), QPointF(120, 266.25));
        EXPECT_EQ(At(1, 1), QPointF(345, 266.25));
    }
};

TEST_F(PegsTest, APegWithCountNLandsCentredOnItsHoleOnTickNPlusOne)
{
    for (const int n : {1, 2, 5}) {
        for (const int element : {0, 1, 2}) {
            ScatterPegs();
            const QPointF start = At(1, element);
            const int target = element == 2 ? 4 : 120;
            PegHole2[static_cast<size_t>(element)] = static_cast<int16_t>(target);
            PegTicks2[static_cast<size_t>(element)] = static_cast<int16_t>(n);
            MovePegs(false);
            EXPECT_TRUE(frmCrib->tmePeg->isEnabled());
            // Hole 120 of seat 1 at (5325, 1320): 7987.5 - 60 and 990 - 60; four games at (730, 375).
            const QPointF goal = element == 2 ? GamesPegAt(1, 4) : QPointF(7927.5, 930);
            // A scoring peg covers n of n + 1 equal steps; the games peg covers the whole way.
            const double share = element < 2 ? 1.0 / (n + 1) : 1.0 / n;
            for (int tick = 1; tick <= n; ++tick) {
                PegTimerTick();
                const QPointF expected = start + (goal - start) * share * tick;
                EXPECT_NEAR(At(1, element).x(), expected.x(), 0.05) << "n " << n << " peg " << element << " tick " << tick;
                EXPECT_NEAR(At(1, element).y(), expected.y(), 0.05) << "n " << n << " peg " << element << " tick " << tick;
                EXPECT_TRUE(frmCrib->tmePeg->isEnabled());
            }
            PegTimerTick();
            EXPECT_EQ(At(1, element), goal) << "n " << n << " peg " << element;
            EXPECT_EQ(PegTicks2[static_cast<size_t>(element)], -1);
            EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
        }
    }
}

TEST_F(PegsTest, WithNoAnimationNothingWaitsAndThePegStillLandsOnItsHole)
{
    HumanExtension.NoAnimation = 1;
    const PegPoint stepBefore = PegStep1[0];
    PegHole1[0] = 12;
    PegTicks1[0] = 3;
    MovePegs(true);  // returns at once
    EXPECT_EQ(PegTicks1[0], 3);
    EXPECT_EQ(PegStep1[0], stepBefore);
    for (int tick = 0; tick < 4; ++tick) PegTimerTick();
    EXPECT_EQ(At(0, 0), QPointF(2820, 86.25));  // hole 12 at (1920, 195)
}

// Nobody sees a flight in a hidden window (start-up sets the first game up before the window
// shows): every peg on its way lands on its target at once and nothing waits for the timer.
TEST_F(PegsTest, WhileTheWindowIsHiddenEveryMovingPegLandsAtOnce)
{
    frmCrib->hide();
    ScatterPegs();
    const QPointF idle = At(0, 1);
    PegHole1 = {-1, 0, 3};
    PegHole2 = {120, 122, 0};  // 122 lies outside the board: that peg stays where it is
    PegTicks1 = {15, -1, 0};
    PegTicks2 = {54, 20, 1};
    const QPointF offBoard = At(1, 1);
    MovePegs(true);
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
    EXPECT_EQ(At(0, 0), QPointF(120, 86.25));  // the start spot at (120, 195)
    EXPECT_EQ(At(0, 1), idle) << "an idle peg is not moved";
    EXPECT_EQ(At(0, 2), GamesPegAt(0, 3));
    EXPECT_EQ(At(1, 0), QPointF(7927.5, 930));  // hole 120 at (5325, 1320)
    EXPECT_EQ(At(1, 1), offBoard);
    EXPECT_EQ(At(1, 2), GamesPegAt(1, 0));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(PegTicks1[i], -1);
        EXPECT_EQ(PegTicks2[i], -1);
    }

    // A new game set up behind the window has its pegs home before the window shows.
    ScatterPegs();
    ResetPegs();
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
    ExpectPegsHome();
}

TEST_F(PegsTest, ScatterPutsEveryPegJustOutsideTheBoard)
{
    for (int round = 0; round < 20; ++round) {
        ScatterPegs();
        const double width = frmCrib->pctBoard->Width() - 30;
        const double height = frmCrib->pctBoard->Height() - 30;
        for (int seat = 0; seat < 2; ++seat)
            for (int element = 0; element < 3; ++element) {
                const QPointF p = At(seat, element);
                const bool outside = p.y() == -200 || p.x() == -200 || p.y() == height + 100 || p.x() == width + 100;
                EXPECT_TRUE(outside) << p.x() << "," << p.y();
            }
    }
}

TEST_F(PegsTest, ANewGameFliesAllSixPegsInAndClearsTheScores)
{
    ScatterPegs();
    PegHole1[2] = 3;
    PegHole2[2] = 1;
    Scores = {44, 71};
    RawScores = {44, 75};
    BackPegHoles = {40, 60};
    MovingPeg = {1, 0};
    platform::ScriptRandom({0.0, 0.999, 0.5, 0.25, 0.1, 0.9});
    ResetPegs();
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(RawScores, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(BackPegHoles, (std::array<int16_t, 2>{-1, -1}));
    EXPECT_EQ(MovingPeg, (std::array<int16_t, 2>{0, 0}));
    ExpectPegsHome();
    EXPECT_EQ(At(0, 2), GamesPegAt(0, 3));
    EXPECT_EQ(At(1, 2), GamesPegAt(1, 1));
    // Counts 15 + Int(40 r), drawn seat 0 then seat 1 for each peg; each flight lasts n + 1 ticks.
    ASSERT_EQ(Landings().size(), 6u);
    EXPECT_EQ(Landings().front(), (Landing{0, 0, -1}));  // 15 ticks: the first to land
    EXPECT_EQ(Landings().back(), (Landing{1, 0, -1}));    // 54 ticks: the last
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
}

TEST_F(PegsTest, ABoardSwitchMidGameGlidesTheScoringPegsToTheSameHoles)
{
    ResetPegs();
    SetScores(0, 120, 1);
    SetScores(1, 1, 0);
    PegHole1[2] = 2;
    const QPointF gamesPeg = At(0, 2);
    const auto scores = Scores;
    const auto holes1 = PegHole1, holes2 = PegHole2;
    ClearLandings();
    platform::ScriptRandom({0.0, 0.35, 0.7, 0.999});  // counts 4, 7, 11 and 13
    SetBoard(3);
    EXPECT_EQ(CurrentBoard, 3);
    EXPECT_EQ(Scores, scores);
    EXPECT_EQ(PegHole1, holes1);
    EXPECT_EQ(PegHole2, holes2);
    // On the Quick Sprints board seat 0's hole 1 lies at (135, 1350) and hole 120 at (5925, 1320),
    // seat 1's hole 0 at (390, 1080) and hole 1 at (390, 1350). The back pegs are element 0.
    EXPECT_EQ(At(0, 0), QPointF(142.5, 952.5));
    EXPECT_EQ(At(0, 1), QPointF(8827.5, 930));
    EXPECT_EQ(At(1, 0), QPointF(525, 750));
    EXPECT_EQ(At(1, 1), QPointF(525, 952.5));
    // Each scoring peg landed once, in the order of its count; the games peg did not move.
    EXPECT_EQ(Landings(), (std::vector<Landing>{{0, 0, holes1[0]}, {0, 1, holes1[1]}, {1, 0, holes2[0]}, {1, 1, holes2[1]}}));
    EXPECT_EQ(At(0, 2), gamesPeg);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frmCrib->mnuBoardType[k]->isChecked(), k == 3);
    EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), 3);
}

TEST_F(PegsTest, ChoosingTheCurrentBoardChangesNothingAndAnUnknownBoardIsBoardOne)
{
    ResetPegs();
    HumanPlayer.Game.BoardOption = Tagged::int16(7);
    ClearLandings();
    SetBoard(1);
    EXPECT_TRUE(Landings().empty());
    EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), 7);

    SetBoard(2);
    SetBoard(9);
    EXPECT_EQ(CurrentBoard, 1);
    EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), 1);
    EXPECT_TRUE(frmCrib->mnuBoardType[1]->isChecked());
    EXPECT_FALSE(frmCrib->mnuBoardType[2]->isChecked());
    EXPECT_EQ(BoardHoles[0][1], (PegPoint{495, 195}));
}

TEST_F(PegsTest, PegsOffTheBoardDoNotMoveWhenTheBoardChanges)
{
    ScatterPegs();
    const QPointF before = At(0, 0);
    SetBoard(4);
    EXPECT_EQ(At(0, 0), before);
    EXPECT_FALSE(frmCrib->tmePeg->isEnabled());
    EXPECT_EQ(CurrentBoard, 4);
    EXPECT_EQ(BoardHoles[1][121], (PegPoint{5220, 1740}));
}

// A second board choice while the pegs glide to the first is refused: table, picture, check
// marks, stored choice and current board all end on the first.
TEST_F(PegsTest, ABoardChosenDuringAGlideIsRefused)
{
    ResetPegs();
    bool chose = false;
    QObject::connect(frmCrib->tmePeg, &platform::Timer::tick, frmCrib, [&] {
        if (chose) return;
        chose = true;
        frmCrib->mnuBoardType[4]->setChecked(true);  // the menu ticks the item it was clicked on
        SetBoard(4);
    });
    SetBoard(2);
    ASSERT_TRUE(chose);
    EXPECT_EQ(CurrentBoard, 2);
    EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), 2);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(frmCrib->mnuBoardType[k]->isChecked(), k == 2) << k;
    EXPECT_EQ(BoardHoles[0][1], (PegPoint{930, 375}));
    EXPECT_EQ(frmCrib->imgBoard->PictureKey(), BoardPicture(2, frmCrib->imgBoard->size()).cacheKey());
    // Once the glide is over the board can be changed again.
    SetBoard(4);
    EXPECT_EQ(CurrentBoard, 4);
}

}  // namespace
