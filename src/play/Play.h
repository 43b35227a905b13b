#pragma once
// The play to 31 and the show: what the hand flow, the records and the options call.
#include <QString>
#include <cstdint>

// The player's card in the play (a table slot 1..13); the computer's replies and, after the
// eighth card, the show follow inside the call.
void PlayerPlayCard(int16_t card);
// Plays the card in table slot Card for its owner and pegs it.
void PlayCard(int16_t card);
// The computer's next card of the play, or its go.
void ComputerPlayCard();
// Lays the cards played so far in their rows right of the play line (stage 9 only).
void ArrangePlayedCards();
// The automatic show: the non-dealer's hand, the dealer's hand and the crib.
void ShowHands();
// Announces and pegs one count of the show in score box Slot; true when the game is over.
bool AnnounceHandCount(int16_t seat, int16_t slot, int16_t points, const QString& explanation);
