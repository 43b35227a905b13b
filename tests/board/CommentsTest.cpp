// The comment line clears itself when its time is up and then stops its timer.
#include "board/Board.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "support/WindowTest.h"

namespace {

// Loading the main window creates the comment label and its timer that every test here reads.
class CommentsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
    }
    QString Line() const { return frmCrib->lblComments->Caption(); }
    bool TimerOn() const { return frmCrib->tmeComments->isEnabled(); }
};

// ShowComment sets the line and starts the timer. With 2 seconds, the first tick keeps the text
// and the second clears it, resetting CommentTicks and CommentSeconds to 0 while the timer runs
// on. The third tick, finding the line empty, stops the timer.
TEST_F(CommentsTest, TwoSecondCommentClearsOnTheSecondTickAndStopsOnTheThird)
{
    ShowComment(QStringLiteral("Fifteen"), 2);
    EXPECT_EQ(Line(), QStringLiteral("Fifteen"));
    EXPECT_TRUE(TimerOn());
    TickComments();
    EXPECT_EQ(Line(), QStringLiteral("Fifteen"));
    TickComments();
    EXPECT_TRUE(Line().isEmpty());
    EXPECT_TRUE(TimerOn());
    EXPECT_EQ(CommentTicks, 0);
    EXPECT_EQ(CommentSeconds, 0);
    TickComments();
    EXPECT_FALSE(TimerOn());
}

TEST_F(CommentsTest, ANewCommentRestartsTheCount)
{
    ShowComment(QStringLiteral("Go"), 2);
    TickComments();
    ShowComment(QStringLiteral("Thirty-One"), 3);
    TickComments();
    TickComments();
    EXPECT_EQ(Line(), QStringLiteral("Thirty-One"));
    TickComments();
    EXPECT_TRUE(Line().isEmpty());
}

TEST_F(CommentsTest, ACommentWithoutUsableTimeStaysUntilTheHundredAndFirstTick)
{
    // Zero, negative and too-large times are all treated alike: the text survives 100 ticks and
    // the 101st clears it.
    for (int seconds : {0, -4, 250}) {
        ShowComment(QStringLiteral("Heels"), seconds);
        for (int tick = 1; tick <= 100; ++tick) TickComments();
        EXPECT_EQ(Line(), QStringLiteral("Heels")) << seconds;
        TickComments();
        EXPECT_TRUE(Line().isEmpty()) << seconds;
        EXPECT_EQ(CommentTicks, 0);
    }
}

TEST_F(CommentsTest, AnEmptyLineCountsOnAndStopsTheTimer)
{
    // With the line empty, a tick still counts on (5 becomes 6) and then turns the timer off.
    frmCrib->tmeComments->setEnabled(true);
    CommentTicks = 5;
    TickComments();
    EXPECT_EQ(CommentTicks, 6);
    EXPECT_FALSE(TimerOn());
}

TEST_F(CommentsTest, TheCommentTimerRunsFromTheLoadAndStopsOnTheEmptyLine)
{
    // The load starts the timer, and its first tick, with nothing on the line, stops it.
    EXPECT_TRUE(TimerOn());
    frmCrib->tmeComments_Timer();
    EXPECT_FALSE(TimerOn());
}

}  // namespace
