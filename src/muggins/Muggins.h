#pragma once
// The show with manual counting ("muggins"): each side counts its own hand and crib by typing
// the number, the other side accepts the count or challenges it with a figure of its own, and a
// challenged count is settled on the pad and the pegs. The rules themselves (the computer's
// counting, judging and settling) are in muggins/MugginsRules.h; here they are carried out on
// the main window.
#include <cstdint>

class FrmCrib;
namespace platform {
class ImageList;
}

// Performs the step of the show that belongs to the current MugginsState (running the current
// step again rebuilds its widgets, which is how a saved show resumes).
void StepMugginsShow();
// Writes the pad entry that lists Owner's hand (a seat) or crib (the seat + 2) with its true total.
void LogHandTotal(int16_t owner);

// The computer's claim for its own hand (slot 0) or crib (slot 2), typed on the timer. With
// JudgeFirst it first judges the player's hand count that still waits for its verdict.
void StartComputerCount(int16_t owner, int16_t slot, bool judgeFirst);
// The computer's figure for the player's count in Slot that it has challenged, typed on the timer.
void PrepareComputerFigure(int16_t owner, int16_t slot);
// The computer's verdict on the player's count in Slot (1 hand, 3 crib); true when the timer was
// armed to show it. Pending true shows an accept too; it may become true, never false.
bool JudgePlayerCount(int16_t owner, int16_t slot, bool& pending);
// Settles the challenged count in Slot: the claim in the slot's score box, the challenger's
// figure in its count box and the true count of Owner's cards.
void ResolveMuggins(int16_t owner, int16_t slot, int16_t challenger);

// The player's entry in count box Slot: a claim (slots 1 and 3) or a challenge figure (0 and 2).
void SubmitMugginsEntry(int16_t slot);
// The clicks of the muggins buttons of Slot.
void btnMuggins_Click(int slot);
void btnAcceptMuggins_Click(int slot);
void btnDeclineMuggins_Click(int slot);

// One tick of tmeMuggins: the computer's turn.
void MugginsTimerTick();

// The twelve button pictures of the main window's muggins image list.
void AddMugginsPictures(platform::ImageList& list);
// Wires the main window's count boxes, muggins buttons and timer to this subsystem.
void ConnectMugginsWidgets(FrmCrib& window);
