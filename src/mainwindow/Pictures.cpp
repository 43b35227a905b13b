/*
 * Paints the program's small images in code with QPainter, each call building and returning a new
 * fixed-size pixmap. Every picture except the splash starts from a transparent fill; the splash is
 * covered entirely by its felt gradient. Antialiasing is on for all of them. Two private helpers
 * are shared: StarPath builds the star outline for the rating strip, and DrawWood paints the
 * rounded wooden board used by the crib icon and the splash.
 */
#include "mainwindow/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace pictures {

namespace {

// The ten points alternate between the outer and inner radius, starting straight up at -90° and
// stepping 36°. Point 0 sits outer pixels above the centre; point 1, at -54°, lies on the inner
// radius.
QPainterPath StarPath(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void DrawWood(QPainter& p, const QRectF& r)
{
    // A vertical gradient runs light at the top to dark at the bottom. The corner radius is a
    // fifth of the height, so 16 pixels gives 3.2.
    QLinearGradient wood(r.topLeft(), r.bottomLeft());
    wood.setColorAt(0, QColor(196, 140, 82));
    wood.setColorAt(0.5, QColor(168, 112, 58));
    wood.setColorAt(1, QColor(140, 90, 44));
    p.setBrush(wood);
    p.setPen(QPen(QColor(90, 55, 25), 1));
    p.drawRoundedRect(r, r.height() / 5, r.height() / 5);
}

}  // namespace

QPixmap CribIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawWood(p, QRectF(2, 8, 28, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 30, 10));
    // Two rows of five holes are drawn at x 8 to 26, 4.5 apart, on rows y 13 and 19.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(8 + i * 4.5, 13 + row * 6), 1.1, 1.1);
    // The blue peg covers the second hole of the top row (8 + 4.5), and the red peg the fourth
    // hole of the bottom row (8 + 3 × 4.5 = 21.5).
    p.setBrush(QColor(40, 70, 220));
    p.drawEllipse(QPointF(12.5, 13), 2.2, 2.2);
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(21.5, 19), 2.2, 2.2);
    return pm;
}

QPixmap ExplorerIcon()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    // The back of the folder has a tab at the top left that steps down from y 9 to 11 between x 12
    // and 14.
    QPainterPath folder;
    folder.moveTo(3, 9);
    folder.lineTo(12, 9);
    folder.lineTo(14, 11);
    folder.lineTo(29, 11);
    folder.lineTo(29, 27);
    folder.lineTo(3, 27);
    folder.closeSubpath();
    p.drawPath(folder);
    // A lighter front flap is drawn over the lower part.
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(3, 14, 26, 13));
    return pm;
}

QPixmap Peg(int seat)
{
    QPixmap pm(120, 120);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Seat 0 is blue and any other seat is red.
    const QColor base = seat == 0 ? QColor(30, 60, 210) : QColor(205, 30, 30);
    // The gradient centre sits up and left of the disc's centre (60, 60), so the light falls from
    // the top left.
    QRadialGradient g(QPointF(45, 42), 62);
    g.setColorAt(0, base.lighter(190));
    g.setColorAt(0.35, base.lighter(115));
    g.setColorAt(1, base.darker(210));
    p.setBrush(g);
    p.setPen(QPen(base.darker(260), 5));
    p.drawEllipse(QRectF(8, 8, 104, 104));
    p.setPen(Qt::NoPen);
    // A half-transparent white ellipse (alpha 150) adds the shine.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(32, 26, 28, 20));
    return pm;
}

QPixmap StarStrip()
{
    QPixmap pm(150, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 0), 1.2));
    p.setBrush(QColor(255, 200, 30));
    // Five stars sit 30 pixels apart with centres from x 15 to 135, inside the 150-pixel width.
    for (int i = 0; i < 5; ++i) p.drawPath(StarPath(QPointF(15 + i * 30, 16), 13, 5.5));
    return pm;
}

QPixmap Disk()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 60), 1));
    p.setBrush(QColor(50, 70, 140));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    // The light shutter is drawn at the top, then a dark slot inside it, then the white label at
    // the bottom.
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(8, 3, 16, 10));
    p.setBrush(QColor(50, 70, 140));
    p.drawRect(QRectF(18, 5, 3, 6));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(7, 17, 18, 12));
    return pm;
}

QPixmap Trophy()
{
    QPixmap pm(64, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The gold gradient runs across the width, bright near 45 percent.
    QLinearGradient gold(0, 0, 64, 0);
    gold.setColorAt(0, QColor(170, 120, 10));
    gold.setColorAt(0.45, QColor(255, 225, 90));
    gold.setColorAt(1, QColor(160, 110, 0));
    p.setPen(QPen(QColor(110, 75, 0), 1.5));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(12, 6);
    cup.lineTo(52, 6);
    // The bowl narrows through two curves to a stem between x 29 and 35, then flares to a foot
    // from x 19 to 45 at y 60.
    cup.cubicTo(52, 30, 44, 40, 35, 43);
    cup.lineTo(35, 52);
    cup.lineTo(45, 60);
    cup.lineTo(19, 60);
    cup.lineTo(29, 52);
    cup.lineTo(29, 43);
    cup.cubicTo(20, 40, 12, 30, 12, 6);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 105, 5), 4));
    // Qt measures arcs in sixteenths of a degree. Starting at 90° and spanning 180° draws the left
    // half of the ellipse as the left handle; starting at -90° gives the right one.
    p.drawArc(QRectF(2, 10, 16, 18), 90 * 16, 180 * 16);
    p.drawArc(QRectF(46, 10, 16, 18), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(90, 60, 0), 1.5));
    p.setBrush(QColor(120, 80, 30));
    // The base spans y 60 to 69, inside the 72-pixel height.
    p.drawRect(QRectF(14, 60, 36, 9));
    return pm;
}

QPixmap Hand()
{
    // A hand seen from the back, fingers up, cuff at the bottom.
    QPixmap pm(21, 31);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin(244, 200, 160);
    const QPen outline(QColor(120, 70, 40), 1);
    p.setPen(outline);
    p.setBrush(skin);
    // Four fingers, the middle ones longest.
    const double tops[4] = {5, 2, 1.5, 4};
    // The fingers start at x 3.5, 3.5 apart and 3.2 wide, each 14 tall from its own top.
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(3.5 + i * 3.5, tops[i], 3.2, 14), 1.6, 1.6);
    // The thumb reaches out to the left.
    QPainterPath thumb;
    thumb.moveTo(4, 19);
    thumb.cubicTo(2, 17, 0.5, 13.5, 1.5, 12);
    thumb.cubicTo(2.5, 11, 4, 12.5, 5, 15);
    thumb.closeSubpath();
    p.drawPath(thumb);
    // The palm overlaps the lower ends of the fingers, which reach y 15.5 to 19.
    p.drawRoundedRect(QRectF(3.5, 12, 14, 11), 3, 3);
    // With the pen off, the fill over the seam covers the finger outlines without adding a new
    // one.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 12, 13, 5));  // palm and fingers in one piece
    p.setPen(outline);
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(4.5, 23, 12, 7.5));  // cuff
    return pm;
}

QPixmap Splash()
{
    // 3855 x 1650 twips at 15 twips a pixel.
    QPixmap pm(257, 110);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient felt(0, 0, 0, 110);
    felt.setColorAt(0, QColor(20, 120, 40));
    felt.setColorAt(1, QColor(0, 80, 20));
    p.fillRect(pm.rect(), felt);
    p.setPen(QPen(QColor(230, 200, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 254, 107));
    DrawWood(p, QRectF(18, 70, 221, 24));
    p.setPen(Qt::NoPen);
    // Two rows of thirty holes are spaced 6.9 apart, with 1.5 extra after every fifth by integer
    // division. Hole 7 lands at 30 + 48.3 + 1.5 = 79.8.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 30; ++i) {
            p.setBrush(QColor(45, 25, 8));
            p.drawEllipse(QPointF(30 + i * 6.9 + (i / 5) * 1.5, 77 + row * 10), 1.4, 1.4);
        }
    }
    p.setBrush(QColor(40, 70, 230));
    // The blue peg sits on hole 11 of the top row (11 / 5 = 2 groups, so +3). The red peg sits on
    // hole 19 of the bottom row (3 groups, so +4.5).
    p.drawEllipse(QPointF(30 + 11 * 6.9 + 3, 77), 3, 3);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(30 + 19 * 6.9 + 4.5, 87), 3, 3);
    QFont title("Liberation Serif");
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(0, 40, 0));
    // The title is drawn twice: dark and shifted 2 pixels right and down as a shadow, then gold on
    // top.
    p.drawText(QRectF(2, 4, 257, 58), Qt::AlignCenter, QStringLiteral("Brannock"));
    p.setPen(QColor(250, 225, 90));
    p.drawText(QRectF(0, 2, 257, 58), Qt::AlignCenter, QStringLiteral("Brannock"));
    QFont sub("Liberation Sans");
    sub.setPixelSize(11);
    p.setFont(sub);
    p.setPen(QColor(235, 245, 235));
    p.drawText(QRectF(0, 50, 257, 16), Qt::AlignCenter, QStringLiteral("Cribbage"));
    return pm;
}

}  // namespace pictures
