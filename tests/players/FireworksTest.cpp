// The trophy celebration: the masked sprites, the volleys of each kind, the frame step, and the
// whole show over the table from its start to its close by a click, a key or Enter.
#include "mainwindow/frmCrib.h"
#include "platform/Sprites.h"
#include "players/Players.h"
#include "support/WindowTest.h"

#include <QFile>
#include <QTest>

#include <cmath>

namespace {

// --- masked sprites ---

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 3 x 3 sprite whose figure is the middle column: mask black there, sprite red there.
struct Figure {
    QImage mask = Filled(3, 3, 0xFFFFFFFF);
    QImage sprite = Filled(3, 3, 0xFF000000);
    Figure()
    {
        for (int y = 0; y < 3; ++y) {
            mask.setPixel(1, y, 0xFF000000);
            sprite.setPixel(1, y, 0xFFFF0000);
        }
    }
};

// A surface whose every pixel differs, so a pixel put back in the wrong place shows.
QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 20, y * 20, 100));
    return image;
}

TEST(SpritesTest, DrawingLeavesTheSurfaceAroundTheFigureAndClipsAtTheEdges)
{
    const Figure figure;
    struct Case {
        int x, y;
        std::vector<QPoint> red;  // where the figure lands on the 5 x 5 surface
    };
    const Case cases[] = {{1, 1, {{2, 1}, {2, 2}, {2, 3}}},
                          {-1, 0, {{0, 0}, {0, 1}, {0, 2}}},  // half off the left edge
                          {3, 3, {{4, 3}, {4, 4}}},           // off the bottom-right corner
                          {-2, 0, {}},
                          {9, 9, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const QImage before = Gradient(5, 5);
        QImage surface = before;
        DrawSprite(surface, figure.mask, figure.sprite, c.x, c.y, 3, 3);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool red = std::find(c.red.begin(), c.red.end(), QPoint(x, y)) != c.red.end();
                EXPECT_EQ(surface.pixel(x, y), red ? 0xFFFF0000 : before.pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(SpritesTest, MovingPutsBackWhatLayUnderTheSpriteEvenWhenPlacesOverlap)
{
    const Figure figure;
    const QImage background = Gradient(8, 6);
    QImage surface = background;
    QImage save = Filled(3, 3, 0xFF000000);
    bool hasSaved = false;
    int32_t savedX = 0, savedY = 0;
    const QPoint path[] = {{0, 0}, {1, 0}, {2, 1}, {6, 4}, {-1, -1}, {3, 2}};
    for (const QPoint& at : path) {
        MoveSprite(surface, save, figure.mask, figure.sprite, at.x(), at.y(), 3, 3, hasSaved, savedX, savedY);
        EXPECT_EQ(savedX, at.x());
        EXPECT_EQ(savedY, at.y());
        // The figure shows at its new place only.
        QImage expected = background;
        DrawSprite(expected, figure.mask, figure.sprite, at.x(), at.y(), 3, 3);
        EXPECT_EQ(surface, expected) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(hasSaved);
    // Ending the animation: the saved patch goes back and the surface is as it was.
    CopyPixels(surface, savedX, savedY, save, 0, 0, 3, 3);
    EXPECT_EQ(surface, background);
}

// --- the volleys ---

class FireworksTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QDir().mkpath(AppFolder + "Sounds");
        QFile cracker(AppFolder + "Sounds/cracker.wav");
        ASSERT_TRUE(cracker.open(QIODevice::WriteOnly));
        LoadMainWindow().show();
        QApplication::processEvents();
        platform::ClearRecordedSounds();
    }

    static void Volley(int kind, int variant, int width = 800, int height = 500)
    {
        Fireworks.FireworksKind = static_cast<int16_t>(kind);
        Fireworks.FireworksVariant = static_cast<int16_t>(variant);
        Fireworks.FireworksWidth = width;
        Fireworks.FireworksHeight = height;
        SetUpFireworks();
    }
    static std::vector<platform::SoundRequest> Crackers()
    {
        std::vector<platform::SoundRequest> waves;
        for (const auto& r : platform::RecordedSounds())
            if (r.kind == platform::SoundRequest::Wave) waves.push_back(r);
        return waves;
    }
    static float Speed(size_t i) { return std::hypot(Fireworks.ParticleDX[i], Fireworks.ParticleDY[i]); }
};

TEST_F(FireworksTest, EachKindLaysOutItsVolley)
{
    struct Case {
        int kind;
        int fewest, most;  // LastParticle
        int gravity, threshold;
    };
    const Case cases[] = {{0, 40, 98, 2, 0}, {1, 20, 52, 3, 4}, {2, 40, 98, 3, 20}, {3, 40, 88, 3, 4},
                          {4, 40, 88, 0, 4}, {5, 40, 98, 2, 0}, {6, 40, 98, 2, 0}};
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " draw " << draw);
            Volley(c.kind, draw % 8);
            const auto& f = Fireworks;
            EXPECT_GE(f.LastParticle, c.fewest);
            EXPECT_LE(f.LastParticle, c.most);
            EXPECT_EQ(f.FireworksGravity, c.gravity);
            EXPECT_EQ(f.BurstThreshold, c.threshold);
            EXPECT_EQ(f.SpinPeriod, draw % 8);
            for (int v = 0; v <= f.LastParticle; ++v) {
                const auto i = static_cast<size_t>(v);
                if (c.kind == 0 || c.kind >= 5) {
                    // Two fountains at the bottom corners, throwing inwards.
                    EXPECT_EQ(f.ParticleX[i], v % 2 == 0 ? 19 : 800 - 19);
                    EXPECT_EQ(f.ParticleY[i], 500 - 41);
                    EXPECT_EQ(f.ParticleDX[i] > 0, v % 2 == 0);
                    EXPECT_LT(f.ParticleDY[i], -20);
                } else if (c.kind == 1) {
                    EXPECT_EQ(f.ParticleY[i], 500 - 2);
                    EXPECT_EQ(f.ParticleDelay[i], v / 2 + 1);  // they leave in pairs
                } else if (c.kind == 2) {
                    EXPECT_GE(f.ParticleX[i], 1);
                    EXPECT_LE(f.ParticleX[i], 800);
                    EXPECT_LT(f.ParticleDY[i], 0);
                } else if (c.kind == 4) {
                    EXPECT_EQ(f.ParticleDelay[i] == 0, Speed(i) < 5);  // slow ones never launch
                }
                if (c.kind == 3 || (c.kind == 4 && f.ParticleDelay[i] != 0)) {
                    EXPECT_EQ(f.ParticleDelay[i], v / 3 + 1);
                }
                if (c.kind == 2 && f.FireworksVariant == 0) {
                    EXPECT_EQ(f.ParticleFrame[i], 0);
                }
                EXPECT_GE(f.ParticleFrame[i], 0);
                EXPECT_LE(f.ParticleFrame[i], 7);
            }
        }
    }
    // Every volley starts with a cracker that does not hold the game.
    const auto crackers = Crackers();
    EXPECT_EQ(crackers.size(), 7u * 20u);
    for (const auto& cracker : crackers) EXPECT_EQ(cracker.flags, platform::SND_ASYNC | platform::SND_NODEFAULT);
}

TEST_F(FireworksTest, RocketRowsStartFromTheLeftAndTheRightInTurn)
{
    std::vector<bool> fromLeft;
    for (int volley = 0; volley < 4; ++volley) {
        Volley(1, 3);
        const auto last = static_cast<size_t>(Fireworks.LastParticle);
        fromLeft.push_back(Fireworks.ParticleX[1] < Fireworks.ParticleX[last]);
    }
    EXPECT_EQ(fromLeft, std::vector<bool>({true, false, true, false}));
}

TEST_F(FireworksTest, AFrameMovesLaunchedParticlesAndFinishesThoseThatLeave)
{
    Volley(0, 0, frmCrib->pctWin->width(), frmCrib->pctWin->height());
    auto& f = Fireworks;
    f.FireworksWidth = 400;
    f.FireworksHeight = 300;
    f.LastParticle = 4;
    f.FireworksGravity = 3;
    struct Case {
        float x, y, dx, dy;
        int16_t delay;
        float x1, y1, dy1;  // after one tick
        int16_t delay1;
    };
    const Case cases[] = {
        {100, 100, 5, -10, 1, 105, 90, -7, 1},    // on the surface: moves and falls
        {100, 100, 5, -10, 3, 100, 100, -10, 2},  // still waiting to launch
        {100, -30, 5, -10, 1, 105, -31, -7, 1},   // above the top: a tenth of its rise
        {100, 300, 5, -10, 1, 100, 300, -10, 1},  // below the bottom: finished, not moved
        {-19, 100, 5, -10, 0, -19, 100, -10, -1}, // never launched: finished
    };
    for (size_t i = 0; i < 5; ++i) {
        f.ParticleX[i] = cases[i].x, f.ParticleY[i] = cases[i].y;
        f.ParticleDX[i] = cases[i].dx, f.ParticleDY[i] = cases[i].dy;
        f.ParticleDelay[i] = cases[i].delay;
    }
    FireworksTimerTick();
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(f.ParticleX[i], cases[i].x1);
        EXPECT_FLOAT_EQ(f.ParticleY[i], cases[i].y1);
        EXPECT_FLOAT_EQ(f.ParticleDY[i], cases[i].dy1);
        EXPECT_EQ(f.ParticleDelay[i], cases[i].delay1);
    }

    // Without gravity a particle above the top is finished at once, and a minimised window
    // freezes every particle.
    f.FireworksGravity = 0;
    f.ParticleX[2] = 100, f.ParticleY[2] = -30;
    FireworksTimerTick();
    EXPECT_FLOAT_EQ(f.ParticleY[2], -30);
    f.ParticleY[0] = 100;
    frmCrib->showMinimized();
    QApplication::processEvents();
    if (frmCrib->WindowState() == 1) {
        FireworksTimerTick();
        EXPECT_FLOAT_EQ(f.ParticleY[0], 100);
    }
}

TEST_F(FireworksTest, SpinningTurnsTheRocketEveryPeriodAndWraps)
{
    Volley(0, 2);
    auto& f = Fireworks;
    f.LastParticle = 1;
    f.ParticleFrame = {};
    f.ParticleFrame[0] = 7, f.ParticleSpin[0] = 1, f.ParticleSpinCountdown[0] = 0;
    f.ParticleFrame[1] = 0, f.ParticleSpin[1] = -1, f.ParticleSpinCountdown[1] = 0;
    std::vector<int> frames0, frames1;
    for (int tick = 0; tick < 6; ++tick) {
        f.ParticleX[0] = f.ParticleX[1] = 100, f.ParticleY[0] = f.ParticleY[1] = 100;  // keep them live
        f.ParticleDelay[0] = f.ParticleDelay[1] = 1;
        FireworksTimerTick();
        frames0.push_back(f.ParticleFrame[0]);
        frames1.push_back(f.ParticleFrame[1]);
    }
    // A frame changes every SpinPeriod + 1 ticks.
    EXPECT_EQ(frames0, std::vector<int>({0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(frames1, std::vector<int>({7, 7, 7, 6, 6, 6}));
}

// --- the whole show ---

class CelebrationTest : public FireworksTest {
protected:
    // Runs the celebration; after Ticks frames Close() is called from inside the show (and, if
    // the show is still on 50 frames later, a click ends it). Returns the frames seen.
    int Run(int ticks, const std::function<void()>& close)
    {
        int seen = 0;
        QMetaObject::Connection c = QObject::connect(frmCrib->tmeWinner, &platform::Timer::tick, frmCrib, [&] {
            ++seen;
            if (seen == 20) midShow = frmCrib->pctWin->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (seen == ticks) close();
            if (seen == ticks + 50) QTest::mouseClick(frmCrib->pctWin, Qt::LeftButton);
        });
        StartTrophyCelebration();
        QObject::disconnect(c);
        return seen;
    }
    static QImage Table() { return frmCrib->client->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage midShow;
};

TEST_F(CelebrationTest, TheShowRunsItsVolleysOverTheTableAndClosesOnAClickAKeyOrEnter)
{
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"click", [] { QTest::mouseClick(frmCrib->pctWin, Qt::LeftButton); }},
        {"key on the surface", [] { QTest::keyClick(frmCrib->pctWin, Qt::Key_A); }},
        {"Enter in the window", [] { QTest::keyClick(frmCrib, Qt::Key_Return); }},
        {"Enter on another control", [] { QTest::keyClick(frmCrib->pctPlay, Qt::Key_Enter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        platform::ClearRecordedSounds();
        const QImage before = Table();
        const int frames = Run(400, c.close);
        EXPECT_EQ(frames, 400);  // closed at once, by the first way
        EXPECT_TRUE(frmCrib->pctWin->isHidden());
        EXPECT_FALSE(frmCrib->tmeWinner->isEnabled());
        EXPECT_TRUE(frmCrib->lblClickHere->isHidden());
        // The table is just as it was.
        EXPECT_EQ(Table(), before);
        // Rockets flew over a picture of the table: most of it shows, some of it is covered.
        ASSERT_EQ(midShow.size(), before.size());
        qsizetype differing = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) differing += midShow.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        EXPECT_GT(differing, 0);
        EXPECT_LT(differing, before.width() * before.height() / 10);
        // One cracker at each volley's start, bursts that never cut another sound off, and the
        // closing cracker.
        const auto sounds = Crackers();
        int starts = 0;
        for (const auto& s : sounds) {
            EXPECT_TRUE(s.text.endsWith("cracker.wav", Qt::CaseInsensitive)) << s.text.toStdString();
            starts += s.flags == (platform::SND_ASYNC | platform::SND_NODEFAULT) ? 1 : 0;
        }
        EXPECT_GE(starts, 3);  // two volleys at least, and the close
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back().flags, platform::SND_ASYNC | platform::SND_NODEFAULT);
    }
}

TEST_F(CelebrationTest, EnterDoesNotCloseTheShowWhileADealOrTheCribIsUnderWay)
{
    struct Case {
        int stage;
        int16_t dealing;
    };
    for (const Case& c : {Case{3, 0}, Case{6, 0}, Case{9, kTrue}}) {
        SCOPED_TRACE(c.stage);
        GameStage = static_cast<int16_t>(c.stage);
        Dealing = c.dealing;
        const int frames = Run(30, [] { QTest::keyClick(frmCrib, Qt::Key_Return); });
        EXPECT_EQ(frames, 80);  // the click 50 frames later ended it
        EXPECT_TRUE(frmCrib->pctWin->isHidden());
    }
}

// A click or Enter given while the game was still busy (the winning cheer plays to its end before
// anything else runs) waits in the queue and reaches the show while it is being set up. It ends
// the show, and the show stays ended: no frame runs behind a hidden surface that no click or key
// can reach any more.
TEST_F(CelebrationTest, AClickOrEnterWaitingWhenTheShowStartsEndsIt)
{
    struct Case {
        const char* how;
        std::function<void()> queue;
    };
    const auto post = [](QObject* to, QEvent* event) { QCoreApplication::postEvent(to, event); };
    const Case cases[] = {
        {"click",
         [&] {
             post(frmCrib->pctWin, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
             post(frmCrib->pctWin, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
         }},
        {"Enter", [&] { post(frmCrib, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.queue();
        const int frames = Run(100000, [] {});
        EXPECT_EQ(frames, 0);
        EXPECT_TRUE(frmCrib->pctWin->isHidden());
        EXPECT_FALSE(frmCrib->tmeWinner->isEnabled());
    }
}

// Tests play whole matches in fast time with nobody to click: the show must end by itself there.
TEST_F(CelebrationTest, InFastTimeAShowNobodyClosesEndsByItself)
{
    const int frames = Run(100000, [] {});
    EXPECT_EQ(frames, 1001);
    EXPECT_TRUE(frmCrib->pctWin->isHidden());
    EXPECT_FALSE(frmCrib->tmeWinner->isEnabled());
}

TEST_F(CelebrationTest, ASecondStartDuringTheShowReturnsAtOnceAndAHiddenWindowEndsIt)
{
    int nested = 0;
    const int frames = Run(10, [&] {
        StartTrophyCelebration();  // returns at once: the show is on
        ++nested;
        frmCrib->hide();
    });
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(frames, 10);
    // The next tick finds the window hidden and stops the show; the surface stays until clicked.
    platform::ProcessEvents();
    EXPECT_FALSE(frmCrib->tmeWinner->isEnabled());
    EXPECT_FALSE(frmCrib->pctWin->isHidden());
}

}  // namespace
