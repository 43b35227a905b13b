#pragma once
// What the procedures of the hand share: the prompts, the card faces and backs on the table
// pictures, and the animated hand that reaches into the card strip.
#include <QString>
#include <cstdint>

namespace platform {
class Image;
class Label;
}  // namespace platform

// A status label shows Translate(Key) and keeps the English key in its tag.
void SetStatus(platform::Label* label, const QString& key);
// The prompt lblInfo, set to a key or cleared (tag and caption empty).
void SetPrompt(const QString& key);
void ClearPrompt();
// The crib label lblCrib.
void SetCribLabel(const QString& key);

// Table picture Slot (1..13) shows the face of its card; the picture is assigned only when it
// does not show that face yet. Shown becomes the card's number.
void ShowTableFace(int slot);
// Table picture Slot shows the chosen back (assigned only when it differs); Shown becomes 0.
void ShowTableBack(int slot);

// The animated hand over the card strip. Reach disables the strip and starts the hand from just
// below it at pixel X with the vertical step dy (the horizontal step is HandSpriteVelocity (1)),
// and returns when the hand is at its highest point; Leave lets it drop (its vertical step two
// pixels faster); EnableCardStrip then gives the strip back.
void HandSpriteReach(float dy, int32_t x);
// A first vertical step: -13 - floor(Spread * r).
float HandSpriteRise(int spread);
// The left edge of deck picture K in pixels of the card strip.
int32_t DeckPictureLeftPixels(int k);
void HandSpriteLeave();
void EnableCardStrip();
// Runs the hand timer until it stops by itself.
void RunHandTimer();

// Rounds to the nearest integer, halves to even.
int32_t Nearest(double value);

// A cut card on table picture 1 (the computer's, the upper quarter line) or 2 (the player's, the
// lower one), centred across the play area; ShowCutCard turns it face up and shows it.
void PlaceCutCard(int slot);
void ShowCutCard(int slot);

// The running count of the play shows 0.
void ShowRunningCount();
