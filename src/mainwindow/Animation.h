#pragma once
// The two animations that game code waits on: the dealing hand and the peg flights. Each runs on
// a timer of the main window; game code sets up the state, starts the timer and processes events
// until the tick handler stops it.

// One tick of the hand sprite (tmeHand): moves the hand by HandSpriteVelocity, then lets the
// vertical step grow towards 4 pixels a tick; stops at the hand's highest point (mode 0) or once
// the hand is below the card strip (mode 1).
void HandTimerTick();
// Puts back the strip under the hand where it was last drawn (the hand disappears); the deal and
// the cuts call it when their animation is over.
void RestoreHandSpriteBackground();
// One tick of the peg flights (tmePeg): every moving peg takes one step, a peg at the end of its
// ticks lands on its hole; the timer stops on the tick on which no peg is left moving.
void PegTimerTick();
