#pragma once
// The card module: card numbers, building and drawing cards, the names of suits and ranks and
// the text form of a hand.
#include "common/CardInfo.h"

#include <QString>
#include <cstdint>

// The thirteen table slots as the scorer and the discard choice see them: 1..12 the dealt cards,
// 13 the start card. TableCards and DealtCards are of this type.
using CardSlots = BoundedArray<CardInfo, 1, 13>;

// Number of cards in the pack; card numbers run 1..52, (suit - 1) * 13 + rank.
constexpr int kCardCount = 52;

// The suit 1..4 of a card number: one more for every 13 begun, 0 for numbers of 0 or less.
int16_t SuitOfCardNumber(int CardNumber);

// The card of that number with that owner: Played 0, Visible -1 and its back shown.
CardInfo MakeCard(int CardNumber, int Owner);

// A random card whose number lies on none of the 13 table slots.
CardInfo DrawRandomCard(int Owner);

// Translated names: "Clubs" .. "Spades" ("Unkown Suit" otherwise), "Ace" .. "King" or
// "Aces" .. "Kings" ("Unknown" / "Unknowns" otherwise).
QString SuitName(int Suit);
QString RankName(int Rank, bool Plural);

// The owner's cards on table slots 1..12 in slot order and the start card, as
// "  (Five Hearts, Jack Clubs)  (King Spades)".
QString HandText(int Owner);

// Renews the deck entries 1..Count that exist in the array as face-down cards of no owner; entry
// 0 keeps its state. The numbers they get carry no meaning: the deal draws its cards with
// DrawRandomCard.
template <int Lo, int Hi>
void ShuffleDeck(BoundedArray<CardInfo, Lo, Hi>& Deck, int Count)
{
    for (int i = 1; i <= Count && i <= Hi; ++i) {
        if (i >= Lo)
            Deck[i] = MakeCard((i - 1) % kCardCount + 1, -1);
    }
}
