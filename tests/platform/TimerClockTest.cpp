/*
 * Checks the game's Timer, ProcessEvents and the clock. In fast time a timer ticks on each
 * event-loop pass whatever its interval, and switching fast time on speeds up timers already
 * running. A tick handler that runs the event loop is not entered again, and a timer may delete
 * itself in its own tick. The clock behind NowMilliseconds and NowSeconds can be replaced by a
 * function and restored with an empty one.
 */
#include "support/TestSupport.h"

#include "platform/Timer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

using namespace platform;

class TimerClockTest : public GameTest {};

// Runs the event loop a bounded number of times, until `done` holds.
template <typename Done>
void RunEventsUntil(Done done, int passes = 200)
{
    // Stops as soon as done holds, and after passes passes at most, so a check for silence costs
    // only a few passes.
    for (int i = 0; i < passes && !done(); ++i) ProcessEvents();
}

TEST_F(TimerClockTest, FastTimersTickWheneverTheEventLoopRuns)
{
    // A one-minute interval that still ticks three times within the passes shows fast time, which
    // this test does not turn off.
    Timer timer(60000, true);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    RunEventsUntil([&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);

    // Disabled, it is silent; an interval of 0 never ticks, as with a window timer.
    timer.setEnabled(false);
    ticks = 0;
    RunEventsUntil([] { return false; }, 5);
    EXPECT_EQ(ticks, 0);
    // Setting interval 0 while enabled keeps the timer enabled, yet it stays silent.
    timer.setInterval(0);
    timer.setEnabled(true);
    RunEventsUntil([] { return false; }, 5);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(timer.interval(), 0);
    timer.setInterval(25);
    RunEventsUntil([&] { return ticks > 0; });
    EXPECT_GT(ticks, 0);
}

TEST_F(TimerClockTest, SwitchingToFastTimeSpeedsUpTimersAlreadyRunning)
{
    SetFastTime(false);
    EXPECT_FALSE(FastTime());
    Timer timer(3600000, true);  // an hour
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    // In real time an hour-long timer stays silent over these passes.
    RunEventsUntil([] { return false; }, 3);
    EXPECT_EQ(ticks, 0);
    SetFastTime(true);
    RunEventsUntil([&] { return ticks >= 2; });
    EXPECT_GE(ticks, 2);
}

TEST_F(TimerClockTest, ATickHandlerThatProcessesEventsIsNotEnteredAgain)
{
    Timer timer(100, true);
    int depth = 0, deepest = 0, ticks = 0;
    // For the first two ticks the handler runs the event loop itself; if a tick entered it again,
    // depth would reach 2.
    QObject::connect(&timer, &Timer::tick, [&] {
        ++ticks;
        ++depth;
        deepest = std::max(deepest, depth);
        if (ticks < 3)
            for (int i = 0; i < 2; ++i) ProcessEvents();
        --depth;
    });
    RunEventsUntil([&] { return ticks >= 4; });
    EXPECT_GE(ticks, 4);
    // The nested ProcessEvents calls delivered no tick while the handler was still running.
    EXPECT_EQ(deepest, 1);
}

TEST_F(TimerClockTest, ATimerMayBeDeletedByItsOwnTick)
{
    auto* timer = new Timer(10, true);
    bool deleted = false;
    QObject::connect(timer, &Timer::tick, [&] {
        delete timer;
        deleted = true;
    });
    RunEventsUntil([&] { return deleted; });
    EXPECT_TRUE(deleted);
    SetFastTime(false);  // walks the live timers: the deleted one must be gone from them
    SetFastTime(true);
}

TEST_F(TimerClockTest, ProcessEventsDeliversPostedWork)
{
    QObject target;
    bool ran = false;
    // The queued call is only posted here; the one ProcessEvents below runs it.
    QMetaObject::invokeMethod(&target, [&] { ran = true; }, Qt::QueuedConnection);
    ProcessEvents();
    EXPECT_TRUE(ran);
}

TEST_F(TimerClockTest, TheClockCanBeReplacedAndRestored)
{
    const qint64 before = NowMilliseconds();
    EXPECT_GT(before, 1600000000000);  // the wall clock, in milliseconds
    qint64 now = 1234567;
    // The function reads now by reference, so changing now changes the next reading.
    SetClockSource([&] { return now; });
    EXPECT_EQ(NowMilliseconds(), 1234567);
    // 1234567 ms truncates to 1234 whole seconds.
    EXPECT_EQ(NowSeconds(), 1234);
    now = 1235000;
    EXPECT_EQ(NowSeconds(), 1235);
    // An empty function restores the wall clock, which is no earlier than the first reading.
    SetClockSource({});
    EXPECT_GE(NowMilliseconds(), before);
}

}  // namespace
