// The drawn boards agree with their hole tables: at the design size and at twice that size every
// hole of every board shows as a hole where the table puts it, and the wood between two
// neighbouring holes does not; the match strips show their holes where the games pegs stand.
#include "board/Board.h"
#include "board/BoardPictures.h"
#include "support/TestSupport.h"

#include <QImage>

namespace {

using Loader = void (*)();
const Loader kLoaders[] = {nullptr, &LoadTwentyNineHoles, &LoadClassicHoles, &LoadQuickSprintsHoles, &LoadLostAndFoundHoles};

class BoardPicturesTest : public GameTest {};

TEST_F(BoardPicturesTest, EveryHoleIsDrawnWhereItsTableHasIt)
{
    for (const QSize size : {QSize(421, 171), QSize(842, 342)}) {
        for (int board = 1; board <= 4; ++board) {
            kLoaders[board]();
            const QImage image = BoardPicture(board, size).toImage();
            ASSERT_EQ(image.size(), size);
            const double sx = size.width() / kBoardUnitsWide;
            const double sy = size.height() / kBoardUnitsHigh;
            for (int seat = 0; seat < 2; ++seat) {
                for (int hole = -1; hole <= 121; ++hole) {
                    const PegPoint p = BoardHoles[static_cast<size_t>(seat)][hole];
                    EXPECT_TRUE(IsHolePixel(image, p.X * sx, p.Y * sy))
                        << "board " << board << " seat " << seat << " hole " << hole << " at " << size.width() << " wide";
                    // Halfway to the next hole there is no hole.
                    if (hole >= 0 && hole < 120) {
                        const PegPoint q = BoardHoles[static_cast<size_t>(seat)][hole + 1];
                        EXPECT_FALSE(IsHolePixel(image, (p.X + q.X) / 2 * sx, (p.Y + q.Y) / 2 * sy))
                            << "board " << board << " seat " << seat << " between " << hole << " and " << hole + 1;
                    }
                }
            }
        }
    }
}

TEST_F(BoardPicturesTest, TheDesignPictureIsTheOneOfTheDesignSizeAndPicturesAreKept)
{
    EXPECT_EQ(BoardPicture(2).size(), QSize(421, 171));
    EXPECT_EQ(BoardPicture(2).cacheKey(), BoardPicture(2, QSize(421, 171)).cacheKey());
    EXPECT_EQ(BoardPicture(3, QSize(900, 366)).cacheKey(), BoardPicture(3, QSize(900, 366)).cacheKey());
    // Any other board number draws board 1.
    EXPECT_EQ(BoardPicture(9).cacheKey(), BoardPicture(1).cacheKey());
}

TEST_F(BoardPicturesTest, TheMatchStripsShowAHoleForEveryGamesCount)
{
    SetUpWinPegHoles();
    for (const bool ten : {false, true}) {
        for (const int factor : {1, 2, 3}) {
            const QSize size = ten ? QSize(108 * factor, 34 * factor) : QSize(66 * factor, 34 * factor);
            const QImage image = MatchStripPicture(ten, size).toImage();
            const double sx = size.width() / (ten ? 1620.0 : 990.0);
            const double sy = size.height() / 510.0;
            for (int seat = 0; seat < 2; ++seat)
                for (int games = 0; games <= (ten ? 10 : 5); ++games) {
                    const PegPoint p = WinPegHoles[static_cast<size_t>(seat)][games];
                    EXPECT_TRUE(IsHolePixel(image, p.X * sx, p.Y * sy)) << "ten " << ten << " seat " << seat << " games " << games;
                }
        }
    }
    EXPECT_EQ(MatchStripPicture(false).size(), QSize(66, 34));
    EXPECT_EQ(MatchStripPicture(true).size(), QSize(108, 34));
}

}  // namespace
