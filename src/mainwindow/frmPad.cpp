// The scoring pad window and its log: entries, drawing, scroll bars, placement and the File menu.
// The score files and printing are in PadFiles.cpp.
#include "mainwindow/frmPad.h"

#include "common/GameState.h"
#include "language/Captions.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/ScrollInput.h"
#include "platform/Settings.h"
#include "platform/WindowMetrics.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The one loaded pad window, or null. Pad creates it, and the destructor, closeEvent and UnloadPad
// clear it, so it never points at a deleted window.
FrmPad* padWindow = nullptr;

using platform::RgbValue;

// The window's outer size at creation, in twips; the pad, its bars and their spacing below are
// laid out inside it.
constexpr double kDesignWidth = 4965;
constexpr double kDesignHeight = 3345;
// The thickness of both scroll bars, in twips. Form_Resize takes it off the pad's width and
// height.
constexpr double kBarThickness = 255;

// A value of the "Pad" section as a number: the default when it is absent or out of range
// (lowest..highest), the current value when it is there but not a number.
double PadSetting(const QString& key, double defaultValue, double currentValue, double lowest)
{
    // The default handed to GetSetting is compared back to tell an absent key from a stored one. A
    // stored text that is not numeric keeps the window's current value rather than the default.
    const QString text = platform::GetSetting(QStringLiteral("Pad"), key, QStringLiteral("\x01"));
    if (text == QStringLiteral("\x01")) return defaultValue;
    if (!platform::IsNumeric(text)) return currentValue;
    // Example with lowest 1: a stored "0" or any value above kPlacementLimitTwips falls back to
    // the default. Left and Top pass a lowest of minus that limit, so negative placements are
    // accepted.
    const double value = platform::LeadingNumber(text);
    return value >= lowest && value <= platform::kPlacementLimitTwips ? value : defaultValue;
}

// Scroll bar settings take int. A huge content size is clamped into int range here instead of
// overflowing in the cast.
int ClampToInt(double value)
{
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

PadScrollBar::PadScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), Control(this)
{
}

FrmPad::FrmPad(QWidget* parent) : QMainWindow(parent)
{
    // The pad and its bars start at their design places. The pad sits at 20,20. The vertical bar
    // starts at 4635, 10 twips right of the pad's edge at 4625. The horizontal bar starts at 2435,
    // right under the pad. Form_Resize later sizes all three to the window.
    setObjectName(QStringLiteral("frmPad"));
    setWindowTitle(QStringLiteral("Score Keeper"));
    client = new QWidget(this);
    setCentralWidget(client);

    pctPad = new platform::PictureBox(client);
    pctPad->SetBackColor(RgbValue(255, 255, 240));
    pctPad->Move(20, 20, 4605, 2415);
    vscPad = new PadScrollBar(Qt::Vertical, client);
    vscPad->Move(4635, 20, kBarThickness, 2415);
    // The vertical bar always works in percent (0..100) of the part of the log that does not fit.
    // The horizontal bar works in twips, and its maximum is set by SetUpScrollBar.
    vscPad->setRange(0, 100);
    hscPad = new PadScrollBar(Qt::Horizontal, client);
    hscPad->Move(20, 2435, 4605, kBarThickness);
    hscPad->setRange(0, 1);
    // Any move of either bar redraws the log. SetUpScrollBar blocks these signals while it changes
    // several settings at once.
    connect(vscPad, &QScrollBar::valueChanged, this, [this] { DrawMe(); });
    connect(hscPad, &QScrollBar::valueChanged, this, [this] { DrawMe(); });

    // Design captions; the caption set of the language replaces them at load.
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuClear = mnuFile->addAction(QStringLiteral("&Clear All"));
    mnuFile->addSeparator();
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print B && W"));
    mnuPrintColor = mnuFile->addAction(QStringLiteral("P&rint Color"));
    mnuFile->addSeparator();
    mnuViewInNotepad = mnuFile->addAction(QStringLiteral("View in &Notepad"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    connect(mnuFile, &QMenu::aboutToShow, this, &FrmPad::mnuFile_Click);
    connect(mnuClear, &QAction::triggered, this, [this] { ClearAndUpdateText(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintPad(false); });
    connect(mnuPrintColor, &QAction::triggered, this, [this] { PrintPad(true); });
    connect(mnuViewInNotepad, &QAction::triggered, this, &FrmPad::mnuViewInNotepad_Click);
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });

    // Key preview: the window sees every key before its controls.
    for (QWidget* w : {client, static_cast<QWidget*>(pctPad), static_cast<QWidget*>(vscPad),
                       static_cast<QWidget*>(hscPad)})
        w->installEventFilter(this);
    platform::SetOuterSizeTwips(*this, kDesignWidth, kDesignHeight);
}

FrmPad::~FrmPad()
{
    // Clears the global pointer only when it still names this window, so deleting an older window
    // cannot wipe out a newer one.
    if (padWindow == this) padWindow = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Sizes and measures

double FrmPad::OuterWidth() const { return platform::OuterWidthTwips(*this); }
double FrmPad::OuterHeight() const { return platform::OuterHeightTwips(*this); }
// The client area is the window under its menu bar. Worked out from the window's own size, so
// that it holds also while the window is hidden (the toolkit lays a hidden window out only when it
// is shown).
double FrmPad::ScaleWidth() const { return platform::PixelsToTwips(width()); }
double FrmPad::ScaleHeight() const
{
    // heightForWidth returns a negative value when the menu bar has no height-for-width layout.
    // The size hint is then used instead.
    int menuHeight = menuBar()->heightForWidth(width());
    if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
    return platform::PixelsToTwips(height() - menuHeight);
}

QFont FrmPad::PadFont() const
{
    // The log uses the family and point size of the main window's status line and no other font
    // attributes. Without the main window it falls back to Arial at 9.75 points.
    if (frmCrib) {
        const QFont info = frmCrib->lblInfo->font();
        QFont f(info.family());
        f.setPointSizeF(info.pointSizeF());
        return f;
    }
    QFont f(platform::FontFamily(QStringLiteral("Arial")));
    f.setPointSizeF(9.75);
    return f;
}

double FrmPad::LineHeight() const
{
    // All pad measures come from this font on the pad's own surface, so LineHeight, CharWidth and
    // the drawing agree.
    return platform::PixelsToTwips(QFontMetricsF(PadFont(), pctPad).height());
}

double FrmPad::CharWidth() const
{
    // A row's width is estimated as its length in characters times the width of 'X'. ContentWidth
    // relies on this.
    return platform::PixelsToTwips(QFontMetricsF(PadFont(), pctPad).horizontalAdvance(QLatin1Char('X')));
}

QStringList FrmPad::Rows(const QString& text)
{
    // Carriage returns are dropped so a CR LF pair draws as one break. Example: "a\r\nb" gives the
    // two rows "a" and "b".
    QStringList rows = text.split(QLatin1Char('\n'));
    for (QString& row : rows) row.remove(QLatin1Char('\r'));
    return rows;
}

// Rows are counted as they are drawn (cut at line feeds), so the scroll range always matches the
// drawing, also for a hand-edited file with a lone line feed.
int64_t FrmPad::CountRows(const QString& text)
{
    return text.count(QLatin1Char('\n')) + 1;
}

int64_t FrmPad::LongestRowLength(const QString& text)
{
    int64_t longest = 0;
    for (const QString& row : Rows(text)) longest = std::max<int64_t>(longest, row.size());
    return longest;
}

double FrmPad::ContentHeight() const
{
    // One spare line below the last row keeps the bottom entry clear of the horizontal bar when
    // scrolled to the end.
    return static_cast<double>(PadTotalRows + 1) * LineHeight();
}

double FrmPad::ContentWidth() const
{
    return static_cast<double>(PadWidestRow) * CharWidth();
}

uint32_t FrmPad::SeatColor(int seat)
{
    // Any index other than 0 or 1 gets black. Otherwise the seat's colour comes from the main
    // window's seat label, or from fixed blue and red when there is no main window.
    if (seat < 0 || seat > 1) return 0;
    if (frmCrib) return frmCrib->lblColor[static_cast<size_t>(seat)]->ForeColor();
    return seat == 0 ? RgbValue(0, 0, 192) : RgbValue(192, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The log

void FrmPad::ClearAndUpdateText()
{
    // PadBusy is -1 while the log changes. mnuFile_Click disables Clear, Print and Exit during
    // that time.
    PadBusy = -1;
    PadEntries.clear();
    PadEntryColor.clear();
    // PadLastIndex of -1 marks an empty log; DrawMe and SwitchColors go by it.
    PadLastIndex = -1;
    pctPad->Cls();
    PadTotalRows = 0;
    PadWidestRow = 0;
    SetUpScrollBar(true);
    PadBusy = 0;
}

void FrmPad::AddLine(int UserIndex, const QString& NewLine, int AddToScore, bool HideName, bool boolRefresh)
{
    PadBusy = -1;
    const bool seat = UserIndex == 0 || UserIndex == 1;
    QString tag;
    if (!HideName && AddToScore != 0 && seat) {
        // The bracketed score is the seat's score after this entry, kept between 0 and
        // WinningScore. Example: a stored score of 10 with AddToScore -15 shows [0]. The tag only
        // appears when the entry names a seat and changes its score.
        int score = RawScores[static_cast<size_t>(UserIndex)] + AddToScore;
        if (score > WinningScore) score = WinningScore;
        if (score < 0) score = 0;
        tag = QStringLiteral(" [") + QString::number(score) + QLatin1Char(']');
    }
    QString text;
    if (HideName || !seat) {
        text = NewLine;
    } else {
        // The opponent's name is translated now and stays so in the entry.
        const QString name = UserIndex == PlayerSeat ? HumanPlayer.Name : Translate(ComputerPlayer.Name);
        // A seat entry reads as "[name] [score]  text". An entry with HideName, or from a non-seat
        // index, is stored exactly as given.
        text = QLatin1Char('[') + name + QLatin1Char(']') + tag + QStringLiteral("  ") + NewLine;
    }
    PadEntries.push_back(text);
    // A log with entries is the current player's; one that changes hands leaves its file behind.
    if (PadLogOwner != HumanPlayer.Name) PadLogFile.clear();
    PadLogOwner = HumanPlayer.Name;
    // Each entry records its seat, or -1 for none, at the same index as its text. DrawMe and
    // SwitchColors depend on the two lists staying the same length.
    PadEntryColor.push_back(static_cast<int16_t>(seat ? UserIndex : -1));
    PadLastIndex = static_cast<int32_t>(PadEntries.size()) - 1;
    // The widest row and the row count grow with each entry. Together they size the content that
    // SetUpScrollBar measures, so the bars cover the new text without rescanning the log.
    PadWidestRow = std::max(PadWidestRow, LongestRowLength(text));
    PadTotalRows += CountRows(text);
    // With boolRefresh false, neither the bars nor the drawing change. A later SetUpScrollBar call
    // has to bring them up to date.
    if (boolRefresh) SetUpScrollBar(true);
    PadBusy = 0;
}

void FrmPad::SetUpScrollBar(bool ScrollToBottom)
{
    const double SH = pctPad->Height();
    const double SW = pctPad->Width();
    const double CH = ContentHeight();
    const double CW = ContentWidth();
    {
        // One redraw at the end, not one per setting.
        const QSignalBlocker blockV(vscPad);
        const QSignalBlocker blockH(hscPad);
        if (SH >= CH) {
            if (vscPad->isEnabled()) {
                vscPad->setEnabled(false);
                vscPad->setValue(0);
            }
        } else {
            // Example: content 3000 twips tall in a pad 2415 tall leaves an overflow of 585. A
            // line height of 225 gives a single step of floor(38.46)+1 = 39 percent. The page step
            // is floor(412.8)+1 = 413, capped at 32000.
            const double overflow = CH - SH;
            vscPad->setEnabled(true);
            if (ScrollToBottom) vscPad->setValue(100);
            vscPad->setSingleStep(ClampToInt(std::floor(LineHeight() / overflow * 100) + 1));
            vscPad->setPageStep(std::min(32000, ClampToInt(std::floor(SH / overflow * 100) + 1)));
        }
        // The 60-twip left margin counts toward the width. The maximum adds 120 more twips so the
        // end of the widest row can scroll fully into view. Example: content 5000 wide in a pad
        // 4605 wide gives a maximum of 515.
        if (CW + 60 > SW) {
            hscPad->setEnabled(true);
            hscPad->setMaximum(ClampToInt(platform::RoundHalfEven(CW - SW + 120)));
            hscPad->setSingleStep(ClampToInt(platform::RoundHalfEven(CharWidth())));
            hscPad->setPageStep(ClampToInt(platform::RoundHalfEven(SW)));
        } else if (hscPad->isEnabled()) {
            hscPad->setEnabled(false);
            hscPad->setValue(0);
            hscPad->setMaximum(1);
        }
    }
    DrawMe();
}

void FrmPad::DrawMe()
{
    const double SH = pctPad->Height();
    const double CH = ContentHeight();
    const double lineHeight = LineHeight();
    // The horizontal offset is the 60-twip margin minus the bar's twips. The vertical offset
    // starts 30 twips down and moves up by the bar's percent of the overflow. Example: at 100 with
    // an overflow of 585 it is 30 - 585 = -555.
    PadXOffset = static_cast<float>(60 - hscPad->value());
    PadYOffset = static_cast<float>(30 - (vscPad->value() / 100.0) * (CH - SH));

    pctPad->Cls();
    QPixmap& canvas = pctPad->Canvas();
    QPainter p(&canvas);
    const QFont font = PadFont();
    p.setFont(font);
    const double ascent = QFontMetricsF(font, pctPad).ascent();
    uint32_t color = 0;
    double y = PadYOffset;
    // Entries wholly above or below the pad are skipped but still advance y, so the entries that
    // are drawn land where the full log would put them.
    for (int32_t i = 0; i <= PadLastIndex; ++i) {
        const int16_t seat = PadEntryColor[static_cast<size_t>(i)];
        // Every entry sets its colour, drawn or not, so an entry of nobody takes the colour of the
        // seat entry before it wherever the pad is scrolled.
        if (seat >= 0) color = SeatColor(seat);
        const QString& text = PadEntries[static_cast<size_t>(i)];
        const double height = static_cast<double>(CountRows(text)) * lineHeight;
        if (y + height > 0 && y < SH) {
            p.setPen(platform::ColorFromRgbValue(color));
            for (const QString& row : Rows(text)) {
                // Twips are turned into pixels here, and the ascent is added because drawText
                // places text on its baseline.
                p.drawText(QPointF(PadXOffset / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel + ascent), row);
                y += lineHeight;
            }
        } else {
            y += height;
        }
    }
    p.end();
    pctPad->update();
}

void FrmPad::SwitchColors()
{
    // Only seat tags 0 and 1 are swapped. Entries of nobody keep -1 and so take their colour from
    // the entry before them.
    if (PadLastIndex >= 0) {
        for (int16_t& seat : PadEntryColor) {
            if (seat == 0) seat = 1;
            else if (seat == 1) seat = 0;
        }
    }
    DrawMe();
}

// ---------------------------------------------------------------------------------------------
// The window

void FrmPad::Form_Load()
{
    pctPad->Move(20, 20);
    vscPad->SetTop(20);
    hscPad->SetLeft(pctPad->Left());
    vscPad->setMaximum(100);

    // Placement: the stored one, or beside the main window, kept on the screen.
    const double mainWidth = frmCrib ? frmCrib->OuterWidth() : 11445;
    const double mainHeight = frmCrib ? frmCrib->OuterHeight() : 7335;
    const double mainTop = frmCrib ? platform::PixelsToTwips(frmCrib->pos().y()) : 0;
    constexpr double kAnyPlace = -platform::kPlacementLimitTwips;
    // The default size is half the main window's width and its full height. The default place is
    // the screen's left edge, 250 twips above the main window's top.
    const double width = PadSetting(QStringLiteral("Width"), mainWidth / 2, OuterWidth(), 1);
    const double height = PadSetting(QStringLiteral("Height"), mainHeight, OuterHeight(), 1);
    double left = PadSetting(QStringLiteral("Left"), 0, platform::PixelsToTwips(pos().x()), kAnyPlace);
    double top = PadSetting(QStringLiteral("Top"), mainTop - 250, platform::PixelsToTwips(pos().y()), kAnyPlace);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const double screenWidth = platform::PixelsToTwips(screenSize.width());
    const double screenHeight = platform::PixelsToTwips(screenSize.height());
    // A window that runs off the screen is centred instead. Example: screen width 28800, pad width
    // 5722 and left 25000 give left = 14400 - 2861 = 11539. Negative results are then pulled to 0.
    if (left + width > screenWidth) left = screenWidth / 2 - width / 2;
    if (top + height > screenHeight) top = screenHeight / 2 - height / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    // Whatever is left over (a pad larger than the screen) is made to fit the screen.
    platform::PlaceWindowTwips(*this, left, top, width, height);

    TranslatePadForm(*this);
    Form_Resize();
}

void FrmPad::Form_Resize()
{
    // A minimised window has no usable client size, so nothing is laid out.
    if (isMinimized()) return;
    const double w = ScaleWidth() - pctPad->Left() - vscPad->Width();
    const double h = ScaleHeight() - pctPad->Top() - hscPad->Height();
    // The width left for the pad is the client width minus the pad's left offset and the vertical
    // bar.
    if (w <= 0) {
        // Too narrow for the bars: grow back; the resize this causes lays the window out again.
        platform::SetOuterSizeTwips(*this, 2 * vscPad->Width(), OuterHeight());
        return;
    }
    if (h <= 0) {
        // The outer height is set to twice the bar height plus the menu bar and frame, which is
        // the difference between outer and client height.
        platform::SetOuterSizeTwips(*this, OuterWidth(), 2 * hscPad->Height() + (OuterHeight() - ScaleHeight()));
        return;
    }
    // The vertical bar sits 20 twips right of the pad's width, and the horizontal bar runs under
    // the pad at the pad's width. The scroll settings are then recomputed and the log jumps to its
    // end.
    pctPad->Move(pctPad->Left(), pctPad->Top(), w, h);
    vscPad->Move(w + 20, vscPad->Top(), vscPad->Width(), h);
    hscPad->Move(hscPad->Left(), pctPad->Top() + h, pctPad->Width(), hscPad->Height());
    SetUpScrollBar(true);
}

void FrmPad::Form_Unload()
{
    // The placement is saved before the log, and the game state then marks the pad as hidden. The
    // main window is activated only when it is visible and not minimised.
    SavePlacement();
    Save(true);
    HumanPlayer.Game.PadVisible = Tagged::boolean(false);
    if (frmCrib && frmCrib->isVisible() && !frmCrib->isMinimized()) frmCrib->activateWindow();
}

void FrmPad::SavePlacement()
{
    using platform::SaveNumberSetting;
    // Nothing is saved while minimised, so the last normal placement is kept.
    if (isMinimized()) return;
    const QString pad = QStringLiteral("Pad");
    SaveNumberSetting(pad, QStringLiteral("Width"), OuterWidth());
    SaveNumberSetting(pad, QStringLiteral("Height"), OuterHeight());
    SaveNumberSetting(pad, QStringLiteral("Left"), platform::PixelsToTwips(pos().x()));
    SaveNumberSetting(pad, QStringLiteral("Top"), platform::PixelsToTwips(pos().y()));
}

void FrmPad::Form_KeyDown(int& KeyCode)
{
    CheckBossKey(KeyCode);
}

void FrmPad::mnuFile_Click()
{
    const bool idle = PadBusy == 0;
    // Clearing and printing need both entries and an idle log. Viewing in Notepad is always
    // enabled.
    const bool hasEntries = PadLastIndex >= 0 && idle;
    mnuClear->setEnabled(hasEntries);
    mnuPrint->setEnabled(hasEntries);
    mnuPrintColor->setEnabled(hasEntries);
    mnuViewInNotepad->setEnabled(true);
    mnuExit->setEnabled(idle);
}

void FrmPad::closeEvent(QCloseEvent* e)
{
    // A close by the user goes through the same unload as UnloadPad. The deletion is deferred here
    // because the window is still handling its own event.
    Form_Unload();
    // The window goes; the log stays in the game state for the next load.
    if (padWindow == this) padWindow = nullptr;
    forms::Unloaded(this);
    e->accept();
    deleteLater();
}

void FrmPad::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FrmPad::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

bool FrmPad::TakeKey(const QKeyEvent& press)
{
    // Escape becomes 27 and every other key keeps its toolkit key code. When Form_KeyDown sets the
    // key to 0, the key is taken; otherwise the scroll keys may still move the bars.
    int key = press.key() == Qt::Key_Escape ? 27 : press.key();
    Form_KeyDown(key);
    return key == 0 || platform::ScrollByKey(press, vscPad, hscPad);
}

void FrmPad::keyPressEvent(QKeyEvent* e)
{
    if (TakeKey(*e)) e->accept();
    else QMainWindow::keyPressEvent(e);
}

bool FrmPad::eventFilter(QObject* watched, QEvent* e)
{
    // Installed on the client, the pad and both bars, so those controls only see keys that TakeKey
    // does not take.
    if (e->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(e))) return true;
    return QMainWindow::eventFilter(watched, e);
}

void FrmPad::wheelEvent(QWheelEvent* e)
{
    // The wheel over the log (which leaves it to its window) moves the log's bars.
    if (platform::ScrollByWheel(*e, vscPad, hscPad)) e->accept();
    else QMainWindow::wheelEvent(e);
}

// ---------------------------------------------------------------------------------------------

FrmPad& Pad()
{
    // The window is created, registered with its unload callback and loaded only once; later calls
    // return the same window.
    if (!padWindow) {
        padWindow = new FrmPad;
        forms::Loaded(padWindow, [] { UnloadPad(); });
        padWindow->Form_Load();
    }
    return *padWindow;
}

bool PadLoaded()
{
    return padWindow != nullptr;
}

void ShowPadAsChosen(bool wanted)
{
    const bool tableMinimised = frmCrib && frmCrib->WindowState() == 1;
    // A minimised main window keeps the pad hidden even when it is wanted. Hiding only touches a
    // loaded pad, so it never creates one.
    if (wanted && !tableMinimised)
        Pad().show();
    else if (PadLoaded())
        Pad().hide();
}

void UnloadPad()
{
    if (!padWindow) return;
    // The global pointer is cleared before the window is reported unloaded and deleted, so nothing
    // reached during the delete finds it.
    FrmPad* window = padWindow;
    window->Form_Unload();
    padWindow = nullptr;
    forms::Unloaded(window);
    delete window;
}
