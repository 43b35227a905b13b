// The board picture follows the board's size: at once when the board is shown, and once the size
// has settled while the window's border is being dragged.
#include "board/Board.h"
#include "board/BoardPictures.h"
#include "mainwindow/frmCrib.h"
#include "support/WindowTest.h"

#include <QTest>

namespace {

class BoardFitTest : public WindowTest {};

TEST_F(BoardFitTest, ADraggedBoardKeepsItsPictureStretchedUntilTheSizeSettles)
{
    FrmCrib& f = LoadMainWindow();
    f.show();
    SetBoard(2);
    const QSize first = f.imgBoard->size();
    EXPECT_EQ(f.imgBoard->PictureKey(), BoardPicture(2, first).cacheKey());

    // In real time a new size first shows the picture already drawn...
    platform::SetFastTime(false);
    const qint64 before = f.imgBoard->PictureKey();
    f.imgBoard->resize(first.width() + 37, first.height() + 15);
    EXPECT_EQ(f.imgBoard->PictureKey(), before);
    // ...and the sharp picture for the new size follows once it has settled.
    const QSize settled = f.imgBoard->size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.imgBoard->PictureKey() == BoardPicture(2, settled).cacheKey(); }, 5000));
}

TEST_F(BoardFitTest, ChoosingABoardDrawsItAtOnceAtTheBoardsSize)
{
    FrmCrib& f = LoadMainWindow();
    platform::SetFastTime(false);
    f.imgBoard->resize(700, 284);
    SetBoard(4);
    EXPECT_EQ(f.imgBoard->PictureKey(), BoardPicture(4, QSize(700, 284)).cacheKey());
}

}  // namespace
