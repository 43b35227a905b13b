#pragma once
// The computer's choice of the two cards it gives to the crib.
#include "game/Cards.h"

#include <QString>
#include <cstdint>

// What weighing the fifteen discards of a seat found.
struct DiscardChoice {
    int Slot1 = 0;  // table slots of the two discards; 0 when the seat does not hold six cards
    int Slot2 = 0;
    int16_t Score = 0;
    int16_t TieValue = 0;
    // Exact levels only: one line per possible start card for the chosen discard,
    // "Five of Hearts = 12, 2" + CR LF (hand points, then the crib value, negative for the
    // opponent's crib).
    QString Scenarios;
};

// The strength of the choice: 0 in tutor mode and at Expert, 5 at Easy, else the opponent's
// roster slot (1 strongest). Levels 0..4 are exact over every start card; 5..8 count the hand
// with a fixed start card and estimate the crib; 9 and above only estimate the crib.
int16_t DiscardStrategyLevel(bool Tutor);

// Tries the fifteen discards of Seat's first six cards (hand or crib) at the given level and
// returns the best. Cards is not changed.
DiscardChoice WeighDiscards(const CardSlots& Cards, int Seat, int StrategyLevel);

// Marks the best two of Seat's six cards for the crib (Owner = Seat + 2) and the other four as
// the hand (Owner = Seat). Slot 13 is left as it was, so the cut can still turn up any card. A
// seat that does not hold six cards is left alone. With Tutor the exact analysis of the player's
// split is shown in the crib tutor, which runs modally before this returns.
void ChooseDiscard(CardSlots& Cards, int Seat, bool Tutor);

// One line of the analysis text: "Five of Hearts = 12, 2" + CR LF for card number CardNumber.
QString ScenarioLine(int CardNumber, int HandPoints, int CribValue);

// The crib points of two discards with a start card: fifteens, pairs, a run of the three and a
// discarded Jack of the start card's suit; no flush.
int16_t ScoreDiscards(const CardInfo& Discard1, const CardInfo& Discard2, const CardInfo& StartCard);
