// The show with manual counting is not built yet: a step ends the show at once, so the hand
// moves on to its next click as after the automatic show.
#include "common/GameState.h"
#include "muggins/Muggins.h"

void StepMugginsShow()
{
    MugginsState = 0;
    GameStage = 11;
}
