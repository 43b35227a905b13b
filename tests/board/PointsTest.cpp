// Adding and taking away points: the back peg walks hole by hole over the front peg, the pegs
// leap-frog from one score to the next, and a set-back walks the front peg back, pushing the back
// peg ahead of it.
#include "board/BoardTest.h"

#include <numeric>

namespace {

std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int h = first; h != last + (first <= last ? 1 : -1); h += first <= last ? 1 : -1) v.push_back(h);
    return v;
}

class PointsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        ResetPegs();
        ClearLandings();
    }
    QString Label(int seat) const { return frmCrib->lblPoints[static_cast<size_t>(seat)]->Caption(); }
};

TEST_F(PointsTest, FirstPointsWalkTheBackPegThroughEveryHoleAndThePegsLeapFrog)
{
    EXPECT_FALSE(AddPoints(2, 1));  // heels
    EXPECT_EQ(Scores[1], 2);
    EXPECT_EQ(RawScores[1], 2);
    EXPECT_EQ(BackPegHoles[1], 0);
    EXPECT_EQ(MovingPeg[1], 1);
    EXPECT_EQ(LandedHoles(1, 0), Range(0, 2));
    EXPECT_EQ(At(1, 0), QPointF(840, 266.25));  // hole 2 of seat 1 at (600, 435)
    EXPECT_EQ(Label(1), QStringLiteral("2"));
    EXPECT_EQ(Label(0), QString());

    // The other peg now jumps the front one: from hole 0 to 7.
    ClearLandings();
    AddPoints(5, 1);
    EXPECT_EQ(LandedHoles(1, 1), Range(1, 7));
    EXPECT_TRUE(LandedHoles(1, 0).empty());
    EXPECT_EQ(BackPegHoles[1], 2);
    EXPECT_EQ(MovingPeg[1], 0);
    // And back again: the peg on 2 walks over the one on 7 to 10.
    ClearLandings();
    AddPoints(3, 1);
    EXPECT_EQ(LandedHoles(1, 0), Range(3, 10));
    EXPECT_EQ((std::pair{PegHole2[0], PegHole2[1]}), (std::pair<int16_t, int16_t>{10, 7}));
    EXPECT_EQ(Label(1), QStringLiteral("10"));
}

TEST_F(PointsTest, PointsPastTheGameHoleStopTheWalkThereAndDecideTheGame)
{
    SetScores(0, 118, 112);
    ClearLandings();
    EXPECT_TRUE(AddPoints(6, 0));
    EXPECT_EQ(Scores[0], 121);
    EXPECT_EQ(RawScores[0], 124);
    EXPECT_EQ(BackPegHoles[0], 118);
    EXPECT_EQ(LandedHoles(0, 0), Range(113, 121));
    EXPECT_EQ(GameWinner, 0);
    EXPECT_EQ(Label(0), QStringLiteral("121"));
}

TEST_F(PointsTest, PointsThatCannotCountChangeNothing)
{
    SetScores(0, 20, 14);
    const auto scores = Scores;
    struct Case {
        int points;
        int16_t winner;
        int16_t slotOne;
    };
    for (const Case c : {Case{0, -1, -1}, Case{4, 1, -1}, Case{-4, 0, -1}, Case{4, -1, 0}}) {
        GameWinner = c.winner;
        TableCards[1].ImageIndex = c.slotOne;
        frmCrib->lblPoints[0]->SetCaption(QStringLiteral("x"));
        ClearLandings();
        EXPECT_FALSE(AddPoints(c.points, 0)) << c.points;
        EXPECT_EQ(Scores, scores);
        EXPECT_TRUE(Landings().empty());
        EXPECT_EQ(Label(0), QStringLiteral("x"));
    }
}

TEST_F(PointsTest, SubtractingWalksTheFrontPegBackAndPushesTheBackPeg)
{
    SetScores(0, 15, 10);
    ClearLandings();
    EXPECT_FALSE(AddPoints(-7, 0));
    EXPECT_EQ(Scores[0], 8);
    EXPECT_EQ(RawScores[0], 8);
    EXPECT_EQ(BackPegHoles[0], 7);
    const auto front = static_cast<int>(1 - MovingPeg[0]);
    const auto back = static_cast<int>(MovingPeg[0]);
    EXPECT_EQ(LandedHoles(0, front), Range(14, 8));
    EXPECT_EQ(LandedHoles(0, back), Range(9, 7));
    EXPECT_EQ(Label(0), QStringLiteral("8"));

    // A short set-back leaves the back peg where it stands.
    SetScores(0, 15, 10);
    ClearLandings();
    EXPECT_FALSE(SubtractPoints(3, 0));
    EXPECT_EQ(LandedHoles(0, front), Range(14, 12));
    EXPECT_TRUE(LandedHoles(0, back).empty());
    EXPECT_EQ(BackPegHoles[0], 10);
}

TEST_F(PointsTest, SubtractingNeverGoesBelowNothing)
{
    SetScores(1, 7, 0);
    EXPECT_FALSE(SubtractPoints(10, 1));
    EXPECT_EQ(Scores[1], 0);
    EXPECT_EQ(BackPegHoles[1], -1);
    EXPECT_EQ(Label(1), QString());
}

TEST_F(PointsTest, SubtractingAfterAnOvercountReopensTheGame)
{
    SetScores(0, 118, 112);
    AddPoints(8, 0);  // raw 126
    ASSERT_EQ(GameWinner, 0);
    MatchOver = -1;
    ClearLandings();
    EXPECT_TRUE(SubtractPoints(4, 0));
    EXPECT_EQ(Scores[0], 121);
    EXPECT_EQ(RawScores[0], 121);
    EXPECT_EQ(GameWinner, -1);
    EXPECT_EQ(MatchOver, 0);
    EXPECT_TRUE(Landings().empty());

    GameWinner = 0;
    RawScores[0] = 126;
    ClearLandings();
    EXPECT_FALSE(SubtractPoints(12, 0));
    EXPECT_EQ(Scores[0], 114);
    EXPECT_EQ(LandedHoles(0, 1 - MovingPeg[0]), Range(120, 114));
}

}  // namespace
