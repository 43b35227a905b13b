#pragma once
// The small pictures of the program, drawn in code: window icons, pegs, stars, the save marker
// and the splash artwork.
#include <QPixmap>

namespace pictures {

QPixmap CribIcon();        // the window's own icon: a small cribbage board with pegs
QPixmap ExplorerIcon();    // the icon of the Esc cover: a plain folder
QPixmap Peg(int seat);     // 120 x 120 peg picture, seat 0 blue, seat 1 red
QPixmap StarStrip();       // five gold stars in a row
QPixmap Disk();            // the "save game on exit" marker
QPixmap Trophy();          // a gold cup
QPixmap Hand();            // 21 x 31 dealing hand reaching up, transparent around it
QPixmap Splash();          // the splash window's artwork

}  // namespace pictures
