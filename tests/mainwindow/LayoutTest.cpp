// The main window's layout: the scale factors, the play area with its lines, cards, score
// numbers and labels, the board area with the games pegs on their strip and the scores beside the
// board, the delayed layout while the mouse button is held and the stacked deck. Twips are
// checked exactly as the layout computes them, pixels within one pixel.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"
#include "platform/WindowMetrics.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <cmath>

namespace {

// Outer sizes in pixels: the design size and twice it.
constexpr int kDesignW = 763;
constexpr int kDesignH = 489;

void Settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The main window shown at an outer size in pixels, laid out for it.
FrmCrib& ShowAt(int outerW, int outerH)
{
    FrmCrib& f = LoadMainWindow();
    f.resize(platform::ClientSizeFromOuter({outerW, outerH}));
    f.show();
    Settle();
    return f;
}

void ResizeTo(FrmCrib& f, int outerW, int outerH)
{
    f.resize(platform::ClientSizeFromOuter({outerW, outerH}));
    Settle();
}

// A control's pixels lie within one pixel of its twips (inside its container's border).
void ExpectPixelsFollowTwips(const platform::Control& control, const QWidget& widget, const char* name)
{
    const auto* box = qobject_cast<const platform::PictureBox*>(widget.parentWidget());
    const int border = box ? box->BorderPixels() : 0;
    const QRect px = widget.geometry();
    EXPECT_NEAR(px.x() - border, control.Left() / 15, 1) << name;
    EXPECT_NEAR(px.y() - border, control.Top() / 15, 1) << name;
    EXPECT_NEAR(px.width(), control.Width() / 15, 1) << name;
    EXPECT_NEAR(px.height(), control.Height() / 15, 1) << name;
}

class LayoutTest : public WindowTest {};

// --- pieces of the pass on their own ---------------------------------------------------------

TEST_F(LayoutTest, StretchedCardsTakeAQuarterOfTheRoomBetweenTheLinesAndAreCappedInHeightOnly)
{
    struct Case {
        double cribX, playX, playHeight;
        int width, height;
    };
    const Case cases[] = {
        {1800, 6420, 4035, 1050, 1420},   // design: 1050 x 1419.72
        {3600, 12840, 8070, 2205, 2981},  // twice the design size
        {3600, 12840, 4035, 2205, 1518},  // a low window: 1517.5 goes to the even 1518
        {1800, 6420, 3000, 1050, 1000},   // capped at half the height less 500
    };
    for (const Case& c : cases) {
        const QSize size = StretchedCardSize(c.cribX, c.playX, c.playHeight);
        EXPECT_EQ(size, QSize(c.width, c.height)) << c.cribX << " " << c.playHeight;
    }
}

TEST_F(LayoutTest, ScoreFontsRoundHalvesToEvenAndKeepTheirFloor)
{
    struct Case {
        double avg;
        int probe, score, figure;
    };
    const Case cases[] = {
        {1.0, 72, 72, 24},  {1.25, 72, 72, 30},   {1.5, 86, 81, 36},  {1.75, 101, 94, 42},
        {1.1875, 72, 72, 28}, {0.9, 72, 72, 22}, {2.0, 115, 108, 48},
    };
    for (const Case& c : cases) {
        const ScoreFontSizes fonts = ScoreFonts(c.avg);
        EXPECT_EQ(fonts.probe, c.probe) << c.avg;
        EXPECT_EQ(fonts.score, c.score) << c.avg;
        EXPECT_EQ(fonts.figure, c.figure) << c.avg;
    }
}

TEST_F(LayoutTest, ScoreNumbersAndMugginsWidgetsOfAPlayArea3975TwipsHighAtTheDesignScale)
{
    ScoreLayoutInput in;
    in.playHeight = 3975;
    in.cribX = 1800;
    in.scoreWidth = 2000;
    in.figureWidths = {555, 555, 555, 555};
    const ScoreLayout out = ComputeScoreLayout(in);
    EXPECT_EQ(out.scoreHeight, 1605);
    const QPointF score[] = {{7800, 211.25}, {7800, 2198.75}, {-100, 2198.75}, {-100, 211.25}};
    const QPointF figure[] = {{9780, 0}, {9780, 2098.75}, {1225, 2098.75}, {1225, 0}};
    const QPointF box[] = {{8132.5, 706.25}, {8132.5, 2693.75}, {232.5, 2037.5}, {232.5, 1322.5}};
    const QPointF button[] = {{9617.5, 796.25}, {9617.5, 2783.75}, {682.5, 2702.5}, {682.5, 837.5}};
    const QPointF accept[] = {{7770, 60}, {7770, 3580}, {0, 3580}, {0, 60}};
    const QPointF decline[] = {{8900, 60}, {8900, 3580}, {1030, 3580}, {1030, 60}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out.score[i], QRectF(score[i], QSizeF(2000, 1605)));
        EXPECT_EQ(out.figure[i], figure[i]);
        EXPECT_EQ(out.box[i], QRectF(box[i], QSizeF(1335, 615)));
        EXPECT_EQ(out.button[i], QRectF(button[i], QSizeF(435, 435)));
        EXPECT_EQ(out.accept[i], QRectF(accept[i], QSizeF(930, 315)));
        EXPECT_EQ(out.decline[i], QRectF(decline[i], QSizeF(930, 315)));
    }
}

TEST_F(LayoutTest, AWiderCribFigureEndsAtTheSamePlaceBeforeTheCribLine)
{
    ScoreLayoutInput in;
    in.playHeight = 3975;
    in.cribX = 1800;
    in.scoreWidth = 2000;
    in.figureWidths = {555, 555, 900, 300};
    const ScoreLayout out = ComputeScoreLayout(in);
    EXPECT_EQ(out.figure[2].x() + 900, 1780);
    EXPECT_EQ(out.figure[3].x() + 300, 1780);
    EXPECT_EQ(out.figure[0].x(), 9780);  // the hands' figures do not depend on their width
}

// --- the whole window at the design size and at twice it ----------------------------------------

class LayoutAtScaleTest : public LayoutTest, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutAtScaleTest, ScaleFactorsPlayAreaAndDividerLines)
{
    const int k = GetParam();
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    EXPECT_EQ(XScale, k);
    EXPECT_EQ(YScale, k);
    EXPECT_EQ(AvgScale, k);

    EXPECT_EQ(f.pctPlay->Height(), 4035.0 * k);
    EXPECT_EQ(f.pctPlay->Top(), f.ScaleHeight() - 4035.0 * k);
    EXPECT_EQ(f.pctPlay->Left(), 0);
    EXPECT_EQ(f.pctPlay->Width(), f.ScaleWidth());
    EXPECT_TRUE(f.pctPlay->isVisible());

    EXPECT_EQ(f.lneCrib->X1(), 1800.0 * k);
    EXPECT_EQ(f.lneCrib->X2(), 1800.0 * k);
    EXPECT_EQ(f.lnePlay->X1(), 6420.0 * k);
    EXPECT_EQ(f.lneCrib->Y1(), 0);
    EXPECT_EQ(f.lneCrib->Y2(), f.pctPlay->ScaleHeight());
    EXPECT_EQ(f.lnePlay->Y2(), f.pctPlay->ScaleHeight());
    // The line is drawn on its pixel column.
    EXPECT_NEAR(f.lneCrib->geometry().center().x(), 120.0 * k, 1);
    ExpectPixelsFollowTwips(*f.pctPlay, *f.pctPlay, "pctPlay");
}

TEST_P(LayoutAtScaleTest, CardSetAndNaturalCardSizes)
{
    const int k = GetParam();
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    const bool large = k == 2;
    EXPECT_EQ(LargeCards, large ? kTrue : kFalse);
    const QSizeF natural = large ? QSizeF(1440, 2025) : QSizeF(1065, 1440);
    for (int i = 0; i < 52; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(f.imgCard[static_cast<size_t>(i)]->Stretch());
        EXPECT_EQ(QSizeF(f.imgCard[static_cast<size_t>(i)]->Width(), f.imgCard[static_cast<size_t>(i)]->Height()), natural);
    }
    EXPECT_EQ(f.imgCard[7]->PictureKey(), CardBackPicture(large).cacheKey());
}

TEST_P(LayoutAtScaleTest, StretchedCardsOnTableAndDeck)
{
    const int k = GetParam();
    StretchCards = kTrue;
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    const QSizeF size = k == 1 ? QSizeF(1050, 1420) : QSizeF(2205, 2981);
    for (int i = 1; i <= 13; ++i) {
        EXPECT_TRUE(f.imgPlay[i]->Stretch()) << i;
        EXPECT_EQ(QSizeF(f.imgPlay[i]->Width(), f.imgPlay[i]->Height()), size) << i;
    }
    for (int i = 0; i < 52; ++i) {
        EXPECT_TRUE(f.imgCard[static_cast<size_t>(i)]->Stretch()) << i;
        EXPECT_EQ(QSizeF(f.imgCard[static_cast<size_t>(i)]->Width(), f.imgCard[static_cast<size_t>(i)]->Height()), size) << i;
    }
    ExpectPixelsFollowTwips(*f.imgCard[51], *f.imgCard[51], "imgCard(51)");
}

TEST_P(LayoutAtScaleTest, ScoreNumbersMugginsWidgetsAndFonts)
{
    const int k = GetParam();
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    const ScoreFontSizes fonts = ScoreFonts(k);
    // The measuring label holds the width of "11 " at the probe size.
    QFont probe = f.lblScore[4]->font();
    EXPECT_EQ(f.lblScore[4]->FontSize(), fonts.probe);
    EXPECT_EQ(f.lblScore[4]->Caption(), QStringLiteral("11 "));
    EXPECT_FALSE(f.lblScore[4]->AutoSize());
    EXPECT_NEAR(f.lblScore[4]->Width(), std::ceil(QFontMetricsF(probe).horizontalAdvance(QStringLiteral("11 "))) * 15, 0.001);

    ScoreLayoutInput in;
    in.xScale = in.yScale = in.avgScale = k;
    in.playHeight = f.pctPlay->ScaleHeight();
    in.cribX = 1800.0 * k;
    in.scoreWidth = f.lblScore[4]->Width();
    for (size_t i = 0; i < 4; ++i) in.figureWidths[i] = f.lblScoreMuggins[i]->Width();
    const ScoreLayout expected = ComputeScoreLayout(in);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const platform::Label& score = *f.lblScore[i];
        EXPECT_EQ(QRectF(score.Left(), score.Top(), score.Width(), score.Height()), expected.score[i]);
        EXPECT_EQ(score.FontSize(), fonts.score);
        EXPECT_EQ(f.lblScoreMuggins[i]->FontSize(), fonts.figure);
        EXPECT_EQ(QPointF(f.lblScoreMuggins[i]->Left(), f.lblScoreMuggins[i]->Top()), expected.figure[i]);
        EXPECT_EQ(platform::WidgetTwips(f.txtMuggins[i]), expected.box[i]);
        EXPECT_EQ(platform::FontPoints(f.txtMuggins[i]), fonts.figure);
        const platform::Image& accept = *f.btnAcceptMuggins[i];
        EXPECT_EQ(QRectF(accept.Left(), accept.Top(), accept.Width(), accept.Height()), expected.accept[i]);
        ExpectPixelsFollowTwips(score, score, "lblScore");
        ExpectPixelsFollowTwips(*f.btnMuggins[i], *f.btnMuggins[i], "btnMuggins");
        const QRect box = f.txtMuggins[i]->geometry();
        EXPECT_NEAR(box.x(), expected.box[i].left() / 15, 1);
        EXPECT_NEAR(box.width(), expected.box[i].width() / 15, 1);
    }
    EXPECT_EQ(expected.score[0].width(), f.lblScore[4]->Width());

    // The figures that do not hang on a measured width, worked by hand for a play area 4035 x k
    // high. Fonts 0.8 x 72 x k, 0.75 x 72 x k (at least 72) and 24 x k; numbers 1300 x k high (at
    // least 1605), centred 20 x k below the quarter lines; the hands' numbers from 7800 x k, the
    // cribs' centred on 900 x k; the crib boxes (1335 x 615 times k) 50 x k below and above the
    // middle line.
    struct Figures {
        int probe, score, figure;
        double height, upperTop, lowerTop, handsLeft, cribsMiddle, lowerBoxTop, upperBoxTop;
    };
    const Figures hand = k == 1 ? Figures{72, 72, 24, 1605, 226.25, 2243.75, 7800, 900, 2067.5, 1352.5}
                                : Figures{115, 108, 48, 2600, 757.5, 4792.5, 15600, 1800, 4135, 2705};
    EXPECT_EQ(f.lblScore[4]->FontSize(), hand.probe);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const platform::Label& score = *f.lblScore[i];
        EXPECT_EQ(score.FontSize(), hand.score);
        EXPECT_EQ(f.lblScoreMuggins[i]->FontSize(), hand.figure);
        EXPECT_EQ(score.Height(), hand.height);
        EXPECT_EQ(score.Top(), i == 0 || i == 3 ? hand.upperTop : hand.lowerTop);
        const QRectF box = platform::WidgetTwips(f.txtMuggins[i]);
        EXPECT_EQ(box.size(), QSizeF(1335.0 * k, 615.0 * k));
        if (i < 2) {
            EXPECT_EQ(score.Left(), hand.handsLeft);
        } else {
            EXPECT_EQ(score.Left() + score.Width() / 2, hand.cribsMiddle);
            EXPECT_EQ(box.top(), i == 2 ? hand.lowerBoxTop : hand.upperBoxTop);
        }
    }
}

TEST_P(LayoutAtScaleTest, CommentLineTrophiesAndHintLabels)
{
    const int k = GetParam();
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    const double play = f.pctPlay->ScaleHeight();
    EXPECT_EQ(f.lblComments->FontSize(), 8 * k);
    EXPECT_EQ(f.lblComments->Left() + f.lblComments->Width() / 2, 4110.0 * k);
    EXPECT_EQ(f.lblClickHere->Left() + f.lblClickHere->Width() / 2, 4110.0 * k);
    EXPECT_EQ(f.lblClickHere->Top() + f.lblClickHere->Height() / 2, play / 2);
    EXPECT_EQ(f.lblReady->Left() + f.lblReady->Width() / 2, 900.0 * k);

    const double trophyW = k == 1 ? 240 : 360;
    const double trophyH = k == 1 ? 270 : 405;
    EXPECT_EQ(QRectF(f.imgTrophy[0]->Left(), f.imgTrophy[0]->Top(), f.imgTrophy[0]->Width(), f.imgTrophy[0]->Height()),
              QRectF(60.0 * k, 60.0 * k, trophyW, trophyH));
    EXPECT_EQ(QRectF(f.imgTrophy[1]->Left(), f.imgTrophy[1]->Top(), f.imgTrophy[1]->Width(), f.imgTrophy[1]->Height()),
              QRectF(60.0 * k, play - trophyH - 60.0 * k, trophyW, trophyH));
    EXPECT_EQ(f.lblTrophyCount[0]->Left(), 60.0 * k + trophyW + 40.0 * k);
    EXPECT_EQ(f.lblTrophyCount[1]->Top() + f.lblTrophyCount[1]->Height(), f.imgTrophy[1]->Top() + trophyH - 10);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.lblKeyPress[i]->FontSize(), 10 * k) << i;
    // The maker link: bottom edge on the play area's, right margin 120 x XScale x XScale.
    EXPECT_EQ(f.lblByOdran->Top() + f.lblByOdran->Height(), play);
    EXPECT_EQ(f.pctPlay->ScaleWidth() - f.lblByOdran->Left() - f.lblByOdran->Width(), 120.0 * k * k);
    ExpectPixelsFollowTwips(*f.imgTrophy[1], *f.imgTrophy[1], "imgTrophy(1)");
}

TEST_P(LayoutAtScaleTest, BoardTopBandAndCardStrip)
{
    const int k = GetParam();
    FrmCrib& f = ShowAt(kDesignW * k, kDesignH * k);
    EXPECT_EQ(f.pctBoard->Width(), 6370.0 * k);
    EXPECT_EQ(f.pctBoard->Left(), f.ScaleWidth() - 6370.0 * k);
    EXPECT_EQ(f.pctBoard->Height(), f.pctPlay->Top());
    EXPECT_EQ(f.imgBoard->Width(), f.pctBoard->ScaleWidth());
    EXPECT_EQ(f.imgBoard->Height(), f.pctBoard->ScaleHeight());
    // The board picture fills the box inside its 2 x 15 twips of border: 6340 or 12710 wide.
    EXPECT_EQ(f.imgBoard->Width(), k == 1 ? 6340 : 12710);
    EXPECT_DOUBLE_EQ(BoardScaleX, k == 1 ? 6340.0 / 6315 : 12710.0 / 6315);
    EXPECT_EQ(BoardScaleY, f.imgBoard->Height() / 2565);
    for (size_t i = 0; i < 3; ++i) {
        for (const platform::PictureBox* peg : {f.pctPlayer1[i], f.pctPlayer2[i]})
            EXPECT_EQ(QSizeF(peg->Width(), peg->Height()), QSizeF(120.0 * k, 120.0 * k)) << i;
        EXPECT_EQ(QSizeF(f.imgPlayer2[i]->Width(), f.imgPlayer2[i]->Height()), QSizeF(120.0 * k, 120.0 * k)) << i;
        EXPECT_EQ(PegTicks1[i], 4);
        EXPECT_EQ(PegTicks2[i], 4);
    }
    EXPECT_EQ(f.lblColor[0]->FontSize(), 8 * k);
    EXPECT_EQ(f.lblInfo->FontSize(), 8 * k);
    EXPECT_EQ(f.lblStars->FontSize(), k == 1 ? 6 : 7);  // never above 7
    EXPECT_EQ(f.lblMuggins->FontSize(), k == 1 ? 6 : 7);
    EXPECT_EQ(f.lblTotal->FontSize(), 22 * k);
    EXPECT_EQ(f.lblPoints[1]->FontSize(), 22 * k);

    EXPECT_EQ(f.pctTot->Width(), f.pctBoard->Left());
    EXPECT_EQ(f.pctCards->Width(), f.pctBoard->Left());
    EXPECT_EQ(f.pctCards->Top(), BoardScaleY * 720);
    EXPECT_EQ(f.pctCards->Top() + f.pctCards->Height(), f.pctPlay->Top());
    EXPECT_TRUE(f.pctCards->isVisible());
    // The status line sits in the strip's bottom-right corner, the crib label at its bottom.
    EXPECT_EQ(f.lblInfo->Left() + f.lblInfo->Width(), f.pctCards->ScaleWidth() - BoardScaleX * 20);
    EXPECT_EQ(f.lblInfo->Top() + f.lblInfo->Height(), f.pctCards->ScaleHeight() - BoardScaleY * 20);
    // Whoever changes the prompt, a longer or shorter text still ends there, clear of the board.
    for (const char* prompt : {"Click cards when ready", "Go", "That card will go over 31"}) {
        f.lblInfo->SetCaption(QString::fromLatin1(prompt));
        EXPECT_DOUBLE_EQ(f.lblInfo->Left() + f.lblInfo->Width(), f.pctCards->ScaleWidth() - BoardScaleX * 20) << prompt;
    }
    EXPECT_EQ(f.lblCrib->Top() + f.lblCrib->Height(), f.pctCards->ScaleHeight() - BoardScaleY * 20);
    EXPECT_EQ(f.imgDisk->Top() + f.imgDisk->Height(), f.pctTot->ScaleHeight() - 40);
    EXPECT_EQ(f.pctTotal->Height(), f.lblTotal->Height());
    EXPECT_EQ(f.pctTotal->Width(), f.lblTotal->Height() / 510 * 915);
    ExpectPixelsFollowTwips(*f.pctBoard, *f.pctBoard, "pctBoard");
    ExpectPixelsFollowTwips(*f.imgBoard, *f.imgBoard, "imgBoard");
    ExpectPixelsFollowTwips(*f.pctCards, *f.pctCards, "pctCards");
}

INSTANTIATE_TEST_SUITE_P(DesignAndTwice, LayoutAtScaleTest, ::testing::Values(1, 2));

// --- the picture set -------------------------------------------------------------------------

TEST_F(LayoutTest, LargeCardsOnlyStrictlyAbove15000By8500Twips)
{
    struct Case {
        int w, h;  // outer pixels
        bool large;
    };
    const Case cases[] = {
        {1000, 600, false},  // 15000 twips wide is not above 15000
        {1001, 600, true},
        {1001, 566, false},  // 8490 twips high
        {1001, 567, true},   // 8505
    };
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    for (const Case& c : cases) {
        ResizeTo(f, c.w, c.h);
        EXPECT_EQ(LargeCards == kTrue, c.large) << c.w << " x " << c.h;
        EXPECT_EQ(WantsLargeCards(f.OuterWidth(), f.OuterHeight()), c.large);
    }
}

TEST_F(LayoutTest, CrossingTheThresholdReskinsTheDealtCardsOnceAndLeavesTheStartCard)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    TableCards[1].Shown = 1;
    TableCards[1].ImageIndex = 14;  // face up
    TableCards[2].Shown = 0;
    TableCards[2].ImageIndex = 20;  // face down
    f.imgPlay[1]->SetPicture(CardFacePicture(14, false));
    f.imgPlay[2]->SetPicture(CardBackPicture(false));
    const QPixmap start = CardFacePicture(30, false);
    f.imgPlay[13]->SetPicture(start);

    ResizeTo(f, 2 * kDesignW, 2 * kDesignH);
    ASSERT_EQ(LargeCards, kTrue);
    EXPECT_EQ(f.imgPlay[1]->PictureKey(), CardFacePicture(14, true).cacheKey());
    EXPECT_EQ(f.imgPlay[2]->PictureKey(), CardBackPicture(true).cacheKey());
    EXPECT_EQ(f.imgPlay[12]->PictureKey(), CardBackPicture(true).cacheKey());  // empty slot: the back
    EXPECT_EQ(f.imgPlay[13]->PictureKey(), start.cacheKey());
    EXPECT_EQ(f.imgPlay[1]->Width(), 1440);  // natural size of the large set

    // On the same side of the threshold nothing is re-skinned.
    const QPixmap marker = CardFacePicture(5, true);
    f.imgPlay[3]->SetPicture(marker);
    ResizeTo(f, 2 * kDesignW + 40, 2 * kDesignH);
    EXPECT_EQ(f.imgPlay[3]->PictureKey(), marker.cacheKey());

    ResizeTo(f, kDesignW, kDesignH);
    EXPECT_EQ(LargeCards, kFalse);
    EXPECT_EQ(f.imgPlay[1]->PictureKey(), CardFacePicture(14, false).cacheKey());
    EXPECT_EQ(f.imgPlay[3]->PictureKey(), CardBackPicture(false).cacheKey());
}

TEST_F(LayoutTest, DeckPicture40ShowsTheStartCardOnceItIsCut)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    TableCards[13].ImageIndex = 27;
    ResizeTo(f, 2 * kDesignW, 2 * kDesignH);
    EXPECT_EQ(f.imgCard[40]->PictureKey(), CardFacePicture(27, true).cacheKey());
    EXPECT_EQ(f.imgCard[39]->PictureKey(), CardBackPicture(true).cacheKey());
    TableCards[13].ImageIndex = -1;
    ResizeTo(f, kDesignW, kDesignH);
    EXPECT_EQ(f.imgCard[40]->PictureKey(), CardBackPicture(false).cacheKey());
}

// --- card positions by stage -------------------------------------------------------------------

TEST_F(LayoutTest, CutForDealCardsAreCentredOnTheQuarterLines)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    GameStage = 1;
    ResizeTo(f, 2 * kDesignW, 2 * kDesignH);
    // A client 2 x 763 - 8 = 1518 pixels wide: a play area of 22770 by 8070 twips, its middle
    // at 11385 and its quarter lines at 2017.5 and 6052.5.
    for (int i = 1; i <= 2; ++i) {
        const platform::Image& card = *f.imgPlay[i];
        EXPECT_EQ(card.Left() + card.Width() / 2, 11385) << i;
        EXPECT_EQ(card.Top() + card.Height() / 2, i == 1 ? 2017.5 : 6052.5) << i;
    }
}

TEST_F(LayoutTest, DealtHandsStayInsideThePlayAreaAfterShrinking)
{
    FrmCrib& f = ShowAt(2 * kDesignW, 2 * kDesignH);
    GameStage = 3;
    PlayerSeat = 0;
    TableCards[1].Owner = 1;  // the computer's card, hanging below and off the right edge
    f.imgPlay[1]->Move(20000, 7000);
    TableCards[2].Owner = 0;  // the player's card above the middle
    f.imgPlay[2]->Move(3000, 100);
    TableCards[3].Owner = 1;  // the computer's card above the middle stays
    f.imgPlay[3]->Move(3000, 100);
    ResizeTo(f, kDesignW, kDesignH);
    // A play area of (763 - 8) x 15 = 11325 by 4035 twips and small cards of 1065 by 1440: the
    // hanging card ends on the bottom and right edges (4035 - 1440, 11325 - 1065), the player's
    // card goes down to the middle, 2017.5 rounded to the even 2018.
    const platform::Image& hanging = *f.imgPlay[1];
    EXPECT_EQ(hanging.Top(), 2595);
    EXPECT_EQ(hanging.Left(), 10260);
    EXPECT_EQ(f.imgPlay[2]->Top(), 2018);
    EXPECT_EQ(f.imgPlay[2]->Left(), 3000);
    EXPECT_EQ(f.imgPlay[3]->Top(), 100);
}

TEST_F(LayoutTest, WaitingForTheFirstClickNoCardMoves)
{
    FrmCrib& f = ShowAt(2 * kDesignW, 2 * kDesignH);
    GameStage = 0;
    f.imgPlay[4]->Move(20000, 7000);
    ResizeTo(f, kDesignW, kDesignH);
    EXPECT_EQ(f.imgPlay[4]->Left(), 20000);
    EXPECT_EQ(f.imgPlay[4]->Top(), 7000);
    EXPECT_EQ(f.lneCrib->X1(), 1800);  // the rest of the pass still runs
}

// --- when the layout runs ----------------------------------------------------------------------

TEST_F(LayoutTest, ResizeWithTheButtonHeldWaitsAndLaysOutOnceAfterRelease)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    const int before = LayoutPasses();
    platform::InjectLeftButton(1);
    ResizeTo(f, 2 * kDesignW, 2 * kDesignH);
    for (int i = 0; i < 5; ++i) platform::ProcessEvents();  // the timer ticks and re-arms
    EXPECT_EQ(LayoutPasses(), before);
    EXPECT_EQ(XScale, 1);
    EXPECT_TRUE(f.tmeNeedsToResize->isEnabled());

    platform::InjectLeftButton(0);
    for (int i = 0; i < 5; ++i) platform::ProcessEvents();
    EXPECT_EQ(LayoutPasses(), before + 1);
    EXPECT_FALSE(f.tmeNeedsToResize->isEnabled());
    EXPECT_EQ(XScale, 2);
    EXPECT_EQ(f.lneCrib->X1(), 3600);
}

TEST_F(LayoutTest, AMinimisedWindowIsLeftAlone)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    const int before = LayoutPasses();
    f.SetWindowState(1);
    Settle();
    ASSERT_EQ(f.WindowState(), 1);
    f.resize(platform::ClientSizeFromOuter({2 * kDesignW, 2 * kDesignH}));
    ResizeMainWindow();
    EXPECT_EQ(LayoutPasses(), before);
    EXPECT_EQ(XScale, 1);
    EXPECT_FALSE(f.tmeNeedsToResize->isEnabled());
}

TEST_F(LayoutTest, AWindowBelowTheDesignSizeIsLaidOutAtItsOwnSize)
{
    // The toolkit keeps a normal window at the design size; a smaller window (a small screen)
    // is laid out as it is, with factors below 1, and no new size is asked for.
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    ResizeTo(f, 700, 400);
    EXPECT_EQ(f.OuterWidth(), 11445);
    EXPECT_EQ(f.OuterHeight(), 7335);
    EXPECT_EQ(AvgScale, 1);
    f.setMinimumSize(0, 0);  // as a window manager may still do
    ResizeTo(f, 700, 400);
    EXPECT_EQ(f.OuterWidth(), 10500);
    EXPECT_EQ(XScale, 10500.0 / 11445);
    EXPECT_EQ(YScale, 6000.0 / 7335);
    EXPECT_NEAR(f.pctPlay->Height(), 3300.6135, 0.0001);  // 4035 x 6000 / 7335
}

TEST_F(LayoutTest, ALaidOutWindowHasNoOverlapsOrHoles)
{
    for (const QSize outer : {QSize(kDesignW, kDesignH), QSize(1280, 800), QSize(1920, 1080)}) {
        FrmCrib& f = ShowAt(outer.width(), outer.height());
        const QRect client = f.client->rect();
        const QRect tot = f.pctTot->geometry();
        const QRect cards = f.pctCards->geometry();
        const QRect board = f.pctBoard->geometry();
        const QRect play = f.pctPlay->geometry();
        SCOPED_TRACE(outer.width());
        // The play area fills the bottom; the board and the left column fill the rest.
        EXPECT_EQ(play.bottom(), client.bottom());
        EXPECT_EQ(play.left(), 0);
        EXPECT_EQ(play.right(), client.right());
        EXPECT_EQ(board.right(), client.right());
        EXPECT_EQ(board.bottom() + 1, play.top());
        EXPECT_EQ(board.top(), 0);
        EXPECT_EQ(cards.bottom() + 1, play.top());
        EXPECT_EQ(cards.right() + 1, board.left());
        EXPECT_EQ(tot.right() + 1, board.left());
        // The band's height follows its labels' rounded fonts, so it may stop a few pixels
        // short of the strip; band, strip and client share one colour there.
        EXPECT_LE(cards.top() - (tot.bottom() + 1), f.lblReDeal->height() / 4);
        EXPECT_EQ(f.pctTot->BackColor(), f.pctCards->BackColor());
        EXPECT_EQ(f.client->palette().color(QPalette::Window), platform::ColorFromRgbValue(f.pctTot->BackColor()));
        // Every stacked deck card lies inside the strip, above the status line.
        StackDeck(false);
        EXPECT_LE(f.imgCard[51]->geometry().bottom(), f.lblInfo->geometry().top());
        UnloadMainWindow();
    }
}

TEST_F(LayoutTest, TheStatusLineNeverRunsIntoTheCribCaption)
{
    struct Case {
        int language;
        const char* crib;
        const char* prompt;
        QSize outer;
        bool narrowed;  // the status line's letters are set narrower to clear the crib caption
    };
    const Case cases[] = {
        {0, "Computers Crib", "Click cards when ready", QSize(kDesignW, kDesignH), false},
        {1, "Computers Crib", "Click cards when ready", QSize(kDesignW, kDesignH), true},
        {1, "Computers Crib", "Click cards when ready", QSize(1280, 800), false},
        {1, "", "Click cards when ready", QSize(kDesignW, kDesignH), false},
        {1, "It's Your Crib", "Discard 2 into the crib", QSize(kDesignW, kDesignH), false},
    };
    ComputerPlayer.Name = QStringLiteral("Special K");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.crib + " " + std::to_string(c.outer.width()));
        FrmCrib& f = ShowAt(c.outer.width(), c.outer.height());
        SetLanguage(c.language);
        const double right = f.lblInfo->Left() + f.lblInfo->Width();
        SetCribLabel(QString::fromUtf8(c.crib));
        SetPrompt(QString::fromUtf8(c.prompt));
        Settle();
        EXPECT_EQ(f.lblInfo->LetterWidth() < 100, c.narrowed);
        EXPECT_GE(f.lblInfo->LetterWidth(), kNarrowestStatusLine);
        EXPECT_FALSE(f.lblInfo->geometry().intersects(f.lblCrib->geometry()));
        EXPECT_EQ(f.lblInfo->Left() + f.lblInfo->Width(), right);  // the line keeps its right edge
        UnloadMainWindow();
    }

    // A later, shorter prompt takes the designed letters back.
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    SetLanguage(1);
    SetCribLabel(QStringLiteral("Computers Crib"));
    SetPrompt(QStringLiteral("Click cards when ready"));
    ASSERT_LT(f.lblInfo->LetterWidth(), 100);
    SetPrompt(QStringLiteral("Your Turn"));
    EXPECT_EQ(f.lblInfo->LetterWidth(), 100);
}

TEST_F(LayoutTest, TheStarsCaptionClearsTheSpeedPlayNote)
{
    HumanPlayer.GameSpeed = Tagged::int16(3);
    for (const char* opponent : {"Special K", "Dunstan Ivey", "Marta Quell"}) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(opponent) + " " + std::to_string(language));
            ComputerPlayer.Name = QString::fromUtf8(opponent);
            FrmCrib& f = ShowAt(kDesignW, kDesignH);
            SetLanguage(language);
            Settle();
            ASSERT_TRUE(f.lblStars->isVisible());
            ASSERT_TRUE(f.lblSpeedPlay->isVisible());
            EXPECT_FALSE(f.lblStars->geometry().intersects(f.lblSpeedPlay->geometry()));
            EXPECT_GE(f.lblStars->geometry().left(), 0);
            UnloadMainWindow();
        }
    }
}

// --- the pegs after a pass ---------------------------------------------------------------------

TEST_F(LayoutTest, AfterAPassThePegsFlyToTheirHolesAtTheNewScale)
{
    SetBoard(1);
    SetUpWinPegHoles();
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    PegHole1 = {12, 120, 2};
    PegHole2 = {121, 41, 3};
    ResizeTo(f, 2 * kDesignW, 2 * kDesignH);
    for (int i = 0; i < 200 && f.tmePeg->isEnabled(); ++i) platform::ProcessEvents();
    ASSERT_FALSE(f.tmePeg->isEnabled());
    // Each peg's centre lies on its point of the 6315 by 2565 design, taken across the new
    // board picture: holes 12 and 120 of seat 0, 121 and 41 of seat 1 on the first board, two
    // and three games on the strip.
    const PegPoint points[2][3] = {{{1920, 195}, {5325, 1095}, {495, 120}}, {{5575, 1215}, {360, 2250}, {620, 375}}};
    const double width = f.imgBoard->Width();
    const double height = f.imgBoard->Height();
    for (size_t i = 0; i < 3; ++i) {
        for (size_t seat = 0; seat < 2; ++seat) {
            const platform::PictureBox& peg = *(seat == 0 ? f.pctPlayer1 : f.pctPlayer2)[i];
            EXPECT_NEAR((peg.Left() + peg.Width() / 2) / width, points[seat][i].X / 6315.0, 1e-6) << seat << " " << i;
            EXPECT_NEAR((peg.Top() + peg.Height() / 2) / height, points[seat][i].Y / 2565.0, 1e-6) << seat << " " << i;
        }
    }
}

TEST_F(LayoutTest, APassBeforeTheWindowIsShownLeavesThePegsOffTheBoard)
{
    SetBoard(1);
    FrmCrib& f = LoadMainWindow();
    f.pctPlayer1[0]->Move(1000, 1000);
    ResizeMainWindow();
    const platform::PictureBox& peg = *f.pctPlayer1[0];
    const bool off = peg.Left() < 0 || peg.Top() < 0 || peg.Left() > f.pctBoard->ScaleWidth() || peg.Top() > f.pctBoard->ScaleHeight();
    EXPECT_TRUE(off) << peg.Left() << ", " << peg.Top();
    EXPECT_FALSE(f.tmePeg->isEnabled());
}

TEST_F(LayoutTest, EachGamesPegIsCentredOnTheHoleOfItsGamesWonAsTheStripDrawsIt)
{
    SetBoard(1);
    SetUpWinPegHoles();
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    // The middle of a drawn hole: the mean of its dark pixels near where the strip's table puts
    // it, in pixels of the top band.
    const auto drawnHole = [&f](int seat, int games) {
        const QImage strip = f.imgTot->Picture().toImage();
        const double units = f.imgTot->Picture().width() / (HumanPlayer.Game.LongMatch == 0 ? 990.0 : 1620.0);
        const PegPoint p = WinPegHoles[static_cast<size_t>(seat)][games];
        const QPointF guess(p.X * units, p.Y * strip.height() / 510.0);
        const int reach = static_cast<int>(std::ceil(60 * units));
        QPointF sum;
        int dark = 0;
        for (int y = static_cast<int>(guess.y()) - reach; y <= guess.y() + reach; ++y)
            for (int x = static_cast<int>(guess.x()) - reach; x <= guess.x() + reach; ++x) {
                if (!strip.rect().contains(x, y) || !IsHolePixel(strip, x, y)) continue;
                sum += QPointF(x + 0.5, y + 0.5);
                ++dark;
            }
        EXPECT_GT(dark, 0) << "no hole drawn for seat " << seat << " after " << games << " games";
        return (dark > 0 ? sum / dark : guess) + QPointF(f.imgTot->geometry().topLeft());
    };
    for (const int scale : {1, 2}) {
        ResizeTo(f, kDesignW * scale, kDesignH * scale);
        for (const int length : {0, 1}) {
            SetMatchLength(length);
            for (const int16_t games : {0, 5, 10}) {
                if (length == 0 && games > 5) continue;
                PegHole1[2] = games;
                PegHole2[2] = games;
                PegTicks1[2] = 1;
                PegTicks2[2] = 1;
                MovePegs(true);
                for (int seat = 0; seat < 2; ++seat) {
                    const QPointF peg = QRectF((seat == 0 ? f.pctPlayer1 : f.pctPlayer2)[2]->geometry()).center();
                    const QPointF hole = drawnHole(seat, games);
                    const auto where = ::testing::Message() << "scale " << scale << ", " << (length == 0 ? 5 : 10)
                                                            << "-game strip, seat " << seat << ", " << games << " games";
                    EXPECT_NEAR(peg.x(), hole.x(), 1) << where;
                    EXPECT_NEAR(peg.y(), hole.y(), 1) << where;
                }
            }
        }
    }
}

// --- the scores beside the board ---------------------------------------------------------------

TEST_F(LayoutTest, AScoreBesideTheBoardStaysWholeAndCentredAsItGainsDigits)
{
    SetBoard(1);
    SetUpWinPegHoles();
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    TableCards[1].ImageIndex = -1;  // points count
    for (const int scale : {2, 1}) {
        // Laid out while neither seat has a score.
        AddPoints(-Scores[0], 0);
        AddPoints(-Scores[1], 1);
        for (platform::Label* label : f.lblPoints) label->SetCaption({});
        ResizeTo(f, scale * kDesignW, scale * kDesignH);
        const double centre = f.lblMuggins->Left() + f.lblMuggins->Width() / 2;
        const auto expectWholeAndCentred = [&f, centre, scale](size_t seat, const char* how) {
            const platform::Label& label = *f.lblPoints[seat];
            const auto where = ::testing::Message() << how << " " << Scores[seat] << " at scale " << scale;
            EXPECT_EQ(label.Caption(), QString::number(Scores[seat])) << where;
            EXPECT_NEAR(label.Left() + label.Width() / 2, centre, 15) << where;
            EXPECT_LE(label.Left() + label.Width(), f.pctCards->ScaleWidth()) << where;
            EXPECT_LE(label.geometry().right(), f.pctCards->contentsRect().right()) << where;
        };
        // The other seat's 61 keeps 118 from deciding the game by a skunk.
        AddPoints(61, 0);
        expectWholeAndCentred(0, "pegged");
        for (const int score : {8, 16, 118}) {
            AddPoints(score - Scores[1], 1);
            expectWholeAndCentred(1, "pegged");
            // A change of colour takes each score to the other seat's label.
            SetPlayerSide(static_cast<int16_t>(1 - PlayerSeat));
            expectWholeAndCentred(0, "after the seat change");
            expectWholeAndCentred(1, "after the seat change");
            SetPlayerSide(static_cast<int16_t>(1 - PlayerSeat));
        }
        ASSERT_EQ(GameWinner, -1);
    }
    // Were the centre so near the card strip's right edge that the figure would pass it, the
    // figure ends at that edge.
    f.lblMuggins->SetLeft(f.pctCards->ScaleWidth() - 100 - f.lblMuggins->Width() / 2);
    ShowSeatScore(1, 118);
    EXPECT_DOUBLE_EQ(f.lblPoints[1]->Left() + f.lblPoints[1]->Width(), f.pctCards->ScaleWidth());
}

// --- the stacked deck --------------------------------------------------------------------------

TEST_F(LayoutTest, StackDeckLaysTheDeckFaceDownInAFannedStack)
{
    FrmCrib& f = ShowAt(2 * kDesignW, 2 * kDesignH);
    struct Case {
        bool clickable;
        int dealer;
        int pointer;
    };
    const Case cases[] = {
        {true, 0, platform::vbCustom},
        {true, 1, platform::vbArrow},  // the computer deals: the stack is not clickable
        {false, 0, platform::vbArrow},
    };
    PlayerSeat = 0;
    f.imgCard[0]->Move(2460, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealer);
        Dealer = static_cast<int16_t>(c.dealer);
        TableCards[5].Owner = 1;
        TableCards[5].Rank = 7;
        f.imgPlay[5]->show();
        DeckCards[0].Visible = 0;
        StackDeck(c.clickable);
        for (int k = 1; k <= 51; ++k) {
            const platform::Image& card = *f.imgCard[static_cast<size_t>(k)];
            EXPECT_EQ(card.Left(), 200 + 5 * k);
            EXPECT_EQ(card.Top(), k);
            EXPECT_EQ(card.MousePointer(), c.pointer);
            EXPECT_TRUE(card.isVisible());
            EXPECT_EQ(card.PictureKey(), CardBackPicture(true).cacheKey());
            EXPECT_EQ(DeckCards[k].Shown, 0);
            EXPECT_EQ(DeckCards[k].Visible, kTrue);
        }
        EXPECT_EQ(TableCards[5].Owner, -1);
        EXPECT_EQ(TableCards[5].ImageIndex, -1);
        EXPECT_EQ(TableCards[5].Rank, 7);  // kept
        EXPECT_FALSE(f.imgPlay[5]->isVisible());
        EXPECT_EQ(DeckCards[0].Visible, 0);
        EXPECT_EQ(f.imgCard[0]->Left(), 2460);
        EXPECT_EQ(GameBusy, kFalse);
        EXPECT_TRUE(f.pctCards->isVisible());
    }
    // Picture 51 lies on top.
    EXPECT_EQ(f.pctCards->childAt(f.imgCard[51]->geometry().bottomRight() - QPoint(1, 1)), f.imgCard[51]);
}

// --- the widget kit where the layout relies on it ----------------------------------------------

TEST_F(LayoutTest, ControlsInsideABorderedBoxStartInsideItsBorder)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    ASSERT_EQ(f.pctBoard->BorderStyle(), 1);
    EXPECT_EQ(f.pctBoard->ScaleWidth(), f.pctBoard->Width() - 30);
    EXPECT_EQ(f.imgBoard->geometry().topLeft(), QPoint(1, 1));
    EXPECT_EQ(f.imgBoard->geometry().size(), f.pctBoard->geometry().size() - QSize(2, 2));
}

TEST_F(LayoutTest, AutoSizedLabelsFollowTheirCaptionAndFont)
{
    FrmCrib& f = ShowAt(kDesignW, kDesignH);
    platform::Label& label = *f.lblComments;
    ASSERT_TRUE(label.AutoSize());
    label.SetCaption(QStringLiteral("Fifteen"));
    const double narrow = label.Width();
    label.SetCaption(QStringLiteral("Fifteen Two"));
    EXPECT_GT(label.Width(), narrow);
    const double smallHeight = label.Height();
    label.SetFontSize(16);
    EXPECT_GT(label.Height(), smallHeight);
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 21);  // 16 points at 96 dots per inch
    ExpectPixelsFollowTwips(label, label, "lblComments");
}

}  // namespace
