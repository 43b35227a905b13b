/*
 * Places Qt widgets from twips rectangles, adding a picture box's border to their offset, and
 * stores twips on other widgets as dynamic properties. It implements the label, picture box, image
 * and line controls, and a store of pictures made for one size that PictureBox and Image share,
 * bounded by bytes and kept in least-recently-used order. A control that shows a scaled picture
 * keeps a copy of it in shown_, and that copy marks the store's entry as shown. Dropping the copy
 * on hide or on a new picture lets the store free the entry first.
 */
#include "platform/Widgets.h"

#include "platform/Fonts.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <list>

namespace platform {

namespace {

// A white pointing hand with a dark outline, hot spot at the finger tip.
QCursor MakeHandCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(11, 2);
    hand.cubicTo(9.5, 2, 9, 3, 9, 4.5);
    hand.lineTo(9, 16);
    hand.lineTo(7, 14);
    hand.cubicTo(5.5, 12.5, 3, 13.5, 4.5, 16);
    hand.lineTo(10, 25);
    hand.cubicTo(11, 27, 12.5, 28, 15, 28);
    hand.lineTo(21, 28);
    hand.cubicTo(24, 28, 25, 26, 25, 23);
    hand.lineTo(25, 14);
    hand.cubicTo(25, 12, 22.5, 12, 22.5, 13.5);
    hand.cubicTo(22.5, 11, 19.5, 11, 19.5, 13);
    hand.cubicTo(19.5, 10.5, 16.5, 10.5, 16.5, 12.5);
    hand.lineTo(13, 12);
    hand.lineTo(13, 4.5);
    hand.cubicTo(13, 3, 12.5, 2, 11, 2);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // The hot spot (11, 2) is the first point of the path, the finger tip, in the 32x32 pixmap.
    return QCursor(pm, 11, 2);
}

// Pixels of the container's border: controls inside a bordered picture box start inside it.
int ContainerBorder(const QWidget* container)
{
    // Only a PictureBox has a border; any other container, or none, gives 0.
    const auto* box = qobject_cast<const PictureBox*>(container);
    return box ? box->BorderPixels() : 0;
}

// Dynamic property names: the point size asked for, before rounding to pixels, and the twips
// rectangle of a widget that is not a Control.
const char kFontPoints[] = "brannockFontPoints";
const char kTwipsRect[] = "brannockTwipsRect";

// 72 points make an inch of 96 pixels.
int PointsToPixels(double points)
{
    // Points below 1 are raised to 1 and the result is at least 1 pixel: 9 points give
    // lround(12.0) = 12 pixels, and 10 points give 13.33, rounded to 13.
    return std::max(1, static_cast<int>(std::lround(std::max(1.0, points) * 96.0 / 72.0)));
}

// Optional hook for ScaledPicture; null means smooth scaling only.
SharpRenderer gSharpRenderer = nullptr;

// The store of pictures made for a size, least recently used first.
struct KeptPicture {
    // One store entry: the key it was made for, the picture, and its byte estimate, counted once
    // when it is stored.
    QString key;
    QPixmap picture;
    qint64 bytes = 0;
};
// The front holds the least recently used entry. gKeptBytes is the sum of every entry's bytes and
// must change with each insertion and removal.
std::list<KeptPicture> gKept;
qint64 gKeptBytes = 0;

qint64 PictureBytes(const QPixmap& picture)
{
    // The estimate comes from the depth in bits: a 100x50 pixmap of depth 32 counts 100*50*32/8 =
    // 20000 bytes, and depth 0 counts as 1 bit per pixel.
    return static_cast<qint64>(picture.width()) * picture.height() * std::max(1, picture.depth()) / 8;
}

// A kept picture that only the store holds is shown nowhere.
bool Unshown(const KeptPicture& kept)
{
    // isDetached is true when no other QPixmap shares the data, so a control holding a copy in
    // shown_ keeps its entry counted as shown.
    return kept.picture.isDetached();
}

// Frees the pictures no control shows beyond their share, then, above the bound, the least
// recently used of all.
void TrimKeptPictures()
{
    // The first pass sums the unshown bytes, then frees unshown entries from the least recently
    // used end until that sum is at most the unshown share.
    qint64 unshownBytes = 0;
    for (const KeptPicture& kept : gKept)
        if (Unshown(kept)) unshownBytes += kept.bytes;
    for (auto it = gKept.begin(); it != gKept.end() && unshownBytes > kPictureCacheUnshownBytes;) {
        if (!Unshown(*it)) {
            ++it;
            continue;
        }
        unshownBytes -= it->bytes;
        gKeptBytes -= it->bytes;
        it = gKept.erase(it);
    }
    // The second pass drops entries from the front whether they are shown or not, but it leaves
    // one entry, so a single picture above the bound is still kept.
    while (gKeptBytes > kPictureCacheLimitBytes && gKept.size() > 1) {
        gKeptBytes -= gKept.front().bytes;
        gKept.pop_front();
    }
}

// The picture scaled to a size, made once and kept.
QPixmap ScaledPicture(const QPixmap& picture, const QSize& size)
{
    // The key joins the source's cacheKey with the target size, so each source picture and size
    // gets its own entry.
    const QString key = QStringLiteral("scaled-%1-%2x%3").arg(picture.cacheKey()).arg(size.width()).arg(size.height());
    return CachedPicture(key, [&] {
        QPixmap scaled;
        // The sharp renderer is tried first. An empty result, or no renderer, falls back to smooth
        // scaling that ignores the aspect ratio.
        if (gSharpRenderer) scaled = gSharpRenderer(picture, size);
        if (scaled.isNull()) scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return scaled;
    });
}

}  // namespace

QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& make)
{
    // The search by key is linear. A hit returns a copy sharing the stored data and skips
    // trimming.
    for (auto it = gKept.begin(); it != gKept.end(); ++it) {
        if (it->key != key) continue;
        gKept.splice(gKept.end(), gKept, it);  // now the most recently used
        return gKept.back().picture;
    }
    // On a miss make() runs once and its result is stored even when null. During the trim the
    // local copy keeps the new entry counted as shown, and the bound pass spares the last entry,
    // so the new picture survives.
    const QPixmap picture = make();
    const qint64 bytes = PictureBytes(picture);
    gKept.push_back({key, picture, bytes});
    gKeptBytes += bytes;
    TrimKeptPictures();
    return picture;
}

qint64 PictureCacheBytes()
{
    return gKeptBytes;
}

void ClearPictureCache()
{
    // Pictures that controls still hold stay valid through their own shared copies.
    gKept.clear();
    gKeptBytes = 0;
}

void SetSharpRenderer(SharpRenderer renderer)
{
    gSharpRenderer = renderer;
}

void SetFontPoints(QWidget* widget, double points)
{
    if (!widget) return;
    // Whole pixels as the design's screen had them, given as points of this screen.
    QFont f = widget->font();
    const int dpi = widget->logicalDpiY() > 0 ? widget->logicalDpiY() : 96;
    // Points become whole 96-dpi pixels, then points of this widget's logical DPI: 9 points give
    // 12 pixels, which is 9 points at 96 dpi and 7.2 points at 120 dpi.
    f.setPointSizeF(PointsToPixels(points) * 72.0 / dpi);
    // The clamped size asked for is stored, so FontPoints returns it rather than the converted
    // size.
    widget->setProperty(kFontPoints, std::max(1.0, points));
    widget->setFont(f);
}

double FontPoints(const QWidget* widget)
{
    if (!widget) return 0;
    const QVariant points = widget->property(kFontPoints);
    if (points.isValid()) return points.toDouble();
    // A widget never sized through SetFontPoints reports Qt's point size, which is -1 for a font
    // set in pixels.
    return widget->font().pointSizeF();
}

void MoveWidget(QWidget* widget, double left, double top, double width, double height)
{
    if (!widget) return;
    // A Control keeps its own twips; any other widget keeps them in a property for WidgetTwips.
    if (auto* control = dynamic_cast<Control*>(widget)) {
        control->Move(left, top, width, height);
        return;
    }
    widget->setProperty(kTwipsRect, QRectF(left, top, width, height));
    widget->setGeometry(Control::PixelRect(left, top, width, height, widget->parentWidget()));
}

QRectF WidgetTwips(const QWidget* widget)
{
    if (!widget) return {};
    if (const auto* control = dynamic_cast<const Control*>(widget))
        return {control->Left(), control->Top(), control->Width(), control->Height()};
    const QVariant rect = widget->property(kTwipsRect);
    // Without a stored rectangle the twips are derived from the pixel geometry less the
    // container's border, so rounding can make them differ from the twips the widget was placed
    // with.
    if (rect.isValid()) return rect.toRectF();
    const QRect px = widget->geometry();
    const int border = ContainerBorder(widget->parentWidget());
    return {PixelsToTwips(px.x() - border), PixelsToTwips(px.y() - border), PixelsToTwips(px.width()), PixelsToTwips(px.height())};
}

const QCursor& HandCursor()
{
    // Built once on first use; making its QPixmap needs a running QGuiApplication.
    static const QCursor cursor = MakeHandCursor();
    return cursor;
}

QPointF EventTwips(const QPointF& pixels)
{
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y())};
}

// ---------------------------------------------------------------------------------------------
// Control

int Control::Px(double twips)
{
    return TwipsToPixels(twips);
}

QRect Control::PixelRect(double left, double top, double width, double height, QWidget* container)
{
    const int x = Px(left);
    const int y = Px(top);
    // Both edges are converted and the size is their difference, so a control ending where another
    // begins shares its pixel edge. A negative span gives 0.
    const int w = std::max(0, Px(left + width) - x);
    const int h = std::max(0, Px(top + height) - y);
    const int border = ContainerBorder(container);
    // Only the position is offset by the border; the size is not reduced.
    return {x + border, y + border, w, h};
}

void Control::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    // A negative width or height keeps the stored value, which is how the two-argument Move keeps
    // the size.
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    // Pixels are recomputed from the stored twips, never from the previous geometry, so repeated
    // moves add up no rounding error.
    self_->setGeometry(PixelRect(left_, top_, width_, height_, self_->parentWidget()));
}

void Control::SetMousePointer(int value)
{
    mousePointer_ = value;
    switch (value) {
    case vbCustom: self_->setCursor(HandCursor()); break;
    case vbArrow: self_->setCursor(Qt::ArrowCursor); break;
    case vbHourglass: self_->setCursor(Qt::WaitCursor); break;
    // Any other value is stored but shows the inherited cursor.
    default: self_->unsetCursor(); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Label

namespace {

// The text and back colours of a label. A label switched off itself greys its text as the system
// does; one that stands in a switched-off container keeps its colour.
void SetLabelColors(QLabel& label, uint32_t fore, uint32_t back)
{
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, ColorFromRgbValue(fore));
    // WA_ForceDisabled is set only when the label itself was disabled, not a parent. Then the
    // disabled text colour comes from the application; otherwise the fore colour set above holds
    // for the disabled group too.
    if (label.testAttribute(Qt::WA_ForceDisabled))
        pal.setColor(QPalette::Disabled, QPalette::WindowText,
                     QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    pal.setColor(QPalette::Window, ColorFromRgbValue(back));
    label.setPalette(pal);
}

}  // namespace

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent), Control(this)
{
    // Plain text keeps captions from being read as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking makes mouseMove fire without a button held.
    setMouseTracking(true);
    updateStyle();
}

void Label::SetForeColor(uint32_t rgbValue)
{
    foreColor_ = rgbValue;
    updateStyle();
}

void Label::SetBackColor(uint32_t rgbValue)
{
    backColor_ = rgbValue;
    updateStyle();
}

void Label::SetTransparent(bool on)
{
    transparent_ = on;
    updateStyle();
}

void Label::SetBorder(bool on)
{
    border_ = on;
    updateStyle();
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_) fitCaption();
}

void Label::SetFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(FontFamily(family));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    setFont(f);
    SetFontPoints(this, pointSize);
}

void Label::SetFontSize(double points)
{
    SetFontPoints(this, points);
}

int Label::LetterWidth() const
{
    const int stretch = font().stretch();
    // AnyStretch (0) means the font's design width, reported as 100 percent.
    return stretch == QFont::AnyStretch ? 100 : stretch;
}

void Label::SetLetterWidth(int percent)
{
    QFont f = font();
    // Clamped to 1..4000, the range QFont accepts for a stretch factor.
    f.setStretch(std::clamp(percent, 1, 4000));
    setFont(f);
}

void Label::SetAutoSize(bool on)
{
    if (on == autoSize_) return;
    autoSize_ = on;
    if (on) {
        // An auto-sized label grows along its lines instead of wrapping them.
        wrapBeforeAutoSize_ = wordWrap();
        setWordWrap(false);
        fitCaption();
    } else {
        setWordWrap(wrapBeforeAutoSize_);
    }
}

void Label::fitCaption()
{
    const QFontMetricsF metrics(font());
    const QStringList lines = text().split(QLatin1Char('\n'));
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * frameWidth();
    const int w = static_cast<int>(std::ceil(widest)) + frame;
    // The height is one line height plus a line spacing for each further line, plus the frame on
    // both sides: three lines of height 16 and spacing 18 give ceil(16 + 2*18) = 52, plus the
    // frame.
    const int h = static_cast<int>(std::ceil(metrics.height() + (lines.size() - 1) * metrics.lineSpacing())) + frame;
    // A right-aligned label keeps its right edge and grows or shrinks to the left.
    const double left = (alignment() & Qt::AlignRight) ? Left() + Width() - PixelsToTwips(w) : Left();
    // Move goes through PixelRect, so the pixel size can differ from w and h by rounding. For a
    // right-aligned label at Left 1000 and Width 600 that now needs 450 twips, Left becomes 1150.
    Move(left, Top(), PixelsToTwips(w), PixelsToTwips(h));
}

void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // Font changes from SetFont, SetFontSize or SetLetterWidth resize the label. An enabled change
    // reapplies the colours so the disabled text colour follows the label's own state.
    if (autoSize_ && e->type() == QEvent::FontChange) fitCaption();
    if (e->type() == QEvent::EnabledChange) SetLabelColors(*this, foreColor_, backColor_);
}

void Label::updateStyle()
{
    SetLabelColors(*this, foreColor_, backColor_);
    setAutoFillBackground(!transparent_);
    setAttribute(Qt::WA_TranslucentBackground, transparent_);
    // Qt leaves the no-background flag on when a translucent label becomes opaque again; an
    // opaque label must clear its back, or a moved label shows the text it had before.
    if (!transparent_) setAttribute(Qt::WA_NoSystemBackground, false);
    setFrameStyle(border_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    if (autoSize_) fitCaption();
    update();
}

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // The base handler is not called, so the event stays accepted and the parent does not receive
    // it.
    emit mouseDown(e->button(), EventTwips(e->position()));
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(e->button(), EventTwips(e->position()));
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove(EventTwips(e->position()));
}

void Label::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    emit mouseLeave();
}

// ---------------------------------------------------------------------------------------------
// PictureBox

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this)
{
    // paintEvent fills the whole rectangle first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBackColor(uint32_t rgbValue)
{
    backColor_ = rgbValue;
    update();
}

void PictureBox::SetBorderStyle(int style)
{
    if (style == borderStyle_) return;
    borderStyle_ = style;
    // The controls inside follow the border's inner corner.
    for (QObject* child : children()) {
        // Children are placed again from their own twips so PixelRect and Line::place pick up the
        // new border offset.
        if (auto* control = dynamic_cast<Control*>(child)) control->Move(control->Left(), control->Top());
        else if (auto* line = qobject_cast<Line*>(child)) line->SetPoints(line->X1(), line->Y1(), line->X2(), line->Y2());
    }
    update();
}

double PictureBox::ScaleWidth() const
{
    // The border is taken twice, once for each side, and converted from pixels to twips.
    return std::max(0.0, Width() - 2 * PixelsToTwips(BorderPixels()));
}

double PictureBox::ScaleHeight() const
{
    return std::max(0.0, Height() - 2 * PixelsToTwips(BorderPixels()));
}

QPixmap& PictureBox::Canvas()
{
    // Resized lazily: a fresh pixmap of the widget size, at least 1x1, is filled with the back
    // colour and the old drawing is copied to its top-left, so growing keeps the drawing and
    // shrinking crops it.
    if (canvas_.size() != size()) {
        QPixmap fresh(std::max(1, width()), std::max(1, height()));
        fresh.fill(ColorFromRgbValue(backColor_));
        if (!canvas_.isNull()) {
            QPainter p(&fresh);
            p.drawPixmap(0, 0, canvas_);
        }
        canvas_ = fresh;
    }
    return canvas_;
}

void PictureBox::Cls()
{
    // A null canvas paints nothing; the next Canvas() call makes a fresh one in the back colour.
    canvas_ = QPixmap();
    update();
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    // Dropping shown_ releases this box's share of the old scaled picture, so the store can count
    // it unshown.
    shown_ = QPixmap();
    update();
}

void PictureBox::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    shown_ = QPixmap();  // a hidden box shows nothing: its picture may go from the store
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorFromRgbValue(backColor_));
    if (!picture_.isNull() && !size().isEmpty()) {
        // A picture already at the box size is drawn as it is. Otherwise the scaled picture is
        // fetched once per size and held in shown_, which keeps its store entry counted as shown.
        if (picture_.size() == size()) {
            shown_ = QPixmap();
            p.drawPixmap(0, 0, picture_);
        } else {
            if (shown_.size() != size()) shown_ = ScaledPicture(picture_, size());
            p.drawPixmap(0, 0, shown_);
        }
    }
    // The painting order is back colour, picture, canvas, then border; child widgets paint after
    // the box.
    if (!canvas_.isNull()) p.drawPixmap(0, 0, canvas_);
    if (borderStyle_ == 1) {
        p.setPen(QPen(QColor(0, 0, 0), 1));
        // The rectangle is adjusted by -1 so the 1-pixel frame lies inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    emit mouseDown(e->button(), EventTwips(e->position()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(e->button(), EventTwips(e->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove(EventTwips(e->position()));
}

// ---------------------------------------------------------------------------------------------
// Image

Image::Image(QWidget* parent, bool stretch) : QWidget(parent), Control(this), stretch_(stretch)
{
    // Areas the picture does not cover show the container.
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    shown_ = QPixmap();
    // Without stretching, the control takes the picture's pixel size in twips and keeps its
    // position.
    if (!stretch_ && !picture_.isNull()) Move(Left(), Top(), PixelsToTwips(picture_.width()), PixelsToTwips(picture_.height()));
    update();
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    if (!stretch_ && !picture_.isNull()) Move(Left(), Top(), PixelsToTwips(picture_.width()), PixelsToTwips(picture_.height()));
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    // Scaling happens only when stretching and the sizes differ. Otherwise the picture is drawn at
    // its own size from the top-left, cropped or leaving the rest transparent.
    if (stretch_ && picture_.size() != size() && !size().isEmpty()) {
        if (shown_.size() != size()) shown_ = ScaledPicture(picture_, size());
        p.drawPixmap(0, 0, shown_);
    } else {
        shown_ = QPixmap();
        p.drawPixmap(0, 0, picture_);
    }
}

void Image::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    shown_ = QPixmap();  // a hidden image shows nothing: its picture may go from the store
}

void Image::mousePressEvent(QMouseEvent* e)
{
    emit mouseDown(e->button(), EventTwips(e->position()));
}

void Image::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(e->button(), EventTwips(e->position()));
}

void Image::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove(EventTwips(e->position()));
}

// ---------------------------------------------------------------------------------------------
// Line

Line::Line(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to the widgets beneath, and a line has no mouse signals.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Line::SetPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::SetBorderColor(uint32_t rgbValue)
{
    color_ = rgbValue;
    update();
}

void Line::SetBorderWidth(int pixels)
{
    borderWidth_ = std::max(1, pixels);
    place();
}

void Line::place()
{
    // The widget is padded by the pen width on each side, plus one pixel, so the flat-capped
    // stroke fits inside it.
    const int pad = borderWidth_;
    const int border = ContainerBorder(parentWidget());
    const int x1 = Control::Px(x1_), y1 = Control::Px(y1_), x2 = Control::Px(x2_), y2 = Control::Px(y2_);
    setGeometry(std::min(x1, x2) - pad + border, std::min(y1, y2) - pad + border, std::abs(x2 - x1) + 2 * pad + 1,
                std::abs(y2 - y1) + 2 * pad + 1);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(ColorFromRgbValue(color_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    const int border = ContainerBorder(parentWidget());
    // The ends are converted in the container's twips frame and shifted by the widget's origin
    // less the border, which undoes the offset that place() added.
    const QPoint origin = geometry().topLeft() - QPoint(border, border);
    p.drawLine(QPoint(Control::Px(x1_), Control::Px(y1_)) - origin, QPoint(Control::Px(x2_), Control::Px(y2_)) - origin);
}

}  // namespace platform
