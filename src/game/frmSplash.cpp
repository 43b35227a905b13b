#include "game/frmSplash.h"

#include "mainwindow/Pictures.h"
#include "platform/Numbers.h"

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
}
