// The four board layouts: choosing one loads its hole table and its picture and lets the scoring
// pegs glide to the same hole numbers on the new board.
#include "board/Board.h"
#include "board/BoardArea.h"
#include "board/BoardPictures.h"
#include "board/HoleTables.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {

void LoadHoles(const holetables::BoardTable& table)
{
    for (size_t seat = 0; seat < 2; ++seat)
        for (int hole = -1; hole <= 121; ++hole) BoardHoles[seat][hole] = table[seat][static_cast<size_t>(hole + 1)];
}

// The board picture is drawn for the very size the board shows at, so it stays sharp when the
// window grows: this watcher draws it again whenever the picture control changes its size.
// Drawing a board takes a good part of a tenth of a second, so while the size keeps changing (a
// border drag) the picture already drawn is shown stretched, and the sharp one follows once the
// size has settled.
class BoardPictureFitter : public QObject {
public:
    explicit BoardPictureFitter(platform::Image* image) : QObject(image), image_(image)
    {
        image->installEventFilter(this);
        settle_.setSingleShot(true);
        settle_.setInterval(150);
        connect(&settle_, &QTimer::timeout, this, [this] { Fit(image_->size()); });
    }
    void Show(int board)
    {
        board_ = board;
        settle_.stop();
        Fit(image_->size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == image_ && e->type() == QEvent::Resize) {
            if (image_->Picture().isNull() || platform::FastTime())
                Fit(static_cast<QResizeEvent*>(e)->size());
            else
                settle_.start();
        }
        return false;
    }

private:
    void Fit(QSize size)
    {
        if (board_ < 1) return;
        image_->SetPicture(size.width() > 0 && size.height() > 0 ? BoardPicture(board_, size) : BoardPicture(board_));
    }
    platform::Image* image_;
    int board_ = 0;
    QTimer settle_;
};

QPointer<BoardPictureFitter> gFitter;

void ShowBoardPicture(int board)
{
    if (!frmCrib) return;
    if (!gFitter) gFitter = new BoardPictureFitter(frmCrib->imgBoard);
    gFitter->Show(board);
}

// True while seat 0's first scoring peg lies on the board (the pegs have flown in).
bool PegsOnBoard(const FrmCrib& f)
{
    const platform::PictureBox* peg = f.pctPlayer1[0];
    return peg->Left() >= 0 && peg->Left() <= BoardInnerWidth(f) && peg->Top() >= 0 && peg->Top() <= BoardInnerHeight(f);
}

void MarkBoard(int board)
{
    if (!frmCrib) return;
    for (int k = 1; k <= 4; ++k) frmCrib->mnuBoardType[k]->setChecked(k == board);
}

}  // namespace

void LoadTwentyNineHoles() { LoadHoles(holetables::kTwentyNineHoles); }
void LoadClassicHoles() { LoadHoles(holetables::kClassicHoles); }
void LoadQuickSprintsHoles() { LoadHoles(holetables::kQuickSprintsHoles); }
void LoadLostAndFoundHoles() { LoadHoles(holetables::kLostAndFoundHoles); }

void SetBoard(int board)
{
    // A second choice while the pegs glide to the first would leave the table and the stored
    // choice on different boards: it is refused, and the menu keeps the board being set.
    if (BoardBeingSet) {
        MarkBoard(BoardBeingSet);
        return;
    }
    if (board == CurrentBoard) return;
    switch (board) {
    case 2: LoadClassicHoles(); break;
    case 3: LoadQuickSprintsHoles(); break;
    case 4: LoadLostAndFoundHoles(); break;
    default:
        board = 1;
        LoadTwentyNineHoles();
        break;
    }
    ShowBoardPicture(board);
    if (frmCrib && PegsOnBoard(*frmCrib)) {
        PegTicks1[0] = static_cast<int16_t>(static_cast<int>(platform::Rnd() * 10) + 4);
        PegTicks1[1] = static_cast<int16_t>(static_cast<int>(platform::Rnd() * 10) + 4);
        PegTicks2[0] = static_cast<int16_t>(static_cast<int>(platform::Rnd() * 10) + 4);
        PegTicks2[1] = static_cast<int16_t>(static_cast<int>(platform::Rnd() * 10) + 4);
        BoardBeingSet = static_cast<int16_t>(board);
        MovePegs(true);
        BoardBeingSet = 0;
    }
    MarkBoard(board);
    HumanPlayer.Game.BoardOption = Tagged::int16(board);
    CurrentBoard = static_cast<int16_t>(board);
}
