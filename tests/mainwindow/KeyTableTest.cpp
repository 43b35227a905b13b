// What each key does by stage and manual-count state; the rules are tried in order and the first
// that applies decides.
#include "mainwindow/KeyTable.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;

struct Case {
    const char* what;
    int key;
    int16_t stage;
    int16_t muggins;
    KeyAction action;
    int n;
    // Further state, as the case needs it.
    bool busy = false;
    bool celebration = false;
    bool countBox = false;
    int acceptSlot = -1;
    int declineSlot = -1;
    bool inputBusy = false;
};

TEST(KeyTableTest, EachKeyDoesWhatItsStageAndTheManualCountCallFor)
{
    using A = KeyAction;
    const Case cases[] = {
        // A deal or a muggins step running: every key passes by, Esc included.
        {"busy Esc", kEsc, 4, 0, A::None, 0, true},
        {"busy digit", '2', 4, 0, A::None, 0, true},
        {"busy accept", 'a', 10, 20, A::None, 0, true, false, false, 0, 0},
        // Esc covers the window before any other rule.
        {"Esc stage 0", kEsc, 0, 0, A::BossKey, 0},
        {"Esc in the play", kEsc, 9, 0, A::BossKey, 0},
        {"Esc in the manual count", kEsc, 10, 20, A::BossKey, 0, false, false, false, 0, 0},
        // Enter without a manual count, outside stage 6.
        {"Enter turns up the dealt hand", kEnter, 3, 0, A::ArrangeHand, 0},
        {"stage 3 before the celebration", kEnter, 3, 0, A::ArrangeHand, 0, false, true},
        // The pause after the cut for deal holds InputBusy: the hand stays as it is.
        {"Enter at stage 3 under a running step", kEnter, 3, 0, A::None, 0, false, false, false, -1, -1, true},
        {"Enter ends the celebration", kEnter, 0, 0, A::CloseCelebration, 0, false, true},
        {"Enter stage 0", kEnter, 0, 0, A::RandomDeckClick, 0},
        {"Enter stage 4", kEnter, 4, 0, A::RandomDeckClick, 0},
        {"Enter stage 5", kEnter, 5, 0, A::RandomDeckClick, 0},
        {"Enter in the play", kEnter, 9, 0, A::RandomDeckClick, 0},
        {"Enter stage 12", kEnter, 12, 0, A::RandomDeckClick, 0},
        // Stages 3 to 6: the digits 1..9 name a card from the left, any other key the third.
        {"Enter stage 6", kEnter, 6, 0, A::HandCard, 3},
        {"Enter stage 4 during a count", kEnter, 4, 20, A::HandCard, 3},
        {"digit 1", '1', 4, 0, A::HandCard, 1},
        {"digit 9", '9', 5, 0, A::HandCard, 9},
        {"digit 6 face down", '6', 3, 0, A::HandCard, 6},
        {"zero", '0', 3, 0, A::HandCard, 3},
        {"space", ' ', 6, 0, A::HandCard, 3},
        {"letter", 'x', 4, 0, A::HandCard, 3},
        // The play: digits name an unplayed card; "0" and every other key nothing.
        {"play digit", '2', 9, 0, A::PlayCard, 2},
        {"play digit 9", '9', 9, 0, A::PlayCard, 9},
        {"play zero", '0', 9, 0, A::None, 0},
        {"play letter", 'a', 9, 0, A::None, 0},
        {"play colon", ':', 9, 0, A::None, 0},
        // Other stages without a manual count.
        {"digit stage 0", '1', 0, 0, A::None, 0},
        {"accept key, no count", 'a', 11, 0, A::None, 0, false, false, false, 0, 0},
        {"count state below 0", 'a', 10, -1, A::None, 0, false, false, false, 0, 0},
        // The manual count: accept and decline by key, slot 0 before slot 2.
        {"a accepts slot 0", 'a', 10, 20, A::AcceptCount, 0, false, false, false, 0, 2},
        {"A accepts slot 2", 'A', 10, 20, A::AcceptCount, 2, false, false, false, 2, -1},
        {"Enter accepts", kEnter, 10, 20, A::AcceptCount, 0, false, false, false, 0, -1},
        {"Enter left to the count box", kEnter, 10, 20, A::None, 0, false, false, true, 0, -1},
        {"a with the count box open", 'a', 10, 20, A::AcceptCount, 0, false, false, true, 0, -1},
        {"no Accept button", 'a', 10, 20, A::None, 0, false, false, false, -1, 0},
        {"d declines slot 2", 'd', 10, 20, A::DeclineCount, 2, false, false, false, -1, 2},
        {"D declines slot 0", 'D', 11, 35, A::DeclineCount, 0, false, false, false, 2, 0},
        {"no Decline button", 'D', 10, 20, A::None, 0, false, false, false, 0, -1},
        {"other key in the count", 'x', 10, 20, A::None, 0, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        KeyTableState state;
        state.busy = c.busy;
        state.stage = c.stage;
        state.mugginsState = c.muggins;
        state.celebrationShown = c.celebration;
        state.countBoxOpen = c.countBox;
        state.acceptSlot = c.acceptSlot;
        state.declineSlot = c.declineSlot;
        state.inputBusy = c.inputBusy;
        const KeyOutcome outcome = KeyTableAction(c.key, state);
        EXPECT_EQ(outcome.action, c.action) << c.what;
        EXPECT_EQ(outcome.n, c.n) << c.what;
    }
}

}  // namespace
