/*
 * Converts between a window's client size and its outer size by adding or removing a fixed frame
 * allowance, and expresses that outer size in twips. Stored twip placements are turned into
 * pixels, bounded, and then moved and shrunk onto the screen that overlaps them most. A test can
 * override the left mouse button state through a file-level flag that IsLeftButtonDown checks
 * before asking the toolkit.
 */
#include "platform/WindowMetrics.h"

#include "platform/Numbers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {
// -1 means no override; 0 or 1 replaces the real left button state until InjectLeftButton is
// called with a negative value.
int gInjectedLeftButton = -1;
}  // namespace

QSize OuterSizeFromClient(QSize client)
{
    // Worked in 64 bits: no size, however absurd, overflows.
    return {SaturateToInt(static_cast<double>(client.width()) + kFrameAllowanceX),
            SaturateToInt(static_cast<double>(client.height()) + kFrameAllowanceY)};
}

QSize ClientSizeFromOuter(QSize outer)
{
    // Each side is held at 0, so an outer size smaller than the allowance gives an empty client;
    // for example, an outer size of 5x20 gives a client of 0x0.
    return {std::max(0, SaturateToInt(static_cast<double>(outer.width()) - kFrameAllowanceX)),
            std::max(0, SaturateToInt(static_cast<double>(outer.height()) - kFrameAllowanceY))};
}

double OuterWidthTwips(const QWidget& window)
{
    return PixelsToTwips(OuterSizeFromClient(window.size()).width());
}

double OuterHeightTwips(const QWidget& window)
{
    return PixelsToTwips(OuterSizeFromClient(window.size()).height());
}

void SetOuterSizeTwips(QWidget& window, double widthTwips, double heightTwips)
{
    window.resize(ClientSizeFromOuter({TwipsToPixels(widthTwips), TwipsToPixels(heightTwips)}));
}

QRect FitFrameOnScreen(const QRect& frame)
{
    // The strict comparison below means a tie keeps the screen listed first. A frame that overlaps
    // no screen has area 0 everywhere and falls to the primary screen.
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const qint64 area = static_cast<qint64>(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best) best = QGuiApplication::primaryScreen();
    if (!best) return frame;
    const QRect area = best->availableGeometry();
    const int width = std::clamp(frame.width(), 1, std::max(1, area.width()));
    const int height = std::clamp(frame.height(), 1, std::max(1, area.height()));
    // The frame is moved back so its right edge stays inside the area; for example, with an area
    // 0..1920 and a frame at left 1800 and width 400, left becomes clamp(1800, 0, 1520) = 1520.
    const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - height);
    return {left, top, width, height};
}

void PlaceWindowTwips(QWidget& window, double leftTwips, double topTwips, double widthTwips, double heightTwips)
{
    // Held to the toolkit's largest window size first, so no edge of the rectangle overflows.
    auto pixels = [](double twips, int least) { return std::clamp(TwipsToPixels(twips), least, QWIDGETSIZE_MAX); };
    const QRect stored(pixels(leftTwips, -QWIDGETSIZE_MAX), pixels(topTwips, -QWIDGETSIZE_MAX), pixels(widthTwips, 1),
                       pixels(heightTwips, 1));
    QRect frame = FitFrameOnScreen(stored);
    window.resize(ClientSizeFromOuter(frame.size()));
    // A window that cannot be as small as the screen (its least size) keeps its top left corner,
    // menus and caption on the screen.
    const QSize outer = OuterSizeFromClient(window.size());
    // The window's minimum size may have made it larger than the fitted frame, so it is fitted
    // again with its real outer size before it is moved.
    if (outer != frame.size()) frame = FitFrameOnScreen(QRect(frame.topLeft(), outer));
    window.move(frame.topLeft());
}

bool IsLeftButtonDown()
{
    if (gInjectedLeftButton >= 0) return gInjectedLeftButton != 0;
    // Without a GUI application instance there is no button state to query, so this reports the
    // button as up.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

void InjectLeftButton(int state)
{
    // Any negative value clears the override, and any positive value counts as down.
    gInjectedLeftButton = state < 0 ? -1 : (state != 0 ? 1 : 0);
}

int DisplayColorBits(const QWidget* widget)
{
    if (!widget) return 0;
    const QScreen* screen = widget->screen();
    return screen ? std::max(0, screen->depth()) : 0;
}

}  // namespace platform
