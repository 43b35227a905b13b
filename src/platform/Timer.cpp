#include "platform/Timer.h"

#include "platform/Clock.h"

#include <QPointer>

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<Timer*> gTimers;  // every live timer, for switching the time mode
}  // namespace

void RestartRunningTimers()
{
    for (Timer* timer : gTimers)
        timer->restart();
}

Timer::Timer(int intervalMs, bool enabled, QObject* parent)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    gTimers.push_back(this);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A tick handler that processes events must not run into its own next tick: in fast
        // mode that would nest without end.
        if (inTick_) return;
        inTick_ = true;
        QPointer<Timer> alive(this);
        emit tick();
        if (alive) inTick_ = false;
    });
    restart();
}

Timer::~Timer()
{
    gTimers.erase(std::remove(gTimers.begin(), gTimers.end(), this), gTimers.end());
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    restart();
}

void Timer::setInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

void Timer::restart()
{
    // Like a window timer, an interval of 0 never ticks.
    if (!enabled_ || interval_ <= 0) {
        timer_.stop();
        return;
    }
    timer_.start(FastTime() ? 0 : interval_);
}

}  // namespace platform
