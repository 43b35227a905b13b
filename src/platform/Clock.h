#pragma once
// The clock, event processing and the switch that makes timed sequences run at once in tests.
#include <QtGlobal>
#include <functional>

namespace platform {

// Milliseconds of the wall clock (or of the clock a test installed).
qint64 NowMilliseconds();
// Whole seconds of the clock, as the waits count them.
qint64 NowSeconds();
// A test replaces the clock; an empty function restores the real one.
void SetClockSource(std::function<qint64()> millisecondsSource);

// Processes pending window events and timer ticks once. When nothing is pending it waits a few
// milliseconds for the next event, so a loop on it does not spin the processor.
void ProcessEvents();

// Fast mode for tests: waits return at once and every game timer ticks as soon as the event
// loop runs.
void SetFastTime(bool on);
bool FastTime();

}  // namespace platform
