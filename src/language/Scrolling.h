#pragma once
// The scrolled viewport: a content picture that may be larger than the picture box showing it
// gets the scroll bars it needs along the box's right and bottom edges, a small centre button
// where two bars meet, and moves when a bar moves. A bar's value 0..100 is the percentage of the
// content's overflow that has been scrolled away. Pure geometry in twips: the window copies its
// controls into a ScrollView, calls these procedures and copies the result back.
#include <cstdint>

namespace scrolling {

struct ScrollBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

struct ScrollBar {
    double Left = 0, Top = 0, Width = 0, Height = 0;  // the owner sets the vertical bar's Top and the horizontal bar's Left
    bool Visible = true;
    int Value = 0;  // 0..100
    int16_t SmallChange = 1;
    int16_t LargeChange = 1;
};

struct ScrollView {
    ScrollBox Content;                 // only its Left and Top are written
    double ViewportWidth = 0;          // outer size of the viewport, border included
    double ViewportHeight = 0;
    ScrollBar VScroll;
    ScrollBar HScroll;
    ScrollBox CenterButton;
};

// Bars and button sit this far inside the viewport's right and bottom edges.
constexpr double kInset = 20;

// The step of a bar for a content of the given size in a viewport of the given size:
// 1 + 4 / (viewport / content) in single precision, rounded half to even; 1 when either size is
// not above 0.
int ScrollStep(double viewport, double content);

// Decides which bars the content needs, places the bars and the button, sets the bars' steps and
// then positions the content from the bars' values. A bar that is no longer needed returns to 0.
void SetUpScrollBars(float LeftMargin, float TopMargin, ScrollView& view);
// Moves the content to the position the vertical bar's value stands for (nothing while that bar
// is hidden).
void ScrollVertical(float Margin, ScrollView& view);
// The same across, from the horizontal bar.
void ScrollHorizontal(float Margin, ScrollView& view);

}  // namespace scrolling
