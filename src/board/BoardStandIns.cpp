// Stand-ins for the peg board until the board itself is built: they keep the board's state
// consistent (menu check marks, the stored choice, the scores) but draw no board and fly no pegs.
#include "board/Board.h"
#include "board/BoardPictures.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"

#include <QColor>
#include <algorithm>

void SetBoard(int board)
{
    if (board < 1 || board > 4) board = 1;
    if (board == CurrentBoard) return;
    CurrentBoard = static_cast<int16_t>(board);
    if (frmCrib)
        for (int i = 1; i <= 4; ++i) frmCrib->mnuBoardType[i]->setChecked(i == board);
    HumanPlayer.Game.BoardOption = Tagged::int16(board);
}

void SetUpWinPegHoles() {}

void SetMatchLength(int length)
{
    if (length == 0 || length == 1) HumanPlayer.Game.LongMatch = static_cast<int16_t>(length);
}

void ScatterPegs()
{
    if (!frmCrib) return;
    for (int i = 0; i < 2; ++i) {
        frmCrib->pctPlayer1[i]->hide();
        frmCrib->pctPlayer2[i]->hide();
    }
}

void MovePegs(bool) {}

void ResetPegs()
{
    for (int seat = 0; seat < 2; ++seat) {
        Scores[seat] = 0;
        RawScores[seat] = 0;
        BackPegHoles[seat] = -1;
        MovingPeg[seat] = 0;
    }
}

bool AddPoints(int points, int seat)
{
    if (points == 0 || GameWinner >= 0) return false;
    RawScores[seat] = static_cast<int16_t>(RawScores[seat] + points);
    Scores[seat] = static_cast<int16_t>(std::clamp<int>(RawScores[seat], 0, WinningScore));
    return false;
}

QPixmap BoardPicture(int)
{
    QPixmap plain(421, 171);
    plain.fill(QColor(176, 120, 64));
    return plain;
}

QPixmap MatchStripPicture(bool tenGames)
{
    QPixmap plain(tenGames ? 108 : 66, 34);
    plain.fill(QColor(235, 235, 225));
    return plain;
}
