#pragma once
// The crib tutor's arithmetic: the analysis of one split of the player's six cards over every
// card that could be cut, read back into rows with their averages, and the texts the tutor shows.
// The window (game/frmCribTutor.h) only displays what these give.
#include "game/Cards.h"

#include <QString>
#include <vector>

struct DiscardChoice;

// One possible start card and what the split makes with it.
struct TutorRow {
    QString StartCard;  // the card's name as the analysis line writes it, with the blank before "="
    int HandPoints = 0;
    int CribValue = 0;  // negative when the crib is the opponent's
};

// The analysis of the split in which slots Discard1 and Discard2 of Cards are Seat's crib cards
// and Seat's cards with Owner Seat its hand: one line per card number 1..52 that is not among
// Seat's six (Owner Seat or Seat + 2), in the format of the computer's discard analysis. The crib
// value is negative when Seat does not deal. Cards is only read.
QString EvaluateSplit(const CardSlots& Cards, int Seat, int Discard1, int Discard2);

// Whether Seat holds six real cards (numbers 1..52) in its hand and its crib share on slots
// 1..12: a copy of the deal taken after the crib was completed, or of an empty table, does not.
bool SeatHoldsSixCards(const CardSlots& Cards, int Seat);

// Reads the analysis lines "name = hand, crib" + CR LF into rows, in their order, and empties the
// text. A rest without "=" ends the reading.
std::vector<TutorRow> ReadScenarios(QString& Scenarios);

// A number as a list cell: 10 and above as plain digits, anything smaller (negatives too) with
// one leading blank (" 7", " -2"), so that the texts of 0..99 also read in number order.
QString NumberCell(int Value);

// A quotient rounded half away from zero with the given decimals (0 or 1), as "7.4", "-1.5", "9".
QString RoundedQuotient(long long Numerator, long long Denominator, int Decimals);

// The two average texts of the rows: "Hand Avg. = 7.4       Crib Avg. = 1.3" and
// "Average = 9" (hand plus crib). Empty texts for no rows.
QString BothAveragesText(const std::vector<TutorRow>& Rows);
QString AverageText(const std::vector<TutorRow>& Rows);

// The note over the suggested split: while the player chooses the discards (stages 4..6) it ends
// with the line "Click 'Use Selection' to set your hand", with the button's caption.
QString SuggestionNote(int Stage, const QString& ApplyCaption);

// Whether "Use Selection" can act: the player is choosing the discards.
bool TutorCanApply(int Stage);

// The crib tutor over Seat's six cards of Cards (DealtCards): shows the chosen split with its
// analysis in the modal tutor window and returns when it is closed. A seat without six cards is
// told so and nothing changes. Implemented with the window.
void RunCribTutor(CardSlots& Cards, int Seat, const DiscardChoice& Choice);
