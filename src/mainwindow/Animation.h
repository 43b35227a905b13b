#pragma once
// The two animations that game code waits on: the dealing hand and the peg flights. Each runs on
// a timer of the main window; game code starts the timer and processes events until the tick
// handler stops it.

// One tick of the hand sprite (tmeHand).
void HandTimerTick();
// One tick of the peg flights (tmePeg).
void PegTimerTick();
