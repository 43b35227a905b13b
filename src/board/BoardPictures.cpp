// The four peg boards and the two match strips, drawn in board units straight from the hole
// tables: a wooden (or felt) board, an inlaid lane per seat through its holes, the holes, group
// marks between the groups of five, the skunk line S and the double-skunk line D, the start
// holes and the game hole.
#include "board/BoardPictures.h"

#include "board/HoleTables.h"
#include "platform/Widgets.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr QSize kBoardDesignPixels(421, 171);  // 6315 x 2565 twips at 15 twips a pixel
constexpr double kHoleRadius = 30;
constexpr double kLaneWidth = 118;
constexpr double kLaneBreak = 600;  // holes further apart than this are not joined by the lane

struct Look {
    QColor woodLight, woodDark, grain;
    bool felt = false;
};

Look LookOf(int board)
{
    switch (board) {
    case 2: return {QColor(214, 160, 92), QColor(184, 124, 62), QColor(120, 70, 30)};    // honey oak
    case 3: return {QColor(168, 82, 48), QColor(132, 58, 34), QColor(80, 30, 16)};      // cherry
    case 4: return {QColor(40, 110, 62), QColor(26, 84, 46), QColor(18, 60, 32), true};  // felt in an oak rim
    default: return {QColor(120, 78, 46), QColor(88, 55, 32), QColor(48, 28, 14)};      // walnut
    }
}

const holetables::BoardTable& TableOf(int board)
{
    switch (board) {
    case 2: return holetables::kClassicHoles;
    case 3: return holetables::kQuickSprintsHoles;
    case 4: return holetables::kLostAndFoundHoles;
    default: return holetables::kTwentyNineHoles;
    }
}

QPointF At(const holetables::BoardTable& t, int seat, int hole)
{
    const PegPoint& p = t[static_cast<size_t>(seat)][static_cast<size_t>(hole + 1)];
    return {p.X, p.Y};
}

const std::array<QColor, 2> kSeatColor = {QColor(40, 72, 168), QColor(176, 36, 36)};
const std::array<QColor, 2> kLaneColor = {QColor(232, 236, 246), QColor(248, 232, 226)};

// A smooth path through the points (Catmull-Rom curves turned into cubic Beziers).
QPainterPath SmoothPath(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front());
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF p1 = pts[i];
        const QPointF p2 = pts[i + 1];
        const QPointF p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The lane of one seat as runs of holes -1..120 that lie close enough to be joined.
std::vector<std::vector<QPointF>> LaneRuns(const holetables::BoardTable& t, int seat)
{
    std::vector<std::vector<QPointF>> runs(1);
    for (int hole = -1; hole <= 120; ++hole) {
        const QPointF p = At(t, seat, hole);
        if (!runs.back().empty() && Distance(runs.back().back(), p) > kLaneBreak) runs.emplace_back();
        runs.back().push_back(p);
    }
    return runs;
}

void DrawWood(QPainter& p, const QRectF& area, const Look& look, int board)
{
    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0, look.woodLight);
    base.setColorAt(0.55, look.woodDark);
    base.setColorAt(1, look.woodLight.darker(115));
    p.fillRect(area, base);

    // Grain: long wavy lines along the board, some darker streaks among them.
    std::mt19937 random(static_cast<unsigned>(board * 7919));
    std::uniform_real_distribution<double> unit(0, 1);
    const int lines = look.felt ? 0 : 70;
    for (int i = 0; i < lines; ++i) {
        const double y0 = area.top() + unit(random) * area.height();
        const double amplitude = 10 + unit(random) * 45;
        const double wave = 900 + unit(random) * 2600;
        const double phase = unit(random) * 6.3;
        QPainterPath grain;
        for (double x = area.left() - 50; x <= area.right() + 50; x += 60) {
            const double y = y0 + amplitude * std::sin(x / wave * 6.283 + phase) + 0.004 * (x - area.left()) * (unit(random) - 0.5);
            if (x <= area.left() - 50) grain.moveTo(x, y);
            else grain.lineTo(x, y);
        }
        QColor c = look.grain;
        c.setAlpha(unit(random) < 0.2 ? 70 : 28);
        p.setPen(QPen(c, 4 + unit(random) * 14));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    if (look.felt) {
        // Felt: a fine speckle instead of grain.
        for (int i = 0; i < 2500; ++i) {
            QColor c = i % 2 ? look.woodLight.lighter(115) : look.grain;
            c.setAlpha(40);
            p.fillRect(QRectF(area.left() + unit(random) * area.width(), area.top() + unit(random) * area.height(), 14, 14), c);
        }
    }
}

void DrawBoardBody(QPainter& p, int board)
{
    const Look look = LookOf(board);
    const QRectF whole(0, 0, kBoardUnitsWide, kBoardUnitsHigh);
    const double corner = 70;
    QPainterPath outline;
    outline.addRoundedRect(whole.adjusted(4, 4, -4, -4), corner, corner);
    p.save();
    p.setClipPath(outline);
    if (look.felt) {
        DrawWood(p, whole, LookOf(2), 2);  // the oak rim
        const QRectF felt = whole.adjusted(70, 70, -70, -70);
        QPainterPath feltPath;
        feltPath.addRoundedRect(felt, 30, 30);
        p.save();
        p.setClipPath(feltPath, Qt::IntersectClip);
        DrawWood(p, felt, look, board);
        p.restore();
        p.setPen(QPen(QColor(60, 36, 16, 160), 12));
        p.setBrush(Qt::NoBrush);
        p.drawPath(feltPath);
    } else {
        DrawWood(p, whole, look, board);
        // An engraved groove just inside the edge.
        p.setPen(QPen(QColor(0, 0, 0, 70), 10));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(whole.adjusted(55, 55, -55, -55), 40, 40);
        p.setPen(QPen(QColor(255, 255, 255, 40), 8));
        p.drawRoundedRect(whole.adjusted(66, 66, -66, -66), 34, 34);
    }
    // Light from the top left: a bright upper edge, a dark lower edge.
    QLinearGradient shade(whole.topLeft(), whole.bottomRight());
    shade.setColorAt(0, QColor(255, 255, 255, 40));
    shade.setColorAt(0.5, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(whole, shade);
    p.restore();
    p.setPen(QPen(QColor(40, 22, 10), 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void DrawLanes(QPainter& p, const holetables::BoardTable& t)
{
    for (int seat = 0; seat < 2; ++seat) {
        for (const auto& run : LaneRuns(t, seat)) {
            const QPainterPath path = SmoothPath(run);
            QColor edge = kSeatColor[static_cast<size_t>(seat)];
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(edge, kLaneWidth + 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
            p.setPen(QPen(kLaneColor[static_cast<size_t>(seat)], kLaneWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
    }
}

// The point halfway between two holes of one lane and the unit vector across the lane there.
void Between(const holetables::BoardTable& t, int seat, int hole, QPointF& middle, QPointF& across)
{
    const QPointF a = At(t, seat, hole);
    const QPointF b = At(t, seat, hole + 1);
    middle = (a + b) / 2;
    const double d = std::max(1.0, Distance(a, b));
    across = QPointF(-(b.y() - a.y()) / d, (b.x() - a.x()) / d);
}

// A thin bar across each lane between the groups of five.
void DrawGroupMarks(QPainter& p, const holetables::BoardTable& t)
{
    for (int seat = 0; seat < 2; ++seat) {
        for (int hole = 5; hole < 120; hole += 5) {
            if (Distance(At(t, seat, hole), At(t, seat, hole + 1)) > kLaneBreak) continue;
            QPointF middle, across;
            Between(t, seat, hole, middle, across);
            const QPointF half = across * (kLaneWidth / 2);
            QColor c = kSeatColor[static_cast<size_t>(seat)];
            c.setAlpha(150);
            p.setPen(QPen(c, 12, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(middle - half, middle + half);
        }
    }
}

// The skunk line after hole 90 (S) and the double-skunk line after hole 60 (D): a bar across
// both lanes and the letter beside it.
void DrawSkunkLines(QPainter& p, const holetables::BoardTable& t)
{
    for (const auto& [hole, letter] : {std::pair{60, QStringLiteral("D")}, std::pair{90, QStringLiteral("S")}}) {
        QPointF m0, a0, m1, a1;
        Between(t, 0, hole, m0, a0);
        Between(t, 1, hole, m1, a1);
        const QPointF span = m1 - m0;
        const double length = std::max(1.0, Distance(m0, m1));
        const QPointF dir = span / length;
        const QPointF from = m0 - dir * (kLaneWidth / 2 + 20);
        const QPointF to = m1 + dir * (kLaneWidth / 2 + 20);
        p.setPen(QPen(QColor(150, 20, 20), 18, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);

        // The letter on a brass disc where it has the most room: between the lanes or beyond
        // either end of the bar.
        const double radius = 78;
        const std::array<QPointF, 3> candidates = {(m0 + m1) / 2, from - dir * (radius + 10), to + dir * (radius + 10)};
        QPointF centre = candidates[0];
        double best = -1e9;
        for (const QPointF& c : candidates) {
            double room = std::min({c.x() - 80, c.y() - 80, kBoardUnitsWide - 80 - c.x(), kBoardUnitsHigh - 80 - c.y()});
            for (int seat = 0; seat < 2; ++seat)
                for (int h = -1; h <= 121; ++h) room = std::min(room, Distance(c, At(t, seat, h)) - kLaneWidth / 2);
            if (room > best + 20) {
                best = room;
                centre = c;
            }
        }
        QRadialGradient brass(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
        brass.setColorAt(0, QColor(255, 236, 170));
        brass.setColorAt(1, QColor(176, 128, 40));
        p.setPen(QPen(QColor(90, 60, 20), 8));
        p.setBrush(brass);
        p.drawEllipse(centre, radius, radius);

        QFont font(QStringLiteral("DejaVu Serif"));
        font.setBold(true);
        font.setPixelSize(100);
        QPainterPath text;
        text.addText(0, 0, font, letter);
        const QRectF box = text.boundingRect();
        const double scale = radius * 1.25 / box.height();
        QTransform place;
        place.translate(centre.x(), centre.y());
        place.scale(scale, scale);
        place.translate(-box.center().x(), -box.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 16, 16));
        p.drawPath(place.map(text));
    }
}

void DrawHole(QPainter& p, QPointF at, double radius)
{
    // A drilled hole: a dark well with a lit lower rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(at + QPointF(radius * 0.18, radius * 0.22), radius, radius);
    QRadialGradient well(at - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    well.setColorAt(0, QColor(8, 5, 3));
    well.setColorAt(0.7, QColor(24, 16, 10));
    well.setColorAt(1, QColor(44, 30, 20));
    p.setBrush(well);
    p.drawEllipse(at, radius, radius);
}

void DrawRing(QPainter& p, QPointF at, double radius, const QColor& color, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width));
    p.drawEllipse(at, radius, radius);
}

void DrawHoles(QPainter& p, const holetables::BoardTable& t)
{
    const QColor brass(196, 150, 60);
    for (int seat = 0; seat < 2; ++seat) {
        for (int hole = -1; hole <= 120; ++hole) {
            const QPointF at = At(t, seat, hole);
            if (hole <= 0) DrawRing(p, at, kHoleRadius + 22, brass, 12);
            DrawHole(p, at, kHoleRadius);
        }
    }
    // The game hole on a brass medallion; where the seats' game holes lie a few units apart one
    // wider hole takes both.
    const QPointF game = (At(t, 0, 121) + At(t, 1, 121)) / 2;
    QRadialGradient medal(game - QPointF(30, 30), 110);
    medal.setColorAt(0, QColor(255, 240, 180));
    medal.setColorAt(1, QColor(170, 120, 36));
    p.setPen(QPen(QColor(90, 60, 20), 8));
    p.setBrush(medal);
    p.drawEllipse(game, kHoleRadius + 48, kHoleRadius + 48);
    DrawHole(p, game, kHoleRadius + 4 + Distance(At(t, 0, 121), At(t, 1, 121)) / 2);
}

QPixmap DrawBoard(int board, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / kBoardUnitsWide, size.height() / kBoardUnitsHigh);
    const holetables::BoardTable& t = TableOf(board);
    DrawBoardBody(p, board);
    DrawLanes(p, t);
    DrawGroupMarks(p, t);
    DrawSkunkLines(p, t);
    DrawHoles(p, t);
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Match strips

constexpr std::array<double, 11> kStripX = {105, 365, 495, 620, 730, 850, 1015, 1145, 1265, 1385, 1510};
constexpr std::array<double, 2> kStripY = {120, 375};

QPixmap DrawStrip(bool tenGames, QSize size)
{
    const double width = tenGames ? 1620 : 990;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / width, size.height() / 510.0);

    const QRectF whole(0, 0, width, 510);
    QLinearGradient light(whole.topLeft(), whole.bottomLeft());
    light.setColorAt(0, QColor(250, 244, 228));
    light.setColorAt(1, QColor(232, 222, 198));
    p.setPen(QPen(QColor(120, 90, 50), 8));
    p.setBrush(light);
    p.drawRoundedRect(whole.adjusted(4, 4, -4, -4), 30, 30);

    const std::array<QColor, 2> ground = {QColor(70, 104, 190), QColor(190, 64, 64)};
    for (size_t seat = 0; seat < 2; ++seat) {
        const double y = kStripY[seat];
        const QRectF band(18, y - 100, width - 36, 200);
        QLinearGradient shade(band.topLeft(), band.bottomLeft());
        shade.setColorAt(0, ground[seat].lighter(125));
        shade.setColorAt(1, ground[seat].darker(110));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(band, 40, 40);
        // Frames: the start hole alone, then games 1 to 5, then 6 to 10.
        std::vector<QRectF> frames = {QRectF(38, y - 80, 134, 160), QRectF(290, y - 80, 636, 160)};
        if (tenGames) frames.emplace_back(944, y - 80, 640, 160);
        for (const QRectF& frame : frames) {
            p.setPen(QPen(QColor(255, 255, 255, 200), 10));
            p.setBrush(QColor(255, 255, 255, 60));
            p.drawRoundedRect(frame, 30, 30);
        }
        const int last = tenGames ? 10 : 5;
        for (int games = 0; games <= last; ++games) DrawHole(p, QPointF(kStripX[static_cast<size_t>(games)], y), 34);
    }
    return picture;
}

// Pictures already drawn, by board (5 and 6: the strips) and size, in the store of pictures made
// for a size, which bounds them by bytes.
QPixmap Cached(int kind, QSize size, const std::function<QPixmap()>& draw)
{
    return platform::CachedPicture(QStringLiteral("board-%1:%2x%3").arg(kind).arg(size.width()).arg(size.height()), draw);
}

}  // namespace

QPixmap BoardPicture(int board)
{
    return BoardPicture(board, kBoardDesignPixels);
}

QPixmap BoardPicture(int board, QSize size)
{
    if (board < 1 || board > 4) board = 1;
    if (size.isEmpty()) size = kBoardDesignPixels;
    return Cached(board, size, [&] { return DrawBoard(board, size); });
}

QPixmap MatchStripPicture(bool tenGames)
{
    return MatchStripPicture(tenGames, tenGames ? QSize(108, 34) : QSize(66, 34));
}

QPixmap MatchStripPicture(bool tenGames, QSize size)
{
    if (size.isEmpty()) return MatchStripPicture(tenGames);
    return Cached(tenGames ? 6 : 5, size, [&] { return DrawStrip(tenGames, size); });
}
