#!/usr/bin/env python3
"""Writes src/board/HoleTables.cpp: the hole tables of the four peg boards.

Board units: the board picture measures 6315 x 2565, origin top left, Y down. Each table holds,
per seat, the points of holes -1 (start spot), 0 (zero hole), 1..120 (the track) and 121 (the
game hole).

Boards 2 to 4 follow their spacing rule: along a straight stretch each hole lies 120 units past
the one before, or 120 + G past a hole whose number is a multiple of 5. Their turns are fixed
points.

Board 1, "Twenty-Nine", is our own design: the track draws the figures 2 and 9 side by side.
Straight stretches get hand-picked positions; turns follow elliptic arcs and the holes are spread
along each arc by arc length, a group step being a little wider than a step inside a group.

Run it from the repository root: python3 tools/make_hole_tables.py
The output is committed; the board tests check it against the rules of each board.
"""
import math
import os

HOLES = list(range(-1, 122))


# ---------------------------------------------------------------------------------------------
# Boards 2 to 4: the spacing rule


def rule_run(first_hole, last_hole, start, direction, gap):
    """Positions along one axis for holes first..last of a straight stretch."""
    out = {}
    pos = start
    for h in range(first_hole, last_hole + 1):
        if h > first_hole:
            step = 120 + (gap if (h - 1) % 5 == 0 else 0)
            pos += direction * step
        out[h] = pos
    return out


def put_row(table, seat, holes_x, y):
    for h, x in holes_x.items():
        table[seat][h] = (x, y)


def put_column(table, seat, x, holes_y):
    for h, y in holes_y.items():
        table[seat][h] = (x, y)


def new_table():
    return [dict(), dict()]


def classic():
    t = new_table()
    g = 45
    for seat, (ytop, ybottom, ymiddle) in enumerate([(375, 2130, 1125), (630, 1875, 1380)]):
        put_row(t, seat, rule_run(1, 36, 915, +1, g), ytop)
        put_row(t, seat, rule_run(45, 81, 5430, -1, g), ybottom)
        put_row(t, seat, rule_run(85, 120, 750, +1, g), ymiddle)
    turns = {
        37: ((5700, 405), (5610, 660)), 38: ((5895, 600), (5715, 810)), 39: ((6015, 825), (5775, 975)),
        40: ((6075, 1110), (5805, 1155)), 41: ((6075, 1410), (5805, 1350)), 42: ((6015, 1665), (5775, 1530)),
        43: ((5895, 1905), (5715, 1710)), 44: ((5700, 2085), (5610, 1845)), 82: ((375, 1950), (585, 1815)),
        83: ((300, 1635), (555, 1635)), 84: ((375, 1290), (585, 1455)),
    }
    for h, pair in turns.items():
        t[0][h], t[1][h] = pair
    fixed(t, {-1: ((435, 375), (435, 630)), 0: ((615, 375), (615, 630)), 1: ((930, 375), (915, 630)),
              121: ((5530, 1240), (5530, 1245))})
    return t


def quick_sprints():
    t = new_table()
    g = 30
    columns = [  # holes, down?, seat 0 X, seat 1 X, first Y
        ((1, 6), True, 135, 390, 1350),
        ((10, 21), False, 1140, 885, 1980),
        ((25, 36), True, 1635, 1890, 570),
        ((40, 51), False, 2640, 2385, 1980),
        ((55, 66), True, 3135, 3390, 570),
        ((70, 81), False, 4140, 3885, 1980),
        ((85, 96), True, 4635, 4890, 570),
        ((100, 111), False, 5640, 5385, 1980),
        ((114, 120), True, 5925, 6180, 570),
    ]
    for (first, last), down, x0, x1, y in columns:
        ys = rule_run(first, last, y, +1 if down else -1, g)
        put_column(t, 0, x0, ys)
        put_column(t, 1, x1, ys)
    for first, c in [(7, 135), (37, 1635), (67, 3135), (97, 4635)]:
        for k, (d0, y0, d1, y1) in enumerate([(180, 2355, 315, 2145), (495, 2430, 495, 2175), (825, 2355, 675, 2145)]):
            t[0][first + k] = (c + d0, y0)
            t[1][first + k] = (c + d1, y1)
    for first, c in [(22, 885), (52, 2385), (82, 3885)]:
        for k, (d1, y1, d0, y0) in enumerate([(180, 195, 315, 405), (495, 120, 495, 375), (825, 195, 690, 405)]):
            t[1][first + k] = (c + d1, y1)
            t[0][first + k] = (c + d0, y0)
    fixed(t, {-1: ((135, 915), (390, 915)), 0: ((135, 1095), (390, 1080)), 112: ((5700, 390), (5565, 195)),
              113: ((5865, 405), (6000, 195)), 121: ((6065, 1570), (6060, 1560))})
    return t


def lost_and_found():
    t = new_table()
    g = 45
    for seat in (0, 1):
        top, bottom, middle = (375, 2130, 1125) if seat == 0 else (630, 1875, 1380)
        put_row(t, seat, rule_run(1, 16, 360, +1, g), top)
        put_row(t, seat, rule_run(25, 36, 2295, -1, g), bottom)
        put_row(t, seat, rule_run(40, 50, 840, +1, g), middle)
        # The right half: the lanes have changed sides.
        put_row(t, seat, rule_run(51, 61, 3135, +1, g), 1380 if seat == 0 else 1125)
        put_row(t, seat, rule_run(65, 71, 4425, -1, g), 135 if seat == 0 else 390)
        column_x = 3150 if seat == 0 else 3405
        put_column(t, seat, column_x, rule_run(73, 75, 630, +1, g))
        put_column(t, seat, column_x, rule_run(76, 78, 1680, +1, g))
        put_row(t, seat, rule_run(81, 96, 3780, +1, g), 2415 if seat == 0 else 2160)
        put_column(t, seat, 6165 if seat == 0 else 5910, rule_run(98, 108, 1920, -1, g))
        put_column(t, seat, 5085 if seat == 0 else 5340, rule_run(113, 120, 630, +1, g))
    turns = {
        17: ((2535, 420), (2445, 660)), 18: ((2715, 600), (2550, 810)), 19: ((2835, 825), (2610, 960)),
        20: ((2895, 1110), (2640, 1140)), 21: ((2895, 1395), (2640, 1350)), 22: ((2835, 1680), (2610, 1530)),
        23: ((2715, 1905), (2550, 1710)), 24: ((2535, 2085), (2445, 1830)), 37: ((465, 1950), (675, 1800)),
        38: ((390, 1620), (645, 1635)), 39: ((465, 1305), (675, 1455)), 62: ((4770, 1215), (4590, 975)),
        63: ((4845, 765), (4590, 765)), 64: ((4770, 300), (4590, 525)), 72: ((3225, 315), (3435, 465)),
        79: ((3225, 2235), (3435, 2085)), 80: ((3600, 2400), (3600, 2175)), 97: ((6090, 2235), (5865, 2085)),
        109: ((6090, 315), (5880, 465)), 110: ((5715, 135), (5715, 375)), 111: ((5535, 135), (5535, 390)),
        112: ((5160, 315), (5370, 465)),
    }
    for h, pair in turns.items():
        t[0][h], t[1][h] = pair
    fixed(t, {-1: ((135, 180), (135, 810)), 0: ((135, 345), (135, 615)), 121: ((5220, 1740), (5220, 1740))})
    return t


def fixed(t, points):
    for h, (p0, p1) in points.items():
        t[0][h] = p0
        t[1][h] = p1


# ---------------------------------------------------------------------------------------------
# Board 1: paths made of straight lines and quarter ellipses

GROUP_RATIO = 1.4  # a step into a new group against a step inside a group, on the turns


def quarter(cx, cy, rx, ry, a0, a1, n=400):
    """Points of an elliptic arc from angle a0 to a1 (degrees; 0 = +X, 90 = +Y, screen axes)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def line(p, q, n=50):
    return [(p[0] + (q[0] - p[0]) * i / n, p[1] + (q[1] - p[1]) * i / n) for i in range(n + 1)]


def join(*parts):
    out = []
    for part in parts:
        out.extend(part if not out else part[1:])
    return out


def length(path):
    return sum(math.dist(path[i], path[i + 1]) for i in range(len(path) - 1))


def at_distance(path, d):
    run = 0.0
    for i in range(len(path) - 1):
        seg = math.dist(path[i], path[i + 1])
        if run + seg >= d or i == len(path) - 2:
            f = 0 if seg == 0 else min(1.0, (d - run) / seg)
            return (path[i][0] + (path[i + 1][0] - path[i][0]) * f, path[i][1] + (path[i + 1][1] - path[i][1]) * f)
        run += seg
    return path[-1]


def weights(first, last, ratio=GROUP_RATIO):
    """Relative lengths of the steps first->first+1 .. last-1->last."""
    return [ratio if (h - 1) % 5 == 0 else 1.0 for h in range(first + 1, last + 1)]


def spread(lane, path, first, last, ratio=GROUP_RATIO):
    """Holes first..last along path, the first at its start and the last at its end."""
    lane[first] = path[0]
    if first == last:
        return
    w = weights(first, last, ratio)
    unit = length(path) / sum(w)
    d = 0.0
    for k, h in enumerate(range(first + 1, last + 1)):
        d += w[k] * unit
        lane[h] = at_distance(path, d)
    lane[last] = path[-1]


def unit_of(path, first, last):
    return length(path) / sum(weights(first, last))


def solve(f, lo, hi):
    """Root of a monotone function on [lo, hi] by bisection."""
    flo = f(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2


def row(lane, xs, y, first):
    for k, x in enumerate(xs):
        lane[first + k] = (x, y)


def twenty_nine():
    t = new_table()
    s0, s1 = t

    # Top bar of the 2.
    row(s0, [495, 615, 735, 855, 975, 1140, 1260, 1380, 1500, 1620, 1800, 1920], 195, 1)
    row(s1, [480, 600, 720, 840, 960, 1140, 1260, 1380, 1500, 1620, 1815, 1935], 435, 1)

    # Bowl of the 2, seat 0 (outside): half an ellipse from (2055, 200) to (2010, 1365); hole 19,
    # the middle hole, is its right-most point at X 2760.
    cy, ry = (200 + 1365) / 2, (1365 - 200) / 2
    top = quarter(2055, cy, 2760 - 2055, ry, -90, 0)
    bottom = quarter(2010, cy, 2760 - 2010, ry, 0, 90)
    spread(s0, top, 13, 19)
    spread(s0, bottom, 19, 25)

    # Bowl, seat 1 (inside): holes 18 and 19 stand on a short upright at X 2565.
    def bowl1(ry_top):
        step = unit_of(quarter(2055, 440 + ry_top, 2565 - 2055, ry_top, -90, 0), 13, 18)
        y18 = 440 + ry_top
        y19 = y18 + step
        return step, y18, y19

    def mismatch(ry_top):
        step, y18, y19 = bowl1(ry_top)
        lower = quarter(1980, y19, 2565 - 1980, 1215 - y19, 0, 90)
        return unit_of(lower, 19, 25) - step

    ry_top = solve(mismatch, 150, 600)
    step, y18, y19 = bowl1(ry_top)
    spread(s1, quarter(2055, y18, 2565 - 2055, y18 - 440, -90, 0), 13, 18)
    spread(s1, quarter(1980, y19, 2565 - 1980, 1215 - y19, 0, 90), 19, 25)

    # Middle bar, right to left.
    row(s0, [1785, 1660, 1535, 1410, 1285, 1095, 970, 845, 720], 1365, 26)
    row(s1, [1785, 1660, 1535, 1410, 1285, 1080, 955, 830, 705], 1200, 26)

    # Drop down the left side: a quarter turn from the middle bar, then straight down. The outer
    # lane's turn is long: its straight holes stand wider and its group step is kept short.
    for lane, x35, y35, x, y40, step, ratio in [(s0, 613, 1395, 360, 1930, 125, GROUP_RATIO),
                                                (s1, 555, 1215, 165, 1980, 165, 1.15)]:
        y39, y38 = y40 - step, y40 - 2 * step
        spread(lane, quarter(x35, y38, x35 - x, y38 - y35, -90, -180), 35, 38, ratio)
        lane[39] = (x, y39)
        lane[40] = (x, y40)

    # Foot of the 2, running on under the 9. Widest steps into 61 and 71 (the D line sits
    # before 61).
    def foot(x42, gaps):
        xs = [x42]
        for h in range(43, 75):
            if h in (61, 71):
                step = 250
            elif (h - 1) % 5 == 0:
                step = gaps.pop(0)
            else:
                step = 125
            xs.append(xs[-1] + step)
        return xs

    s0[41] = (450, 2035)
    row(s0, foot(575, [165, 165, 165, 160]), 2060, 42)
    s1[41] = (360, 2250)
    row(s1, foot(520, [185, 185, 185, 185]), 2310, 42)

    # Up the 9's stem at the right-hand edge and over into its top: a quarter ellipse out to the
    # right-most holes, a short upright, and a quarter ellipse over the top.
    def stem(lane, start, right_x, top_end, upright):
        x75, y75 = start
        first_upright, last_upright = upright

        def parts(y_low):
            low = quarter(x75, y_low, right_x - x75, y75 - y_low, 90, 0)
            step = unit_of(low, 75, first_upright)
            y_high = y_low - step * sum(weights(first_upright, last_upright))
            high = quarter(top_end[0], y_high, right_x - top_end[0], y_high - top_end[1], 0, -90)
            return low, high, step, y_high

        def mismatch(y_low):
            low, high, step, _ = parts(y_low)
            return unit_of(high, last_upright, 90) - step

        y_low = solve(mismatch, 900, 1900)
        low, high, step, y_high = parts(y_low)
        spread(lane, low, 75, first_upright)
        spread(lane, line((right_x, y_low), (right_x, y_high)), first_upright, last_upright)
        spread(lane, high, last_upright, 90)

    stem(s0, (5100, 2045), 5865, (5265, 480), (82, 84))
    stem(s1, (5190, 2265), 6075, (5325, 300), (83, 83))

    # Top of the 9, right to left (the S line sits before 91).
    spread(s0, line((4980, 420), (3930, 330)), 91, 97)
    spread(s1, line((5055, 225), (3885, 150)), 91, 97)

    # The 9's loop: down its left side and back to the right along its bottom.
    def loop(lane, start, left_x, end):
        (x98, y98), (x110, y110) = start, end

        def parts(y103):
            upper = quarter(x98, y103, x98 - left_x, y103 - y98, -90, -180)
            lower = quarter(x110, y103, x110 - left_x, y110 - y103, 180, 90)
            return upper, lower

        def mismatch(y103):
            upper, lower = parts(y103)
            return unit_of(upper, 98, 103) - unit_of(lower, 103, 110)

        upper, lower = parts(solve(mismatch, y98 + 50, y110 - 50))
        spread(lane, upper, 98, 103)
        spread(lane, lower, 103, 110)

    loop(s0, (3795, 360), 3255, (3900, 1080))
    loop(s1, (3735, 175), 3030, (3900, 1320))

    # Bottom of the loop, left to right, into the game hole (widest step into 116).
    row(s0, [4095, 4215, 4340, 4460, 4585, 4835, 4955, 5080, 5200, 5325], 1095, 111)
    row(s1, [4080, 4205, 4330, 4455, 4580, 4830, 4955, 5080, 5200, 5325], 1320, 111)

    fixed(t, {-1: ((120, 195), (120, 435)), 0: ((270, 195), (270, 435)), 121: ((5575, 1215), (5575, 1215))})
    return t


# ---------------------------------------------------------------------------------------------


def check_complete(name, t):
    for seat in (0, 1):
        missing = [h for h in HOLES if h not in t[seat]]
        if missing:
            raise SystemExit(f"{name}: seat {seat} lacks holes {missing}")


def emit(name, t):
    lines = [f"const BoardTable {name} = {{{{"]
    for seat in (0, 1):
        lines.append(f"    // seat {seat}, holes -1 to 121")
        lines.append("    {{")
        points = [t[seat][h] for h in HOLES]
        for i in range(0, len(points), 6):
            chunk = points[i:i + 6]
            lines.append("        " + " ".join(f"{{{round(x)}, {round(y)}}}," for x, y in chunk))
        lines.append("    }},")
    lines.append("}};")
    return "\n".join(lines)


def main():
    boards = [("kTwentyNineHoles", twenty_nine()), ("kClassicHoles", classic()),
              ("kQuickSprintsHoles", quick_sprints()), ("kLostAndFoundHoles", lost_and_found())]
    out = [
        "// The hole tables of the four boards, written by tools/make_hole_tables.py. Do not edit by",
        "// hand: change the tool and run it again.",
        '#include "board/HoleTables.h"',
        "",
        "namespace holetables {",
        "",
    ]
    for name, t in boards:
        check_complete(name, t)
        out.append(emit(name, t))
        out.append("")
    out.append("}  // namespace holetables")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "src", "board", "HoleTables.cpp")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    print("wrote", path)


if __name__ == "__main__":
    main()
