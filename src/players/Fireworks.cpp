// The trophy celebration: a still picture of the table with volleys of small rockets flying over
// it, one frame per tick of the main window's timer tmeWinner, until the player clicks or presses
// a key.
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Sprites.h"
#include "players/Players.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kRocketSize = 19;
constexpr long kCrackerStart = platform::SND_ASYNC | platform::SND_NODEFAULT;
constexpr long kCrackerBurst = platform::SND_ASYNC | platform::SND_NODEFAULT | platform::SND_NOSTOP;

double Int(double value)
{
    return std::floor(value);
}

double Nearest(double value)
{
    return platform::RoundHalfEven(value);
}

// The eight rockets: picture k points 45 * k degrees counter-clockwise from straight up. Each is
// black around the rocket, its mask white around it and black inside.
struct Rockets {
    std::array<QImage, 8> sprite;
    std::array<QImage, 8> mask;
};

void DrawRocket(QPainter& p)
{
    // Drawn pointing up around the centre pixel (odd widths, so it stays symmetric); no smoothing,
    // so the mask is exact.
    const QColor brown(139, 84, 40), darkBrown(96, 58, 28), olive(128, 128, 0), grey(150, 150, 150);
    const QColor paleBlue(170, 210, 255), white(255, 255, 255);
    p.setPen(Qt::NoPen);
    // Spark trail.
    p.setBrush(paleBlue);
    p.drawRect(QRectF(-0.5, 3.5, 1, 2));
    p.drawRect(QRectF(-2.5, 6.5, 1, 1));
    p.drawRect(QRectF(1.5, 6.5, 1, 1));
    p.setBrush(white);
    p.drawRect(QRectF(-0.5, 5.5, 1, 1));
    p.drawRect(QRectF(-0.5, 7.5, 1, 1));
    // Fins.
    p.setBrush(grey);
    p.drawPolygon(QPolygonF({QPointF(-1.5, 0.5), QPointF(-3.5, 3.5), QPointF(-1.5, 3.5)}));
    p.drawPolygon(QPolygonF({QPointF(1.5, 0.5), QPointF(3.5, 3.5), QPointF(1.5, 3.5)}));
    // Body and nose.
    p.setBrush(brown);
    p.drawRect(QRectF(-1.5, -3.5, 3, 7));
    p.setBrush(darkBrown);
    p.drawRect(QRectF(-1.5, -0.5, 3, 1));
    p.setBrush(olive);
    p.drawPolygon(QPolygonF({QPointF(-1.5, -3.5), QPointF(0, -7.5), QPointF(1.5, -3.5)}));
}

const Rockets& RocketPictures()
{
    static const Rockets rockets = [] {
        Rockets made;
        for (size_t k = 0; k < 8; ++k) {
            QImage sprite(kRocketSize, kRocketSize, QImage::Format_RGB32);
            sprite.fill(Qt::black);
            QPainter p(&sprite);
            p.translate(kRocketSize / 2.0, kRocketSize / 2.0);
            p.rotate(-45.0 * static_cast<double>(k));  // counter-clockwise on the screen
            DrawRocket(p);
            p.end();
            QImage mask(kRocketSize, kRocketSize, QImage::Format_RGB32);
            for (int y = 0; y < kRocketSize; ++y)
                for (int x = 0; x < kRocketSize; ++x)
                    mask.setPixel(x, y, (sprite.pixel(x, y) & 0xFFFFFFu) == 0 ? 0xFFFFFFFFu : 0xFF000000u);
            made.sprite[k] = sprite;
            made.mask[k] = mask;
        }
        return made;
    }();
    return rockets;
}

// The celebration's pictures: the table as it was (what a repaint restores) and the frame shown.
QImage gTable;
QImage gScreen;

// In fast time (tests) no player watches the show: it closes itself after this many frames, as a
// click would, so a game played through to a won match goes on.
constexpr int kUnwatchedFrames = 1000;
int gFramesShown = 0;

void PlayCracker(int value, long flags)
{
    PlaySoundEvent(value, QStringLiteral("Cracker"), flags);
}

void StopWatchingKeys();

// Ends the celebration the way the main window's close handlers do.
void CloseCelebration()
{
    if (!frmCrib) return;
    frmCrib->tmeWinner->setEnabled(false);
    frmCrib->pctWin->hide();
    StopWatchingKeys();
    PlayCracker(2, kCrackerStart);
}

// The surface's events: it shows the current frame; a click or a key on it closes the show, and
// so does Enter anywhere in the main window (outside a deal, a muggins step and stages 3 and 6).
class CelebrationEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!frmCrib) return false;
        QWidget* surface = frmCrib->pctWin;
        if (watched == surface && e->type() == QEvent::Paint) {
            if (gScreen.isNull() || gScreen.size() != surface->size()) return false;
            QPainter p(surface);
            p.drawImage(0, 0, gScreen);
            return true;
        }
        if (watched == surface && e->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            if (surface->rect().contains(mouse->position().toPoint())) CloseCelebration();
            return true;
        }
        if (e->type() != QEvent::KeyPress || surface->isHidden()) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != frmCrib) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == surface || (enter && !Dealing && !MugginsBusy && GameStage != 3 && GameStage != 6)) {
            CloseCelebration();
            return true;
        }
        return false;
    }
};

// Watches the surface (once per main window) and, while the show is on, the keys of the whole
// application, since Enter reaches whichever control of the main window has the focus.
void WatchSurface()
{
    QWidget* surface = frmCrib->pctWin;
    auto* events = surface->findChild<CelebrationEvents*>(QString(), Qt::FindDirectChildrenOnly);
    if (!events) {
        events = new CelebrationEvents(surface);
        surface->installEventFilter(events);
        surface->setFocusPolicy(Qt::StrongFocus);
    }
    qApp->removeEventFilter(events);
    qApp->installEventFilter(events);
}

void StopWatchingKeys()
{
    if (!frmCrib) return;
    if (auto* events = frmCrib->pctWin->findChild<CelebrationEvents*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->removeEventFilter(events);
}

void SetParticle(int v, double x, double y, double dx, double dy)
{
    const auto i = static_cast<size_t>(v);
    Fireworks.ParticleX[i] = static_cast<float>(x);
    Fireworks.ParticleY[i] = static_cast<float>(y);
    Fireworks.ParticleDX[i] = static_cast<float>(dx);
    Fireworks.ParticleDY[i] = static_cast<float>(dy);
}

int16_t Small(double value)
{
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

void SetUpRocketRow(double w, double h)
{
    auto& f = Fireworks;
    f.FireworksSign = static_cast<int16_t>(1 - f.FireworksSign);
    f.LastParticle = Small(Int(33 * platform::Rnd()) + 20);
    const double t = f.LastParticle < 1 ? 1 : w / f.LastParticle;
    for (int v = 0; v <= f.LastParticle; ++v) {
        const bool fromLeft = f.FireworksSign != 0;
        const double x = fromLeft ? t * v : w - t * v;
        const double dx = 9 * platform::Rnd() - 4 * XScale;
        const double dy = 7 * platform::Rnd() - 45 * YScale;
        SetParticle(v, x, h - 2, dx, dy);
        const auto i = static_cast<size_t>(v);
        f.ParticleDelay[i] = static_cast<int16_t>(v / 2 + 1);
        f.ParticleSpin[i] = static_cast<int16_t>(fromLeft ? -f.FireworksDirection : f.FireworksDirection);
        f.ParticleSpinCountdown[i] = 1;
        f.ParticleFrame[i] = 0;
    }
    f.FireworksGravity = 3;
    f.BurstThreshold = 4;
}

void SetUpScatteredSparks(double w, double h)
{
    auto& f = Fireworks;
    f.LastParticle = Small(Int(59 * platform::Rnd()) + 40);
    for (int v = 0; v <= f.LastParticle; ++v) {
        const double x = Int(w * platform::Rnd()) + 1;
        const double y = Int(h * platform::Rnd()) + 1;
        const double dx = Int(19 * platform::Rnd()) - 9;
        const double dy = -((y / 10 + 4) * platform::Rnd()) - 2;
        SetParticle(v, x, y, dx, dy);
        const auto i = static_cast<size_t>(v);
        f.ParticleDelay[i] = Small(Int(5 * platform::Rnd()) + 1);
        f.ParticleSpin[i] = Small(Int(3 * platform::Rnd()) - 1);
        f.ParticleSpinCountdown[i] = Small(Int(12 * platform::Rnd()));
        f.ParticleFrame[i] = f.ParticleSpinCountdown[i] > 0 && f.FireworksVariant > 0 ? Small(Int(8 * platform::Rnd())) : 0;
    }
    f.FireworksGravity = 3;
    f.BurstThreshold = 20;
}

// Kind 3 (a spiral) and kind 4 (a burst): particles laid out along a spiral around a centre.
void SetUpSpiral(double w, double h, bool burst)
{
    auto& f = Fireworks;
    const double variant = f.FireworksVariant;
    f.LastParticle = Small(Int(49 * platform::Rnd()) + 40);
    const double cx = Nearest(Int(w * platform::Rnd()) / 2 + w / 4);
    const double cy = Nearest(Int(h * platform::Rnd()) / 2 + h / 4);
    f.FireworksSign = Int(2 * platform::Rnd()) == 1 ? 1 : -1;
    double angle = f.FireworksVariant == 0 ? 0 : 6.28 / variant;
    double radius = burst ? 20 : 5;
    for (int v = 0; v <= f.LastParticle; ++v) {
        const double x = Int(std::sin(angle) * radius) + cx;
        const double y = Int(std::cos(angle) * radius) + cy;
        const auto i = static_cast<size_t>(v);
        if (burst) {
            const double dx = h > 0 ? (x - cx) / h * 95 : 0;
            const double dy = h > 0 ? (y - cy) / h * 95 : 0;
            SetParticle(v, x, y, dx, dy);
            const bool slow = std::sqrt(dx * dx + dy * dy) < 5 || (dx == 0 && dy == 0);
            f.ParticleDelay[i] = slow ? 0 : static_cast<int16_t>(v / 3 + 1);
            f.ParticleFrame[i] = Small(Int(8 * platform::Rnd()));
        } else {
            const double dx = 9 * platform::Rnd() - 4;
            const double dy = 12 * platform::Rnd() - 1.5 * (variant + 1);
            SetParticle(v, x, y, dx, dy);
            f.ParticleDelay[i] = static_cast<int16_t>(v / 3 + 1);
            if (f.FireworksVariant > 0) f.ParticleFrame[i] = Small(Int(8 * platform::Rnd()));
        }
        radius = Nearest(radius + f.LastParticle / (v + 1.0) / 80 * (variant + (burst ? 15 : 30)));
        angle += (0.3 * platform::Rnd() + 0.1) * f.FireworksSign;
    }
    f.FireworksGravity = burst ? 0 : 3;
    f.BurstThreshold = 4;
}

void SetUpFountains(double w, double h)
{
    auto& f = Fireworks;
    f.LastParticle = Small(Int(59 * platform::Rnd()) + 40);
    for (int v = 0; v <= f.LastParticle; ++v) {
        const bool even = v % 2 == 0;
        const double dx = even ? 25 * platform::Rnd() + 5 * XScale : -(25 * platform::Rnd()) - 5 * XScale;
        const double dy = -(22 * platform::Rnd()) - 21 * YScale;
        SetParticle(v, even ? 19 : w - 19, h - 41, dx, dy);
        const auto i = static_cast<size_t>(v);
        f.ParticleDelay[i] = 1;
        f.ParticleSpin[i] = Small(Int(3 * platform::Rnd()) - 1);
        f.ParticleSpinCountdown[i] = 1;
        f.ParticleFrame[i] = 0;
    }
    f.FireworksGravity = 2;
    f.BurstThreshold = 0;
}

// Moves particle i one tick and draws it; returns whether it has finished.
bool StepParticle(size_t i)
{
    auto& f = Fireworks;
    int16_t& delay = f.ParticleDelay[i];
    if (delay > -32768) --delay;
    if (delay != 0) return delay < 0;  // waiting to launch, or finished; no spin step
    delay = 1;

    float& x = f.ParticleX[i];
    float& y = f.ParticleY[i];
    const auto w = static_cast<float>(f.FireworksWidth);
    const auto h = static_cast<float>(f.FireworksHeight);
    const auto gravity = static_cast<float>(f.FireworksGravity);
    bool finished = false;
    if (x > -kRocketSize && x < w && y > -kRocketSize && y < h) {
        x += f.ParticleDX[i];
        y += f.ParticleDY[i];
        f.ParticleDY[i] += gravity;
        const Rockets& rockets = RocketPictures();
        const auto frame = static_cast<size_t>(std::clamp<int16_t>(f.ParticleFrame[i], 0, 7));
        DrawSprite(gScreen, rockets.mask[frame], rockets.sprite[frame], static_cast<int32_t>(Nearest(x)),
                   static_cast<int32_t>(Nearest(y)), kRocketSize, kRocketSize);
    } else if (y >= h || x <= -kRocketSize || x >= w || f.FireworksGravity <= 0) {
        finished = true;
    } else {
        // Above the top edge: it drifts, slowed, until it falls back onto the surface.
        x += f.ParticleDX[i];
        y += f.ParticleDY[i] / 10;
        f.ParticleDY[i] += gravity;
    }
    if (f.SpinPeriod > 0 && --f.ParticleSpinCountdown[i] < 0) {
        f.ParticleSpinCountdown[i] = f.SpinPeriod;
        int frame = f.ParticleFrame[i] + f.ParticleSpin[i];
        if (frame < 0) frame += 8;
        if (frame > 7) frame -= 8;
        f.ParticleFrame[i] = static_cast<int16_t>(frame);
    }
    return finished;
}

}  // namespace

void SetUpFireworks()
{
    auto& f = Fireworks;
    f.LastBurstCount = 0;
    f.BurstThreshold = 0;
    f.SpinPeriod = 0;
    f.FireworksGravity = 0;
    const double w = f.FireworksWidth;
    const double h = f.FireworksHeight;
    switch (f.FireworksKind) {
    case 1: SetUpRocketRow(w, h); break;
    case 2: SetUpScatteredSparks(w, h); break;
    case 3: SetUpSpiral(w, h, false); break;
    case 4: SetUpSpiral(w, h, true); break;
    default: SetUpFountains(w, h); break;
    }
    f.SpinPeriod = f.FireworksVariant;
    PlayCracker(1, kCrackerStart);
    f.LastBurstTime = platform::NowSeconds();
}

void FireworksTimerTick()
{
    if (!frmCrib) return;
    FrmCrib& window = *frmCrib;
    if (!window.isVisible()) {
        window.tmeWinner->setEnabled(false);
        return;
    }
    if (window.WindowState() == 1) return;  // minimised: the show waits where it stands
    if (platform::FastTime() && ++gFramesShown > kUnwatchedFrames) {
        CloseCelebration();
        return;
    }

    // The table as it was, which erases the rockets of the last frame.
    if (!gTable.isNull() && gScreen.size() == gTable.size() && gScreen.format() == gTable.format())
        std::memcpy(gScreen.bits(), gTable.constBits(), static_cast<size_t>(gTable.sizeInBytes()));
    else
        gScreen = gTable.copy();

    auto& f = Fireworks;
    int finished = 0;
    const int last = std::clamp<int>(f.LastParticle, -1, static_cast<int>(CelebrationState::kParticles) - 1);
    for (int i = 0; i <= last; ++i)
        if (StepParticle(static_cast<size_t>(i))) ++finished;
    window.pctWin->update();

    if (finished > f.BurstThreshold) {
        const double r = platform::Rnd();
        if (finished - (10 * r + 10) > f.LastBurstCount && platform::NowSeconds() > f.LastBurstTime) {
            PlayCracker(2, kCrackerBurst);
            f.LastBurstCount = static_cast<int16_t>(finished);
            f.LastBurstTime = platform::NowSeconds();
        }
        if (finished > f.LastParticle && frmCrib && frmCrib->tmeWinner->isEnabled()) {
            PlayCracker(2, kCrackerBurst);
            SetUpFireworks();
        }
    }
}

void StartTrophyCelebration()
{
    if (!frmCrib || frmCrib->tmeWinner->isEnabled()) return;
    QPointer<FrmCrib> window(frmCrib);
    auto& f = Fireworks;
    f.FireworksDirection = Int(2 * platform::Rnd()) == 1 ? 1 : -1;
    f.FireworksVariant = static_cast<int16_t>(std::max(0.0, Nearest(12 * platform::Rnd() - 5)));

    platform::PictureBox* surface = window->pctWin;
    surface->Move(0, 0, platform::PixelsToTwips(window->client->width()), platform::PixelsToTwips(window->client->height()));
    window->activateWindow();
    window->lblClickHere->show();
    window->lblClickHere->repaint();

    // The table as it shows, the label included.
    surface->hide();
    gTable = window->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (gTable.size() != surface->size()) gTable = gTable.scaled(surface->size());
    gScreen = gTable.copy();

    WatchSurface();
    surface->raise();
    surface->show();
    window->lblClickHere->hide();

    gFramesShown = 0;
    f.FireworksKind = static_cast<int16_t>(Nearest(6 * platform::Rnd()));
    f.FireworksHeight = surface->height();
    f.FireworksWidth = surface->width();
    SetUpFireworks();
    if (!window) return;
    // The first volley's cracker lets waiting events in: a click or a key that waited while the
    // game was busy may have ended the show already, and it stays ended.
    if (!window->pctWin->isHidden()) window->tmeWinner->setEnabled(true);

    while (window && window->tmeWinner->isEnabled() && window->isVisible()) platform::ProcessEvents();
    // The keys stay watched while the surface shows: Enter still closes it.
    if (window && window->pctWin->isHidden()) StopWatchingKeys();
}
