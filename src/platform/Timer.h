#pragma once
// A window timer: an interval, an enabled flag and a tick. Switching it on starts a fresh
// interval, and so does a new interval while it runs; an interval of 0 never ticks. A tick does
// not come again while its handler is still running (handlers that process events would
// otherwise nest). In fast mode (tests) it ticks as soon as the event loop runs, whatever its
// interval.
#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs = 1000, bool enabled = false, QObject* parent = nullptr);
    ~Timer() override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setInterval(int ms);
    int interval() const { return interval_; }

signals:
    void tick();

private:
    friend void RestartRunningTimers();  // the time mode changed
    void restart();
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool inTick_ = false;
};

}  // namespace platform
