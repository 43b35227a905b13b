#pragma once
// Display procedures every game subsystem calls on the main window.
#include <QString>
#include <cstdint>

// Shows Text in the comment line for Seconds seconds.
void ShowComment(const QString& text, int seconds);
// Peg and hand timer intervals from HumanPlayer.GameSpeed, and the "- speed play -" note.
void ApplyGameSpeed();
// Strong or light seat colours, kept apart from the play area's colour.
void AdjustPlayerColors(bool useBoldColors);
// Both sides' trophies in the play area, as pictures or as text.
void DisplayTrophies(int humanTrophies, int opponentTrophies);
// Places the star strips; returns the player's star rating 0..10.
int DisplayStarRatings(int opponentStrength, long opponentTrophies);
// The Esc key: covers the program and swallows the key (sets it to 0) and returns true.
bool CheckBossKey(int& keyCode);
