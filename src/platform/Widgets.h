#pragma once
// The small widget kit that gives Qt widgets the behaviour the game's windows expect: geometry
// kept in twips (converted to pixels here and nowhere else), a tag on every control, labels with
// a transparent back, picture boxes that keep their drawing, image controls that stretch their
// picture, line controls, and the mouse pointer values the game uses as "clickable" flags.
// Font sizes are points of a 96-dots-per-inch screen (15 twips a pixel), turned into whole
// pixels here, so text keeps its size relative to the twips grid on any screen.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <functional>

namespace platform {

// Mouse pointer values of the game's controls.
enum MousePointerValue : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11, vbCustom = 99 };

// Colours as the game stores them: red + 256 * green + 65536 * blue.
inline QColor ColorFromRgbValue(uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}
constexpr uint32_t RgbValue(int red, int green, int blue)
{
    return static_cast<uint32_t>(red) + 256u * static_cast<uint32_t>(green) + 65536u * static_cast<uint32_t>(blue);
}
inline uint32_t RgbValue(const QColor& c) { return RgbValue(c.red(), c.green(), c.blue()); }

// The cursor of the custom hand pointer (drawn in code).
const QCursor& HandCursor();

// Font size of any widget in points (sizes below 1 point are raised to 1); FontPoints gives back
// the size that was set.
void SetFontPoints(QWidget* widget, double points);
double FontPoints(const QWidget* widget);

// Geometry in twips of a widget that is not a Control (a text box): the widget is placed on
// the pixels of that rectangle and keeps the twips for WidgetTwips. A Control moves as usual.
void MoveWidget(QWidget* widget, double left, double top, double width, double height);
QRectF WidgetTwips(const QWidget* widget);

// Geometry in twips, relative to the control's container, and the common properties.
class Control {
public:
    explicit Control(QWidget* self) : self_(self) {}
    virtual ~Control() = default;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v) { Move(v, top_); }
    void SetTop(double v) { Move(left_, v); }
    void SetWidth(double v) { Move(left_, top_, v, height_); }
    void SetHeight(double v) { Move(left_, top_, width_, v); }
    // Width and height below 0 keep their values.
    void Move(double left, double top, double width = -1, double height = -1);

    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool on) { self_->setVisible(on); }
    bool Enabled() const { return self_->isEnabled(); }
    void SetEnabled(bool on) { self_->setEnabled(on); }

    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int value);

    QString Tag;

    // Pixels of a twips length, the one conversion of the program.
    static int Px(double twips);
    // The pixel rectangle of a twips rectangle inside a container: edges are converted, not
    // sizes, so neighbouring controls meet without gaps.
    static QRect PixelRect(double left, double top, double width, double height, QWidget* container);

protected:
    QWidget* self_;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int mousePointer_ = vbDefault;
};

// A text label. Transparent labels let their container show through.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t rgbValue);
    void SetBackColor(uint32_t rgbValue);
    void SetTransparent(bool on);
    void SetBorder(bool on);
    // Font by name and point size; sizes below 1 point are raised to 1.
    void SetFont(const QString& family, double pointSize, bool bold = false, bool italic = false, bool underline = false);
    // The size alone, face and style kept.
    double FontSize() const { return FontPoints(this); }
    void SetFontSize(double points);
    // The caption's letters at this percent of their designed width (100: as designed); a size
    // set later keeps it.
    int LetterWidth() const;
    void SetLetterWidth(int percent);
    // An auto-sized label takes the size of its caption in its font (one line per line of the
    // caption, no wrapping) whenever either changes; its Top stays, and so does its Left, or its
    // right edge when the label is right-aligned.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

signals:
    void mouseDown(Qt::MouseButton button, QPointF twips);
    void mouseUp(Qt::MouseButton button, QPointF twips);
    void mouseMove(QPointF twips);
    void mouseLeave();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void updateStyle();
    void fitCaption();
    bool autoSize_ = false;
    bool wrapBeforeAutoSize_ = true;
    uint32_t foreColor_ = 0;
    uint32_t backColor_ = RgbValue(224, 224, 224);
    bool transparent_ = false;
    bool border_ = false;
};

// A container that keeps what is drawn on it (its own canvas) and paints its children on top.
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t rgbValue);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);  // 0 none, 1 fixed single
    // The border's width on each side in pixels; the controls inside are placed from its inner
    // corner.
    int BorderPixels() const { return borderStyle_ == 1 ? 1 : 0; }
    // The inner size in twips: the size less the border.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The kept drawing: paint on Canvas() and call update(); Cls clears it to the back colour.
    QPixmap& Canvas();
    void Cls();
    // A picture stretched over the whole box (empty pixmap: none).
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

signals:
    void mouseDown(Qt::MouseButton button, QPointF twips);
    void mouseUp(Qt::MouseButton button, QPointF twips);
    void mouseMove(QPointF twips);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    uint32_t backColor_ = RgbValue(224, 224, 224);
    int borderStyle_ = 0;
    QPixmap canvas_;
    QPixmap picture_;
    QPixmap shown_;  // the picture at the box's size, while the box shows it
};

// An image control: shows one picture, stretched to its size or at the picture's own size.
// With stretching off the control takes the natural size of its picture. Stretched pictures are
// scaled once per picture and size and kept, so a window that is being resized stays smooth.
class Image : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent, bool stretch = true);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    // Identity of the picture shown, to tell whether two images show the very same picture.
    qint64 PictureKey() const { return picture_.cacheKey(); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);

signals:
    void mouseDown(Qt::MouseButton button, QPointF twips);
    void mouseUp(Qt::MouseButton button, QPointF twips);
    void mouseMove(QPointF twips);

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    QPixmap shown_;  // the picture stretched to the control's size, while the control shows it
    bool stretch_;
};

// A straight line from (X1, Y1) to (X2, Y2) in twips of its container.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    void SetPoints(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetBorderColor(uint32_t rgbValue);
    uint32_t BorderColor() const { return color_; }
    void SetBorderWidth(int pixels);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool on) { setVisible(on); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    uint32_t color_ = 0;
    int borderWidth_ = 1;
};

// Pictures drawn from a scalable source can be drawn anew at any size instead of being scaled:
// the renderer gets the picture shown and the size wanted and returns the sharp picture, or an
// empty one for a picture it does not know (which is then scaled smoothly).
using SharpRenderer = QPixmap (*)(const QPixmap& picture, const QSize& size);
void SetSharpRenderer(SharpRenderer renderer);

// Pictures made for one size (stretched pictures, boards drawn to fit) are kept in one store that
// is bounded by bytes, not by count. A picture that no control shows any more (a size the window
// has left) is freed first, and such pictures are kept only up to a small share of the bound.
constexpr qint64 kPictureCacheLimitBytes = 32 * 1024 * 1024;
constexpr qint64 kPictureCacheUnshownBytes = 8 * 1024 * 1024;
// The picture kept under key, made by make() when it is not kept yet.
QPixmap CachedPicture(const QString& key, const std::function<QPixmap()>& make);
// Bytes of the pictures kept now, and forgetting them all (tests, benchmarks).
qint64 PictureCacheBytes();
void ClearPictureCache();

// Position of a mouse event in twips of the widget.
QPointF EventTwips(const QPointF& pixels);

}  // namespace platform
