#include "platform/WindowMetrics.h"

#include "platform/Numbers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {
int gInjectedLeftButton = -1;
}  // namespace

QSize OuterSizeFromClient(QSize client)
{
    return {client.width() + kFrameAllowanceX, client.height() + kFrameAllowanceY};
}

QSize ClientSizeFromOuter(QSize outer)
{
    return {std::max(0, outer.width() - kFrameAllowanceX), std::max(0, outer.height() - kFrameAllowanceY)};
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

bool IsLeftButtonDown()
{
    if (gInjectedLeftButton >= 0) return gInjectedLeftButton != 0;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

void InjectLeftButton(int state)
{
    gInjectedLeftButton = state < 0 ? -1 : (state != 0 ? 1 : 0);
}

int DisplayColorBits(const QWidget* widget)
{
    if (!widget) return 0;
    const QScreen* screen = widget->screen();
    return screen ? std::max(0, screen->depth()) : 0;
}

}  // namespace platform
