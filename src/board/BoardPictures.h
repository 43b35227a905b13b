#pragma once
// The board pictures and the match strips, drawn from the hole tables.
#include <QPixmap>

// The picture of board 1..4 ("Board1".."Board4" of the main window's picture list).
QPixmap BoardPicture(int board);
// The games-won strip: five games ("Win5") or ten ("Win10").
QPixmap MatchStripPicture(bool tenGames);
