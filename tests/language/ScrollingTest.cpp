// The scrolled viewport as geometry: which bars a content needs, where bars and button go, the
// bars' steps and the content's place for a bar's value.
#include "language/Scrolling.h"

#include <gtest/gtest.h>

namespace {

using scrolling::ScrollView;

// A viewport of 6000 x 4000 twips with bars 255 thick and a 255 x 255 button, as the rules window
// has them; the vertical bar's Top and the horizontal bar's Left are 0.
ScrollView View(double contentWidth, double contentHeight, double viewportWidth = 6000, double viewportHeight = 4000)
{
    ScrollView v;
    v.Content = {-1, -1, contentWidth, contentHeight, true};
    v.ViewportWidth = viewportWidth;
    v.ViewportHeight = viewportHeight;
    v.VScroll.Width = 255;
    v.HScroll.Height = 255;
    v.CenterButton.Width = 255;
    v.CenterButton.Height = 255;
    return v;
}

struct BarsCase {
    const char* what;
    double contentWidth, contentHeight;
    bool vertical, horizontal;
};

TEST(ScrollingTest, TheContentGetsTheBarsItNeeds)
{
    // Margins: 0 across, 60 down.
    const std::vector<BarsCase> cases = {
        {"fits", 5000, 3000, false, false},
        {"width plus margins equals the viewport", 6000, 3000, false, false},
        {"one twip wider", 6001, 3000, false, true},
        {"height plus margins equals the viewport", 5000, 3880, false, false},
        {"one twip taller", 5000, 3881, true, false},
        {"wider than the room the vertical bar leaves, but not taller", 5900, 3880, false, false},
        {"then taller too: both bars", 5900, 3881, true, true},
        {"wide and taller than the room the horizontal bar leaves", 6001, 3626, true, true},
        {"wide, height within the room the horizontal bar leaves", 6001, 3625, false, true},
        {"larger both ways", 9000, 9000, true, true},
    };
    for (const BarsCase& c : cases) {
        ScrollView v = View(c.contentWidth, c.contentHeight);
        v.VScroll.Value = 40;
        v.HScroll.Value = 40;
        scrolling::SetUpScrollBars(0, 60, v);
        EXPECT_EQ(v.VScroll.Visible, c.vertical) << c.what;
        EXPECT_EQ(v.HScroll.Visible, c.horizontal) << c.what;
        EXPECT_EQ(v.CenterButton.Visible, c.vertical && c.horizontal) << c.what;
        // A bar that goes returns to 0; one that stays keeps its value.
        EXPECT_EQ(v.VScroll.Value, c.vertical ? 40 : 0) << c.what;
        EXPECT_EQ(v.HScroll.Value, c.horizontal ? 40 : 0) << c.what;
    }
}

TEST(ScrollingTest, BarsAndButtonSitInsideTheViewportsEdges)
{
    ScrollView both = View(9000, 9000);
    scrolling::SetUpScrollBars(0, 60, both);
    EXPECT_EQ(both.VScroll.Left, 6000 - 255 - 20);
    EXPECT_EQ(both.VScroll.Height, 4000 - 0 - 255 - 20);
    EXPECT_EQ(both.HScroll.Top, 4000 - 255 - 20);
    EXPECT_EQ(both.HScroll.Width, 6000 - 0 - 255 - 20);
    EXPECT_EQ(both.CenterButton.Left, 6000 - 255 - 20);
    EXPECT_EQ(both.CenterButton.Top, 4000 - 255 - 20);

    ScrollView vertical = View(5000, 9000);
    scrolling::SetUpScrollBars(0, 60, vertical);
    EXPECT_EQ(vertical.VScroll.Height, 4000 - 20);
    EXPECT_EQ(vertical.Content.Left, 0) << "only the vertical bar: the content stands at the left margin";

    ScrollView horizontal = View(9000, 3000);
    scrolling::SetUpScrollBars(0, 60, horizontal);
    EXPECT_EQ(horizontal.HScroll.Width, 6000 - 20);
    EXPECT_EQ(horizontal.Content.Top, 60) << "only the horizontal bar: the content stands at the top margin";

    ScrollView none = View(100, 100);
    scrolling::SetUpScrollBars(30, 60, none);
    EXPECT_EQ(none.Content.Left, 30);
    EXPECT_EQ(none.Content.Top, 60);
}

struct StepCase {
    double ratio;
    int small, large;
};

TEST(ScrollingTest, StepsGrowWithTheContent)
{
    const std::vector<StepCase> cases = {{1.25, 6, 24}, {1.6, 7, 28}, {2, 9, 36}, {3, 13, 52}, {5, 21, 84}};
    for (const StepCase& c : cases) {
        ScrollView v = View(5000, 4000 * c.ratio);
        scrolling::SetUpScrollBars(0, 0, v);
        ASSERT_TRUE(v.VScroll.Visible) << c.ratio;
        EXPECT_EQ(v.VScroll.SmallChange, c.small) << c.ratio;
        EXPECT_EQ(v.VScroll.LargeChange, c.large) << c.ratio;
    }
    // Across the same way, each bar with its own step.
    ScrollView v = View(6000 * 2, 4000 * 3);
    scrolling::SetUpScrollBars(0, 0, v);
    EXPECT_EQ(v.HScroll.SmallChange, 9);
    EXPECT_EQ(v.HScroll.LargeChange, 36);
    EXPECT_EQ(v.VScroll.SmallChange, 13);

    EXPECT_EQ(scrolling::ScrollStep(8, 1), 2);  // 1.5
    EXPECT_EQ(scrolling::ScrollStep(0, 100), 1);
    EXPECT_EQ(scrolling::ScrollStep(100, 0), 1);

    // A viewport squeezed flat.
    ScrollView flat = View(5000, 3000, 6000, 0);
    scrolling::SetUpScrollBars(0, 60, flat);
    ASSERT_TRUE(flat.VScroll.Visible);
    EXPECT_EQ(flat.VScroll.SmallChange, 1);
    EXPECT_EQ(flat.VScroll.LargeChange, 4);
    // A step beyond 16 bits leaves the bar's steps as they were.
    ScrollView huge = View(5000, 1e9, 6000, 100);
    huge.VScroll.SmallChange = 3;
    huge.VScroll.LargeChange = 12;
    scrolling::SetUpScrollBars(0, 60, huge);
    EXPECT_EQ(huge.VScroll.SmallChange, 3);
    EXPECT_EQ(huge.VScroll.LargeChange, 12);
}

struct PositionCase {
    const char* what;
    double contentWidth, contentHeight;
    int vValue, hValue;
    double left, top;
};

TEST(ScrollingTest, TheBarsValuesPlaceTheContent)
{
    const std::vector<PositionCase> cases = {
        // Only the vertical bar: 0 puts the top at the margin, 100 the bottom at the viewport's
        // height less the margin.
        {"vertical 0", 5000, 8000, 0, 0, 0, 60},
        {"vertical 100", 5000, 8000, 100, 0, 0, 4000 - 60 - 8000},
        {"vertical 50", 5000, 8000, 50, 0, 0, 60 - 0.5 * (60 + 60 + 8000 - 4000)},
        // Both bars: the other bar's thickness counts.
        {"both 100", 9000, 8000, 100, 100, 6000 - 255 - 0 - 9000, 4000 - 255 - 60 - 8000},
        {"both 0", 9000, 8000, 0, 0, 0, 60},
        // Only the horizontal bar.
        {"horizontal 100", 9000, 3000, 0, 100, 6000 - 9000, 60},
    };
    for (const PositionCase& c : cases) {
        ScrollView v = View(c.contentWidth, c.contentHeight);
        v.VScroll.Value = c.vValue;
        v.HScroll.Value = c.hValue;
        scrolling::SetUpScrollBars(0, 60, v);
        EXPECT_DOUBLE_EQ(v.Content.Left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(v.Content.Top, c.top) << c.what;
    }

    // A bar moved on its own moves the content; a hidden bar leaves it where it is.
    ScrollView v = View(5000, 8000);
    scrolling::SetUpScrollBars(0, 60, v);
    v.VScroll.Value = 100;
    scrolling::ScrollVertical(60, v);
    EXPECT_DOUBLE_EQ(v.Content.Top, 4000 - 60 - 8000);
    v.Content.Left = 123;
    v.HScroll.Value = 100;
    scrolling::ScrollHorizontal(0, v);
    EXPECT_EQ(v.Content.Left, 123);
}

}  // namespace
