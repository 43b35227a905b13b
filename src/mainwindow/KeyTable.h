#pragma once
// What a key typed on the main window does, rule by rule, worked out from the state of the game
// alone. The main window gathers the state, asks here and carries the answer out.
#include <cstdint>

struct KeyTableState {
    bool busy = false;              // a deal or a muggins step is running
    bool inputBusy = false;         // a step started by a click or a key is running (InputBusy)
    int16_t stage = 0;              // GameStage
    int16_t mugginsState = 0;       // MugginsState
    bool celebrationShown = false;  // the trophy celebration covers the window
    bool countBoxOpen = false;      // one of the manual count boxes is shown
    int acceptSlot = -1;            // 0 or 2: the first slot showing its Accept button; -1 none
    int declineSlot = -1;           // the same for the Decline buttons
};

enum class KeyAction {
    None,              // the key goes on to the control with the focus
    BossKey,           // Esc: the window is covered and the key swallowed
    ArrangeHand,       // the dealt hand is turned up and laid out
    CloseCelebration,  // the trophy celebration ends
    RandomDeckClick,   // a left click on a deck picture drawn at random
    HandCard,          // a click on the N-th of the player's cards, crib picks included
    PlayCard,          // a click on the N-th of the player's unplayed cards
    AcceptCount,       // the computer's count is accepted in button slot N; the key is swallowed
    DeclineCount,      // ... declined in button slot N; the key is swallowed
};

struct KeyOutcome {
    KeyAction action = KeyAction::None;
    int n = 0;  // the card position (HandCard, PlayCard) or the button slot (AcceptCount, DeclineCount)
};

// Key is the character code of the key (Enter 13, Esc 27).
KeyOutcome KeyTableAction(int key, const KeyTableState& state);
