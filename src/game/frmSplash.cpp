#include "game/frmSplash.h"

#include "mainwindow/Pictures.h"
#include "platform/Numbers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

FrmSplash::FrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    const int width = platform::TwipsToPixels(3855);
    const int height = platform::TwipsToPixels(1650);
    setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(0, 0, width, height);
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    setCursor(Qt::WaitCursor);
    Image1 = new platform::Image(this);
    Image1->SetPicture(pictures::Splash());
    Image1->Move(0, 0, 3855, 1650);
    // The splash stays above every window, so it gives way to the first window that waits for the
    // player while it is up (a message of the start-up, a repair notice), which it would cover.
    qApp->installEventFilter(this);
}

bool FrmSplash::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Show && watched != this && watched->isWidgetType() && isVisible()) {
        const auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && shown->isModal()) {
            qApp->removeEventFilter(this);
            hide();
        }
    }
    return QWidget::eventFilter(watched, e);
}
