// The play to 31: the player's card check, playing and pegging a card of either side, the turn
// that follows, and the computer's move.
#include "board/Board.h"
#include "board/Clamp16.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "platform/Numbers.h"
#include "platform/Sound.h"
#include "play/ComputerPlay.h"
#include "play/Pegging.h"
#include "play/Play.h"
#include "play/PlayTable.h"

#include <QApplication>

namespace {

void Sound(const SoundCall& call)
{
    PlaySoundEvent(call.Value, call.EventName, call.Flags);
}

// One pegging line on the pad, tagged with the score its points bring the seat to.
void PadLine(int seat, const QString& text, int points)
{
    Pad().AddLine(seat, text + QLatin1Char('.'), points, false, true);
}

// One seventh of the play area right of the play line, less the margin and a card's width.
double PlayRowStep()
{
    const FrmCrib& f = *frmCrib;
    return (f.pctPlay->Width() - f.lnePlay->X1() - XScale * 200 - f.imgPlay[1]->Width()) / 7;
}

// The points of one scoring event of a card count for its owner's pegging and against the other
// side, and are pegged at once: the pegs stand on the pad's last two scores, and an event that
// decides the game is the last one scored. True when the game is over.
bool PegPoints(int owner, int points)
{
    GameCounters& scorer = owner == PlayerSeat ? HumanCounters : ComputerCounters;
    GameCounters& other = owner == PlayerSeat ? ComputerCounters : HumanCounters;
    scorer.PeggingPoints += static_cast<float>(points);
    scorer.HandPeggingPoints = Clamp16(scorer.HandPeggingPoints + points);
    other.PeggingPointsLost += static_cast<float>(points);
    return AddPoints(points, owner);
}

int ComputerHandCards()
{
    int n = 0;
    for (int i = 1; i <= 12; ++i)
        if (TableCards[i].Owner == 1 - PlayerSeat && TableCards[i].Played == 0) ++n;
    return n;
}

}  // namespace

void PlayerPlayCard(int16_t card)
{
    if (TableCards[13].ImageIndex <= 0) return;
    if (card < 1 || card > 13) return;
    if (TableCards[card].Played == 1) return;
    if (playtable::RunningCount() + TableCards[card].Value > 31) {
        SetPrompt(QStringLiteral("That card will go over 31"));
        QApplication::beep();
        Wait(1);
        if (frmCrib) {
            const double size = platform::RoundHalfEven(AvgScale * 10);
            for (int i = 1; i <= 6; ++i)
                if (frmCrib->lblKeyPress[i]) frmCrib->lblKeyPress[i]->SetFontSize(size);
        }
        return;
    }
    PlayCard(card);
}

void PlayCard(int16_t card)
{
    if (card < 1 || card > 13) return;
    CardInfo& played = TableCards[card];
    if (played.Owner != PlayTurn || GameWinner >= 0 || !frmCrib) return;
    // A full pile means the play is over; a ninth card has no place on it.
    if (PileCount >= 8) return;
    FrmCrib& f = *frmCrib;
    PlaySoundEvent(1, QStringLiteral("Click"), platform::SND_NODEFAULT | platform::SND_ASYNC);
    const int countBefore = playtable::RunningCount();
    played.Played = 1;
    const double step = PlayRowStep();

    platform::Image* picture = f.imgPlay[card];
    if (picture->MousePointer() == platform::vbArrow) ShowTableFace(card);
    picture->SetMousePointer(platform::vbArrow);
    const int computer = 1 - PlayerSeat;
    float& rowLeft = PlayTurn == computer ? ComputerPlayLeft : HumanPlayLeft;
    picture->SetLeft(rowLeft);
    rowLeft = static_cast<float>(rowLeft + step);
    picture->raise();
    picture->repaint();
    PlaySoundEvent(1, QStringLiteral("Deal"), platform::SND_NODEFAULT | platform::SND_ASYNC);

    const int owner = played.Owner;
    ++PileCount;
    CardInfo& entry = PlayPile[PileCount];
    entry.ImageIndex = played.ImageIndex;
    entry.Rank = played.Rank;
    entry.Suit = played.Suit;
    entry.Value = played.Value;
    entry.Owner = played.Owner;
    PositionKeyLabels();

    const PegScore score = ScorePlayedCard(PlayPile, PileCount, countBefore);
    for (const PegEvent& event : score.Events) {
        // Thirty-one stands on the count before its line and its sound.
        if (score.Count == 31 && event.Key == QLatin1String("2 points for Thirty-One")) {
            playtable::SetRunningCount(score.Count);
            if (frmCrib) frmCrib->lblTotal->repaint();
        }
        PadLine(owner, event.Prefix + Translate(event.Key, {}), event.Points);
        for (const SoundCall& sound : event.Sounds) Sound(sound);
        if (PegPoints(owner, event.Points)) {
            playtable::SetRunningCount(score.Count);
            return;
        }
    }
    int count = score.Count;
    playtable::SetRunningCount(count);

    if (PileCount == 8) {
        if (count < 31) {
            PadLine(owner, Translate(QStringLiteral("1 point for a Go"), {}), 1);
            if (PegPoints(owner, 1)) return;
        }
        if (owner == computer) Wait(HumanPlayer.GameSpeed.toInt() < 3 ? 2 : 1);
        ShowHands();
        PileCount = 0;
        return;
    }

    const TurnDecision turn = NextTurn(TableCards, PlayPile, PileCount, count, PlayTurn, PlayerSeat);
    if (turn.GoPoint) PadLine(owner, Translate(QStringLiteral("1 point for a Go"), {}), 1);
    PlayTurn = turn.NextTurn;
    for (const SoundCall& sound : turn.Sounds) Sound(sound);
    if (turn.SeriesEnds) {
        count = 0;
        playtable::SetRunningCount(count);
        ArrangePlayedCards();
        HumanPlayLeft = static_cast<float>(HumanPlayLeft + step);
        ComputerPlayLeft = static_cast<float>(ComputerPlayLeft + step);
    }
    if (turn.GoPoint && PegPoints(owner, 1)) return;

    if (PlayTurn == computer) {
        ComputerPlayCard();
    } else if (HoldsUnplayedCard(TableCards, PlayerSeat)) {
        SetPrompt(QStringLiteral("Your Turn"));
    } else {
        SetPrompt(QStringLiteral("Computers Turn"));
        ComputerPlayCard();
    }
}

void ComputerPlayCard()
{
    if (GameWinner >= 0) return;
    const int count = playtable::RunningCount();
    SetPrompt(QStringLiteral("Computers Turn"));
    if (HumanExtension.NoAnimation != 1) Wait(ThinkDelaySeconds(ComputerHandCards(), HumanPlayer.GameSpeed.toInt()));
    const int16_t slot = ChooseComputerCard(count, ComputerPlayLevel());
    if (slot > 0) {
        PlayCard(slot);
        return;
    }
    SetPrompt(QStringLiteral("Player's Turn"));
    PlayTurn = PlayerSeat;
}
