// Until the animations land, a tick ends the animation at once.
#include "mainwindow/Animation.h"
#include "mainwindow/frmCrib.h"

void HandTimerTick()
{
    if (frmCrib) frmCrib->tmeHand->setEnabled(false);
}

void PegTimerTick()
{
    if (frmCrib) frmCrib->tmePeg->setEnabled(false);
}
