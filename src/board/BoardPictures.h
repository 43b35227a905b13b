#pragma once
// The board pictures and the match strips, drawn from the hole tables. Each picture is drawn for
// the size it is shown at and kept, so picture and table agree hole for hole at any size.
#include <QPixmap>
#include <QSize>

// The picture of board 1..4 ("Board1".."Board4" of the main window's picture list): at its
// design size (421 x 171 pixels), or drawn for a size of its own.
QPixmap BoardPicture(int board);
QPixmap BoardPicture(int board, QSize size);
// The games-won strip: five games ("Win5", 66 x 34 pixels) or ten ("Win10", 108 x 34).
QPixmap MatchStripPicture(bool tenGames);
QPixmap MatchStripPicture(bool tenGames, QSize size);

// Design sizes in board units (the board picture 6315 x 2565; the strips 990 or 1620 x 510).
constexpr double kBoardUnitsWide = 6315;
constexpr double kBoardUnitsHigh = 2565;
