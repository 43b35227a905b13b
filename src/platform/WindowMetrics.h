#pragma once
// The layout thinks in the outer size of a window (client plus frame, as the design measured it).
// Window managers draw frames of every size, so the frame is not measured: the outer size is the
// client size plus a fixed allowance, and a window of the design size gives scale factors of
// exactly 1 everywhere.
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

constexpr int kFrameAllowanceX = 8;   // pixels: left and right border
constexpr int kFrameAllowanceY = 30;  // pixels: caption and top and bottom border

QSize OuterSizeFromClient(QSize client);
QSize ClientSizeFromOuter(QSize outer);
// Outer size of a top-level window in twips.
double OuterWidthTwips(const QWidget& window);
double OuterHeightTwips(const QWidget& window);
// Sets a window's outer size in twips.
void SetOuterSizeTwips(QWidget& window, double widthTwips, double heightTwips);

// Stored sizes and places in twips are read within these bounds; anything beyond is no placement
// at all and takes the default.
constexpr double kPlacementLimitTwips = 1e7;

// The outer frame (pixels) of a window, moved and if need be shrunk so that all of it lies in the
// available area of one screen: the screen it overlaps most, or the primary screen when it
// overlaps none. A frame larger than that area takes the area's size.
QRect FitFrameOnScreen(const QRect& frame);
// Places a window at a stored placement (outer size and place in twips), kept wholly on a screen
// by FitFrameOnScreen. Every window with a stored placement opens through here.
void PlaceWindowTwips(QWidget& window, double leftTwips, double topTwips, double widthTwips, double heightTwips);

// True while the left mouse button is down (a test can inject the state).
bool IsLeftButtonDown();
void InjectLeftButton(int state);  // -1 real state, 0 up, 1 down

// Colour planes times bits per pixel of the display a widget is on (0 when unknown).
int DisplayColorBits(const QWidget* widget);

}  // namespace platform
