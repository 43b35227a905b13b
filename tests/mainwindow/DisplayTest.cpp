// The display procedures: seat colours, trophies, game speed, star ratings, the comment line and
// the Esc key cover.
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmPad.h"
#include "platform/Clock.h"
#include "support/WindowTest.h"

#include <QImage>
#include <limits>

namespace {

using platform::RgbValue;

const uint32_t kGreen = RgbValue(0, 128, 0);

class DisplayTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
    }
};

TEST_F(DisplayTest, SeatColoursFollowTheBoldOptionAndStayApartFromThePlayArea)
{
    struct Case {
        uint32_t seat0, seat1, playArea;
        bool bold;
        uint32_t want0, want1;
    };
    const Case cases[] = {
        {kLightBlue, kLightRed, kGreen, true, kStrongBlue, kStrongRed},
        {kStrongBlue, kStrongRed, kGreen, false, kLightBlue, kLightRed},
        {kLightBlue, kLightRed, kGreen, false, kLightBlue, kLightRed},
        // A play area in strong red keeps seat 1 light while seat 0 turns strong.
        {kLightBlue, kLightRed, kStrongRed, true, kStrongBlue, kLightRed},
        // A colour equal to the play area's ends as the bright one.
        {kLightBlue, kLightRed, kLightRed, false, kLightBlue, kBrightRed},
        {kStrongBlue, kStrongRed, kStrongBlue, true, kBrightBlue, kStrongRed},
        {kLightBlue, kLightRed, kLightBlue, false, kBrightBlue, kLightRed},
        // Bright colours go back to strong with bold colours, and stay bright without.
        {kBrightBlue, kBrightRed, kGreen, true, kStrongBlue, kStrongRed},
        {kBrightBlue, kBrightRed, kGreen, false, kBrightBlue, kBrightRed},
    };
    for (const Case& c : cases) {
        frmCrib->pctPlay->SetBackColor(c.playArea);
        PlayerColors = {c.seat0, c.seat1};
        AdjustPlayerColors(c.bold);
        EXPECT_EQ(PlayerColors[0], c.want0) << c.seat0 << " " << c.playArea << " " << c.bold;
        EXPECT_EQ(PlayerColors[1], c.want1) << c.seat1 << " " << c.playArea << " " << c.bold;
    }
}

TEST_F(DisplayTest, ScoreNumbersTakeTheComputersAndThePlayersColours)
{
    PlayerSeat = 1;
    PlayerColors = {kLightBlue, kLightRed};
    AdjustPlayerColors(false);
    EXPECT_EQ(frmCrib->lblScore[0]->ForeColor(), kLightBlue);
    EXPECT_EQ(frmCrib->lblScore[2]->ForeColor(), kLightBlue);
    EXPECT_EQ(frmCrib->lblScore[1]->ForeColor(), kLightRed);
    EXPECT_EQ(frmCrib->lblScore[3]->ForeColor(), kLightRed);
}

TEST_F(DisplayTest, TrophiesAsTextShowTheCountsInWords)
{
    HumanExtension.TrophyDisplayMode = 1;
    DisplayTrophies(1, 0);
    EXPECT_EQ(frmCrib->lblTrophyCount[1]->Caption(), QStringLiteral("- 1 Trophy"));
    EXPECT_EQ(frmCrib->lblTrophyCount[0]->Caption(), QStringLiteral("- 0 Trophies"));
    DisplayTrophies(12, 2);
    EXPECT_EQ(frmCrib->lblTrophyCount[1]->Caption(), QStringLiteral("- 12 Trophies"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(frmCrib->lblTrophyCount[i]->Visible());
        EXPECT_TRUE(frmCrib->imgTrophy[i]->Visible());
    }
    HumanExtension.TrophyDisplayMode = 0;
    DisplayTrophies(12, 2);
    EXPECT_FALSE(frmCrib->lblTrophyCount[0]->Visible());
    EXPECT_FALSE(frmCrib->imgTrophy[1]->Visible());
}

// The play area of the design size: crib line at 1800, play line at 6420, 11355 x 4035 twips.
const TrophyArea kDesignArea{1800, 6420, 11355, 4035};

TEST_F(DisplayTest, OneTrophyEachSitsInTheCornersOfTheCribColumn)
{
    EXPECT_EQ(TrophyCells(kDesignArea, 1, false), (std::vector<QRectF>{QRectF(0, 20, 200, 250)}));
    EXPECT_EQ(TrophyCells(kDesignArea, 1, true), (std::vector<QRectF>{QRectF(0, 4035 - 270, 200, 250)}));
    EXPECT_TRUE(TrophyCells(kDesignArea, 0, false).empty());
}

TEST_F(DisplayTest, TrophiesFillTheCribColumnThenRightOfThePlayLineThenBetweenTheLines)
{
    // Region 1 holds 8 a row (x + 220 - 10 must stay within 1800) and 7 rows above the middle.
    const std::vector<QRectF> cells = TrophyCells(kDesignArea, 8 * 7 + 1, false);
    ASSERT_EQ(cells.size(), 57u);
    EXPECT_EQ(cells[7].topLeft(), QPointF(1540, 20));
    EXPECT_EQ(cells[8].topLeft(), QPointF(0, 290));
    EXPECT_EQ(cells[56].topLeft(), QPointF(6470, 20));
    EXPECT_EQ(cells[56].size(), QSizeF(200, 250));
    EXPECT_TRUE(TrophiesFit(kDesignArea, 56, 220, 270, 0, 20));

    // So many that even the third region overflows: the set is drawn smaller.
    const std::vector<QRectF> many = TrophyCells(kDesignArea, 400, false);
    ASSERT_EQ(many.size(), 400u);
    EXPECT_LT(many[0].width(), 200);
    EXPECT_FLOAT_EQ(static_cast<float>(many[0].height() / many[0].width()), 1.25f);
    for (const QRectF& cell : many) EXPECT_LE(cell.bottom(), 4035 / 2.0 + 20);

    // The player's rows go up from the bottom and stay in the lower half.
    for (const QRectF& cell : TrophyCells(kDesignArea, 100, true)) EXPECT_GE(cell.top() - 20, 4035 / 2.0 - 300);
}

TEST_F(DisplayTest, TrophiesFitAnswersForTheRemainingCount)
{
    EXPECT_TRUE(TrophiesFit(kDesignArea, 0, 220, 270, 0, 20));
    EXPECT_TRUE(TrophiesFit(kDesignArea, -3, 220, 270, 0, 20));
    EXPECT_FALSE(TrophiesFit(kDesignArea, 5000, 220, 270, 0, 20));
}

TEST_F(DisplayTest, DrawnTrophiesLandOnThePlayArea)
{
    frmCrib->show();
    frmCrib->pctPlay->Move(0, 2640, 11355, 4035);
    frmCrib->lneCrib->SetPoints(1800, 0, 1800, 4035);
    frmCrib->lnePlay->SetPoints(6420, 0, 6420, 4035);
    DisplayTrophies(0, 0);
    const QColor back = platform::ColorFromRgbValue(frmCrib->pctPlay->BackColor());
    QImage canvas = frmCrib->pctPlay->Canvas().toImage();
    EXPECT_EQ(QColor(canvas.pixel(7, 10)), back);
    DisplayTrophies(1, 1);
    canvas = frmCrib->pctPlay->Canvas().toImage();
    EXPECT_NE(QColor(canvas.pixel(7, 10)), back);                           // opponent's, at (0, 20)
    EXPECT_NE(QColor(canvas.pixel(7, (4035 - 270 + 125) / 15)), back);     // player's, at the bottom
    EXPECT_EQ(QColor(canvas.pixel(40, 10)), back);
}

TEST_F(DisplayTest, GameSpeedSetsTheTimersAndTheSpeedPlayNote)
{
    struct Case {
        int speed, peg, hand;
        bool note;
    };
    const Case cases[] = {{0, 21, 110, false}, {1, 16, 85, false}, {2, 11, 60, false}, {3, 6, 35, true}, {4, 1, 10, true}};
    for (const Case& c : cases) {
        HumanPlayer.GameSpeed = Tagged::int16(c.speed);
        ApplyGameSpeed();
        EXPECT_EQ(frmCrib->tmePeg->interval(), c.peg);
        EXPECT_EQ(frmCrib->tmeHand->interval(), c.hand);
        EXPECT_EQ(frmCrib->lblSpeedPlay->Visible(), c.note);
        if (c.note) {
            EXPECT_EQ(frmCrib->lblSpeedPlay->Caption(), QStringLiteral("- speed play -"));
        }
    }
    // A damaged speed beyond the scale keeps the timers running at the last good pace.
    HumanPlayer.GameSpeed = Tagged::int16(9);
    ApplyGameSpeed();
    EXPECT_EQ(frmCrib->tmePeg->interval(), 1);
    EXPECT_EQ(frmCrib->tmeHand->interval(), 10);
}

TEST_F(DisplayTest, ANewcomerSeesTheOpponentsStarsByDifficultyAndOneStarOfTheirOwn)
{
    HumanPlayer.ShowMyStars = Tagged::boolean(true);
    const double full = frmCrib->imgStars[1]->Width();
    struct Case {
        int difficulty, strength;
        double opponentShare;
    };
    const Case cases[] = {{0, 1, 1.0}, {0, 10, 0.1}, {0, 4, 0.7}, {1, 1, 0.2}, {2, 10, 1.0}};
    for (const Case& c : cases) {
        HumanExtension.DifficultyLevel = static_cast<int16_t>(c.difficulty);
        EXPECT_EQ(DisplayStarRatings(c.strength, 0), 8);
        EXPECT_DOUBLE_EQ(frmCrib->pctStars[1]->Width(), full * c.opponentShare) << c.difficulty << "/" << c.strength;
        EXPECT_DOUBLE_EQ(frmCrib->pctStars[0]->Width(), full * 0.2);
        EXPECT_TRUE(frmCrib->pctStars[0]->Visible());
        EXPECT_TRUE(frmCrib->lblStars->Visible());
    }
    const platform::Label* name = frmCrib->lblColor[0];
    EXPECT_DOUBLE_EQ(frmCrib->pctStars[0]->Left(), name->Left() + name->Width() + 80);
    EXPECT_DOUBLE_EQ(frmCrib->pctStars[0]->Top(), name->Top() + 40);

    HumanPlayer.ShowMyStars = Tagged::boolean(false);
    HumanPlayer.Trophies = 4;
    DisplayStarRatings(1, 0);
    EXPECT_FALSE(frmCrib->pctStars[0]->Visible());
    EXPECT_TRUE(frmCrib->pctStars[1]->Visible());
    EXPECT_FALSE(frmCrib->lblStars->Visible());
}

// Trophy counts at the top of the range, with a match won on either side since the last save,
// rate as the counts the player files keep. Before, the player's total overflowed and the
// opponent's wrapped round to a negative count.
TEST_F(DisplayTest, StarRatingsAtTheTopOfTheTrophyRangeRateTheCountsTheFilesKeep)
{
    HumanPlayer.ShowMyStars = Tagged::boolean(true);
    ComputerPlayer.RecordNumber = 1;
    HumanPlayer.Trophies = std::numeric_limits<int32_t>::max();
    ComputerPlayer.Trophies = std::numeric_limits<int32_t>::max();
    SetLanguage(0);  // re-captions the table, which rates both sides again
    const double player = frmCrib->pctStars[0]->Width();
    const double opponent = frmCrib->pctStars[1]->Width();

    HumanCounters.Trophies = 1;
    ComputerCounters.Trophies = 1;
    SetLanguage(0);
    EXPECT_DOUBLE_EQ(frmCrib->pctStars[0]->Width(), player);
    EXPECT_DOUBLE_EQ(frmCrib->pctStars[1]->Width(), opponent);
}

TEST_F(DisplayTest, ACommentTimesOutAfterItsSeconds)
{
    frmCrib->show();
    ShowComment(QStringLiteral("Fifteen"), 2);
    EXPECT_EQ(frmCrib->lblComments->Caption(), QStringLiteral("Fifteen"));
    for (int i = 0; i < 100 && frmCrib->tmeComments->isEnabled(); ++i) platform::ProcessEvents();
    EXPECT_TRUE(frmCrib->lblComments->Caption().isEmpty());
    EXPECT_FALSE(frmCrib->tmeComments->isEnabled());
}

TEST_F(DisplayTest, EscCoversTheProgramAndARestoreBringsItBack)
{
    frmCrib->show();
    HumanPlayer.Game.PadVisible = Tagged::boolean(true);
    Pad().show();
    auto* other = new QWidget;
    bool otherUnloaded = false;
    forms::Loaded(other, [other, &otherUnloaded] {
        otherUnloaded = true;
        delete other;
    });
    other->show();
    MusicOpen = kTrue;

    int key = 'A';
    EXPECT_FALSE(CheckBossKey(key));
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("Brannock"));

    key = 27;
    EXPECT_TRUE(CheckBossKey(key));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("My Documents"));
    EXPECT_EQ(frmCrib->WindowState(), 1);
    EXPECT_FALSE(Pad().isVisible());
    EXPECT_TRUE(otherUnloaded);
    const auto& sounds = platform::RecordedSounds();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds.front().text, QStringLiteral("PAUSE BackgroundMusic"));
    EXPECT_EQ(sounds.back().kind, platform::SoundRequest::Stop);

    key = 27;  // a second Esc before the cover is seen keeps the real caption
    CheckBossKey(key);
    frmCrib->SetWindowState(0);
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("Brannock"));
    EXPECT_TRUE(Pad().isVisible());
}

}  // namespace
