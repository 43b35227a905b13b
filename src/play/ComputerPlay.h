#pragma once
// The computer's choice of card in the play, without the window: the strength it plays at, its
// think delay and the card it picks from the table and the pile.
#include <cstdint>

// 0 strongest .. 7 weakest: Expert 0, Easy 7, Normal the opponent's roster slot capped at 7.
int16_t ComputerPlayLevel();

// Seconds the computer thinks with HandCards unplayed cards at game speed GameSpeed (0..4):
// a draw of 1..HandCards, less 1 at speeds 3 and 4, less 0 or 1 at even odds at speeds 1 and 2.
// Never below 0. With no card in hand nothing is drawn for the first part, which is then 1; the
// even-odds draw of speeds 1 and 2 is still taken.
int ThinkDelaySeconds(int handCards, int gameSpeed);

// The table slot of the card the computer plays on Count at PlayLevel, 0 when none of its cards
// fits under 31. Reads TableCards, PlayPile, PileCount, PlayerSeat and the player's score; the
// chance of pairing the last card draws from the game's generator.
int16_t ChooseComputerCard(int count, int playLevel);
