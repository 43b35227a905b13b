#pragma once
// Display procedures every game subsystem calls on the main window.
#include "platform/Widgets.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

// The seat colours: seat 0 blue, seat 1 red, each strong or light; the bright pair stands in
// when a colour would vanish into the play area.
inline constexpr uint32_t kStrongBlue = platform::RgbValue(0, 0, 128);
inline constexpr uint32_t kStrongRed = platform::RgbValue(128, 0, 0);
inline constexpr uint32_t kLightBlue = platform::RgbValue(128, 128, 255);
inline constexpr uint32_t kLightRed = platform::RgbValue(255, 128, 128);
inline constexpr uint32_t kBrightBlue = platform::RgbValue(0, 0, 255);
inline constexpr uint32_t kBrightRed = platform::RgbValue(255, 0, 0);

// Shows Text in the comment line for Seconds seconds.
void ShowComment(const QString& text, int seconds);
// Peg and hand timer intervals from HumanPlayer.GameSpeed, and the "- speed play -" note.
void ApplyGameSpeed();
// Strong or light seat colours, kept apart from the play area's colour.
void AdjustPlayerColors(bool useBoldColors);
// Both sides' trophies in the play area, as pictures or as text.
void DisplayTrophies(int humanTrophies, int opponentTrophies);
// True when Count further trophies fit after one placed at (X, Y) in the play area of the main
// window (StepY above 0: the opponent's rows going down; below 0: the player's going up).
bool TrophiesFit(int count, float stepX, float stepY, float x, float y);
// The rating hint under the opponent's star strip while the player has at most 3 trophies, kept
// clear of the speed-play note: where it would run into the note it moves left along its line.
void PlaceStarsCaption();
// A seat's score beside the board: its figure, or nothing below 1. Every score shown there goes
// through here, so the label stays whole and centred whatever its digits.
void ShowSeatScore(int seat, int score);
// Both seats' Scores beside the board, the computer's first.
void ShowSeatScores();
// Centres a seat's score label under the muggins note, which only the layout moves; a figure
// that would pass the card strip's right edge ends at that edge instead.
void PlaceSeatScore(int seat);
// Places the star strips; returns the player's star rating 0..10 (0 five stars, 10 none).
int DisplayStarRatings(int opponentStrength, long opponentTrophies);
// The Esc key: covers the program and swallows the key (sets it to 0) and returns true.
bool CheckBossKey(int& keyCode);

// The free regions of the play area for drawn trophies, in twips: the crib line's x, the play
// line's x and the inner size of the play area.
struct TrophyArea {
    float CribX = 0;
    float PlayX = 0;
    float Width = 0;
    float Height = 0;
};
bool TrophiesFit(const TrophyArea& area, int count, float stepX, float stepY, float x, float y);
// The cells (twips of the play area) in which one side's trophies are drawn: the opponent's
// from the top of the crib column, the player's from its bottom, shrunk until they fit.
std::vector<QRectF> TrophyCells(const TrophyArea& area, int count, bool player);
