/*
 * Turns card numbers 1..52 into CardInfo values, draws random cards whose numbers are on none of
 * the thirteen table slots, and renders suit, rank and hand names through Translate.
 * DrawRandomCard checks the shared TableCards through IsOnTable and builds its card with MakeCard,
 * which takes its suit from SuitOfCardNumber. HandText reads the same slots and names each card
 * with RankName and SuitName.
 */
#include "game/Cards.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "platform/Random.h"

int16_t SuitOfCardNumber(int CardNumber)
{
    int suit = 0;
    // Counts the blocks of 13 begun below CardNumber: 13 gives suit 1, 14 gives suit 2, 52 gives
    // suit 4.
    for (int total = 0; total < CardNumber; total += 13)
        ++suit;
    return static_cast<int16_t>(suit);
}

CardInfo MakeCard(int CardNumber, int Owner)
{
    int rank = CardNumber % 13;
    // A remainder of 0 is the King, so 26 becomes rank 13 of suit 2; Value then caps Jack, Queen
    // and King at 10.
    if (rank == 0)
        rank = 13;
    CardInfo card;
    card.Suit = SuitOfCardNumber(CardNumber);
    card.Value = static_cast<int16_t>(rank < 10 ? rank : 10);
    card.ImageIndex = static_cast<int16_t>(CardNumber);
    card.Rank = static_cast<int16_t>(rank);
    card.Played = 0;
    card.Owner = static_cast<int16_t>(Owner);
    card.Visible = kTrue;
    card.Shown = 0;
    return card;
}

static bool IsOnTable(int CardNumber)
{
    // Slot 13, the start card, counts too, so a drawn card can never repeat it.
    for (int slot = 1; slot <= 13; ++slot) {
        if (TableCards[slot].ImageIndex == CardNumber)
            return true;
    }
    return false;
}

CardInfo DrawRandomCard(int Owner)
{
    // At most 13 numbers are taken, so a free one always turns up.
    int number;
    do {
        // Rnd() scaled by 52 and truncated gives 1..52 for any result below 1.
        number = static_cast<int>(platform::Rnd() * kCardCount) + 1;
        if (number > kCardCount)  // guards a source that hands back exactly 1
            number = kCardCount;
    } while (IsOnTable(number));
    return MakeCard(number, Owner);
}

QString SuitName(int Suit)
{
    static const char* const names[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
    if (Suit >= 1 && Suit <= 4)
        return Translate(QString::fromLatin1(names[Suit - 1]));
    return Translate(QStringLiteral("Unkown Suit"));
}

QString RankName(int Rank, bool Plural)
{
    static const char* const singular[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                           "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    static const char* const plural[] = {"Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "Sevens",
                                         "Eights", "Nines", "Tens", "Jacks", "Queens", "Kings"};
    if (Rank >= 1 && Rank <= 13)
        return Translate(QString::fromLatin1(Plural ? plural[Rank - 1] : singular[Rank - 1]));
    return Translate(Plural ? QStringLiteral("Unknowns") : QStringLiteral("Unknown"));
}

QString HandText(int Owner)
{
    QString text = QStringLiteral("  (");
    bool first = true;
    for (int slot = 1; slot <= 12; ++slot) {
        const CardInfo& card = TableCards[slot];
        if (card.Owner != Owner)
            continue;
        // The first flag puts ", " only between cards, so an owner with nothing on slots 1..12
        // gives "  ()" before the start card.
        if (!first)
            text += QStringLiteral(", ");
        first = false;
        text += RankName(card.Rank, false) + QLatin1Char(' ') + SuitName(card.Suit);
    }
    // Slot 13 is appended whatever its owner.
    const CardInfo& start = TableCards[13];
    text += QStringLiteral(")  (") + RankName(start.Rank, false) + QLatin1Char(' ') + SuitName(start.Suit) +
            QLatin1Char(')');
    return text;
}
