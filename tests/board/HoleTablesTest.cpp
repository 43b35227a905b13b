// The hole tables: the fixed points of every board, the spacing rules and turn points of boards
// 2 to 4, and board 1's own layout against its envelope (the figures 2 and 9, groups of five,
// spacing and lane distances).
#include "board/Board.h"
#include "support/TestSupport.h"

#include <cmath>
#include <map>

namespace {

using Loader = void (*)();
const Loader kLoaders[] = {nullptr, &LoadTwentyNineHoles, &LoadClassicHoles, &LoadQuickSprintsHoles, &LoadLostAndFoundHoles};

PegPoint Hole(int seat, int hole)
{
    return BoardHoles[static_cast<size_t>(seat)][hole];
}

double Dist(PegPoint a, PegPoint b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

class HoleTablesTest : public GameTest {};

TEST_F(HoleTablesTest, EveryBoardHasItsFixedPoints)
{
    struct Row {
        int board, seat, hole;
        float x, y;
    };
    const Row rows[] = {
        {1, 0, -1, 120, 195},   {1, 0, 0, 270, 195},    {1, 0, 1, 495, 195},    {1, 0, 120, 5325, 1095}, {1, 0, 121, 5575, 1215},
        {1, 1, -1, 120, 435},   {1, 1, 0, 270, 435},    {1, 1, 1, 480, 435},    {1, 1, 120, 5325, 1320}, {1, 1, 121, 5575, 1215},
        {2, 0, -1, 435, 375},   {2, 0, 0, 615, 375},    {2, 0, 1, 930, 375},    {2, 0, 120, 5265, 1125}, {2, 0, 121, 5530, 1240},
        {2, 1, -1, 435, 630},   {2, 1, 0, 615, 630},    {2, 1, 1, 915, 630},    {2, 1, 120, 5265, 1380}, {2, 1, 121, 5530, 1245},
        {3, 0, -1, 135, 915},   {3, 0, 0, 135, 1095},   {3, 0, 1, 135, 1350},   {3, 0, 120, 5925, 1320}, {3, 0, 121, 6065, 1570},
        {3, 1, -1, 390, 915},   {3, 1, 0, 390, 1080},   {3, 1, 1, 390, 1350},   {3, 1, 120, 6180, 1320}, {3, 1, 121, 6060, 1560},
        {4, 0, -1, 135, 180},   {4, 0, 0, 135, 345},    {4, 0, 1, 360, 375},    {4, 0, 120, 5085, 1515}, {4, 0, 121, 5220, 1740},
        {4, 1, -1, 135, 810},   {4, 1, 0, 135, 615},    {4, 1, 1, 360, 630},    {4, 1, 120, 5340, 1515}, {4, 1, 121, 5220, 1740},
    };
    for (const Row& r : rows) {
        kLoaders[r.board]();
        EXPECT_EQ(Hole(r.seat, r.hole), (PegPoint{r.x, r.y})) << "board " << r.board << " seat " << r.seat << " hole " << r.hole;
    }
}

TEST_F(HoleTablesTest, EveryLoaderWritesTheWholeTableInWholeUnitsOnTheBoard)
{
    for (int board = 1; board <= 4; ++board) {
        for (auto& seat : BoardHoles) seat.items.fill({-9999, -9999});
        kLoaders[board]();
        for (int seat = 0; seat < 2; ++seat) {
            for (int hole = -1; hole <= 121; ++hole) {
                const PegPoint p = Hole(seat, hole);
                EXPECT_TRUE(p.X > 0 && p.X < 6315 && p.Y > 0 && p.Y < 2565) << board << "/" << seat << "/" << hole;
                EXPECT_EQ(p.X, std::round(p.X));
                EXPECT_EQ(p.Y, std::round(p.Y));
                // Boards 2 to 4 lie on a grid of 15 units, all but their game holes.
                if (board > 1 && hole < 121) {
                    EXPECT_EQ(std::fmod(p.X, 15.0f), 0) << board << "/" << seat << "/" << hole;
                    EXPECT_EQ(std::fmod(p.Y, 15.0f), 0) << board << "/" << seat << "/" << hole;
                }
                // No two holes of a board share a place (the shared game hole aside).
                for (int other = hole + 1; other <= 120; ++other)
                    EXPECT_GT(Dist(p, Hole(seat, other)), 90) << board << "/" << seat << "/" << hole << "-" << other;
            }
        }
    }
}

// A straight stretch of boards 2 to 4: holes first..last along X (or Y), the first at Start, each
// next one 120 further, or 120 + G after a multiple of 5; the other coordinate fixed per seat.
struct Stretch {
    int board, first, last;
    bool alongX;
    double start;
    int direction;
    std::array<double, 2> across;  // the fixed coordinate of seat 0 and seat 1
};

double RulePosition(const Stretch& s, int hole, int gap)
{
    double pos = s.start;
    for (int h = s.first + 1; h <= hole; ++h) pos += s.direction * (120 + ((h - 1) % 5 == 0 ? gap : 0));
    return pos;
}

TEST_F(HoleTablesTest, BoardsTwoToFourFollowTheirSpacingRule)
{
    const Stretch stretches[] = {
        {2, 1, 36, true, 915, +1, {375, 630}},     {2, 45, 81, true, 5430, -1, {2130, 1875}},
        {2, 85, 120, true, 750, +1, {1125, 1380}}, {3, 1, 6, false, 1350, +1, {135, 390}},
        {3, 10, 21, false, 1980, -1, {1140, 885}}, {3, 25, 36, false, 570, +1, {1635, 1890}},
        {3, 40, 51, false, 1980, -1, {2640, 2385}}, {3, 55, 66, false, 570, +1, {3135, 3390}},
        {3, 70, 81, false, 1980, -1, {4140, 3885}}, {3, 85, 96, false, 570, +1, {4635, 4890}},
        {3, 100, 111, false, 1980, -1, {5640, 5385}}, {3, 114, 120, false, 570, +1, {5925, 6180}},
        {4, 1, 16, true, 360, +1, {375, 630}},     {4, 25, 36, true, 2295, -1, {2130, 1875}},
        {4, 40, 50, true, 840, +1, {1125, 1380}},  {4, 51, 61, true, 3135, +1, {1380, 1125}},
        {4, 65, 71, true, 4425, -1, {135, 390}},   {4, 73, 75, false, 630, +1, {3150, 3405}},
        {4, 76, 78, false, 1680, +1, {3150, 3405}}, {4, 81, 96, true, 3780, +1, {2415, 2160}},
        {4, 98, 108, false, 1920, -1, {6165, 5910}}, {4, 113, 120, false, 630, +1, {5085, 5340}},
    };
    for (const Stretch& s : stretches) {
        kLoaders[s.board]();
        const int gap = s.board == 3 ? 30 : 45;
        for (int seat = 0; seat < 2; ++seat) {
            for (int hole = s.first; hole <= s.last; ++hole) {
                const PegPoint p = Hole(seat, hole);
                const double along = s.alongX ? p.X : p.Y;
                const double across = s.alongX ? p.Y : p.X;
                EXPECT_NEAR(along, RulePosition(s, hole, gap), 15) << "board " << s.board << " seat " << seat << " hole " << hole;
                EXPECT_NEAR(across, s.across[static_cast<size_t>(seat)], 15) << "board " << s.board << " seat " << seat << " hole " << hole;
                // The lanes run side by side, hole beside hole.
                const PegPoint q = Hole(1 - seat, hole);
                EXPECT_NEAR(std::abs(s.alongX ? p.Y - q.Y : p.X - q.X), 255, 15);
                EXPECT_LE(std::abs(s.alongX ? p.X - q.X : p.Y - q.Y), 30);
            }
        }
    }
}

TEST_F(HoleTablesTest, BoardsTwoToFourHaveTheirTurnPoints)
{
    struct Turn {
        int board, hole;
        PegPoint seat0, seat1;
    };
    std::vector<Turn> turns = {
        {2, 37, {5700, 405}, {5610, 660}},   {2, 40, {6075, 1110}, {5805, 1155}}, {2, 44, {5700, 2085}, {5610, 1845}},
        {2, 82, {375, 1950}, {585, 1815}},   {2, 83, {300, 1635}, {555, 1635}},   {2, 84, {375, 1290}, {585, 1455}},
        {3, 112, {5700, 390}, {5565, 195}},  {3, 113, {5865, 405}, {6000, 195}},
        {4, 17, {2535, 420}, {2445, 660}},   {4, 20, {2895, 1110}, {2640, 1140}}, {4, 24, {2535, 2085}, {2445, 1830}},
        {4, 38, {390, 1620}, {645, 1635}},   {4, 63, {4845, 765}, {4590, 765}},   {4, 72, {3225, 315}, {3435, 465}},
        {4, 80, {3600, 2400}, {3600, 2175}}, {4, 97, {6090, 2235}, {5865, 2085}}, {4, 110, {5715, 135}, {5715, 375}},
        {4, 112, {5160, 315}, {5370, 465}},
    };
    // Board 3's turns follow a rule of their own.
    for (const auto& [first, c] : {std::pair{7, 135}, std::pair{37, 1635}, std::pair{67, 3135}, std::pair{97, 4635}}) {
        turns.push_back({3, first, {c + 180.0f, 2355}, {c + 315.0f, 2145}});
        turns.push_back({3, first + 1, {c + 495.0f, 2430}, {c + 495.0f, 2175}});
        turns.push_back({3, first + 2, {c + 825.0f, 2355}, {c + 675.0f, 2145}});
    }
    for (const auto& [first, c] : {std::pair{22, 885}, std::pair{52, 2385}, std::pair{82, 3885}}) {
        turns.push_back({3, first, {c + 315.0f, 405}, {c + 180.0f, 195}});
        turns.push_back({3, first + 1, {c + 495.0f, 375}, {c + 495.0f, 120}});
        turns.push_back({3, first + 2, {c + 690.0f, 405}, {c + 825.0f, 195}});
    }
    for (const Turn& t : turns) {
        kLoaders[t.board]();
        EXPECT_LE(Dist(Hole(0, t.hole), t.seat0), 15) << "board " << t.board << " hole " << t.hole;
        EXPECT_LE(Dist(Hole(1, t.hole), t.seat1), 15) << "board " << t.board << " hole " << t.hole;
    }
    // Board 4: the track breaks off between 50 and 51, and the column leaves a gap for the
    // middle row between 75 and 76.
    LoadLostAndFoundHoles();
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(Hole(seat, 51).X - Hole(seat, 50).X, 1005);
        const float gap = Hole(seat, 76).Y - Hole(seat, 75).Y;
        EXPECT_TRUE(gap >= 795 && gap <= 810) << gap;
    }
}

// ---------------------------------------------------------------------------------------------
// Board 1

// Steps between neighbouring holes on a straight stretch: inside a group 105 to 165; into a new
// group 135 to 261, and 240 or more only into holes 61, 71 and 116.
TEST_F(HoleTablesTest, TwentyNineSpacesItsStraightStretchesInGroupsOfFive)
{
    LoadTwentyNineHoles();
    const std::vector<std::pair<int, int>> straights = {{1, 12}, {26, 34}, {38, 40}, {42, 74}, {111, 120}};
    for (int seat = 0; seat < 2; ++seat) {
        for (const auto& [first, last] : straights) {
            for (int hole = first + 1; hole <= last; ++hole) {
                const double step = Dist(Hole(seat, hole - 1), Hole(seat, hole));
                const bool newGroup = (hole - 1) % 5 == 0;
                const bool widest = hole == 61 || hole == 71 || hole == 116;
                if (!newGroup) {
                    EXPECT_TRUE(step >= 105 && step <= 165) << "seat " << seat << " hole " << hole << ": " << step;
                } else if (widest) {
                    EXPECT_TRUE(step >= 240 && step <= 261) << "seat " << seat << " hole " << hole << ": " << step;
                } else {
                    EXPECT_TRUE(step >= 135 && step < 240) << "seat " << seat << " hole " << hole << ": " << step;
                }
            }
            // The lanes lie 150 to 255 apart.
            for (int hole = first; hole <= last; ++hole) {
                const PegPoint p = Hole(0, hole), q = Hole(1, hole);
                const double apart = hole >= 38 && hole <= 40 ? std::abs(p.X - q.X) : std::abs(p.Y - q.Y);
                EXPECT_TRUE(apart >= 150 && apart <= 255) << "hole " << hole << ": " << apart;
            }
        }
    }
}

TEST_F(HoleTablesTest, TwentyNineDrawsATwoAndANine)
{
    LoadTwentyNineHoles();
    auto maxAt = [&](int seat, int first, int last) {
        int best = first;
        for (int h = first; h <= last; ++h)
            if (Hole(seat, h).X > Hole(seat, best).X) best = h;
        return best;
    };
    auto minAt = [&](int seat, int first, int last) {
        int best = first;
        for (int h = first; h <= last; ++h)
            if (Hole(seat, h).X < Hole(seat, best).X) best = h;
        return best;
    };
    // Stretch ends.
    const std::map<std::pair<int, int>, PegPoint> ends = {
        {{0, 13}, {2055, 200}},  {{0, 25}, {2010, 1365}}, {{1, 13}, {2055, 440}}, {{1, 25}, {1980, 1215}},
        {{0, 35}, {613, 1395}},  {{0, 40}, {360, 1930}},  {{1, 35}, {555, 1215}}, {{1, 40}, {165, 1980}},
        {{0, 41}, {450, 2035}},  {{1, 41}, {360, 2250}},  {{0, 75}, {5100, 2045}}, {{0, 90}, {5265, 480}},
        {{1, 75}, {5190, 2265}}, {{1, 90}, {5325, 300}},  {{0, 91}, {4980, 420}}, {{0, 97}, {3930, 330}},
        {{1, 91}, {5055, 225}},  {{1, 97}, {3885, 150}},  {{0, 98}, {3795, 360}}, {{0, 110}, {3900, 1080}},
        {{1, 98}, {3735, 175}},  {{1, 110}, {3900, 1320}},
    };
    for (const auto& [where, point] : ends) EXPECT_EQ(Hole(where.first, where.second), point) << where.first << "/" << where.second;

    // Top bar, middle bar, foot and the bottom of the 9's loop, with their X ranges.
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(Hole(0, h).Y, 195);
        EXPECT_TRUE(Hole(1, h).Y >= 420 && Hole(1, h).Y <= 435);
    }
    EXPECT_EQ(Hole(0, 12).X, 1920);
    EXPECT_EQ(Hole(1, 12).X, 1935);
    for (int h = 26; h <= 34; ++h) {
        EXPECT_EQ(Hole(0, h).Y, 1365);
        EXPECT_TRUE(Hole(1, h).Y >= 1185 && Hole(1, h).Y <= 1215);
    }
    EXPECT_EQ((std::pair{Hole(0, 26).X, Hole(0, 34).X}), (std::pair{1785.0f, 720.0f}));
    EXPECT_EQ((std::pair{Hole(1, 26).X, Hole(1, 34).X}), (std::pair{1785.0f, 705.0f}));
    for (int h = 38; h <= 40; ++h) EXPECT_EQ((std::pair{Hole(0, h).X, Hole(1, h).X}), (std::pair{360.0f, 165.0f}));
    for (int h = 42; h <= 74; ++h) {
        EXPECT_TRUE(Hole(0, h).Y >= 2055 && Hole(0, h).Y <= 2070);
        EXPECT_TRUE(Hole(1, h).Y >= 2295 && Hole(1, h).Y <= 2325);
    }
    EXPECT_EQ((std::pair{Hole(0, 74).X, Hole(1, 74).X}), (std::pair{4980.0f, 5010.0f}));
    for (int h = 111; h <= 120; ++h) {
        EXPECT_EQ(Hole(0, h).Y, 1095);
        EXPECT_TRUE(Hole(1, h).Y >= 1305 && Hole(1, h).Y <= 1320);
    }
    EXPECT_EQ((std::pair{Hole(0, 111).X, Hole(1, 111).X}), (std::pair{4095.0f, 4080.0f}));

    // The rightmost and leftmost holes of the bowls and loops.
    EXPECT_EQ(maxAt(0, 13, 25), 19);
    EXPECT_EQ(Hole(0, 19).X, 2760);
    EXPECT_EQ(Hole(1, 18).X, 2565);
    EXPECT_EQ(Hole(1, 19).X, 2565);
    EXPECT_EQ(Hole(1, maxAt(1, 13, 25)).X, 2565);
    for (int h = 82; h <= 84; ++h) EXPECT_EQ(Hole(0, h).X, 5865);
    EXPECT_EQ(maxAt(1, 75, 90), 83);
    EXPECT_EQ(Hole(1, 83).X, 6075);
    EXPECT_EQ(minAt(0, 98, 110), 103);
    EXPECT_EQ(Hole(0, 103).X, 3255);
    EXPECT_EQ(minAt(1, 98, 110), 103);
    EXPECT_EQ(Hole(1, 103).X, 3030);

    // Seat 0 runs on the left of the direction of travel: outside on the 2's bowl, inside on the
    // 9, which the track goes round anticlockwise.
    EXPECT_GT(Hole(0, 19).X, Hole(1, 19).X);
    EXPECT_GT(Hole(0, 30).Y, Hole(1, 30).Y);
    EXPECT_LT(Hole(0, 50).Y, Hole(1, 50).Y);
    EXPECT_LT(Hole(0, 83).X, Hole(1, 83).X);
    EXPECT_GT(Hole(0, 94).Y, Hole(1, 94).Y);
    EXPECT_GT(Hole(0, 103).X, Hole(1, 103).X);
    // The game hole lies right of the loop's bottom, between the lanes.
    EXPECT_GT(Hole(0, 121).X, Hole(0, 120).X);
    EXPECT_TRUE(Hole(0, 121).Y > Hole(0, 120).Y && Hole(0, 121).Y < Hole(1, 120).Y);
}

// Along the curves the holes keep a sensible spacing too: no step shorter than inside a group or
// wider than the widest step into a group, but for the skunk line before hole 91 and the corner
// into seat 1's hole 41.
TEST_F(HoleTablesTest, TwentyNineKeepsItsTurnsEvenlySpaced)
{
    LoadTwentyNineHoles();
    for (int seat = 0; seat < 2; ++seat) {
        for (int hole = 1; hole <= 120; ++hole) {
            const double step = Dist(Hole(seat, hole - 1), Hole(seat, hole));
            if (hole == 91 || (seat == 1 && hole == 41)) continue;
            EXPECT_TRUE(step >= 105 && step <= 261) << "seat " << seat << " hole " << hole << ": " << step;
        }
        EXPECT_GT(Dist(Hole(seat, 90), Hole(seat, 91)), 261);  // room for the S
    }
}

}  // namespace
