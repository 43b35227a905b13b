#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace platform {

// Timer.cpp: brings running timers to the interval of the current time mode.
void RestartRunningTimers();

namespace {
std::function<qint64()> gClockSource;
bool gFastTime = false;
QPointer<QTimer> gWakeGuard;  // wakes a blocked ProcessEvents when nothing else arrives
constexpr int kWakeGuardMs = 10;
}  // namespace

qint64 NowMilliseconds()
{
    if (gClockSource) return gClockSource();
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 NowSeconds()
{
    const qint64 ms = NowMilliseconds();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void SetClockSource(std::function<qint64()> millisecondsSource)
{
    gClockSource = std::move(millisecondsSource);
}

void ProcessEvents()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QCoreApplication::sendPostedEvents();
    // Waits loop on this call; when nothing is pending, block for at most a few milliseconds
    // for the next event instead of spinning the processor.
    if (!gWakeGuard) {
        gWakeGuard = new QTimer(app);
        gWakeGuard->setSingleShot(true);
    }
    gWakeGuard->start(kWakeGuardMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (gWakeGuard) gWakeGuard->stop();
}

void SetFastTime(bool on)
{
    if (gFastTime == on) return;
    gFastTime = on;
    RestartRunningTimers();
}

bool FastTime()
{
    return gFastTime;
}

}  // namespace platform
