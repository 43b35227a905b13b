// The board area's layout pass: the peg board against the right edge, the top band with the
// match strip at the top left and the card strip between the band and the play area.
#include "board/Board.h"
#include "common/GameState.h"
#include "mainwindow/Display.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

int Round(double value)
{
    return static_cast<int>(platform::RoundHalfEven(value));
}

void SizePegs(std::array<platform::PictureBox*, 3>& boxes, std::array<platform::Image*, 3>& pegs, size_t i, double w, double h)
{
    boxes[i]->SetWidth(w);
    pegs[i]->SetWidth(w);
    boxes[i]->SetHeight(h);
    pegs[i]->SetHeight(h);
}

}  // namespace

void LayoutBoardArea()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    // Hidden for the whole pass, so the strip's children are drawn once at the end.
    f.pctCards->hide();

    // The board against the right edge, down to the play area.
    f.pctBoard->SetWidth(XScale * 6370);
    f.pctBoard->SetLeft(f.ScaleWidth() - f.pctBoard->Width());
    f.pctBoard->SetHeight(f.pctPlay->Top());
    // Width and height in one step: the board picture is drawn afresh for each new size.
    f.imgBoard->Move(f.imgBoard->Left(), f.imgBoard->Top(), f.pctBoard->ScaleWidth(), f.pctBoard->ScaleHeight());

    // Pegs follow the window's factors; their flights restart with four ticks.
    const double pegW = XScale * 120;
    const double pegH = YScale * 120;
    for (size_t i = 0; i < 3; ++i) {
        SizePegs(f.pctPlayer1, f.imgPlayer1, i, pegW, pegH);
        SizePegs(f.pctPlayer2, f.imgPlayer2, i, pegW, pegH);
        PegTicks1[i] = 4;
        PegTicks2[i] = 4;
    }

    BoardScaleX = f.imgBoard->Width() / 6315;
    BoardScaleY = f.imgBoard->Height() / 2565;

    // Font sizes; the small notes never grow past 7 points.
    const int nameSize = Round(AvgScale * 8);
    const double padFontSize = f.lblInfo->FontSize();
    for (platform::Label* label : {f.lblColor[0], f.lblColor[1], f.lblReDeal, f.lblCrib, f.lblInfo})
        label->SetFontSize(nameSize);
    // The scoring pad writes in the prompt's font: a log drawn before this size was set is drawn
    // again in it.
    if (PadLoaded() && f.lblInfo->FontSize() != padFontSize) Pad().SetUpScrollBar(false);
    const int noteSize = std::min(7, Round(AvgScale * 6));
    for (platform::Label* label : {f.lblStars, f.lblSpeedPlay, f.lblMuggins}) label->SetFontSize(noteSize);
    const int countSize = Round(AvgScale * 22);
    for (platform::Label* label : {f.lblTotal, f.lblPoints[0], f.lblPoints[1]}) label->SetFontSize(countSize);

    // The top band reaches from the left edge to the board; the match strip and the header
    // follow the board's scale.
    f.pctTot->SetWidth(f.pctBoard->Left());
    SetMatchLength(HumanPlayer.Game.LongMatch);

    for (size_t i = 0; i < 2; ++i) {
        f.imgStars[i]->SetWidth(BoardScaleX * 795);
        f.imgStars[i]->SetHeight(BoardScaleY * 120);
        f.pctStars[i]->SetHeight(f.imgStars[i]->Height());
    }
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));

    // The card strip between the band and the play area.
    f.pctCards->SetWidth(f.pctBoard->Left());
    f.pctCards->SetTop(BoardScaleY * 720);
    f.pctCards->SetHeight(f.pctPlay->Top() - f.pctCards->Top());

    // The pegs fly to their holes at the new scale; before the window is shown they wait off
    // the board for the fly-in.
    if (f.isVisible())
        MovePegs(false);
    else
        ScatterPegs();

    const double totHeight = f.pctTot->ScaleHeight();
    const double totWidth = f.pctTot->ScaleWidth();
    f.imgDisk->Move(BoardScaleX * 240, totHeight - f.imgDisk->Height() - 40);
    f.lblCrib->SetTop(f.pctCards->ScaleHeight() - f.lblCrib->Height() - BoardScaleY * 20);
    f.lblInfo->SetTop(f.pctCards->ScaleHeight() - f.lblInfo->Height() - BoardScaleY * 20);
    f.lblInfo->SetLeft(f.pctCards->ScaleWidth() - f.lblInfo->Width() - BoardScaleX * 20);
    f.lblReDeal->Move(BoardScaleX * 1155, totHeight - f.lblReDeal->Height());
    f.pctTotal->SetHeight(f.lblTotal->Height());
    f.pctTotal->SetWidth(f.lblTotal->Height() / 510 * 915);
    f.lblTotal->SetLeft(f.pctTotal->ScaleWidth() / 2 - f.lblTotal->Width() / 2);
    // The speed-play note's margin follows the vertical board factor.
    f.lblSpeedPlay->Move(totWidth - f.lblSpeedPlay->Width() - BoardScaleY * 200, totHeight - f.lblSpeedPlay->Height());
    PlaceStarsCaption();
    // The muggins note and the scores beside the board stand centred under the speed-play note.
    const double noteCentre = f.lblSpeedPlay->Width() / 2 + f.lblSpeedPlay->Left();
    f.lblMuggins->Move(noteCentre - f.lblMuggins->Width() / 2, BoardScaleY * 20);
    f.lblPoints[0]->SetTop(f.lblMuggins->Top() + f.lblMuggins->Height() + BoardScaleY * 150);
    f.lblPoints[1]->SetTop(f.lblPoints[0]->Top() + f.lblPoints[0]->Height() + BoardScaleY * 50);
    PlaceSeatScore(0);
    PlaceSeatScore(1);

    // The deck in the picture set of the table; deck picture 40 shows the start card once it
    // is cut.
    const bool large = LargeCards == kTrue;
    const QPixmap back = CardBackPicture(large);
    for (int i = 0; i < 52; ++i) {
        platform::Image* card = f.imgCard[static_cast<size_t>(i)];
        if (!card) continue;
        QPixmap picture = back;
        if (i == 40 && TableCards[13].ImageIndex > 0) picture = CardFacePicture(TableCards[13].ImageIndex, large);
        if (!picture.isNull()) card->SetPicture(picture);
        if (StretchCards != 0) {
            card->SetStretch(true);
            card->SetWidth(f.imgPlay[1]->Width());
            card->SetHeight(f.imgPlay[1]->Height());
        } else {
            card->SetStretch(false);
        }
    }
    f.pctCards->show();
}

void FitStatusLine()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    // Narrowing the line resizes it, which brings the call back here.
    static bool fitting = false;
    if (fitting) return;
    fitting = true;
    f.lblInfo->SetLetterWidth(100);
    if (f.lblCrib->isVisibleTo(f.pctCards) && !f.lblCrib->Caption().isEmpty()) {
        const double right = f.lblInfo->Left() + f.lblInfo->Width();
        const double room = right - (f.lblCrib->Left() + f.lblCrib->Width() + BoardScaleX * 60);
        int percent = 100;
        while (f.lblInfo->Width() > room && percent > kNarrowestStatusLine) {
            percent = std::max(kNarrowestStatusLine, std::min(percent - 1, static_cast<int>(percent * room / f.lblInfo->Width())));
            f.lblInfo->SetLetterWidth(percent);
        }
    }
    fitting = false;
}
