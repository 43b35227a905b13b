/*
 * Defines the single game-state object and resets it to defaults.
 */
#include "common/GameState.h"

GameState G;

void ResetGameState()
{
    G = GameState{};
}
