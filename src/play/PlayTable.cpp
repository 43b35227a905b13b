/*
 * Keeps the play's running count as the count label's caption, read back rounded from its leading
 * number; with no window it reads 0.
 */
#include "play/PlayTable.h"

#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "platform/Numbers.h"

namespace playtable {

int16_t RunningCount()
{
    if (!frmCrib) return 0;
    return static_cast<int16_t>(platform::RoundHalfEven(platform::LeadingNumber(frmCrib->lblTotal->Caption())));
}

void SetRunningCount(int count)
{
    if (frmCrib) frmCrib->lblTotal->SetCaption(QString::number(count));
}

}  // namespace playtable
