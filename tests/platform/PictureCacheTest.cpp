// The store of pictures made for a size is bounded by bytes: what no control shows goes first and
// is kept only up to a small share, and nothing grows past the bound however many sizes a window
// goes through.
#include "platform/Widgets.h"
#include "support/TestSupport.h"

#include <QPixmap>
#include <vector>

namespace {

using namespace platform;

constexpr qint64 kFourMegabytes = 4 * 1024 * 1024;

class PictureCacheTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ClearPictureCache();
    }
    void TearDown() override
    {
        ClearPictureCache();
        GameTest::TearDown();
    }

    // Makes a picture of 4 MB (1024 x 1024 at 32 bits) and counts how often it was made.
    QPixmap Make()
    {
        ++made;
        QPixmap picture(1024, 1024);
        picture.fill(Qt::darkGreen);
        return picture;
    }
    // True when the store still had the picture of that key (it was not made again).
    bool Kept(const QString& key)
    {
        const int before = made;
        CachedPicture(key, [this] { return Make(); });
        return made == before;
    }

    int made = 0;
};

TEST_F(PictureCacheTest, PicturesNoOneShowsAreKeptOnlyUpToTheirShare)
{
    ASSERT_EQ(Make().depth(), 32);
    const QPixmap shown = CachedPicture(QStringLiteral("shown"), [this] { return Make(); });
    for (int i = 0; i < 10; ++i) CachedPicture(QStringLiteral("old %1").arg(i), [this] { return Make(); });
    // The share, the shown picture and the newest (its caller may still show it).
    EXPECT_EQ(PictureCacheBytes(), kPictureCacheUnshownBytes + 2 * kFourMegabytes);
    EXPECT_TRUE(Kept(QStringLiteral("shown")));   // shown: kept however old
    EXPECT_TRUE(Kept(QStringLiteral("old 9")));   // the most recent within the share
    EXPECT_FALSE(Kept(QStringLiteral("old 0")));  // the oldest went first
}

TEST_F(PictureCacheTest, EvenPicturesThatAreShownNeverTakeTheStorePastItsBound)
{
    std::vector<QPixmap> shown;
    for (int i = 0; i < 20; ++i) {
        shown.push_back(CachedPicture(QStringLiteral("size %1").arg(i), [this] { return Make(); }));
        EXPECT_LE(PictureCacheBytes(), kPictureCacheLimitBytes) << i;
    }
    EXPECT_TRUE(Kept(QStringLiteral("size 19")));
    EXPECT_FALSE(Kept(QStringLiteral("size 0")));
}

// A stretched picture belongs to its control only while the control shows it: once hidden, it is
// the first to go from the store.
TEST_F(PictureCacheTest, AHiddenImageLetsItsStretchedPictureGo)
{
    QWidget holder;
    holder.resize(400, 400);
    Image image(&holder);
    QPixmap small(100, 100);
    small.fill(Qt::red);
    image.Move(0, 0, 300 * 15, 300 * 15);
    holder.show();
    for (const bool hide : {false, true}) {
        ClearPictureCache();
        image.SetPicture(small);
        image.grab();
        const qint64 stretched = PictureCacheBytes();
        ASSERT_EQ(stretched, 300 * 300 * 4);
        if (hide) image.hide();
        // Two pictures of 4 MB that nobody shows fill the share, so a third one pushes the
        // oldest unshown picture out.
        for (int i = 0; i < 3; ++i) CachedPicture(QStringLiteral("other %1").arg(i), [this] { return Make(); });
        const qint64 share = kPictureCacheUnshownBytes + kFourMegabytes;  // and the newest
        EXPECT_EQ(PictureCacheBytes(), hide ? share : share + stretched) << (hide ? "hidden" : "shown");
    }
}

}  // namespace
