#include "options/CardArt.h"

#include "platform/Widgets.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace cardart {

namespace {

constexpr char kPackageFolder[] = "/usr/share/aisleriot/cards";

// The faces: the classic Anglo-American deck, which stays the clearest at 71 x 96.
constexpr char kFaceDeck[] = "anglo";

// Where each back design comes from: a deck's own "back" element, and for three designs the
// back of a deck already used, recoloured to the hue given, so that the classic lattice and
// ornamental backs also come in red and the blue ornamental one in green. Group 1 (0..11) holds
// the classic backs, group 2 (12..23) the pictorial and modern ones.
struct BackSource {
    const char* deck;
    int hue = -1;          // -1: the deck's own colours
    int brightness = 100;  // percent of the original brightness, for a recoloured back
};
constexpr std::array<BackSource, kBackDesigns> kBacks = {{
    {"anglo"},
    {"anglo", 355, 150},
    {"guyenne-classic"},
    {"guyenne-classic", 355, 115},
    {"anglo_poker"},
    {"bellot"},
    {"bellot", 140, 55},
    {"ancient_french"},
    {"plastic"},
    {"lattmann"},
    {"tigullio"},
    {"rheinland"},
    {"dondorf"},
    {"slavic_costumes"},
    {"ornamental"},
    {"tango"},
    {"anglo_modern"},
    {"\u0410\u0442\u043b\u0430\u0441\u043d\u044b\u0435"},  // the beige satin deck ("Atlasnye")
    {"neoclassical"},
    {"simplistic"},
    {"gnomangelo_bitmap"},
    {"tarocco"},
    {"orell"},
    {"swiss-xvii"},
}};

QString& FolderSetting()
{
    static QString folder;
    return folder;
}

QString DeckPath(const char* deck)
{
    return CardFolder() + QLatin1Char('/') + QString::fromUtf8(deck) + QStringLiteral(".svgz");
}

// Some decks use SVG features the renderer leaves out (their pictures are fine without them);
// its warnings about them mean nothing to the player, so they are kept off the console.
QLoggingCategory::CategoryFilter previousLogFilter = nullptr;

void QuietSvgWarnings(QLoggingCategory* category)
{
    if (previousLogFilter) previousLogFilter(category);
    if (qstrcmp(category->categoryName(), "qt.svg") == 0) category->setEnabled(QtWarningMsg, false);
}

std::unique_ptr<QSvgRenderer> OpenDeck(const char* deck)
{
    static bool quiet = false;
    if (!quiet) {
        quiet = true;
        previousLogFilter = QLoggingCategory::installFilter(QuietSvgWarnings);
    }
    const QString path = DeckPath(deck);
    if (!QFileInfo::exists(path)) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid()) return nullptr;
    return renderer;
}

// The face deck stays open once read: the 104 faces are rendered one at a time as they are
// needed.
struct FaceDeck {
    bool tried = false;
    std::unique_ptr<QSvgRenderer> renderer;
};

FaceDeck& TheFaceDeck()
{
    static FaceDeck deck;
    return deck;
}

void CloseFaceDeck()
{
    TheFaceDeck() = FaceDeck{};
}

QSvgRenderer* FaceRenderer()
{
    FaceDeck& deck = TheFaceDeck();
    if (!deck.tried) {
        deck.tried = true;
        deck.renderer = OpenDeck(kFaceDeck);
        static bool cleanUp = false;
        if (!cleanUp) {
            cleanUp = true;
            qAddPostRoutine(CloseFaceDeck);  // before the application's own objects go
        }
    }
    return deck.renderer.get();
}

QString FaceElement(int number)
{
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    const int suit = (number - 1) / 13;
    const int rank = (number - 1) % 13 + 1;
    QString name;
    switch (rank) {
    case 11: name = QStringLiteral("jack"); break;
    case 12: name = QStringLiteral("queen"); break;
    case 13: name = QStringLiteral("king"); break;
    default: name = QString::number(rank); break;
    }
    return QString::fromLatin1(suits[suit]) + QLatin1Char('_') + name;
}

// One element of a deck stretched over the whole picture. It is drawn at twice the size and
// scaled down smoothly, which keeps the fine lines of the court cards crisp at 71 x 96.
QImage RenderElement(QSvgRenderer& renderer, const QString& element, QSize size)
{
    QImage big(size * 2, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, element, QRectF(QPointF(0, 0), QSizeF(big.size())));
    p.end();
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Gives every coloured pixel the hue given, keeping its saturation and alpha and scaling its
// brightness.
QImage Recolour(const QImage& source, int hue, int brightness)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0 || c.hsvSaturation() < 24) continue;
            c.setHsv(hue, c.hsvSaturation(), std::min(255, c.value() * brightness / 100), c.alpha());
            line[x] = c.rgba();
        }
    }
    return image;
}

QPainterPath CardOutline(QSize size)
{
    QPainterPath path;
    const qreal radius = size.width() / 12.0;
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), radius, radius);
    return path;
}

// Without the decks: a white card with the rank and suit written on it, so the game can still
// be played.
QPixmap PlaceholderFace(int number, QSize size)
{
    static const char16_t suitSigns[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int suit = (number - 1) / 13;
    const int rank = (number - 1) % 13;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPath(CardOutline(size));
    p.setPen(suit == 1 || suit == 2 ? QColor(200, 0, 0) : QColor(0, 0, 0));
    const QString sign = QString(QChar(suitSigns[suit]));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(size.height() / 7);
    p.setFont(font);
    const QRectF corner(3, 2, size.width() / 3.0, size.height() / 3.0);
    p.drawText(corner, Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(ranks[rank]) + QLatin1Char('\n') + sign);
    font.setPixelSize(size.height() / 3);
    p.setFont(font);
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, sign);
    p.end();
    return QPixmap::fromImage(image);
}

// Without the decks: a plain back in a colour of its own per design, with a fine lattice.
QImage PlaceholderBack(int design, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = CardOutline(size);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    const QColor colour = QColor::fromHsv((design * 360 / kBackDesigns + 220) % 360, 170, design % 2 ? 120 : 170);
    const QRectF inner = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(5, 5, -5, -5);
    p.fillRect(inner, colour);
    p.setClipRect(inner);
    p.setPen(QPen(colour.lighter(160), 1));
    for (int d = -size.height(); d < size.width() + size.height(); d += 8) {
        p.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
        p.drawLine(QPointF(d, size.height()), QPointF(d + size.height(), 0));
    }
    p.end();
    return image;
}

// The pictures handed out, by their identity: card number 1..52 for a face, -(design + 1) for a
// back. A picture shown larger or smaller than it was made is drawn anew from its deck at that
// size, so stretched cards stay sharp.
QHash<qint64, int>& Handed()
{
    static QHash<qint64, int> pictures;
    return pictures;
}

// The deck of a back design, open for drawing: the face deck, already open, serves the designs
// that come from it (parsing a deck is the slow part of drawing a back); any other deck is opened
// for this drawing and closed with Owned.
QSvgRenderer* BackDeck(int design, std::unique_ptr<QSvgRenderer>& owned)
{
    const char* deck = kBacks[static_cast<size_t>(design)].deck;
    if (qstrcmp(deck, kFaceDeck) == 0) return FaceRenderer();
    owned = OpenDeck(deck);
    return owned.get();
}

QImage BackImage(int design, QSize size, QSvgRenderer* renderer)
{
    const BackSource& source = kBacks[static_cast<size_t>(design)];
    const QString element = QStringLiteral("back");
    if (!renderer || !renderer->elementExists(element)) return PlaceholderBack(design, size);
    QImage image = RenderElement(*renderer, element, size);
    if (source.hue >= 0) image = Recolour(image, source.hue, source.brightness);
    return image;
}

QPixmap SharpPicture(const QPixmap& picture, const QSize& size)
{
    const auto found = Handed().constFind(picture.cacheKey());
    if (found == Handed().constEnd() || size.isEmpty()) return {};
    if (*found > 0) return RenderFace(*found, size);
    const int design = -*found - 1;
    std::unique_ptr<QSvgRenderer> owned;
    return QPixmap::fromImage(BackImage(design, size, BackDeck(design, owned)));
}

void Remember(const QPixmap& picture, int source)
{
    static const bool installed = (platform::SetSharpRenderer(&SharpPicture), true);
    (void)installed;
    if (!picture.isNull()) Handed().insert(picture.cacheKey(), source);
}

}  // namespace

QString CardFolder()
{
    const QString& folder = FolderSetting();
    return folder.isEmpty() ? QString::fromLatin1(kPackageFolder) : folder;
}

void SetCardFolder(const QString& folder)
{
    FolderSetting() = folder;
    CloseFaceDeck();
}

bool FaceDeckAvailable()
{
    return FaceRenderer() != nullptr;
}

QSize FaceSize(bool large)
{
    return large ? QSize(96, 135) : QSize(71, 96);
}

QSize BackSize(int design, bool large)
{
    if (large) return {96, 135};
    return design == 11 ? QSize(70, 95) : QSize(71, 96);
}

QPixmap RenderFace(int number, QSize size)
{
    if (number < 1 || number > kFaces) return {};
    QSvgRenderer* renderer = FaceRenderer();
    const QString element = FaceElement(number);
    if (!renderer || !renderer->elementExists(element)) return PlaceholderFace(number, size);
    return QPixmap::fromImage(RenderElement(*renderer, element, size));
}

BackPictures RenderBack(int design)
{
    if (design < 0 || design >= kBackDesigns) return {};
    std::unique_ptr<QSvgRenderer> owned;
    QSvgRenderer* renderer = BackDeck(design, owned);
    BackPictures pictures{QPixmap::fromImage(BackImage(design, BackSize(design, true), renderer)),
                          QPixmap::fromImage(BackImage(design, BackSize(design, false), renderer))};
    Remember(pictures.large, -(design + 1));
    Remember(pictures.small, -(design + 1));
    return pictures;
}

QPixmap CardImageList::ListImage(int n)
{
    if (n < 1 || n > kFaces) return {};
    QPixmap& face = faces_[static_cast<size_t>(n)];
    if (face.isNull()) {
        face = RenderFace(n, FaceSize(large_));
        Remember(face, n);
    }
    return face;
}

}  // namespace cardart
