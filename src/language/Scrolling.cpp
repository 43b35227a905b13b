/*
 * Lays out a scrolled view in twips, with no widgets involved. SetUpScrollBars works out from the
 * content size and the margins which bars are needed. It places those bars and the centre button
 * inside the viewport's right and bottom edges, gives each shown bar its steps from ScrollStep
 * through SetSteps, and returns hidden bars to 0. It then calls ScrollHorizontal and
 * ScrollVertical so the content follows the bars' values. Each scroll procedure reads whether the
 * other bar is visible, so SetUpScrollBars has to run after a size change before either is used
 * alone.
 */
#include "language/Scrolling.h"

#include <cmath>
#include <limits>

namespace scrolling {

namespace {

// Steps are 16-bit values: a step outside that range leaves the bar's step as it was.
void SetSteps(ScrollBar& bar, int small)
{
    constexpr int lo = std::numeric_limits<int16_t>::min();
    constexpr int hi = std::numeric_limits<int16_t>::max();
    if (small < lo || small > hi) return;
    bar.SmallChange = static_cast<int16_t>(small);
    // The large step is four small steps: a small step of 9 gives 36. A small step of 9000 would
    // give 36000, which is past the 16-bit range, so LargeChange keeps its old value while
    // SmallChange still takes 9000.
    const long large = 4L * small;
    if (large >= lo && large <= hi) bar.LargeChange = static_cast<int16_t>(large);
}

}  // namespace

int ScrollStep(double viewport, double content)
{
    if (!(viewport > 0) || !(content > 0)) return 1;
    const float ratio = static_cast<float>(viewport) / static_cast<float>(content);
    // Example: viewport 8000 and content 1000 give a ratio of 8, so the step is 1 + 0.5 = 1.5,
    // which rounds to 2. Viewport 4000 and content 8000 give a ratio of 0.5 and a step of 9.
    const float step = 1.0f + 4.0f / ratio;
    // The default rounding mode rounds halves to the even neighbour.
    const float rounded = std::nearbyint(step);
    // A step that is not finite or is too large for an int comes back as the largest int, and
    // SetSteps then leaves the bar's steps as they were.
    if (!std::isfinite(rounded) || rounded > 1e9f) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

void SetUpScrollBars(float LeftMargin, float TopMargin, ScrollView& v)
{
    const double cW = v.Content.Width, cH = v.Content.Height;
    const double vpW = v.ViewportWidth, vpH = v.ViewportHeight;
    const double vW = v.VScroll.Width, hH = v.HScroll.Height;
    const double mx = LeftMargin, my = TopMargin;

    // One axis overflows on its own and the other once the first axis's bar takes its room.
    const bool both = (cW + 2 * mx > vpW && cH + 2 * my > vpH - hH) || (cH + 2 * my > vpH && cW + 2 * mx > vpW - vW);
    bool needV = false, needH = false;
    // With both bars shown, each bar stops short of the centre button, so the button fills the
    // corner where they meet.
    if (both) {
        needV = needH = true;
        v.VScroll.Left = vpW - vW - kInset;
        v.VScroll.Height = vpH - v.VScroll.Top - v.CenterButton.Height - kInset;
        v.HScroll.Top = vpH - hH - kInset;
        v.HScroll.Width = vpW - v.HScroll.Left - v.CenterButton.Width - kInset;
        v.CenterButton.Left = vpW - v.CenterButton.Width - kInset;
        v.CenterButton.Top = vpH - v.CenterButton.Height - kInset;
    } else if (cW + 2 * mx > vpW) {
        needH = true;
        v.Content.Top = my;
        v.HScroll.Top = vpH - hH - kInset;
        v.HScroll.Width = vpW - v.HScroll.Left - kInset;
    } else if (cH + 2 * my > vpH) {
        needV = true;
        v.Content.Left = mx;
        v.VScroll.Left = vpW - vW - kInset;
        v.VScroll.Height = vpH - v.VScroll.Top - kInset;
    } else {
        v.Content.Left = mx;
        v.Content.Top = my;
    }

    if (needV) {
        SetSteps(v.VScroll, ScrollStep(vpH, cH));
        v.VScroll.Visible = true;
    } else {
        v.VScroll.Value = 0;
        v.VScroll.Visible = false;
    }
    if (needH) {
        SetSteps(v.HScroll, ScrollStep(vpW, cW));
        v.HScroll.Visible = true;
    } else {
        v.HScroll.Value = 0;
        v.HScroll.Visible = false;
    }
    v.CenterButton.Visible = both;

    ScrollHorizontal(LeftMargin, v);
    ScrollVertical(TopMargin, v);
}

void ScrollVertical(float Margin, ScrollView& v)
{
    double extra = Margin;
    if (v.HScroll.Visible) extra += v.HScroll.Height;
    if (!v.VScroll.Visible) return;
    // The overflow is the top margin, plus the bottom margin and any horizontal bar, plus the
    // content minus the viewport. With margin 60, no horizontal bar, content 5000 and viewport
    // 3000 the overflow is 60+60+5000-3000 = 2120. Value 50 then puts Top at 60-1060 = -1000, and
    // value 100 puts it at -2060, which leaves the content's foot 60 above the viewport's bottom.
    v.Content.Top = Margin - (static_cast<double>(v.VScroll.Value) / 100.0) * (Margin + extra + v.Content.Height - v.ViewportHeight);
}

void ScrollHorizontal(float Margin, ScrollView& v)
{
    double extra = Margin;
    if (v.VScroll.Visible) extra += v.VScroll.Width;
    if (!v.HScroll.Visible) return;
    // Same sum across, where a shown vertical bar adds its width to the right-hand margin.
    v.Content.Left = Margin - (static_cast<double>(v.HScroll.Value) / 100.0) * (Margin + extra + v.Content.Width - v.ViewportWidth);
}

}  // namespace scrolling
