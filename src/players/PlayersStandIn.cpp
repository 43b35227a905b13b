// The trophy celebration's frame until the fireworks land: it ends the celebration at once.
#include "mainwindow/frmCrib.h"
#include "players/Players.h"

void FireworksTimerTick()
{
    if (frmCrib) frmCrib->tmeWinner->setEnabled(false);
}
