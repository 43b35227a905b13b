#pragma once
// The scoring rules of the play as pure functions of the pile, the count and the table: what one
// card pegs, where the current series starts, who may play next. No window, no pad, no sound is
// touched here; PlayCard and ComputerPlayCard carry the results out.
#include "game/Cards.h"

#include <QString>
#include <cstdint>
#include <vector>

// The eight cards of one hand's play, oldest first.
using PileSlots = BoundedArray<CardInfo, 1, 8>;

// One request to the sound events: PlaySoundEvent(Value, EventName, Flags).
struct SoundCall {
    int Value = 0;
    QString EventName;
    long Flags = 0;
    bool operator==(const SoundCall&) const = default;
};

// One scoring event of a card: its points, the pad text as "Prefix" & Translate(Key) & ".", and
// the sounds that announce it, in order.
struct PegEvent {
    int16_t Points = 0;
    QString Prefix;  // "4 " before the key of a run, empty otherwise
    QString Key;     // the English text, translated when written
    std::vector<SoundCall> Sounds;
};

// What the newest card of the pile scores in the play.
struct PegScore {
    int16_t SeriesStart = 0;  // pile index of the first card of its series
    int16_t Count = 0;        // the running count after the card
    int16_t Points = 0;       // every event's points together
    std::vector<PegEvent> Events;  // pairs, fifteen, run, thirty-one, in that order
};

// The pile index where the current series starts. With the count at 0 a new series begins at the
// newest card; otherwise the pile is walked from its first card and a new series begins wherever
// the sum would pass 31 (a card that opens a series after a go is one neither side could play).
int16_t SeriesStartOf(const PileSlots& pile, int pileCount, int count);

// The largest number of the latest cards from SeriesStart on (the newest, index PileCount,
// included) whose ranks are distinct and consecutive in any order; 0 when fewer than two are.
int RunLength(const PileSlots& pile, int pileCount, int seriesStart);

// Scores the newest card of the pile (index PileCount) played on the count before it: pair,
// pair royal and double pair royal, fifteen, a run of three or more of the series' latest cards
// in any order, thirty-one. The go and the last card belong to the turn (see NextTurn).
PegScore ScorePlayedCard(const PileSlots& pile, int pileCount, int countBefore);

// Whether a seat holds an unplayed hand card, and one that fits on the count.
bool HoldsUnplayedCard(const CardSlots& cards, int seat);
bool CanPlayOn(const CardSlots& cards, int seat, int count);

// Who plays after the mover's card brought the count to Count with fewer than eight cards played.
struct TurnDecision {
    int16_t NextTurn = 0;
    bool SeriesEnds = false;  // neither side can play (31 or a go): the count goes back to 0
    bool GoPoint = false;     // the mover pegs 1 for the go (a series ended below 31)
    std::vector<SoundCall> Sounds;
};
TurnDecision NextTurn(const CardSlots& cards, const PileSlots& pile, int pileCount, int count, int mover,
                      int playerSeat);

// The points of the show's count and the sound they call for: 16 and more one of the six cheers
// of the side (one draw), 10..15 the blip, 0 the zero sound, 1..9 none (empty event name).
SoundCall HandCountSound(int points, bool playersCount);
