// The entry to the main window's layout, and the stacked deck between hands.
#include "mainwindow/Layout.h"

#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/WindowMetrics.h"

namespace {

// The window's design size (outer size, frame and menu bar included) and the play area's
// design height, in twips.
constexpr double kDesignWidth = 11445;
constexpr double kDesignHeight = 7335;
constexpr double kPlayAreaDesignHeight = 4035;

int gLayoutPasses = 0;

}  // namespace

int LayoutPasses()
{
    return gLayoutPasses;
}

bool WantsLargeCards(double outerWidth, double outerHeight)
{
    return outerWidth > 15000 && outerHeight > 8500;
}

void ResizeMainWindow()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (f.WindowState() == 1) return;
    // While a border is being dragged the layout waits for the button's release: the timer
    // asks again every 100 ms.
    if (platform::IsLeftButtonDown()) {
        f.tmeNeedsToResize->setEnabled(true);
        return;
    }
    // A normal window keeps at least the design size through the toolkit's minimum size. When
    // a window manager still gives less, the layout runs at that size: asking for a new size
    // from inside a resize can ping-pong with the window manager without end.
    ++gLayoutPasses;
    XScale = f.OuterWidth() / kDesignWidth;
    YScale = f.OuterHeight() / kDesignHeight;
    AvgScale = (XScale + YScale) / 2;

    // The play area lies flush with the bottom of the client area, full width.
    f.pctPlay->hide();
    f.pctPlay->SetHeight(YScale * kPlayAreaDesignHeight);
    f.pctPlay->SetTop(f.ScaleHeight() - f.pctPlay->Height());
    f.pctPlay->SetWidth(f.ScaleWidth());
    LayoutPlayArea();
    // The board area takes its height from the play area's top and the card size from the
    // play area's pass.
    LayoutBoardArea();
    f.pctPlay->show();
}

void StackDeck(bool clickable)
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    GameBusy = kTrue;
    // Hidden while the 51 pictures move, so the stack is drawn once.
    f.pctCards->hide();
    for (int k = 1; k <= 13; ++k) {
        if (f.imgPlay[k]) f.imgPlay[k]->hide();
        CardInfo& slot = TableCards[k];
        slot.Visible = 0;
        slot.Shown = 0;
        slot.ImageIndex = -1;
        slot.Owner = -1;
        slot.Suit = -1;
        slot.Value = -1;
    }
    const QPixmap back = CardBackPicture(LargeCards == kTrue);
    const bool hand = clickable && Dealer == PlayerSeat;
    for (int k = 1; k <= 51; ++k) {
        platform::Image* card = f.imgCard[k];
        if (card) {
            card->Move(200 + 5 * k, k);
            card->SetPicture(back);
        }
        DeckCards[k].Shown = 0;
        if (card) {
            card->SetMousePointer(hand ? platform::vbCustom : platform::vbArrow);
            card->show();
        }
        DeckCards[k].Visible = kTrue;
        if (card) card->raise();
    }
    f.pctCards->show();
    f.unsetCursor();
    GameBusy = kFalse;
}
