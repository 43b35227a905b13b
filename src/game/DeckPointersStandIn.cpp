// The deck's hand pointers, needed by the end of a game before the deck's click handling lands;
// the deck-click dispatch that reads them is not here yet.
#include "game/Game.h"
#include "mainwindow/frmCrib.h"

void SetDeckHandPointers()
{
    if (!frmCrib) return;
    for (platform::Image* card : frmCrib->imgCard)
        if (card) card->SetMousePointer(platform::vbCustom);
}
