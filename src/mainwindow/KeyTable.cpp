#include "mainwindow/KeyTable.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;

}  // namespace

KeyOutcome KeyTableAction(int key, const KeyTableState& s)
{
    if (s.busy) return {};
    if (key == kEsc) return {KeyAction::BossKey};
    if (key == kEnter && s.mugginsState == 0 && s.stage != 6) {
        // The hand is not turned up under a running step (the pause after the cut for deal).
        if (s.stage == 3) return s.inputBusy ? KeyOutcome{} : KeyOutcome{KeyAction::ArrangeHand};
        if (s.celebrationShown) return {KeyAction::CloseCelebration};
        return {KeyAction::RandomDeckClick};
    }
    if (s.stage >= 3 && s.stage <= 6) return {KeyAction::HandCard, key >= '1' && key <= '9' ? key - '0' : 3};
    if (s.stage == 9) {
        // A key that is no digit 1..9 names no card.
        if (key < '1' || key > '9') return {};
        return {KeyAction::PlayCard, key - '0'};
    }
    if (s.mugginsState <= 0) return {};
    if (key == 'a' || key == 'A' || key == kEnter) {
        // Enter belongs to the count box while one is open.
        if ((key == kEnter && s.countBoxOpen) || s.acceptSlot < 0) return {};
        return {KeyAction::AcceptCount, s.acceptSlot};
    }
    if ((key == 'd' || key == 'D') && s.declineSlot >= 0) return {KeyAction::DeclineCount, s.declineSlot};
    return {};
}
