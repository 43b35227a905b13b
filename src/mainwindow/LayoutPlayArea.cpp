// The play area's layout pass: divider lines, card pictures, score numbers and muggins widgets,
// the comment line, trophies and hint labels.
#include "common/GameState.h"
#include "game/Game.h"
#include "mainwindow/Display.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "play/Play.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

namespace {

using platform::RoundHalfEven;

int Round(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

// The divider lines: the crib line and the play line follow the width, from the top of the
// play area to its bottom.
void PlaceDividerLines(FrmCrib& f)
{
    const double height = f.pctPlay->ScaleHeight();
    f.lneCrib->SetPoints(XScale * 1800, f.lneCrib->Y1(), XScale * 1800, height);
    f.lnePlay->SetPoints(XScale * 6420, f.lnePlay->Y1(), XScale * 6420, height);
}

// The picture set: the large pictures on a large window, the small ones otherwise. Crossing
// the threshold gives the dealt cards the pictures of the new set (the start card keeps its own).
void ChoosePictureSet(FrmCrib& f)
{
    const bool large = WantsLargeCards(f.OuterWidth(), f.OuterHeight());
    if (large == (LargeCards == kTrue)) return;
    LargeCards = large ? kTrue : kFalse;
    for (int k = 1; k <= 12; ++k) {
        platform::Image* card = f.imgPlay[k];
        if (!card) continue;
        const CardInfo& slot = TableCards[k];
        const QPixmap target = slot.Shown == 0 ? CardBackPicture(large) : CardFacePicture(slot.ImageIndex, large);
        if (target.isNull()) continue;  // no such picture: the card keeps its own
        if (card->PictureKey() != target.cacheKey()) card->SetPicture(target);
    }
}

// The card size: stretched cards take the size the divider lines and the play area's height
// give them; otherwise each card has its picture's own size.
void SizeTableCards(FrmCrib& f)
{
    if (StretchCards != 0) {
        const QSize size = StretchedCardSize(f.lneCrib->X1(), f.lnePlay->X1(), f.pctPlay->ScaleHeight());
        if (f.imgPlay[1]->Width() == size.width() && f.imgPlay[1]->Height() == size.height()) return;
        for (int k = 1; k <= 13; ++k) {
            platform::Image* card = f.imgPlay[k];
            if (!card) continue;
            card->SetStretch(true);
            card->SetWidth(size.width());
            card->SetHeight(size.height());
        }
    } else {
        // Each card takes the natural size of its picture again.
        for (int k = 1; k <= 13; ++k)
            if (f.imgPlay[k]) f.imgPlay[k]->SetStretch(false);
    }
}

// The cards on the table for the current stage.
void PlaceTableCards(FrmCrib& f)
{
    const double width = f.pctPlay->ScaleWidth();
    const double height = f.pctPlay->ScaleHeight();
    if (GameStage == 1 || GameStage == 2) {
        // The cut for deal: the computer's card in the upper half, the player's in the lower.
        platform::Image* computer = f.imgPlay[1];
        computer->SetLeft(width / 2 - computer->Width() / 2);
        computer->SetTop(height / 4 - computer->Height() / 2);
        if (platform::Image* player = f.imgPlay[2]) {
            player->SetLeft(width / 2 - player->Width() / 2);
            player->SetTop(height * 3 / 4 - player->Height() / 2);
        }
        return;
    }
    if (f.isVisible() && GameStage != 0 && GameStage != 3) {
        // Every dealt card and the shortcut labels take their places again, then the rows of
        // the play.
        ArrangeCards(false);
        if (GameStage == 9) ArrangePlayedCards();
    }
    if (GameStage == 3) {
        // The hands lie where the deal put them: keep them inside the play area, and the
        // player's cards in its lower half.
        for (int k = 1; k <= 13; ++k) {
            platform::Image* card = f.imgPlay[k];
            if (!card) continue;
            if (static_cast<float>(card->Top()) + static_cast<float>(card->Height()) > height) {
                const int top = Round(height - card->Height());
                if (card->Top() != top) card->SetTop(top);
            } else if (height / 2 > card->Top() && TableCards[k].Owner == PlayerSeat) {
                const int top = Round(height / 2);
                if (card->Top() != top) card->SetTop(top);
            }
            if (card->Left() + card->Width() > width) {
                const int left = Round(width - card->Width());
                if (card->Left() != left) card->SetLeft(left);
            }
        }
        PositionKeyLabels();
    }
}

// The score numbers and the muggins widgets.
void PlaceScoreWidgets(FrmCrib& f)
{
    const ScoreFontSizes fonts = ScoreFonts(AvgScale);
    // The width of all four score numbers is that of "11 " at the probe size.
    platform::Label* probe = f.lblScore[4];
    probe->SetFontSize(fonts.probe);
    probe->SetAutoSize(true);
    probe->SetCaption(QStringLiteral("11 "));
    probe->SetAutoSize(false);
    for (auto* figure : f.lblScoreMuggins) figure->SetFontSize(fonts.figure);

    ScoreLayoutInput in;
    in.xScale = XScale;
    in.yScale = YScale;
    in.avgScale = AvgScale;
    in.playHeight = f.pctPlay->ScaleHeight();
    in.cribX = f.lneCrib->X1();
    in.scoreWidth = probe->Width();
    for (int i = 0; i < 4; ++i) in.figureWidths[static_cast<size_t>(i)] = f.lblScoreMuggins[static_cast<size_t>(i)]->Width();
    const ScoreLayout layout = ComputeScoreLayout(in);

    for (size_t i = 0; i < 4; ++i) {
        const QRectF& r = layout.score[i];
        f.lblScore[i]->Move(r.left(), r.top(), r.width(), r.height());
        f.lblScore[i]->SetFontSize(layout.fonts.score);
        f.lblScoreMuggins[i]->Move(layout.figure[i].x(), layout.figure[i].y());
        platform::SetFontPoints(f.txtMuggins[i], layout.fonts.figure);
        const QRectF& box = layout.box[i];
        platform::MoveWidget(f.txtMuggins[i], box.left(), box.top(), box.width(), box.height());
        const QRectF& button = layout.button[i];
        f.btnMuggins[i]->Move(button.left(), button.top(), button.width(), button.height());
        const QRectF& accept = layout.accept[i];
        f.btnAcceptMuggins[i]->Move(accept.left(), accept.top(), accept.width(), accept.height());
        const QRectF& decline = layout.decline[i];
        f.btnDeclineMuggins[i]->Move(decline.left(), decline.top(), decline.width(), decline.height());
        f.btnAcceptMuggins[i]->raise();
        f.btnDeclineMuggins[i]->raise();
    }
}

// The comment line, the trophies and the hint labels.
void PlaceCommentsAndTrophies(FrmCrib& f)
{
    const int size = Round(8 * AvgScale);
    f.lblComments->SetFontSize(size);
    f.lblClickHere->SetFontSize(size);
    // Both centred between the crib line and the play line; the comment line keeps its Top.
    const double cribX = f.lneCrib->X1();
    const double middle = cribX + (f.lnePlay->X1() - cribX) / 2;
    f.lblComments->SetLeft(middle - f.lblComments->Width() / 2);
    f.lblClickHere->SetLeft(middle - f.lblClickHere->Width() / 2);

    // The trophy pictures grow at half the rate of the window.
    platform::Image* top = f.imgTrophy[0];
    top->Move(60 * XScale, 60 * YScale, (XScale + 1) / 2 * 240, (YScale + 1) / 2 * 270);
    platform::Image* bottom = f.imgTrophy[1];
    bottom->Move(top->Left(), bottom->Top(), top->Width(), top->Height());
    bottom->SetTop(f.pctPlay->ScaleHeight() - bottom->Height() - 60 * YScale);

    platform::Label* topCount = f.lblTrophyCount[0];
    topCount->SetFontSize(size);
    topCount->Move(top->Left() + top->Width() + 40 * XScale, top->Top() + top->Height() - topCount->Height() - 10);
    platform::Label* bottomCount = f.lblTrophyCount[1];
    bottomCount->SetFontSize(size);
    bottomCount->Move(topCount->Left(), bottom->Top() + bottom->Height() - bottomCount->Height() - 10);

    f.lblClickHere->SetTop(f.pctPlay->ScaleHeight() / 2 - f.lblClickHere->Height() / 2);
    f.lblReady->SetFontSize(size);
    f.lblReady->Move(cribX / 2 - f.lblReady->Width() / 2, f.lblClickHere->Top());

    // Shown or hidden, the shortcut labels get their size; PositionKeyLabels places them.
    for (int i = 1; i <= 6; ++i) f.lblKeyPress[i]->SetFontSize(Round(10 * AvgScale));

    // The maker link keeps its small font in the bottom-right corner; its margin grows with
    // the square of the width factor.
    platform::Label* link = f.lblByOdran;
    link->SetTop(f.pctPlay->ScaleHeight() - link->Height());
    link->SetLeft(f.pctPlay->ScaleWidth() - link->Width() - 120 * XScale * XScale);

    // The stored totals alone; a total beyond 16 bits is not redrawn.
    const auto fits16 = [](int32_t n) {
        return n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max();
    };
    if (fits16(HumanPlayer.Trophies) && fits16(ComputerPlayer.Trophies))
        DisplayTrophies(HumanPlayer.Trophies, ComputerPlayer.Trophies);
}

}  // namespace

QSize StretchedCardSize(double cribX, double playX, double playHeight)
{
    const int32_t width = Round((playX - cribX - 420) / 4);
    int32_t height = Round(static_cast<double>(width * 1440) / 1065);
    if (playHeight / 2 - 500 < height) height = Round(playHeight / 2 - 500);
    return {width, height};
}

ScoreFontSizes ScoreFonts(double avgScale)
{
    ScoreFontSizes fonts;
    fonts.probe = std::max(72, Round(avgScale * 0.8 * 72));
    fonts.score = std::max(72, Round(avgScale * 0.75 * 72));
    fonts.figure = Round(24 * avgScale);
    return fonts;
}

ScoreLayout ComputeScoreLayout(const ScoreLayoutInput& in)
{
    ScoreLayout out;
    out.fonts = ScoreFonts(in.avgScale);
    out.scoreHeight = std::max(1605.0, 1300 * in.yScale);
    const double w = in.scoreWidth;
    const double h = out.scoreHeight;
    const double x = in.xScale;
    const double y = in.yScale;
    const double a = in.avgScale;

    // Score numbers: the cribs centred in the crib column, the hands from 7800; the upper row
    // on the upper quarter line, the lower on the lower one.
    out.score[3] = QRectF(in.cribX / 2 - w / 2, in.playHeight / 4 - h / 2 + 20 * y, w, h);
    out.score[2] = QRectF(out.score[3].left(), in.playHeight * 3 / 4 - h / 2 + 20 * y, w, h);
    out.score[1] = QRectF(7800 * x, out.score[2].top(), w, h);
    out.score[0] = QRectF(out.score[1].left(), out.score[3].top(), w, h);

    for (size_t i = 0; i < 4; ++i) {
        const QRectF& score = out.score[i];
        const bool hand = i == 0 || i == 1;
        const bool upper = i == 0 || i == 3;
        // Figure labels: beside the hand numbers, ending just before the crib line for the cribs.
        const double figureLeft = hand ? score.left() + score.width() - 20 * x : in.cribX - in.figureWidths[i] - 20 * x;
        out.figure[i] = QPointF(figureLeft, upper ? 0 : score.top() - 100 * y);

        const double boxW = 1335 * x;
        const double boxH = 615 * y;
        const double buttonSide = 435 * a;
        const double boxLeft = score.width() / 2 + score.left() - boxW / 2;
        double boxTop = 0;
        double buttonLeft = 0;
        double buttonTop = 0;
        if (hand) {
            // The box over the number, the button to its right.
            boxTop = score.height() / 2 + score.top() - boxH / 2;
            buttonLeft = boxLeft + boxW + 150 * x;
            buttonTop = boxH / 2 + boxTop - buttonSide / 2;
        } else {
            // The box against the middle line, the button below (slot 2) or above (slot 3) it.
            if (i == 2) {
                boxTop = in.playHeight / 2 + 50 * y;
                buttonTop = boxTop + boxH + 50 * y;
            } else {
                boxTop = in.playHeight / 2 - boxH - 50 * y;
                buttonTop = boxTop - buttonSide - 50 * y;
            }
            buttonLeft = boxW / 2 + boxLeft - buttonSide / 2;
        }
        out.box[i] = QRectF(boxLeft, boxTop, boxW, boxH);
        out.button[i] = QRectF(buttonLeft, buttonTop, buttonSide, buttonSide);

        // Accept and decline: at the bottom edge for slots 1 and 2, the top edge for 0 and 3;
        // from the left edge for the cribs, flanking the box's centre line for the hands.
        const double pairW = 930 * a;
        const double pairH = 315 * a;
        const double pairTop = upper ? 60 * y : in.playHeight - pairH - 80 * y;
        double acceptLeft = 0;
        double declineLeft = pairW + 100 * x;
        if (hand) {
            acceptLeft = boxW / 2 + boxLeft - pairW - 100 * x;
            declineLeft = boxW / 2 + boxLeft + 100 * x;
        }
        out.accept[i] = QRectF(acceptLeft, pairTop, pairW, pairH);
        out.decline[i] = QRectF(declineLeft, pairTop, pairW, pairH);
    }
    return out;
}

void LayoutPlayArea()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    PlaceDividerLines(f);
    ChoosePictureSet(f);
    SizeTableCards(f);
    PlaceTableCards(f);
    PlaceScoreWidgets(f);
    PlaceCommentsAndTrophies(f);
}
