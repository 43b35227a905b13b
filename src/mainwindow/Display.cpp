// Display procedures of the main window: the comment line, the seat colours, trophies, stars, the
// scores beside the board, the game speed and the Esc key cover.
#include "mainwindow/Display.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "players/Players.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/WindowMetrics.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace {

using platform::RgbValue;


// Regions of the play area in the order they are filled: left of the crib line, right of the
// play line, between the lines.
float RegionLeft(const TrophyArea& a, int region)
{
    switch (region) {
    case 2: return a.PlayX + 50;
    case 3: return a.CribX + 50;
    default: return 0;
    }
}

float RegionRight(const TrophyArea& a, int region)
{
    switch (region) {
    case 2: return a.Width;
    case 3: return a.PlayX;
    default: return a.CribX;
    }
}

// One step of the placement walk from the cell at (x, y): along the row, down (or up) a row at
// the region's right edge, and into the next region when the row leaves its half of the play
// area. False when a region after the third would be needed.
bool NextTrophyCell(const TrophyArea& a, float stepX, float stepY, float firstRowY, int& region, float& x, float& y)
{
    x = x + stepX;
    if (x + stepX - 10 > RegionRight(a, region)) {
        x = RegionLeft(a, region);
        y = y + stepY;
    }
    const bool rowOut = stepY > 0 ? y + stepY > a.Height / 2 : y - 20 < a.Height / 2;
    if (rowOut) {
        ++region;
        if (region > 3) return false;
        x = RegionLeft(a, region);
        y = firstRowY;
    }
    return true;
}

TrophyArea PlayArea()
{
    TrophyArea a;
    a.CribX = static_cast<float>(frmCrib->lneCrib->X1());
    a.PlayX = static_cast<float>(frmCrib->lnePlay->X1());
    a.Width = static_cast<float>(frmCrib->pctPlay->Width());
    a.Height = static_cast<float>(frmCrib->pctPlay->Height());
    return a;
}

QString TrophyCountText(int count)
{
    if (count == 1) return QStringLiteral("- 1 ") + Translate(QStringLiteral("Trophy"));
    return QStringLiteral("- ") + QString::number(count) + QLatin1Char(' ') + Translate(QStringLiteral("Trophies"));
}

// A strip shows (10 - index) tenths of its five stars; an index above 10 leaves it as it was.
void SetStarWidth(int seat, int index)
{
    const double width = frmCrib->imgStars[static_cast<size_t>(seat)]->Width() * (10 - index) / 10;
    if (width >= 0) frmCrib->pctStars[static_cast<size_t>(seat)]->SetWidth(width);
}

}  // namespace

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
    // The speed comes from the player file: far outside the scale it is taken at a bound that
    // gives the same intervals (and no overflow).
    const int speed = std::clamp(HumanPlayer.GameSpeed.toInt(), -1000, 1000);
    // A speed beyond the scale would give a negative interval, which a timer refuses: it keeps
    // the interval it has.
    const int pegInterval = 5 * (4 - speed) + 1;
    const int handInterval = 25 * (4 - speed) + 10;
    if (pegInterval >= 0) frmCrib->tmePeg->setInterval(pegInterval);
    if (handInterval >= 0) frmCrib->tmeHand->setInterval(handInterval);
    if (speed > 2) {
        frmCrib->lblSpeedPlay->SetCaption(QStringLiteral("- ") + Translate(QStringLiteral("Speed Play")).toLower() +
                                          QStringLiteral(" -"));
        frmCrib->lblSpeedPlay->show();
    } else {
        frmCrib->lblSpeedPlay->hide();
    }
    PlaceStarsCaption();
}

void AdjustPlayerColors(bool useBoldColors)
{
    if (!frmCrib) return;
    const uint32_t back = frmCrib->pctPlay->BackColor();
    const bool lowColor = IsLowColorDisplay(platform::DisplayColorBits(frmCrib));
    if (lowColor) useBoldColors = true;

    if (!lowColor) {
        for (uint32_t& c : PlayerColors) {
            if (useBoldColors) {
                if (c == kLightRed && back != kStrongRed) c = kStrongRed;
                if (c == kLightBlue && back != kStrongBlue) c = kStrongBlue;
            } else {
                if (c == kStrongRed && back != kLightRed) c = kLightRed;
                if (c == kStrongBlue && back != kLightBlue) c = kLightBlue;
            }
        }
    }

    for (uint32_t& c : PlayerColors) {
        if (c == back) {
            // A light or strong colour equal to the play area ends as the bright one.
            if (c == kLightRed) c = kStrongRed;
            if (c == kStrongRed) c = kBrightRed;
            if (c == kLightBlue) c = kStrongBlue;
            if (c == kStrongBlue) c = kBrightBlue;
        } else if (useBoldColors) {
            if (c == kBrightRed && back != kStrongRed) c = kStrongRed;
            else if (c == kBrightBlue && back != kStrongBlue) c = kStrongBlue;
        } else {
            if (c == kStrongRed && back != kLightRed) c = kLightRed;
            else if (c == kStrongBlue && back != kLightBlue) c = kLightBlue;
        }
    }

    const uint32_t computer = PlayerColors[static_cast<size_t>(1 - PlayerSeat)];
    const uint32_t player = PlayerColors[static_cast<size_t>(PlayerSeat)];
    frmCrib->lblScore[0]->SetForeColor(computer);
    frmCrib->lblScore[2]->SetForeColor(computer);
    frmCrib->lblScore[1]->SetForeColor(player);
    frmCrib->lblScore[3]->SetForeColor(player);
}

bool TrophiesFit(const TrophyArea& area, int count, float stepX, float stepY, float x, float y)
{
    int region = 1;
    const float firstRowY = y;
    for (int i = 0; i < count; ++i)
        if (!NextTrophyCell(area, stepX, stepY, firstRowY, region, x, y)) return false;
    return true;
}

bool TrophiesFit(int count, float stepX, float stepY, float x, float y)
{
    if (!frmCrib) return false;
    return TrophiesFit(PlayArea(), count, stepX, stepY, x, y);
}

std::vector<QRectF> TrophyCells(const TrophyArea& area, int count, bool player)
{
    float w = 200;
    float h = 250;
    auto firstRow = [&] { return player ? area.Height - h - 20 : 20.0f; };
    auto stepY = [&] { return player ? -(h + 20) : h + 20; };
    for (int shrink = 0; shrink < 1000; ++shrink) {
        if (TrophiesFit(area, count - 1, w + 20, stepY(), 0, firstRow())) break;
        w = w * 3 / 4;
        h = h * 3 / 4;
    }
    std::vector<QRectF> cells;
    int region = 1;
    float x = 0;
    float y = firstRow();
    for (int i = 0; i < count; ++i) {
        cells.emplace_back(x, y, w, h);
        if (!NextTrophyCell(area, w + 20, stepY(), firstRow(), region, x, y)) break;
    }
    return cells;
}

void DisplayTrophies(int humanTrophies, int opponentTrophies)
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (HumanExtension.TrophyDisplayMode == 1) {
        f.pctPlay->Cls();
        f.lblTrophyCount[1]->SetCaption(TrophyCountText(humanTrophies));
        f.lblTrophyCount[0]->SetCaption(TrophyCountText(opponentTrophies));
        for (int i = 0; i < 2; ++i) {
            f.imgTrophy[static_cast<size_t>(i)]->show();
            f.lblTrophyCount[static_cast<size_t>(i)]->show();
        }
        return;
    }

    const TrophyArea area = PlayArea();
    f.pctPlay->Cls();
    for (int i = 0; i < 2; ++i) {
        f.imgTrophy[static_cast<size_t>(i)]->hide();
        f.lblTrophyCount[static_cast<size_t>(i)]->hide();
    }
    std::vector<QRectF> cells = TrophyCells(area, opponentTrophies, false);
    const std::vector<QRectF> playerCells = TrophyCells(area, humanTrophies, true);
    cells.insert(cells.end(), playerCells.begin(), playerCells.end());
    if (cells.empty()) return;

    // The trophy picture has a transparent surround: drawn over the play area it gives what the
    // mask and the picture give together.
    const QPixmap trophy = f.imlPegs.Item(QStringLiteral("Trophy"));
    QPainter p(&f.pctPlay->Canvas());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRectF& cell : cells) {
        const double px = platform::kTwipsPerPixel;
        p.drawPixmap(QRectF(cell.x() / px, cell.y() / px, cell.width() / px, cell.height() / px), trophy,
                     QRectF(trophy.rect()));
    }
    p.end();
    f.pctPlay->update();
}

void PlaceStarsCaption()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (HumanPlayer.Trophies > 3) {
        f.lblStars->hide();
        return;
    }
    const platform::PictureBox* strip = f.pctStars[1];
    f.lblStars->SetLeft(strip->Left());
    const double belowStrip = strip->Top() + strip->Height() + 20;
    if (f.lblStars->Left() + f.lblStars->Width() > f.pctTotal->Left())
        f.lblStars->SetTop(std::max(f.pctTotal->Top() + f.pctTotal->Height(), belowStrip));
    else
        f.lblStars->SetTop(belowStrip);
    const platform::Label* note = f.lblSpeedPlay;
    const bool sameLine = f.lblStars->Top() < note->Top() + note->Height() && note->Top() < f.lblStars->Top() + f.lblStars->Height();
    const double noteMargin = BoardScaleX * 60;
    if (note->isVisibleTo(f.pctTot) && sameLine && f.lblStars->Left() + f.lblStars->Width() + noteMargin > note->Left())
        f.lblStars->SetLeft(std::max(0.0, note->Left() - noteMargin - f.lblStars->Width()));
    f.lblStars->show();
}

void ShowSeatScore(int seat, int score)
{
    if (!frmCrib) return;
    frmCrib->lblPoints[seat == 0 ? 0 : 1]->SetCaption(score >= 1 ? QString::number(score) : QString());
    PlaceSeatScore(seat);
}

void ShowSeatScores()
{
    for (const int seat : {1 - PlayerSeat, static_cast<int>(PlayerSeat)})
        ShowSeatScore(seat, Scores[static_cast<size_t>(seat)]);
}

void PlaceSeatScore(int seat)
{
    if (!frmCrib) return;
    platform::Label& label = *frmCrib->lblPoints[seat == 0 ? 0 : 1];
    const platform::Label& note = *frmCrib->lblMuggins;
    // The caption sizes the label and keeps its left edge: the figure is centred afresh.
    const double left = note.Left() + note.Width() / 2 - label.Width() / 2;
    label.SetLeft(std::min(left, frmCrib->pctCards->ScaleWidth() - label.Width()));
}

int DisplayStarRatings(int opponentStrength, long opponentTrophies)
{
    if (!frmCrib) return 0;
    FrmCrib& f = *frmCrib;
    const int total = TrophyTotal(HumanPlayer, HumanCounters);
    const size_t player = static_cast<size_t>(PlayerSeat);
    const size_t opponent = static_cast<size_t>(1 - PlayerSeat);

    f.pctStars[player]->setVisible(HumanPlayer.ShowMyStars.toBool());
    f.pctStars[opponent]->setVisible(true);
    for (size_t seat = 0; seat < 2; ++seat) {
        const platform::Label* name = f.lblColor[seat];
        f.pctStars[seat]->Move(name->Left() + name->Width() + 80, name->Top() + 40);
    }

    PlaceStarsCaption();

    int opponentIndex;
    if (total >= 5) opponentIndex = TrophyStandingIndex(static_cast<int>(opponentTrophies), false);
    else if (HumanExtension.DifficultyLevel == 2) opponentIndex = 0;
    else if (HumanExtension.DifficultyLevel == 1) opponentIndex = 8;
    else opponentIndex = opponentStrength - 1;
    SetStarWidth(1 - PlayerSeat, opponentIndex);

    const long matchesLost = static_cast<long>(HumanCounters.MatchesLost) + HumanPlayer.MatchesLost;
    const int playerIndex = (matchesLost == 0 && total == 0) ? 8 : TrophyStandingIndex(total, true);
    SetStarWidth(PlayerSeat, playerIndex);
    return playerIndex;
}

bool CheckBossKey(int& keyCode)
{
    if (keyCode != 27) return false;
    if (MusicOpen) PauseBackgroundMusic();
    // Unloading one window may take others with it: the walk holds guarded pointers.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : forms::All()) windows.emplace_back(window);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* window = *it;
        if (!window || !window->isVisible()) continue;
        if (window == frmCrib) {
            frmCrib->SetWindowState(1);
            // A second Esc before the cover is seen must not lose the real caption.
            if (frmCrib->Tag.isEmpty()) frmCrib->Tag = frmCrib->windowTitle();
            frmCrib->setWindowTitle(QStringLiteral("My Documents"));
            frmCrib->setWindowIcon(frmCrib->imlPegs.Item(QStringLiteral("Explorer")));
        } else if (PadLoaded() && window == &Pad()) {
            window->hide();
        } else {
            forms::Unload(window);
        }
    }
    StopSound();
    keyCode = 0;
    return true;
}
