/*
 * Scores each card laid on the play pile: pairs, fifteen, runs and thirty-one, each as an event
 * with its points, text and sounds. The events' points add up to the card's total. SeriesStartOf
 * finds where the current series of cards begins, which limits both the pair and the run checks.
 * NextTurn decides who plays next and when a series ends with a go point, and HandCountSound picks
 * the sound for a hand count.
 */
#include "play/Pegging.h"

#include "platform/Random.h"
#include "platform/Sound.h"

#include <algorithm>

namespace {

// This flag is used for every sound made here; the blip in HandCountSound adds the asynchronous
// flag to it.
constexpr long kSync = platform::SND_NODEFAULT;

PegEvent Event(int points, const QString& prefix, const char* key, const SoundCall& sound, int times)
{
    PegEvent e;
    e.Points = static_cast<int16_t>(points);
    e.Prefix = prefix;
    e.Key = QString::fromLatin1(key);
    // A negative repeat count gives an event with no sounds.
    e.Sounds.assign(static_cast<size_t>(std::max(times, 0)), sound);
    return e;
}

}  // namespace

// The ranks of the latest i cards are kept sorted by insertion, and the length is the largest i
// whose sorted ranks rise by exactly one each. For example, pile ranks 5,3,4 give a length of 2 at
// i=2 ({3,4}) and 3 at i=3 ({3,4,5}). A single card, or a pair among the ranks, gives no run.
int RunLength(const PileSlots& pile, int pileCount, int seriesStart)
{
    int ranks[9] = {};
    ranks[1] = pile[pileCount].Rank;
    int length = 0;
    for (int i = 2; i <= pileCount - seriesStart + 1; ++i) {
        ranks[i] = pile[pileCount - i + 1].Rank;
        for (int j = i - 1; j >= 1 && ranks[j] > ranks[j + 1]; --j) std::swap(ranks[j], ranks[j + 1]);
        bool run = true;
        for (int j = 1; j < i && run; ++j) run = ranks[j + 1] == ranks[j] + 1;
        if (run) length = i;
    }
    return length;
}

int16_t SeriesStartOf(const PileSlots& pile, int pileCount, int count)
{
    // A count of 0 before the card means this card opens a new series.
    if (count == 0) return static_cast<int16_t>(pileCount);
    int start = 1;
    int sum = 0;
    for (int i = 1; i <= pileCount; ++i) {
        sum += pile[i].Value;
        // Once the running sum passes 31, the series restarts at this card. For example, values
        // 10,10,10,5 reach 35 at the fourth card, so the start is 4.
        if (sum > 31) {
            sum = pile[i].Value;
            start = i;
        }
    }
    return static_cast<int16_t>(start);
}

PegScore ScorePlayedCard(const PileSlots& pile, int pileCount, int countBefore)
{
    PegScore s;
    if (pileCount < 1 || pileCount > 8) return s;
    const CardInfo& card = pile[pileCount];
    s.SeriesStart = SeriesStartOf(pile, pileCount, countBefore);

    int matches = 0;
    // Counts the cards of the same rank directly below this one, stopping at the series start.
    for (int i = pileCount - 1; i >= s.SeriesStart && pile[i].Rank == card.Rank; --i) ++matches;
    if (matches == 1) s.Events.push_back(Event(2, {}, "2 points for a pair", {1, QStringLiteral("Pair"), kSync}, 1));
    else if (matches == 2)
        s.Events.push_back(Event(6, {}, "6 points for a triple pair", {1, QStringLiteral("Triple"), kSync}, 2));
    else if (matches >= 3)
        s.Events.push_back(Event(12, {}, "12 points for a quadruple pair", {1, QStringLiteral("Quadruple"), kSync}, 3));

    if (countBefore + card.Value == 15)
        s.Events.push_back(Event(2, {}, "2 points for Fifteen", {15, QStringLiteral("Count"), kSync}, 1));

    const int run = RunLength(pile, pileCount, s.SeriesStart);
    // Only runs of three or more score, with one sound for each card beyond two.
    if (run > 2)
        s.Events.push_back(Event(run, QString::number(run) + QLatin1Char(' '), "points for a straight",
                                 {1, QStringLiteral("Straight"), kSync}, run - 2));

    s.Count = static_cast<int16_t>(countBefore + card.Value);
    if (s.Count == 31)
        s.Events.push_back(Event(2, {}, "2 points for Thirty-One", {31, QStringLiteral("Count"), kSync}, 1));

    for (const PegEvent& e : s.Events) s.Points = static_cast<int16_t>(s.Points + e.Points);
    return s;
}

bool HoldsUnplayedCard(const CardSlots& cards, int seat)
{
    for (int i = 1; i <= 12; ++i)
        if (cards[i].Owner == seat && cards[i].Played == 0) return true;
    return false;
}

bool CanPlayOn(const CardSlots& cards, int seat, int count)
{
    for (int i = 1; i <= 12; ++i)
        if (cards[i].Owner == seat && cards[i].Played == 0 && cards[i].Value + count <= 31) return true;
    return false;
}

TurnDecision NextTurn(const CardSlots& cards, const PileSlots& pile, int pileCount, int count, int mover,
                      int playerSeat)
{
    TurnDecision d;
    const int opponent = 1 - mover;
    const int computer = 1 - playerSeat;
    // The opponent plays if able, otherwise the mover plays again, and otherwise the series ends.
    if (CanPlayOn(cards, opponent, count)) {
        d.NextTurn = static_cast<int16_t>(opponent);
    } else if (CanPlayOn(cards, mover, count)) {
        d.NextTurn = static_cast<int16_t>(mover);
        // The computer's go is said once: at the player's first card after the computer's last
        // card of the series.
        if (mover == playerSeat && HoldsUnplayedCard(cards, computer) && pileCount > 1 &&
            pile[pileCount - 1].Owner == computer)
            d.Sounds.push_back({1, QStringLiteral("Go"), kSync});
    } else {
        d.SeriesEnds = true;
        // No go point is given at 31, because thirty-one has already scored.
        d.GoPoint = count < 31;
        d.NextTurn = static_cast<int16_t>(HoldsUnplayedCard(cards, opponent) ? opponent : mover);
        if (d.GoPoint) d.Sounds.push_back({2, QStringLiteral("Go"), kSync});
    }
    return d;
}

SoundCall HandCountSound(int points, bool playersCount)
{
    if (points >= 16) {
        // A random cheer from 1 to 6 is chosen.
        const int cheer = static_cast<int>(platform::Rnd() * 6) + 1;
        return {cheer, playersCount ? QStringLiteral("Player_Win") : QStringLiteral("CPU_Win"), kSync};
    }
    if (points >= 10) return {1, QStringLiteral("Blip"), kSync | platform::SND_ASYNC};
    if (points == 0) return {1, QStringLiteral("Zero"), kSync};
    // Counts from 1 to 9 make no sound.
    return {};
}
