#pragma once
// The show with manual counting.

// Advances the manual-counting show by one step of its state machine.
void StepMugginsShow();
