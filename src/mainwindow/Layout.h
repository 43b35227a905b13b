#pragma once
// The layout that scales every control of the main window to the window size. Positions and
// sizes are twips, computed from the design values and the scale factors; the widget kit turns
// them into pixels.
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <array>

// The one entry to the layout (resize events, the delayed-layout timer, the stretch option).
void ResizeMainWindow();
// The two passes of the layout.
void LayoutPlayArea();
void LayoutBoardArea();
// Lays the 51 deck pictures face down as a fanned stack; Clickable gives them the hand pointer
// when the player deals.
void StackDeck(bool clickable);

// The status line and the crib caption share the foot of the card strip. Where they would run
// into each other (long captions in a narrow window), the status line's letters are set narrower,
// down to kNarrowestStatusLine percent, until it clears the crib caption; otherwise they keep
// their designed width. Runs whenever either label changes its size or place.
inline constexpr int kNarrowestStatusLine = 60;
void FitStatusLine();

// Layout passes run so far (the delayed layout's test counts them).
int LayoutPasses();

// True when a window of this outer size (twips) shows the large card pictures.
bool WantsLargeCards(double outerWidth, double outerHeight);

// The table card size with "Stretch Cards" on: a quarter of the room between the crib line and
// the play line (less the margins) wide, in the proportions of a card, and at most half the
// play area less 500 twips high (only the height is capped). Whole twips.
QSize StretchedCardSize(double cribX, double playX, double playHeight);

// The score numbers and the muggins widgets of the play area for one pass. The figure labels'
// and the measured widths are those the labels have at the fonts of ScoreFontSizes.
struct ScoreFontSizes {
    int probe = 0;   // the size at which the width of the score numbers is measured
    int score = 0;   // the score numbers
    int figure = 0;  // the figure labels and the count boxes
};
ScoreFontSizes ScoreFonts(double avgScale);

struct ScoreLayoutInput {
    double xScale = 1, yScale = 1, avgScale = 1;
    double playHeight = 0;  // inner height of the play area
    double cribX = 0;       // x of the crib line
    double scoreWidth = 0;  // width of "11 " at the probe size
    std::array<double, 4> figureWidths{};
};

// Index: score slot 0 the computer's hand, 1 the player's hand, 2 the computer's crib, 3 the
// player's crib.
struct ScoreLayout {
    ScoreFontSizes fonts;
    double scoreHeight = 0;
    std::array<QRectF, 4> score;
    std::array<QPointF, 4> figure;
    std::array<QRectF, 4> box;
    std::array<QRectF, 4> button;
    std::array<QRectF, 4> accept;
    std::array<QRectF, 4> decline;
};
ScoreLayout ComputeScoreLayout(const ScoreLayoutInput& in);
