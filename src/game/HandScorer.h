#pragma once
// The one scorer of a cribbage hand or crib: the first four cards of an owner on slots 1..12
// together with the start card of slot 13.
#include "game/Cards.h"

#include <QString>
#include <cstdint>

// Points of Owner's hand (a seat) or crib (the seat + 2) with the start card. Explanation is
// overwritten with one line per scoring item, each ending in "." and CR LF. An empty start slot
// counts as a Jack of no suit, which never makes a flush or nobs. The cards are only read.
int16_t CountHand(const CardSlots& Cards, int Owner, QString& Explanation);

// The same points without building the explanation, for the callers that throw it away.
int16_t CountHandPoints(const CardSlots& Cards, int Owner);
