/*
 * Shows one ranked statistics list per tab, drawn on a StatsPicture that records texts and boxes
 * and scrolls inside a holder with two scroll bars and a corner button. Form_Load restores the
 * saved size, position and tab from the "Stats" settings section, translates the captions, builds
 * the lists and lays out; Form_QueryUnload writes those settings back. ResizeMe is the layout
 * pass: it redraws the list to the holder's width, less a bar when one is needed, and sets the
 * scroll ranges. The window lives in frmStats between LoadStatsWindow and UnloadStatsWindow, and
 * ShowStatsWindow shows it modally and then unloads it.
 */
#include "players/frmStats.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "platform/WindowMetrics.h"
#include "players/StatLists.h"
#include "players/StatsResets.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>

// Set by LoadStatsWindow and cleared by UnloadStatsWindow before the window is deleted.
FrmStats* frmStats = nullptr;

namespace {

using platform::Control;

// The settings section that holds everything this window stores: Width, Height, Left, Top and
// StatIndex.
const QString kSection = QStringLiteral("Stats");
constexpr double kBar = 255;  // thickness of the scroll bars and size of the corner button
// The spacing in twips between the columns and above each row, and the inset of each bar inside
// its row.
constexpr double kGap = 50;

// The tab captions in tab order; SelectedTab numbers them 1..18. Form_Load replaces each one with
// its translation, and DrawStatList finds the list for the shown caption through
// stats::ListForCaption.
const std::array<const char*, 18> kTabCaptions = {
    "Trophies",   "Wins",          "Losses",    "Win Avg",  "Wins Against",       "Losses Against",
    "Total Games", "Skunks",       "Skunked",   "Best Hand", "Best Crib",         "Hand Avg",
    "Crib Avg",   "Avg Points Pegging", "Avg Points Lost Pegging", "Best Points Pegging",
    "Avg Margin of Victory", "Avg Margin of Defeat"};

// Converts a pixel length to twips, the unit of the list picture's items and of the holder's
// scale.
double Twips(double pixels)
{
    return platform::PixelsToTwips(pixels);
}

// Whole steps of a scroll bar, halves to even, kept to the bar's range.
int BarSteps(double twips)
{
    // For example, 1234.5 becomes 1234 and 1235.5 becomes 1236; a negative overflow, from a list
    // smaller than the view, becomes 0.
    return std::clamp(platform::SaturateToInt(platform::RoundHalfEven(twips)), 0, 0x7FFFFFFF);
}

// Stores the number in value only when the key exists, is numeric and its size is within
// kPlacementLimitTwips. Otherwise value is left unchanged and the result is false.
bool NumberSetting(const QString& key, double& value)
{
    const QString text = platform::GetSetting(kSection, key, {});
    // A null text means the key was never stored. Form_Load tells this case apart from a stored
    // value that cannot be used.
    if (text.isNull()) return false;
    if (!platform::IsNumeric(text)) return false;
    const double number = platform::LeadingNumber(text);
    if (std::fabs(number) > platform::kPlacementLimitTwips) return false;
    value = number;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The list picture

StatsPicture::StatsPicture(QWidget* parent) : platform::PictureBox(parent)
{
    SetBackColor(platform::RgbValue(255, 255, 255));
}

void StatsPicture::Clear()
{
    // Drops every recorded item, so the next paint shows only the white background.
    texts_.clear();
    boxes_.clear();
    update();
}

// Converts each item from twips to pixels. It fills the boxes first, so the texts stay on top, and
// it skips items outside the exposed rectangle.
void StatsPicture::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRectF exposed = e->rect();
    p.fillRect(exposed, Qt::white);
    const double px = 1.0 / platform::kTwipsPerPixel;
    for (const Box& box : boxes_) {
        const QRectF area(box.area.left() * px, box.area.top() * px, box.area.width() * px, box.area.height() * px);
        if (area.intersects(exposed)) p.fillRect(area, box.colour);
    }
    const QFontMetricsF rowMetrics(RowFont, this);
    const QFontMetricsF headerMetrics(HeaderFont, this);
    for (const Text& text : texts_) {
        const QFontMetricsF& metrics = text.bold ? headerMetrics : rowMetrics;
        const double top = text.at.y() * px;
        // Only the vertical position is tested. A text in the exposed rows but off to one side is
        // still drawn, and the painter clips it.
        if (top > exposed.bottom() || top + metrics.height() < exposed.top()) continue;
        p.setFont(text.bold ? HeaderFont : RowFont);
        p.setPen(text.colour);
        // drawText places text by its baseline, so the ascent is added to the stored top edge.
        p.drawText(QPointF(text.at.x() * px, top + metrics.ascent()), text.text);
    }
}

// Returns at once when the caption equals lastCaption, which keeps the earlier drawing. Otherwise
// it takes its fonts from the main window's info label, two points larger, and measures the
// columns with the bold header font. The picture becomes at least minWidth wide, so the header
// band spans the view.
void DrawStatList(const QString& tabCaption, const QString& lastCaption, const double& minWidth, StatsPicture& pic)
{
    if (tabCaption == lastCaption) return;
    pic.Clear();

    // The fallback font, used when the main window or its info label is not loaded.
    QString face = QStringLiteral("Arial");
    double size = 9.75;
    if (frmCrib && frmCrib->lblInfo) {
        face = frmCrib->lblInfo->font().family();
        size = frmCrib->lblInfo->FontSize();
    }
    pic.setFont(QFont(platform::FontFamily(face)));
    platform::SetFontPoints(&pic, size + 2);
    pic.RowFont = pic.font();
    pic.RowFont.setBold(false);
    pic.HeaderFont = pic.RowFont;
    pic.HeaderFont.setBold(true);
    const QFontMetricsF head(pic.HeaderFont, &pic);
    const QFontMetricsF row(pic.RowFont, &pic);
    auto headWidth = [&](const QString& t) { return Twips(head.horizontalAdvance(t)); };
    auto rowWidthOf = [&](const QString& t) { return Twips(row.horizontalAdvance(t)); };
    const QString two = QStringLiteral("  ");

    const double rankWidth = headWidth(QStringLiteral(" Rank "));
    double nameWidth = 0;
    // The name column is sized from the first StatPlayerCount names of the trophies list, each
    // padded with three spaces. Every tab therefore gets the same name column, whatever its own
    // list holds.
    const auto& names = StatLists[stats::kTrophies];
    for (int k = 0; k < StatPlayerCount && static_cast<size_t>(k) < names.size(); ++k)
        nameWidth = std::max(nameWidth, headWidth(names[static_cast<size_t>(k)].PlayerName + QStringLiteral("   ")));
    const double titleWidth = headWidth(u' ' + tabCaption + QStringLiteral("   "));
    // For example, rank 600, names 1500 and title 1800 with two gaps of 50 make 4000. A minWidth
    // of 6000 makes the picture 6000 wide.
    const double width = std::max(rankWidth + kGap + nameWidth + kGap + titleWidth, minWidth);
    // The bars stop two header-font spaces short of the right edge.
    const double rowWidth = width - headWidth(two);
    const double headHeight = Twips(head.height());
    const double rowHeight = Twips(row.height());

    // The header band and its titles.
    pic.AddBox(QRectF(0, 0, width, headHeight), QColor(128, 0, 0));
    pic.AddText(QPointF(0, 0), QStringLiteral(" Rank "), true, Qt::white);
    // Centres "Player" over the name column, moved left by the two-space indent that the row names
    // carry.
    pic.AddText(QPointF(rankWidth + kGap + nameWidth / 2 - headWidth(QStringLiteral("Player")) / 2 - headWidth(two), 0),
                QStringLiteral("Player"), true, Qt::white);
    const double valueLeft = rankWidth + kGap + nameWidth + kGap;
    pic.AddText(QPointF(valueLeft, 0), u' ' + tabCaption, true, Qt::white);
    double y = headHeight;
    double height = headHeight;

    // A caption that matches no list gives a negative number and draws only the header.
    const int number = stats::ListForCaption(tabCaption);
    if (number >= 0) {
        const auto& list = StatLists[static_cast<size_t>(number)];
        float maxValue = 0;
        double valueWidth = 0;
        for (const StatEntry& e : list) {
            maxValue = std::max(maxValue, e.SortValue);
            valueWidth = std::max(valueWidth, rowWidthOf(u' ' + e.DisplayText + u' '));
        }
        // The bars start three gaps past the widest value text, so they line up across all rows.
        const double barLeft = valueLeft + valueWidth + 3 * kGap;
        // The shown ranks come from stats::DenseRanks and are indexed like the list itself.
        const std::vector<int> ranks = stats::DenseRanks(list);
        bool any = false;
        for (size_t k = 0; k < list.size(); ++k) {
            const StatEntry& e = list[k];
            // Entries without a name take no row. Their positions still count in the ranks vector,
            // because k indexes the full list.
            if (e.PlayerName.isEmpty()) continue;
            any = true;
            // Each row starts one gap below the one before it, and height follows the bottom of
            // the last row drawn.
            const double rowTop = y + kGap;
            height = rowTop + rowHeight;
            const QString rank = QString::number(ranks[k]);
            pic.AddText(QPointF(rankWidth / 2 - rowWidthOf(rank) / 2, rowTop), rank, false, Qt::black);
            pic.AddText(QPointF(rankWidth + kGap + rowWidthOf(two), rowTop), e.PlayerName, false, Qt::black);
            pic.AddText(QPointF(valueLeft + rowWidthOf(two), rowTop), e.DisplayText, false, Qt::black);
            const double bar = stats::BarLength(e.SortValue, maxValue, rowWidth - barLeft);
            // The human player's bar is red and every other bar is blue. The name comparison is
            // case-sensitive.
            const bool own = e.PlayerName == HumanPlayer.Name;
            pic.AddBox(QRectF(barLeft, rowTop + kGap, bar, rowHeight - 2 * kGap), own ? QColor(255, 0, 0) : QColor(0, 0, 255));
            y = rowTop + rowHeight;
        }
        // When every entry is nameless, the message takes one row under the header.
        if (!any) {
            height = y + rowHeight;
            pic.AddText(QPointF(0, y), Translate(QStringLiteral("    No Statistics Available Yet")), false, Qt::black);
        }
    }
    // The picture takes the drawing's size in twips. ResizeMe compares this size with the holder
    // to decide which scroll bars to show.
    pic.Move(pic.Left(), pic.Top(), width, height);
    pic.update();
}

// ---------------------------------------------------------------------------------------------
// The window

FrmStats::FrmStats(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStats"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setSizeGripEnabled(false);

    // The File menu title gets padding here and is renamed to the translated "Options" in
    // Form_Load.
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("    &File    "));
    mnuNetworkMode = mnuFile->addAction(QStringLiteral("&On-line Statistics"));
    mnuNetworkMode->setCheckable(true);
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuResetMenu = menuBar->addMenu(QStringLiteral("   &Reset    "));
    mnuResetMyAvg = mnuResetMenu->addAction(QStringLiteral("Reset &My Averages"));
    mnuReset = mnuResetMenu->addAction(QStringLiteral("&Reset All Averages"));
    mnuResetMenu->addSeparator();
    mnuResetTrophies = mnuResetMenu->addAction(QStringLiteral("Reset All Averages and &Trophies"));

    tbsStats = new QTabBar(this);
    // When the 18 tabs do not fit the width, the strip scrolls instead of wrapping.
    tbsStats->setUsesScrollButtons(true);
    tbsStats->setExpanding(false);
    tbsStats->setDrawBase(true);
    for (const char* caption : kTabCaptions) tbsStats->addTab(QString::fromLatin1(caption));
    pctStatsHolder = new platform::PictureBox(this);
    pctStatsHolder->SetBackColor(platform::RgbValue(255, 255, 255));
    // The picture is a child of the holder. Moving it to a negative top or left scrolls it while
    // the holder clips it.
    pctStats = new StatsPicture(pctStatsHolder);
    // The design-time border, which Form_Load removes.
    pctStats->SetBorderStyle(1);
    vscStats = new QScrollBar(Qt::Vertical, pctStatsHolder);
    vscStats->hide();
    hscStats = new QScrollBar(Qt::Horizontal, pctStatsHolder);
    hscStats->hide();
    cmdTopLeft = new QPushButton(pctStatsHolder);
    cmdTopLeft->setFocusPolicy(Qt::NoFocus);
    cmdTopLeft->hide();
    // The start size comes from the design size less the frame allowance. Form_Load then places
    // the window from the settings.
    resize(Control::Px(8190) - platform::kFrameAllowanceX, Control::Px(6135) - platform::kFrameAllowanceY);

    // A click on another tab (or a key that moves to one) changes the tab; a click on the tab
    // already shown draws its list again.
    connect(tbsStats, &QTabBar::currentChanged, this, [this] {
        // The loaded_ guard keeps the tab change made by SelectTab during Form_Load from drawing
        // before the layout exists.
        if (loaded_) tbsStats_Click();
    });
    connect(tbsStats, &QTabBar::tabBarClicked, this, [this](int index) {
        // currentChanged does not fire on the tab already selected, so this branch covers a repeat
        // click.
        if (loaded_ && index >= 0 && index == tbsStats->currentIndex()) tbsStats_Click();
    });
    // The scroll values are twip offsets. A value of v moves the picture v twips up or left inside
    // the holder.
    connect(vscStats, &QScrollBar::valueChanged, this, [this](int v) { pctStats->SetTop(-v); });
    connect(hscStats, &QScrollBar::valueChanged, this, [this](int v) { pctStats->SetLeft(-v); });
    connect(cmdTopLeft, &QPushButton::clicked, this, [this] { cmdTopLeft_Click(); });
    // Exit goes through the unload, so the placement and tab are still stored.
    connect(mnuExit, &QAction::triggered, this, [] { UnloadStatsWindow(); });
    connect(mnuNetworkMode, &QAction::triggered, this, [this] {
        // The item's own toggle is undone: the handler inverts the mark itself.
        mnuNetworkMode->setChecked(!mnuNetworkMode->isChecked());
        mnuNetworkMode_Click();
    });
    connect(mnuResetMyAvg, &QAction::triggered, this, [this] { mnuResetMyAvg_Click(); });
    connect(mnuReset, &QAction::triggered, this, [this] { mnuReset_Click(); });
    connect(mnuResetTrophies, &QAction::triggered, this, [this] { mnuResetTrophies_Click(); });
}

int FrmStats::SelectedTab() const
{
    // Zero-based index plus one, the numbering the saved StatIndex uses.
    return tbsStats->currentIndex() + 1;
}

QString FrmStats::SelectedCaption() const
{
    return tbsStats->tabText(tbsStats->currentIndex());
}

void FrmStats::SelectTab(int index)
{
    // An index outside 1..count selects the first tab.
    tbsStats->setCurrentIndex(index >= 1 && index <= tbsStats->count() ? index - 1 : 0);
}

void FrmStats::drawSelected(double width)
{
    // Draws only when the selected caption differs from CurrentList; an empty CurrentList always
    // draws.
    const QString last = CurrentList;
    DrawStatList(SelectedCaption(), last, width, *pctStats);
}

void FrmStats::Form_Load()
{
    // The lists are cleared first and rebuilt by BuildStatLists further down, once the tab strip
    // is ready.
    ClearStatLists();
    double w = 8310, h = 6945, left = 1000, top = 1000;
    // haveW is false only when Width is stored but unusable. An absent key keeps the default of
    // 8310, while a stored "abc" falls back to 8190. Left and Top just keep 1000.
    const bool haveW = NumberSetting(QStringLiteral("Width"), w) || platform::GetSetting(kSection, QStringLiteral("Width"), {}).isNull();
    const bool haveH = NumberSetting(QStringLiteral("Height"), h) || platform::GetSetting(kSection, QStringLiteral("Height"), {}).isNull();
    NumberSetting(QStringLiteral("Left"), left);
    NumberSetting(QStringLiteral("Top"), top);
    if (!haveW) w = 8190;
    if (!haveH) h = 6135;
    // Each side of the window is at least 1500 twips.
    platform::PlaceWindowTwips(*this, left, top, std::max(w, 1500.0), std::max(h, 1500.0));

    QFont tabFont = tbsStats->font();
    if (frmCrib && frmCrib->lblInfo) tabFont.setFamily(frmCrib->lblInfo->font().family());
    tbsStats->setFont(tabFont);
    platform::SetFontPoints(tbsStats, frmCrib && frmCrib->lblInfo ? frmCrib->lblInfo->FontSize() : 9.75);

    setWindowTitle(Translate(QStringLiteral("Players Stats")));
    mnuFile->setTitle(QStringLiteral("    &") + Translate(QStringLiteral("Options")) + QStringLiteral("    "));
    mnuExit->setText(Translate(QStringLiteral("Exit")));
    // Translates the captions in place; these translated captions are the keys DrawStatList looks
    // up.
    for (int k = 0; k < tbsStats->count(); ++k) tbsStats->setTabText(k, Translate(tbsStats->tabText(k)));
    pctStats->SetBorderStyle(0);

    // The lists are built before the tab is chosen, so the first draw has data.
    BuildStatLists(true);
    const QString saved = platform::GetSetting(kSection, QStringLiteral("StatIndex"), QStringLiteral("1"));
    const double index = platform::IsNumeric(saved) ? platform::LeadingNumber(saved) : 1;
    // A saved index is used only when it is a whole number in 1..count. A value such as "2.5" or
    // "0" selects the first tab.
    SelectTab(index == std::floor(index) && index >= 1 && index <= tbsStats->count() ? static_cast<int>(index) : 1);
    // Set after SelectTab so the tab change does not draw yet. ResizeMe and the tab handlers need
    // this flag set.
    loaded_ = true;
    // The first pass sizes the holder so ScaleWidth is right, the draw fills that width, and the
    // second pass fits the scroll bars to the result.
    ResizeMe();
    drawSelected(pctStatsHolder->ScaleWidth());
    ResizeMe();
}

void FrmStats::Form_QueryUnload()
{
    // The tab is saved always, but the placement is skipped while minimized, so a minimized frame
    // is never stored.
    platform::SaveSetting(kSection, QStringLiteral("StatIndex"), QString::number(SelectedTab()));
    if (isMinimized()) return;
    const QRect frame = frameGeometry();
    // The outer size and the frame position are stored in twips, the unit Form_Load reads back.
    platform::SaveSetting(kSection, QStringLiteral("Width"), QString::number(platform::OuterWidthTwips(*this)));
    platform::SaveSetting(kSection, QStringLiteral("Height"), QString::number(platform::OuterHeightTwips(*this)));
    platform::SaveSetting(kSection, QStringLiteral("Left"), QString::number(Twips(frame.x())));
    platform::SaveSetting(kSection, QStringLiteral("Top"), QString::number(Twips(frame.y())));
}

void FrmStats::ResizeMe()
{
    if (!loaded_ || isMinimized()) return;
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    const int tabHeight = tbsStats->sizeHint().height();
    tbsStats->setGeometry(0, menuHeight, width(), tabHeight);
    // The holder fills the tab strip's display area under the tabs.
    const int holderTop = menuHeight + tabHeight + 2;
    // The holder is inset 2 pixels on each side and is never smaller than 1 pixel.
    pctStatsHolder->setGeometry(2, holderTop, std::max(1, width() - 4), std::max(1, height() - holderTop - 2));
    pctStatsHolder->Move(Twips(2), Twips(holderTop), Twips(pctStatsHolder->width()), Twips(pctStatsHolder->height()));
    const double innerW = pctStatsHolder->ScaleWidth();
    const double innerH = pctStatsHolder->ScaleHeight();

    // The first draw leaves room for the vertical bar when it is already visible.
    drawSelected(vscStats->isVisible() ? innerW - kBar : innerW);
    bool v = false, h = false;
    // A picture taller than the view needs a vertical bar. A wider one needs a horizontal bar,
    // which covers kBar of height. For example, a view 4000 high with a picture 3900 high needs
    // both bars, since 3900 + 255 > 4000.
    if (pctStats->Height() > innerH) {
        v = true;
    } else if (pctStats->Width() > innerW) {
        h = true;
        v = pctStats->Height() + kBar > innerH;
    }
    // When the vertical bar appears or goes, the list is redrawn to the width that is left. Its
    // width follows minWidth, so the horizontal test below is made again.
    if (v != !vscStats->isHidden()) {
        vscStats->setVisible(v);
        drawSelected(v ? innerW - kBar : innerW);
    }
    if (pctStats->Width() > innerW) h = true;

    const int bar = Control::Px(kBar);
    const int innerWpx = pctStatsHolder->width();
    const int innerHpx = pctStatsHolder->height();
    hscStats->setVisible(h);
    // With both bars, the corner button fills the square where they meet and both bars are
    // shortened by its size.
    if (v && h) {
        cmdTopLeft->setGeometry(innerWpx - bar, innerHpx - bar, bar, bar);
        cmdTopLeft->show();
        vscStats->setGeometry(innerWpx - bar, 0, bar, innerHpx - bar);
        hscStats->setGeometry(0, innerHpx - bar, innerWpx - bar, bar);
    } else {
        cmdTopLeft->hide();
        vscStats->setGeometry(innerWpx - bar, 0, bar, innerHpx);
        hscStats->setGeometry(0, innerHpx - bar, innerWpx, bar);
    }
    if (v) {
        // The range is the overflow in twips, plus the other bar's thickness when that bar covers
        // part of the view. For example, a picture 6000 high, a view 4000 high and a horizontal
        // bar give 2255, a single step of 226 and a page step of 564.
        const int maximum = BarSteps(pctStats->Height() - innerH + (h ? kBar : 0));
        vscStats->setMaximum(maximum);
        vscStats->setSingleStep(std::max(1, BarSteps(maximum / 10.0)));
        vscStats->setPageStep(std::max(1, BarSteps(maximum / 4.0)));
        // The current value is applied again after the range may have shrunk. QScrollBar keeps the
        // value within its new maximum.
        pctStats->SetTop(-vscStats->value());
    } else {
        // Without a bar the picture returns to the top, and the bar's value is reset for the next
        // time it shows.
        pctStats->SetTop(0);
        vscStats->setValue(0);
    }
    if (h) {
        const int maximum = BarSteps(pctStats->Width() - innerW + (v ? kBar : 0));
        hscStats->setMaximum(maximum);
        hscStats->setSingleStep(std::max(1, BarSteps(maximum / 10.0)));
        hscStats->setPageStep(std::max(1, BarSteps(maximum / 4.0)));
        pctStats->SetLeft(-hscStats->value());
    } else {
        pctStats->SetLeft(0);
        hscStats->setValue(0);
    }
    // Raises the bars and the corner button above the picture, which shares the holder with them.
    vscStats->raise();
    hscStats->raise();
    cmdTopLeft->raise();
}

void FrmStats::tbsStats_Click()
{
    // Draws the newly selected list and then lays it out again, since its size may differ.
    drawSelected(pctStatsHolder->ScaleWidth());
    ResizeMe();
}

void FrmStats::cmdTopLeft_Click()
{
    // Each value change moves the picture through the valueChanged connections.
    hscStats->setValue(0);
    vscStats->setValue(0);
}

void FrmStats::mnuNetworkMode_Click()
{
    // Inverts the check mark, because the triggered handler undid Qt's own toggle. It then
    // rebuilds the lists with false and redraws the selected tab.
    mnuNetworkMode->setChecked(!mnuNetworkMode->isChecked());
    BuildStatLists(false);
    drawSelected(pctStatsHolder->ScaleWidth());
}

void FrmStats::mnuResetMyAvg_Click()
{
    const QString question = Translate(QStringLiteral("Are you sure you want to reset your averages")) +
                             QStringLiteral("?\r\n\r\n         ") + Translate(QStringLiteral("Trophies will remain intact")) +
                             u'.';
    // The default button is No, so Enter in the box declines.
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, windowTitle()) !=
        platform::vbYes)
        return;
    ResetMyAverages();
    BuildStatLists(true);
    drawSelected(pctStatsHolder->ScaleWidth());
}

void FrmStats::mnuReset_Click()
{
    const QString question = Translate(QStringLiteral("Are you sure you want to reset ALL averages")) +
                             QStringLiteral("?\r\n\r\n         ") + Translate(QStringLiteral("Trophies will remain intact")) +
                             u'.';
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, windowTitle()) !=
        platform::vbYes)
        return;
    // Resets the averages for the current on-line setting and keeps the trophies.
    ResetAllAverages(mnuNetworkMode->isChecked(), false);
    BuildStatLists(true);
    drawSelected(pctStatsHolder->ScaleWidth());
    // The box title is the menu item's text without its mnemonic ampersand.
    platform::MsgBox(Translate(QStringLiteral("To reset other player's statistics you must load that player from the \"File\" menu.")),
                     platform::vbOKOnly, mnuReset->text().remove(QLatin1Char('&')));
}

void FrmStats::mnuResetTrophies_Click()
{
    const QString question = Translate(QStringLiteral("Are you sure you want to reset ALL averages")) + u' ' +
                             Translate(QStringLiteral("and")) + u' ' + Translate(QStringLiteral("Trophies")) + u'?';
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, windowTitle()) !=
        platform::vbYes)
        return;
    // true resets the trophies as well. DisplayTrophies(0, 0) then refreshes the main window's
    // trophy display.
    ResetAllAverages(mnuNetworkMode->isChecked(), true);
    BuildStatLists(true);
    drawSelected(pctStatsHolder->ScaleWidth());
    DisplayTrophies(0, 0);
    platform::MsgBox(Translate(QStringLiteral("To reset other player's statistics you must load that player from the \"File\" menu.")),
                     platform::vbOKOnly, mnuResetTrophies->text().remove(QLatin1Char('&')));
}

void FrmStats::Form_KeyPress(int& KeyAscii)
{
    CheckBossKey(KeyAscii);
}

// showing_ stays true for the whole exec, so an unload during it only hides the window and leaves
// the deletion to the caller.
void FrmStats::ShowModal(QWidget* owner)
{
    showing_ = true;
    if (owner) {
        // winId creates the native window, so windowHandle exists and can take the owner as
        // transient parent.
        winId();
        if (windowHandle() && owner->window()->windowHandle())
            windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    setModal(true);
    exec();
    showing_ = false;
}

void FrmStats::closeEvent(QCloseEvent* e)
{
    // Qt's own close is refused. The unload stores the settings and hides the window, which ends
    // exec.
    e->ignore();
    UnloadStatsWindow();
}

void FrmStats::keyPressEvent(QKeyEvent* e)
{
    // Form_KeyPress may set keyAscii to 0, which means it used the key.
    int keyAscii = platform::KeyAsciiOf(e);
    if (keyAscii != 0) {
        Form_KeyPress(keyAscii);
        if (keyAscii == 0) return;
    }
    // Escape, Return and Enter never reach QDialog, so they neither reject nor accept the window.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void FrmStats::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ResizeMe();
}

FrmStats& LoadStatsWindow()
{
    if (!frmStats) {
        frmStats = new FrmStats;
        // Registers the window together with its unload function before its load step runs.
        forms::Loaded(frmStats, UnloadStatsWindow);
        frmStats->Form_Load();
    }
    return *frmStats;
}

void UnloadStatsWindow()
{
    if (!frmStats) return;
    FrmStats* window = frmStats;
    // Closed makes sure the placement is stored only once, even when the unload is asked for
    // twice.
    if (!window->Closed) window->Form_QueryUnload();
    window->Closed = true;
    window->hide();
    if (window->Showing()) return;  // the modal showing ends now; its caller destroys the window
    frmStats = nullptr;
    forms::Unloaded(window);
    delete window;
}

void ShowStatsWindow()
{
    // The main window's card picture is hidden while statistics show and comes back afterwards.
    if (frmCrib) frmCrib->pctCards->hide();
    FrmStats& window = LoadStatsWindow();
    // An empty CurrentList makes the first draw unconditional.
    window.CurrentList.clear();
    window.setWindowTitle(Translate(QStringLiteral("Players Stats")));
    window.ShowModal(frmCrib);
    // exec has returned and showing_ is false, so this unload deletes the window.
    UnloadStatsWindow();
    if (frmCrib) frmCrib->pctCards->show();
}
