// The comment line's time-out and the colour-depth test.
#include "board/Board.h"
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"

// Each call adds one tick and clears the comment once the tick count reaches CommentSeconds or
// passes 100. While the caption is already empty, the comment timer is switched off instead.
void TickComments()
{
    ++CommentTicks;
    if (CommentTicks == CommentSeconds || CommentTicks > 100) {
        if (frmCrib) frmCrib->lblComments->SetCaption({});
        CommentTicks = 0;
        CommentSeconds = 0;
    } else if (frmCrib && frmCrib->lblComments->Caption().isEmpty()) {
        frmCrib->tmeComments->setEnabled(false);
    }
}

bool IsLowColorDisplay(int colorBits)
{
    // A depth of 8 bits or fewer (256 colours or fewer) counts as low colour.
    return colorBits < 9;
}
