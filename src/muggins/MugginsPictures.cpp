// The twelve pictures of the muggins buttons, drawn in code at three times the size the buttons
// have in the window's design, so they stay sharp when the window grows: the round Muggins
// button in the player's gold and the computer's steel, and the Accept and Decline buttons, the
// player's in full colour and the computer's as lamps that light when it gives its verdict.
#include "muggins/Muggins.h"

#include "language/Language.h"
#include "platform/ImageList.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kRound = 87;       // the Muggins button: 435 twips, three times 29 pixels
constexpr int kPillWidth = 186;  // Accept and Decline: 930 x 315 twips, three times 62 x 21 pixels
constexpr int kPillHeight = 63;

QPixmap Transparent(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// A round button: a bevelled disc with a bold M. Hot draws it lit and pressed in.
QPixmap RoundButton(const QColor& face, const QColor& rim, const QColor& letter, bool hot)
{
    QPixmap picture = Transparent(kRound, kRound);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(2, 2, kRound - 4, kRound - 4);
    p.setPen(QPen(rim, 4));
    p.setBrush(rim);
    p.drawEllipse(outer);
    const QRectF inner = outer.adjusted(6, 6, -6, -6);
    QRadialGradient shade(inner.center() + QPointF(hot ? 6 : -10, hot ? 6 : -10), inner.width() * 0.75);
    shade.setColorAt(0, face.lighter(hot ? 115 : 150));
    shade.setColorAt(1, face.darker(hot ? 100 : 125));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(inner);
    if (hot) {
        p.setPen(QPen(QColor(255, 255, 160), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(outer.adjusted(1, 1, -1, -1));
    }
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(48);
    p.setFont(font);
    const QRectF text = inner.translated(hot ? 2 : 0, hot ? 2 : 0);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(text.translated(2, 2), Qt::AlignCenter, QStringLiteral("M"));
    p.setPen(letter);
    p.drawText(text, Qt::AlignCenter, QStringLiteral("M"));
    return picture;
}

// A pill-shaped button with a tick or a cross and its word. Lit draws it bright with a ring (the
// player's hover in yellow, the computer's lit lamp in white); Dim draws it as an unlit lamp.
QPixmap PillButton(const QColor& colour, bool tick, const QString& word, bool lit, bool dim, bool lamp = false)
{
    QPixmap picture = Transparent(kPillWidth, kPillHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = dim ? QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() / 4, 150) : colour;
    const QRectF outer(2, 2, kPillWidth - 4, kPillHeight - 4);
    const qreal radius = outer.height() / 2;
    QLinearGradient shade(outer.topLeft(), outer.bottomLeft());
    shade.setColorAt(0, base.lighter(lit ? 160 : 135));
    shade.setColorAt(0.5, base.lighter(lit ? 120 : 100));
    shade.setColorAt(1, base.darker(lit ? 110 : 135));
    const QColor ring = lamp ? QColor(255, 255, 255) : QColor(255, 255, 140);
    p.setPen(QPen(lit ? ring : base.darker(170), lit ? 5 : 3));
    p.setBrush(shade);
    p.drawRoundedRect(outer, radius, radius);

    // The symbol in a circle at the left.
    const QRectF mark(outer.left() + 9, outer.top() + 9, outer.height() - 18, outer.height() - 18);
    const QColor ink = dim ? QColor(235, 235, 235) : Qt::white;
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath symbol;
    if (tick) {
        symbol.moveTo(mark.left() + mark.width() * 0.12, mark.top() + mark.height() * 0.55);
        symbol.lineTo(mark.left() + mark.width() * 0.40, mark.top() + mark.height() * 0.82);
        symbol.lineTo(mark.left() + mark.width() * 0.90, mark.top() + mark.height() * 0.18);
    } else {
        symbol.moveTo(mark.left() + mark.width() * 0.18, mark.top() + mark.height() * 0.18);
        symbol.lineTo(mark.right() - mark.width() * 0.18, mark.bottom() - mark.height() * 0.18);
        symbol.moveTo(mark.right() - mark.width() * 0.18, mark.top() + mark.height() * 0.18);
        symbol.lineTo(mark.left() + mark.width() * 0.18, mark.bottom() - mark.height() * 0.18);
    }
    p.drawPath(symbol);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(28);
    p.setFont(font);
    const QRectF text(mark.right() + 4, outer.top(), outer.right() - mark.right() - 12, outer.height());
    p.setPen(QColor(0, 0, 0, 100));
    p.drawText(text.translated(2, 2), Qt::AlignCenter, word);
    p.setPen(ink);
    p.drawText(text, Qt::AlignCenter, word);
    return picture;
}

const QColor kGold(214, 160, 24);
const QColor kSteel(84, 112, 150);
const QColor kGreen(30, 150, 50);
const QColor kRed(196, 36, 36);

}  // namespace

void AddMugginsPictures(platform::ImageList& list)
{
    list.Add(QStringLiteral("Muggins"), [] { return RoundButton(kGold, QColor(110, 70, 0), QColor(90, 20, 0), false); });
    list.Add(QStringLiteral("MugginsHot"), [] { return RoundButton(kGold.lighter(115), QColor(140, 90, 0), QColor(150, 0, 0), true); });
    list.Add(QStringLiteral("ComputerMuggins"), [] { return RoundButton(kSteel, QColor(40, 50, 70), QColor(230, 235, 245), false); });
    list.Add(QStringLiteral("ComputerMugginsHot"),
             [] { return RoundButton(kRed, QColor(110, 10, 10), QColor(255, 255, 255), true); });
    // The words are taken in the language of the moment the picture is made.
    auto accept = [] { return Translate(QStringLiteral("Accept"), {}); };
    auto decline = [] { return Translate(QStringLiteral("Decline"), {}); };
    list.Add(QStringLiteral("Accept"), [accept] { return PillButton(kGreen, true, accept(), false, false); });
    list.Add(QStringLiteral("AcceptHot"), [accept] { return PillButton(kGreen, true, accept(), true, false); });
    list.Add(QStringLiteral("Decline"), [decline] { return PillButton(kRed, false, decline(), false, false); });
    list.Add(QStringLiteral("DeclineHot"), [decline] { return PillButton(kRed, false, decline(), true, false); });
    list.Add(QStringLiteral("AcceptCPU"), [accept] { return PillButton(kGreen, true, accept(), false, true); });
    list.Add(QStringLiteral("AcceptHotCPU"), [accept] { return PillButton(kGreen, true, accept(), true, false, true); });
    list.Add(QStringLiteral("DeclineCPU"), [decline] { return PillButton(kRed, false, decline(), false, true); });
    list.Add(QStringLiteral("DeclineHotCPU"), [decline] { return PillButton(kRed, false, decline(), true, false, true); });
}
