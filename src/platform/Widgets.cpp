#include "platform/Widgets.h"

#include "platform/Fonts.h"
#include "platform/Numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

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
    return QCursor(pm, 11, 2);
}

}  // namespace

const QCursor& HandCursor()
{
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

void Control::Move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    // Edges are converted, not sizes, so neighbouring controls meet without gaps.
    const int x = Px(left_);
    const int y = Px(top_);
    const int w = std::max(0, Px(left_ + width_) - x);
    const int h = std::max(0, Px(top_ + height_) - y);
    self_->setGeometry(x, y, w, h);
}

void Control::SetMousePointer(int value)
{
    mousePointer_ = value;
    switch (value) {
    case vbCustom: self_->setCursor(HandCursor()); break;
    case vbArrow: self_->setCursor(Qt::ArrowCursor); break;
    case vbHourglass: self_->setCursor(Qt::WaitCursor); break;
    default: self_->unsetCursor(); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent), Control(this)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void Label::SetFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(FontFamily(family));
    f.setPointSizeF(std::max(1.0, pointSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    setFont(f);
}

void Label::updateStyle()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ColorFromRgbValue(foreColor_));
    pal.setColor(QPalette::Window, ColorFromRgbValue(backColor_));
    setPalette(pal);
    setAutoFillBackground(!transparent_);
    setAttribute(Qt::WA_TranslucentBackground, transparent_);
    setFrameStyle(border_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    update();
}

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
}

void Label::mousePressEvent(QMouseEvent* e)
{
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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBackColor(uint32_t rgbValue)
{
    backColor_ = rgbValue;
    update();
}

void PictureBox::SetBorderStyle(int style)
{
    borderStyle_ = style;
    update();
}

QPixmap& PictureBox::Canvas()
{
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
    canvas_ = QPixmap();
    update();
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorFromRgbValue(backColor_));
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    }
    if (!canvas_.isNull()) p.drawPixmap(0, 0, canvas_);
    if (borderStyle_ == 1) {
        p.setPen(QPen(QColor(0, 0, 0), 1));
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
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        if (picture_.size() == size())
            p.drawPixmap(0, 0, picture_);
        else
            p.drawPixmap(rect(), picture_);
    } else {
        p.drawPixmap(0, 0, picture_);
    }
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
    const int pad = borderWidth_;
    const int x1 = Control::Px(x1_), y1 = Control::Px(y1_), x2 = Control::Px(x2_), y2 = Control::Px(y2_);
    setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                std::abs(y2 - y1) + 2 * pad + 1);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(ColorFromRgbValue(color_), borderWidth_, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(Control::Px(x1_), Control::Px(y1_)) - origin, QPoint(Control::Px(x2_), Control::Px(y2_)) - origin);
}

}  // namespace platform
