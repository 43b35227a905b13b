// The card pictures: 52 faces and 24 backs in both sizes from the installed decks, rendered on
// first request and kept, and plain pictures with a clear message when the decks are missing.
#include "options/CardArt.h"
#include "options/frmCards.h"
#include "platform/Widgets.h"
#include "support/WindowTest.h"

#include <QImage>
#include <QTemporaryDir>
#include <set>

namespace {

QImage Pixels(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Indices of the first pair of equal pictures, or {-1, -1}.
std::pair<int, int> FirstTwins(const std::vector<QImage>& images)
{
    for (size_t a = 0; a < images.size(); ++a)
        for (size_t b = a + 1; b < images.size(); ++b)
            if (images[a] == images[b]) return {static_cast<int>(a), static_cast<int>(b)};
    return {-1, -1};
}

class CardArtTest : public WindowTest {
protected:
    void TearDown() override
    {
        UnloadCardsWindow();
        cardart::SetCardFolder({});
        WindowTest::TearDown();
    }
};

TEST_F(CardArtTest, TheInstalledPackageGivesTheFaceDeck)
{
    // The program's set-up script installs the package; without it every card is a plain picture.
    EXPECT_TRUE(cardart::FaceDeckAvailable()) << "install the package " << cardart::kCardPackage;
}

TEST_F(CardArtTest, FaceListsHoldFiftyTwoDistinctFacesOfTheirSize)
{
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        cardart::CardImageList list(large);
        EXPECT_EQ(list.ImageWidth(), large ? 96 : 71);
        EXPECT_EQ(list.ImageHeight(), large ? 135 : 96);
        EXPECT_EQ(list.ListCount(), 52);
        EXPECT_TRUE(list.ListImage(0).isNull());
        EXPECT_TRUE(list.ListImage(53).isNull());
        std::vector<QImage> faces;
        for (int n = 1; n <= 52; ++n) {
            const QPixmap face = list.ListImage(n);
            ASSERT_FALSE(face.isNull()) << n;
            EXPECT_EQ(face.size(), QSize(list.ImageWidth(), list.ImageHeight())) << n;
            faces.push_back(Pixels(face));
        }
        const auto twins = FirstTwins(faces);
        EXPECT_EQ(twins.first, -1) << "faces " << twins.first + 1 << " and " << twins.second + 1 << " are alike";
    }
}

TEST_F(CardArtTest, FacesFollowTheCardNumberOrder)
{
    // Card number = (suit - 1) * 13 + rank with suits Clubs, Diamonds, Hearts, Spades: the
    // red suits are 14..39, so their faces hold red ink and the black suits' faces none.
    cardart::CardImageList list(true);
    auto hasRed = [&](int n) {
        const QImage face = Pixels(list.ListImage(n));
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 15; ++x) {  // the index in the top left corner
                const QColor c = face.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) return true;
            }
        return false;
    };
    for (int n : {1, 10, 13, 40, 52}) EXPECT_FALSE(hasRed(n)) << n;
    for (int n : {14, 26, 27, 39}) EXPECT_TRUE(hasRed(n)) << n;
}

TEST_F(CardArtTest, FacesAreRenderedOnFirstRequestAndKept)
{
    cardart::CardImageList list(false);
    for (int n = 1; n <= 52; ++n) EXPECT_FALSE(list.Rendered(n));
    const qint64 key = list.ListImage(7).cacheKey();
    EXPECT_TRUE(list.Rendered(7));
    EXPECT_FALSE(list.Rendered(8));
    EXPECT_EQ(list.ListImage(7).cacheKey(), key);
}

TEST_F(CardArtTest, TwentyFourDistinctBacksInBothSizes)
{
    FrmCards& f = LoadCardsWindow();
    std::vector<QImage> large, small;
    for (int k = 0; k < cardart::kBackDesigns; ++k) {
        const QPixmap big = f.BackPicture(k, true);
        const QPixmap little = f.BackPicture(k, false);
        EXPECT_EQ(big.size(), QSize(96, 135)) << k;
        EXPECT_EQ(little.size(), k == 11 ? QSize(70, 95) : QSize(71, 96)) << k;
        // The pictures are those of the window's images, and stay the same pictures.
        EXPECT_EQ(f.imgTopLarge[k]->PictureKey(), big.cacheKey()) << k;
        EXPECT_EQ(f.imgTop[k]->PictureKey(), little.cacheKey()) << k;
        EXPECT_EQ(f.BackPicture(k, false).cacheKey(), little.cacheKey()) << k;
        large.push_back(Pixels(big));
        small.push_back(Pixels(little));
    }
    EXPECT_EQ(FirstTwins(large).first, -1);
    const auto twins = FirstTwins(small);
    EXPECT_EQ(twins.first, -1) << "designs " << twins.first << " and " << twins.second << " are alike";
    EXPECT_TRUE(f.BackPicture(-1, false).isNull());
    EXPECT_TRUE(f.BackPicture(24, true).isNull());
}

TEST_F(CardArtTest, LoadingTheStoreRendersNoPictureYet)
{
    FrmCards& f = LoadCardsWindow();
    for (int n = 1; n <= 52; ++n) {
        EXPECT_FALSE(f.imlCardsLarge.Rendered(n));
        EXPECT_FALSE(f.imlCardsSmall.Rendered(n));
    }
    for (int k = 0; k < cardart::kBackDesigns; ++k) {
        EXPECT_TRUE(f.imgTop[k]->Picture().isNull()) << k;
        EXPECT_TRUE(f.imgTopLarge[k]->Picture().isNull()) << k;
    }
}

TEST_F(CardArtTest, PictureHelpersFollowTheSizeAskedForAndTheBackInUse)
{
    FrmCards& f = LoadCardsWindow();
    CardBack = 5;
    EXPECT_EQ(CardBackPicture(true).cacheKey(), f.BackPicture(5, true).cacheKey());
    EXPECT_EQ(CardBackPicture(false).cacheKey(), f.BackPicture(5, false).cacheKey());
    EXPECT_EQ(CardFacePicture(40, true).cacheKey(), f.imlCardsLarge.ListImage(40).cacheKey());
    EXPECT_EQ(CardFacePicture(40, false).cacheKey(), f.imlCardsSmall.ListImage(40).cacheKey());
    EXPECT_EQ(CardFacePicture(40, false).size(), QSize(71, 96));
    // A back out of range (a damaged record) shows the first design.
    CardBack = 31;
    EXPECT_EQ(CardBackPicture(false).cacheKey(), f.BackPicture(0, false).cacheKey());
}

TEST_F(CardArtTest, WithoutTheDecksTheUserIsToldWhichPackageToInstallAndTheGameGoesOn)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    cardart::SetCardFolder(empty.path());
    FrmCards& f = LoadCardsWindow();

    const auto& asked = platform::AskedDialogs();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, platform::AskedDialog::Message);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("gnome-cards-data"))) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[0].text.contains(empty.path())) << asked[0].text.toStdString();

    // Plain pictures of the right sizes, still one of a kind each.
    std::vector<QImage> faces, backs;
    for (int n = 1; n <= 52; ++n) {
        const QPixmap face = f.imlCardsSmall.ListImage(n);
        EXPECT_EQ(face.size(), QSize(71, 96));
        faces.push_back(Pixels(face));
    }
    for (int k = 0; k < cardart::kBackDesigns; ++k) {
        EXPECT_EQ(f.BackPicture(k, true).size(), QSize(96, 135));
        backs.push_back(Pixels(f.BackPicture(k, false)));
    }
    EXPECT_EQ(FirstTwins(faces).first, -1);
    EXPECT_EQ(FirstTwins(backs).first, -1);
}

TEST_F(CardArtTest, WithTheDecksNoMessageIsShown)
{
    LoadCardsWindow();
    EXPECT_TRUE(platform::AskedDialogs().empty());
}

}  // namespace

namespace {

// A card shown larger than its picture is drawn anew from the deck at that size, not blown up:
// it keeps the hard edges of the artwork.
TEST(CardArtSharpTest, AStretchedCardIsDrawnAtItsSizeFromTheDeck)
{
    cardart::CardImageList faces(true);
    const QPixmap king = faces.ListImage(13);
    const QSize big(288, 405);
    auto* image = new platform::Image(nullptr);
    image->SetPicture(king);
    image->resize(big);
    const QImage shown = image->grab().toImage();
    delete image;
    const QImage direct = cardart::RenderFace(13, big).toImage().convertToFormat(shown.format());
    ASSERT_EQ(shown.size(), direct.size());
    int differing = 0;
    for (int y = 0; y < big.height(); y += 3)
        for (int x = 0; x < big.width(); x += 3)
            if (shown.pixel(x, y) != direct.pixel(x, y)) ++differing;
    EXPECT_LT(differing, 50);
}

}  // namespace
