// The play and the show are not built yet: a card played does nothing, the computer says nothing
// and the show ends at once, leaving the hand ready for its next click.
#include "common/GameState.h"
#include "play/Play.h"

void PlayerPlayCard(int16_t) {}
void PlayCard(int16_t) {}
void ComputerPlayCard()
{
    PlayTurn = PlayerSeat;
}
void ArrangePlayedCards() {}
void ShowHands()
{
    GameStage = 11;
}
bool AnnounceHandCount(int16_t, int16_t, int16_t, const QString&)
{
    return false;
}
