// Display procedures of the main window. ShowComment, ApplyGameSpeed and the Esc cover are
// complete; the seat colours, trophies and stars are stand-ins until the display work lands.
#include "board/Board.h"
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "platform/Clock.h"

// Blanks the comment line and repaints it, then lets pending events run so the blank is drawn
// before the new text appears. CommentTicks restarts at 0 and CommentSeconds takes the new
// duration before tmeComments is enabled.
void ShowComment(const QString& text, int seconds)
{
    if (!frmCrib) return;
    frmCrib->lblComments->SetCaption({});
    frmCrib->repaint();
    platform::ProcessEvents();
    CommentTicks = 0;
    CommentSeconds = static_cast<int16_t>(seconds);
    frmCrib->lblComments->SetCaption(text);
    frmCrib->lblComments->repaint();
    frmCrib->tmeComments->setEnabled(true);
}

void ApplyGameSpeed()
{
    if (!frmCrib) return;
    const int speed = HumanPlayer.GameSpeed.toInt();
    // Intervals fall as speed rises: speed 0 gives peg 21 and hand 110, speed 3 gives peg 6 and
    // hand 35, speed 4 gives peg 1 and hand 10.
    frmCrib->tmePeg->setInterval(5 * (4 - speed) + 1);
    frmCrib->tmeHand->setInterval(25 * (4 - speed) + 10);
    // The speed-play note shows only for speeds 3 and up.
    if (speed > 2) {
        frmCrib->lblSpeedPlay->SetCaption(QStringLiteral("- ") + Translate(QStringLiteral("Speed Play")).toLower() +
                                          QStringLiteral(" -"));
        frmCrib->lblSpeedPlay->show();
    } else {
        frmCrib->lblSpeedPlay->hide();
    }
}

void AdjustPlayerColors(bool) {}

void DisplayTrophies(int, int) {}

int DisplayStarRatings(int, long)
{
    return 0;
}

bool CheckBossKey(int& keyCode)
{
    // Any other key returns false and leaves keyCode untouched.
    if (keyCode != 27) return false;
    PauseBackgroundMusic();
    // All() returns a copy, so unloading windows inside the loop does not disturb the walk, which
    // runs from the last loaded window to the first.
    const auto windows = forms::All();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = *it;
        if (!window->isVisible()) continue;
        if (window == frmCrib) {
            frmCrib->SetWindowState(1);
            // The real title is kept in Tag before the cover title replaces it.
            frmCrib->Tag = frmCrib->windowTitle();
            frmCrib->setWindowTitle(QStringLiteral("My Documents"));
            frmCrib->setWindowIcon(frmCrib->imlPegs.Item(QStringLiteral("Explorer")));
        } else if (PadLoaded() && window == &Pad()) {
            window->hide();
        } else {
            forms::Unload(window);
        }
    }
    StopSound();
    // Zeroing the key stops it from reaching any other handler.
    keyCode = 0;
    return true;
}
