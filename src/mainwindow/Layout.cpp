#include "mainwindow/Layout.h"

#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/WindowMetrics.h"

namespace {

constexpr double kDesignWidth = 11445;
constexpr double kDesignHeight = 7335;
constexpr double kPlayAreaHeight = 4035;

}  // namespace

void ResizeMainWindow()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (f.WindowState() == 1) return;
    if (platform::IsLeftButtonDown()) {
        f.tmeNeedsToResize->setEnabled(true);
        return;
    }
    // A normal window keeps at least the design size. The toolkit's minimum size enforces it;
    // when a window manager still gives less, the layout simply runs at that size (asking for a
    // new size from inside a resize can ping-pong without end).
    XScale = f.OuterWidth() / kDesignWidth;
    YScale = f.OuterHeight() / kDesignHeight;
    AvgScale = (XScale + YScale) / 2;

    f.pctPlay->hide();
    const double playHeight = YScale * kPlayAreaHeight;
    f.pctPlay->Move(0, f.ScaleHeight() - playHeight, f.ScaleWidth(), playHeight);
    LayoutPlayArea();
    LayoutBoardArea();
    f.pctPlay->show();
}

// The play area's pass: the divider lines follow the window's width.
void LayoutPlayArea()
{
    FrmCrib& f = *frmCrib;
    const double height = f.pctPlay->Height();
    f.lneCrib->SetPoints(1800 * XScale, 0, 1800 * XScale, height);
    f.lnePlay->SetPoints(6420 * XScale, 0, 6420 * XScale, height);
    f.lblByOdran->Move(f.pctPlay->Width() - f.lblByOdran->Width() - 75, height - f.lblByOdran->Height() - 60);
    f.lblComments->Move((f.pctPlay->Width() - f.lblComments->Width()) / 2, f.lblComments->Top());
}

// The board area's pass: the top band and the card strip on the left, the board on the right,
// both down to the play area.
void LayoutBoardArea()
{
    FrmCrib& f = *frmCrib;
    const double top = f.pctPlay->Top();
    const double leftWidth = 4935 * XScale;
    f.pctTot->Move(0, 0, leftWidth, 735);
    f.pctCards->Move(0, 720, leftWidth, std::max(0.0, top - 720));
    const double boardLeft = 4980 * XScale;
    f.pctBoard->Move(boardLeft, 0, std::max(0.0, f.ScaleWidth() - boardLeft), std::max(0.0, top - 15));
    f.imgBoard->Move(0, 0, f.pctBoard->Width(), f.pctBoard->Height());
    BoardScaleX = f.imgBoard->Width() / 6315;
    BoardScaleY = f.imgBoard->Height() / 2565;
}

void StackDeck(bool clickable)
{
    FrmCrib& f = *frmCrib;
    GameBusy = kTrue;
    f.pctCards->hide();
    for (int k = 1; k <= 13; ++k) {
        f.imgPlay[k]->hide();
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
        card->Move(200 + 5 * k, k);
        card->SetPicture(back);
        DeckCards[k].Shown = 0;
        card->SetMousePointer(hand ? platform::vbCustom : platform::vbArrow);
        card->show();
        DeckCards[k].Visible = kTrue;
        card->raise();
    }
    f.pctCards->show();
    f.unsetCursor();
    GameBusy = kFalse;
}
