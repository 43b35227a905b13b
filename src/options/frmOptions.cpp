// The Preferences dialog: its controls and their layout, its captions in the current language,
// the change tracking of the Apply button, ApplyOptions and the ways the dialog closes. The
// colour tab, the sound sets with their import and the opponents' names have files of their own.
#include "options/frmOptions.h"

#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "board/Board.h"
#include "options/OpponentNames.h"
#include "options/SoundSets.h"
#include "options/Sounds.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "play/Play.h"
#include "platform/Keys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTreeView>
#include <QWindow>

#include <cmath>

// The single Preferences dialog. The destructor sets it back to null, but only while it still
// points at the object being destroyed.
FrmOptions* frmOptions = nullptr;

namespace {

using platform::MoveWidget;

// The dialog's client area and its buttons, in twips.
constexpr double kClientWidth = 6780;
// Client area height in twips; the button row runs from kButtonTop to kButtonTop + kButtonHeight =
// 4575, which leaves 60 twips below the buttons.
constexpr double kClientHeight = 4635;
// Top of the button row. Form_Resize also uses it as the lower limit for the tab pages, which end
// 60 twips above it.
constexpr double kButtonTop = 4140;
constexpr double kButtonHeight = 435;

// Untranslated key for each of the seven tabs, in tab order. createControls stores them as the
// tabs' data while the visible captions come from a separate list.
const char* const kTabKeys[7] = {"Player", "Rules", "Customize", "Sounds", "Music", "Computer", "Colors"};

// Shorthand that sends a UTF-8 literal key through Translate, giving the caption in the current
// language.
QString T(const char* key)
{
    return Translate(QString::fromUtf8(key));
}

// Check box placed in twips; the default height of 255 twips matches the single-line boxes used on
// the tabs.
QCheckBox* NewCheck(QWidget* parent, const char* caption, double left, double top, double width, double height = 255)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    MoveWidget(box, left, top, width, height);
    return box;
}

// Option button placed in twips and added to the given group, so that exactly one member of that
// group can be checked at a time.
QRadioButton* NewOption(QWidget* parent, QButtonGroup* group, const char* caption, double left, double top, double width,
                        double height = 255)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    MoveWidget(button, left, top, width, height);
    group->addButton(button);
    return button;
}

// Label with a transparent background, so the frame colour shows through behind it; its size and
// position are given in twips.
platform::Label* NewLabel(QWidget* parent, const char* caption, double left, double top, double width, double height)
{
    auto* label = new platform::Label(parent, QString::fromUtf8(caption));
    label->SetTransparent(true);
    label->Move(left, top, width, height);
    return label;
}

// Horizontal slider with five positions, 0 through 4. Each step moves one tick, and a tick is
// drawn under every position.
QSlider* NewSlider(QWidget* parent, double left, double top, double width, double height)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 4);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    MoveWidget(slider, left, top, width, height);
    return slider;
}

// Reads a check box as 1 or 0, the form in which several stored options are compared and saved.
int BoxValue(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// Small pictures drawn in code: the markers beside the Player tab's boxes and the speaker.
QPixmap PadMarker()
{
    // Memo marker: a pale yellow rectangle with blue ruled lines at y = 4, 7 and 10. The loop
    // stops there because 13 is past 12.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(255, 255, 210));
    p.drawRect(2, 1, 11, 13);
    p.setPen(QColor(90, 120, 200));
    for (int y = 4; y <= 12; y += 3) p.drawLine(4, y, 11, y);
    return pm;
}

// Five-pointed star. Its ten points alternate between an outer radius of 7.5 and an inner radius
// of 3.2 around (8, 8.5).
QPixmap StarMarker()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.5 : 3.2;
        // Points start straight up (-π/2) and advance by 36°. For i = 0 that gives (8 + 0, 8.5 −
        // 7.5) = (8, 1), the tip at the top.
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
    }
    p.setPen(QPen(QColor(170, 110, 0), 1));
    p.setBrush(QColor(255, 200, 40));
    p.drawPolygon(star);
    return pm;
}

// Speaker icon: a grey cone, then green sound waves when sounding is true or a red cross when it
// is false.
QPixmap SpeakerPicture(bool sounding)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 50));
    // Six corners of the cone: the box at the back spans x 3–8, and the flared mouth opens at x =
    // 14 from y 3 to 21.
    const QPointF cone[] = {{3, 9}, {8, 9}, {14, 3}, {14, 21}, {8, 15}, {3, 15}};
    p.drawPolygon(cone, 6);
    QPen pen(sounding ? QColor(0, 110, 0) : QColor(190, 0, 0), 2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (sounding) {
        // Qt arc angles are in sixteenths of a degree. Starting at -60° and sweeping 120° draws
        // the wave on the right side, facing away from the cone.
        p.drawArc(QRectF(11, 7, 8, 10), -60 * 16, 120 * 16);
        p.drawArc(QRectF(11, 3, 12, 18), -60 * 16, 120 * 16);
    } else {
        p.drawLine(QPointF(16, 8), QPointF(22, 16));
        p.drawLine(QPointF(22, 8), QPointF(16, 16));
    }
    return pm;
}

// The text width of a caption in a widget's font, in twips.
double TextTwips(const QWidget* widget, const QString& text)
{
    // Text advance in pixels from the widget's own font metrics, converted to twips so it can be
    // compared with the twip layout.
    return platform::PixelsToTwips(widget->fontMetrics().horizontalAdvance(text));
}

// The icons and types of the folder tree's entries, told from their kind alone. The usual provider
// reads a file to learn its type, and some files never answer a reader (a kernel file of /proc):
// the dialog would wait on them for ever.
class FolderTreeIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    // The using-declaration keeps the base icon(IconType) overload visible, so this override can
    // call icon(Folder) or icon(File) without hiding it.
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override
    {
        // Fixed type strings; the file is never opened to determine its type.
        return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
    }
};

}  // namespace

FrmOptions::FrmOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    // Fixed-size dialog with a title bar and a close box only. Closing through the box goes
    // through closeEvent and Unload.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Options"));
    QFont font(platform::FontFamily(QStringLiteral("MS Sans Serif")));
    setFont(font);
    platform::SetFontPoints(this, 8.25);
    // Fixed client size in pixels, converted from the twip constants, so the twip layout of the
    // controls always fits.
    setFixedSize(platform::Control::Px(kClientWidth), platform::Control::Px(kClientHeight));
    // The controls must exist before connectControls wires their signals and before the event
    // filter below is installed on them.
    createControls();
    connectControls();
    // Every key reaches the dialog's own handler first, whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Members are destroyed after this body runs, and QObject children only after that. Without the
// explicit delete, the model would outlive the folderIcons_ provider it points to.
FrmOptions::~FrmOptions()
{
    // The folder tree's model goes before the icon provider it asks.
    delete dirModel_;
    if (frmOptions == this) frmOptions = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Controls

void FrmOptions::createControls()
{
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    // Tab strip without a base line, with tabs sized to their text, scroll arrows when the tabs
    // overflow, and captions never shortened.
    tbsOptions->setDrawBase(false);
    tbsOptions->setExpanding(false);
    tbsOptions->setUsesScrollButtons(true);
    tbsOptions->setElideMode(Qt::ElideNone);
    // Narrow tabs, so all seven captions fit the dialog's width side by side.
    tbsOptions->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 3px; margin-right: -1px; border: 1px solid #a0a0a0; border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: #dcdcdc; }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    // Captions shown before SetOptionsCaptions translates them. Tabs 0 and 5 keep these captions
    // because SetOptionsCaptions never changes them.
    const char* const designCaptions[7] = {"Player", "Rules", "Customize", "Sounds", "Music", "Computer Opponents", "Colors"};
    for (int i = 0; i < 7; ++i) {
        tbsOptions->addTab(QString::fromUtf8(designCaptions[i]));
        tbsOptions->setTabData(i, QString::fromUtf8(kTabKeys[i]));
    }
    // One frame per tab, all in the same place. tbsOptions_Click shows only the frame of the
    // selected tab.
    for (int i = 0; i < 7; ++i) {
        auto* page = new QFrame(this);
        page->setObjectName(QStringLiteral("fraOptions%1").arg(i));
        page->setFrameShape(QFrame::StyledPanel);
        page->setAutoFillBackground(true);
        fraOptions[static_cast<size_t>(i)] = page;
    }
    // Each tab's builder fills its own frame. The Colors tab and its controls, which
    // connectControls relies on, come from createColorsTab.
    createPlayerTab(fraOptions[0]);
    createRulesTab(fraOptions[1]);
    createCustomizeTab(fraOptions[2]);
    createSoundsTab(fraOptions[3]);
    createMusicTab(fraOptions[4]);
    createComputerTab(fraOptions[5]);
    createColorsTab(fraOptions[6]);
    // The sound browser lives on the dialog itself, not on a tab page, so it can cover the pages
    // while it is open.
    createBrowser();

    QFont buttonFont(platform::FontFamily(QStringLiteral("Comic Sans MS")));
    // Every bottom button shares the same top and height and uses a 12-point Comic Sans font; only
    // its caption, left edge and width differ.
    auto newButton = [&](const char* caption, double left, double width) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setFont(buttonFont);
        platform::SetFontPoints(button, 12);
        MoveWidget(button, left, kButtonTop, width, kButtonHeight);
        return button;
    };
    cmdOk = newButton("Ok", 2280, 1395);
    cmdApply = newButton("Apply", 3840, 1395);
    // Apply starts disabled; UpdateApplyButton turns it on once a control differs from the options
    // in force.
    cmdApply->setEnabled(false);
    cmdCancel = newButton("Cancel", 5400, 1335);
    // No auto-default, so Enter never presses one of these buttons; keyPressEvent also swallows
    // Enter.
    cmdOk->setAutoDefault(false);
    cmdApply->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
}

void FrmOptions::createPlayerTab(QFrame* page)
{
    chkSaveOnExit = NewCheck(page, "Save on Exit", 120, 120, 2400);
    chkShowMyStars = NewCheck(page, "Show My Stars", 120, 420, 2400);
    chkViewScoringPad = NewCheck(page, "View Scoring Pad", 120, 720, 2400);
    // Markers shown beside the three Player boxes while each box is checked. placeMarkers later
    // moves them to the right of the widest caption.
    imgSave = new platform::Image(page, false);
    imgStars = new platform::Image(page, false);
    imgViewScoringPad = new platform::Image(page, false);
    imgSave->Move(2600, 120);
    imgStars->Move(2600, 420);
    imgViewScoringPad->Move(2600, 720);
    // The save marker copies the main window's disk picture at 16 × 16. Without the main window it
    // has no picture.
    if (frmCrib) {
        imgSave->SetPicture(frmCrib->imgDisk->Picture().scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    imgStars->SetPicture(StarMarker());
    imgViewScoringPad->SetPicture(PadMarker());
    // Hidden until the matching box is checked; the box's click handler shows or hides its marker.
    imgSave->hide();
    imgStars->hide();
    imgViewScoringPad->hide();

    lblLanguage = NewLabel(page, "Language", 120, 1110, 3000, 240);
    auto* languages = new QButtonGroup(page);
    // English is index 0 and Français index 1, the same indices used by LanguageAtOpen and
    // optLanguage_Click.
    optLanguage[0] = NewOption(page, languages, "English", 240, 1350, 1300);
    optLanguage[1] = NewOption(page, languages, "Fran\u00e7ais", 1560, 1350, 1500);
    optLanguage[0]->setChecked(true);

    chkTrophyDisplayMode = NewCheck(page, "Show Trophies", 120, 1800, 3100);
    chkNoAnimation = NewCheck(page, "No Animation", 120, 2100, 3100);
    chkStretchCards = NewCheck(page, "Stretch Cards", 120, 2400, 3100);

    fraDifficultyLevel = new QGroupBox(QStringLiteral("Difficulty Level"), page);
    MoveWidget(fraDifficultyLevel, 3420, 60, 3240, 1260);
    auto* levels = new QButtonGroup(page);
    // Difficulty button i matches stored DifficultyLevel i: 0 Normal, 1 Easy, 2 Expert.
    optDifficultyLevel[0] = NewOption(fraDifficultyLevel, levels, "Normal", 240, 300, 2900);
    optDifficultyLevel[1] = NewOption(fraDifficultyLevel, levels, "Easy", 240, 600, 2900);
    optDifficultyLevel[2] = NewOption(fraDifficultyLevel, levels, "Expert", 240, 900, 2900);
    optDifficultyLevel[0]->setChecked(true);

    fraSpeedPlay = new QGroupBox(QStringLiteral("Speed Play"), page);
    MoveWidget(fraSpeedPlay, 3420, 1440, 3240, 1200);
    // Speed slider value 0–4 is stored directly as GameSpeed. The three labels under it mark the
    // left end, the middle and the right end.
    sldSpeed = NewSlider(fraSpeedPlay, 180, 300, 2880, 420);
    lblNormal = NewLabel(fraSpeedPlay, "Normal", 120, 780, 1000, 240);
    lblMedium = NewLabel(fraSpeedPlay, "Medium", 1120, 780, 1000, 240);
    lblMedium->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFast = NewLabel(fraSpeedPlay, "Fast", 2120, 780, 1000, 240);
    lblFast->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void FrmOptions::createRulesTab(QFrame* page)
{
    lblWin = NewLabel(page, "Wins to get a Trophy", 120, 120, 3000, 240);
    auto* wins = new QButtonGroup(page);
    // Button 0 means five wins and button 1 means ten, matching LongMatch 0 and 1.
    optWins[0] = NewOption(page, wins, "5  Wins", 240, 380, 1400);
    optWins[1] = NewOption(page, wins, "10  Wins", 1680, 380, 1500);
    optWins[0]->setChecked(true);
    chkAllowReDeal = NewCheck(page, "Allow for Re-Deal", 120, 760, 3100);

    auto* cribRules = new QButtonGroup(page);
    // Crib rule i is stored as CribRule i: 0 lowest card, 1 alternate, 2 loser gets the crib.
    optCribSelection[0] = NewOption(page, cribRules, "Lowest Card wins Crib", 3300, 120, 3400);
    optCribSelection[1] = NewOption(page, cribRules, "Alternate Crib after each game", 3300, 420, 3400);
    optCribSelection[2] = NewOption(page, cribRules, "Losing player gets Crib", 3300, 720, 3400);
    optCribSelection[0]->setChecked(true);

    chkAllowDoubleSkunks = NewCheck(page, "Permit Double Skunks", 120, 1120, 4000);
    fraAllowDoubleSkunks = new QFrame(page);
    fraAllowDoubleSkunks->setFrameShape(QFrame::StyledPanel);
    MoveWidget(fraAllowDoubleSkunks, 120, 1400, 6540, 1000);
    lblCurrentDoubleSkunks = NewLabel(fraAllowDoubleSkunks, "Current Selection", 90, 40, 3000, 240);
    lblCurrentDoubleSkunks->SetForeColor(platform::RgbValue(0, 0, 128));
    // Empty placeholder that sizes itself to its caption. SetOptionsCaptions gives it text and
    // centres it in its frame.
    lblAllowDoubleSkunks = NewLabel(fraAllowDoubleSkunks, "", 0, 0, 100, 100);
    lblAllowDoubleSkunks->SetAutoSize(true);

    chkMugginsHand = NewCheck(page, "Muggins During hand count", 120, 2520, 3100);
    lblMugginsMistake[0] = NewLabel(page, "Odds of Computer Miscount", 3300, 2520, 3360, 240);
    sldMuggins = NewSlider(page, 3300, 2780, 3360, 380);
    lblMugginsMistake[1] = NewLabel(page, "None", 3300, 3180, 1100, 240);
    lblMugginsMistake[2] = NewLabel(page, "Medium", 4430, 3180, 1100, 240);
    lblMugginsMistake[2]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMugginsMistake[3] = NewLabel(page, "Large", 5560, 3180, 1100, 240);
    lblMugginsMistake[3]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Miscount labels stay disabled until chkMugginsHand is checked; chkMugginsHand_Click enables
    // them and the slider together.
    for (platform::Label* label : lblMugginsMistake) label->SetEnabled(false);
}

void FrmOptions::createCustomizeTab(QFrame* page)
{
    chkHideCardsPlayed = NewCheck(page, "Turn over cards that have been played", 120, 120, 6500);
    chkShowTotals = NewCheck(page, "View score beside Cribbage Board", 120, 400, 6500);
    chkKeyPressShortcuts = NewCheck(page, "Display Keyboard shortcuts", 120, 680, 6500);
    // Label 0 holds the Enter hint; labels 1 to 4 are key caps for 1–4.
    lblKeyPress[0] = NewLabel(page, "Press [Enter] to click Card Deck", 420, 940, 4300, 240);
    for (int i = 1; i <= 4; ++i) {
        // Key caps 360 twips apart, at left edges 420, 780, 1140 and 1500, each one with a pale
        // fill and a border.
        platform::Label* key = NewLabel(page, "", 420 + (i - 1) * 360, 1190, 285, 255);
        key->SetCaption(QString::number(i));
        key->SetTransparent(false);
        key->SetBackColor(platform::RgbValue(255, 255, 225));
        key->SetBorder(true);
        key->setAlignment(Qt::AlignCenter);
        lblKeyPress[static_cast<size_t>(i)] = key;
    }
    // All five labels stay hidden until chkKeyPressShortcuts is checked.
    for (platform::Label* label : lblKeyPress) label->hide();
    chkQuiteOpponent = NewCheck(page, "Don't Allow Opponent to Cheer", 120, 1500, 6500);

    lblColor = NewLabel(page, "Peg Color", 120, 1820, 3000, 240);
    auto* colours = new QButtonGroup(page);
    // Peg colour button i corresponds to PlayerSeat i: 0 Blue, 1 Red. Neither is checked here.
    optColor[0] = NewOption(page, colours, "Blue", 240, 2060, 1300);
    optColor[1] = NewOption(page, colours, "Red", 1560, 2060, 1400);

    lblBoard = NewLabel(page, "Board", 120, 2380, 3000, 240);
    auto* boards = new QButtonGroup(page);
    // Board button i stands for BoardOption i + 1. The buttons sit 250 twips apart, starting at
    // 2610.
    const char* const names[4] = {"Twenty-Nine", "Classic", "Quick Sprints", "Lost and Found"};
    for (int i = 0; i < 4; ++i)
        optBoard[static_cast<size_t>(i)] = NewOption(page, boards, names[i], 240, 2610 + 250 * i, 3100, 240);

    pctBoard = new platform::PictureBox(page);
    pctBoard->SetBorderStyle(1);
    pctBoard->Move(3480, 1820, 3180, 1360);
    // Picture of the chosen board. Form_Load stretches it over the inner area of pctBoard.
    imgBoard = new platform::Image(pctBoard, true);
}

void FrmOptions::createSoundsTab(QFrame* page)
{
    chkSound = NewCheck(page, "Sound", 120, 150, 1500);
    // Two speaker pictures at the same place: 0 is the silent one and 1 is the sounding one.
    // chkSound_Click shows whichever fits.
    for (int i = 0; i < 2; ++i) {
        imgSound[static_cast<size_t>(i)] = new platform::Image(page, false);
        imgSound[static_cast<size_t>(i)]->SetPicture(SpeakerPicture(i == 1));
        imgSound[static_cast<size_t>(i)]->Move(1700, 90);
    }
    imgSound[1]->hide();
    lblCribbageSoundSelection = NewLabel(page, "Cribbage Sound Selection(s)", 120, 540, 2900, 240);
    // List of sound sets; LoadSoundSetList fills it from Form_Load and SetOptionsCaptions.
    lstCribSounds = new QListWidget(page);
    lstCribSounds->setObjectName(QStringLiteral("lstCribSounds"));
    MoveWidget(lstCribSounds, 120, 800, 2900, 1860);
    lblSoundsDblClick = NewLabel(page, "Double Click to Edit", 3180, 540, 3480, 240);
    lsvSounds = new QListWidget(page);
    lsvSounds->setObjectName(QStringLiteral("lsvSounds"));
    lsvSounds->setFrameShape(QFrame::StyledPanel);
    MoveWidget(lsvSounds, 3180, 800, 3480, 1860);
    lblSoundStar = NewLabel(page, "* Part of Selection", 3180, 2700, 3480, 240);
    lblSoundStar->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblSoundCurrentSelection = NewLabel(page, "Current Selection:", 120, 2700, 1500, 240);
    // Auto-sized so SetOptionsCaptions can place lblSoundDirSelection right after its width in any
    // language.
    lblSoundCurrentSelection->SetAutoSize(true);
    lblSoundDirSelection = NewLabel(page, "", 1700, 2700, 1400, 240);
    lblSoundDirSelection->setWordWrap(false);
    lblDownloadSounds = NewLabel(page, "Download More Sounds", 120, 3120, 4000, 240);
    // Link-styled label in blue with a hand cursor; connectControls adds the underline on hover
    // and the click on release.
    lblDownloadSounds->SetForeColor(platform::RgbValue(0, 0, 255));
    lblDownloadSounds->SetAutoSize(true);
    lblDownloadSounds->setCursor(Qt::PointingHandCursor);
}

void FrmOptions::createMusicTab(QFrame* page)
{
    lblBackgroundMusic = NewLabel(page, "Background Music", 120, 120, 4000, 240);
    // Music list; item 0 is renamed "(None)" in the current language by SetOptionsCaptions.
    lstBackgroundMusic = new QListWidget(page);
    lstBackgroundMusic->setObjectName(QStringLiteral("lstBackgroundMusic"));
    MoveWidget(lstBackgroundMusic, 120, 400, 4200, 2400);
    lblBackgroundMusicCurrent = NewLabel(page, "Current Selection:  ", 120, 2980, 1500, 240);
    lblBackgroundMusicCurrent->SetAutoSize(true);
    lblBackgroundMusicSelection = NewLabel(page, "", 1700, 2980, 4900, 240);
    lblBackgroundMusicSelection->setWordWrap(false);
}

void FrmOptions::createComputerTab(QFrame* page)
{
    QFont boxFont(platform::FontFamily(QStringLiteral("MS Sans Serif")));
    // Ten name boxes in two columns of five. Box k sits in row k % 5, 600 twips apart; for example
    // k = 7 is row 2, top 1620, in the right column at 4380, labelled "Player 8".
    for (int k = 0; k < 10; ++k) {
        const double top = 420 + 600 * (k % 5);
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("txtComputerPlayer%1").arg(k));
        box->setMaxLength(25);
        box->setFont(boxFont);
        platform::SetFontPoints(box, 9.75);
        MoveWidget(box, k < 5 ? 1020 : 4380, top, 2055, 375);
        // Name boxes start disabled.
        box->setEnabled(false);
        txtComputerPlayer[static_cast<size_t>(k)] = box;
        // The label sits 60 twips lower than its box, which lines its text up with the box's text.
        platform::Label* label = NewLabel(page, "", k < 5 ? 120 : 3480, 480 + 600 * (k % 5), 880, 255);
        label->SetCaption(QStringLiteral("Player %1").arg(k + 1));
        label->SetForeColor(platform::RgbValue(128, 128, 128));
        lblComputerPlayers[static_cast<size_t>(k)] = label;
    }
}

void FrmOptions::createBrowser()
{
    // Sound browser frame; it is placed over the tab pages by Form_Resize and shown only while the
    // browser is open.
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::StyledPanel);
    fraSearch->setAutoFillBackground(true);
    lblSearch = NewLabel(fraSearch, "", 120, 160, 6400, 300);
    lblSearch->setWordWrap(false);
    QFont bold = lblSearch->font();
    bold.setBold(true);
    lblSearch->setFont(bold);

    // A folder tree in place of the drive and folder lists: every folder of the machine from its
    // root down.
    dirModel_ = new QFileSystemModel(this);
    // Provider owned by the dialog through folderIcons_; the model only borrows it, hence the
    // order of deletion in the destructor.
    folderIcons_ = std::make_unique<FolderTreeIcons>();
    dirModel_->setIconProvider(folderIcons_.get());
    // Folders and drives only, without the . and .. entries. Files go to File1 through
    // Dir1_Change.
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    dirModel_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(fraSearch);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(dirModel_);
    // Only the name column stays visible; size, type and date are hidden along with the header.
    for (int c = 1; c < dirModel_->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();
    MoveWidget(Dir1, 60, 540, 3120, 1440);
    File1 = new QListWidget(fraSearch);
    File1->setObjectName(QStringLiteral("File1"));
    MoveWidget(File1, 3240, 540, 2475, 1455);
    cmdTestFile = new QPushButton(QStringLiteral("Test File"), fraSearch);
    MoveWidget(cmdTestFile, 3400, 2400, 2175, 315);
    fraSearch->hide();
}

void FrmOptions::connectControls()
{
    // A tab change reaches tbsOptions_Click. SelectTab calls it directly when the index does not
    // change, since currentChanged stays silent then.
    connect(tbsOptions, &QTabBar::currentChanged, this, [this](int) { tbsOptions_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Every tracked control re-tests Apply on each change of its value, whether the player or
    // the code changed it (the fill procedures rely on that), by mouse or by keyboard.
    auto track = [this](QAbstractButton* button) {
        connect(button, &QAbstractButton::toggled, this, [this] { UpdateApplyButton(); });
    };
    // These boxes have no handler of their own, so a change to them only re-tests Apply. Boxes
    // with their own _Click handlers call UpdateApplyButton from there.
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{chkAllowReDeal, chkHideCardsPlayed, chkNoAnimation, chkQuiteOpponent,
                                                 chkShowTotals, chkStretchCards, chkTrophyDisplayMode})
        track(button);
    for (auto* b : optColor) track(b);
    for (auto* b : optCribSelection) track(b);
    for (auto* b : optDifficultyLevel) track(b);
    for (auto* b : optWins) track(b);
    connect(sldMuggins, &QSlider::valueChanged, this, [this] { UpdateApplyButton(); });
    connect(sldSpeed, &QSlider::valueChanged, this, [this] { UpdateApplyButton(); });

    connect(chkAllowDoubleSkunks, &QCheckBox::toggled, this, [this] { chkAllowDoubleSkunks_Click(); });
    connect(chkKeyPressShortcuts, &QCheckBox::toggled, this, [this] { chkKeyPressShortcuts_Click(); });
    connect(chkMugginsHand, &QCheckBox::toggled, this, [this] { chkMugginsHand_Click(); });
    connect(chkSaveOnExit, &QCheckBox::toggled, this, [this] { chkSaveOnExit_Click(); });
    connect(chkShowMyStars, &QCheckBox::toggled, this, [this] { chkShowMyStars_Click(); });
    connect(chkViewScoringPad, &QCheckBox::toggled, this, [this] { chkViewScoringPad_Click(); });
    connect(chkSound, &QCheckBox::toggled, this, [this] { chkSound_Click(); });
    // Exclusive buttons also emit toggled(false) for the one being unchecked. Acting only on true
    // gives one optBoard_Click per change.
    for (int i = 0; i < 4; ++i)
        connect(optBoard[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optBoard_Click(i);
        });
    for (int i = 0; i < 2; ++i)
        connect(optLanguage[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optLanguage_Click(i);
        });

    // Colors tab.
    for (QRadioButton* target : {optColorBackground, optColorFont, optColorLines})
        connect(target, &QRadioButton::clicked, this, [this, target] { optColorTarget_Click(target); });
    // 37 colour swatches, indices 0–36; only a left-button release picks a colour.
    for (int i = 0; i <= 36; ++i)
        connect(pctColor[static_cast<size_t>(i)], &platform::PictureBox::mouseUp, this,
                [this, i](Qt::MouseButton button, QPointF) {
                    if (button == Qt::LeftButton) pctColor_Click(i);
                });
    connect(chkBold, &QCheckBox::toggled, this, [this] { chkBold_Click(); });
    connect(cmdDefaultColors, &QPushButton::clicked, this, [this] { cmdDefaultColors_Click(); });
    // Each custom colour scroll bar is paired with its text box; the lambdas below keep each pair
    // in step.
    const std::array<std::pair<QScrollBar*, QLineEdit*>, 3> rgb = {
        {{hscRed, txtRed}, {hscGreen, txtGreen}, {hscBlue, txtBlue}}};
    for (const auto& [bar, box] : rgb) {
        QLineEdit* target = box;
        // The bar shows its value in its box, also while its thumb is dragged; a value the sync
        // itself sets leaves the typed text alone ("12x" stays as typed).
        connect(bar, &QScrollBar::valueChanged, this, [this, target](int value) {
            if (!syncingColor_) target->setText(QString::number(value));
        });
        // Any edit of a box, typed or set by code, runs SyncCustomColor.
        connect(box, &QLineEdit::textChanged, this, [this] { SyncCustomColor(); });
    }

    // Sounds tab and the browser.
    connect(lstBackgroundMusic, &QListWidget::currentRowChanged, this, [this] { UpdateApplyButton(); });
    // The sound-set list acts on both a change of row and a change to an item.
    connect(lstCribSounds, &QListWidget::currentRowChanged, this, [this] { lstCribSounds_Click(); });
    connect(lstCribSounds, &QListWidget::itemChanged, this, [this] { lstCribSounds_Click(); });
    connect(lsvSounds, &QListWidget::itemClicked, this, [this](QListWidgetItem* row) { lsvSounds_ItemClick(row); });
    connect(lsvSounds, &QListWidget::itemDoubleClicked, this, [this] { lsvSounds_DblClick(); });
    // Hovering underlines the link; leaving removes the underline and restores the blue colour.
    connect(lblDownloadSounds, &platform::Label::mouseMove, this, [this] {
        QFont f = lblDownloadSounds->font();
        f.setUnderline(true);
        lblDownloadSounds->setFont(f);
    });
    connect(lblDownloadSounds, &platform::Label::mouseLeave, this, [this] {
        QFont f = lblDownloadSounds->font();
        f.setUnderline(false);
        lblDownloadSounds->setFont(f);
        lblDownloadSounds->SetForeColor(platform::RgbValue(0, 0, 255));
    });
    connect(lblDownloadSounds, &platform::Label::mouseUp, this, [this](Qt::MouseButton button, QPointF at) {
        // A release counts as a click only inside the label's own bounds, so pressing and then
        // dragging off it does nothing.
        const QRectF inside(0, 0, lblDownloadSounds->Width(), lblDownloadSounds->Height());
        if (button == Qt::LeftButton && inside.contains(at)) lblDownloadSounds_Click();
    });
    // The folder tree's current index becomes a path that Dir1_Change lists. Form_Load sets that
    // index to the starting folder.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { Dir1_Change(dirModel_->filePath(current)); });
    connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { File1_DblClick(); });
    connect(cmdTestFile, &QPushButton::clicked, this, [this] { cmdTestFile_Click(); });

    // Opponents' names.
    for (QLineEdit* box : txtComputerPlayer)
        connect(box, &QLineEdit::textChanged, this, [this] { UpdateApplyButton(); });
}

// ---------------------------------------------------------------------------------------------
// Loading, captions and layout

int FrmOptions::SelectedTab() const
{
    // Tabs are numbered from 1 outside the dialog, so index 0 is tab 1.
    return tbsOptions->currentIndex() + 1;
}

void FrmOptions::SelectTab(int tab)
{
    // Any number outside 1..count falls back to tab 1.
    if (tab < 1 || tab > tbsOptions->count()) tab = 1;
    // Selecting the tab that is already current emits no signal, so the page set-up runs directly
    // instead.
    if (tbsOptions->currentIndex() == tab - 1)
        tbsOptions_Click();
    else
        tbsOptions->setCurrentIndex(tab - 1);
}

void FrmOptions::Form_Load()
{
    // The strip spans the whole client width at top 40, with its height taken from its size hint
    // and converted to twips.
    MoveWidget(tbsOptions, 0, 40, kClientWidth, platform::PixelsToTwips(tbsOptions->sizeHint().height()));
    for (QFrame* page : fraOptions) page->hide();
    // First selection, before captions and settings exist; the stored tab is selected again
    // further down.
    SelectTab(1);
    // Board picture stretched to the inner area of its frame.
    imgBoard->Move(0, 0, pctBoard->ScaleWidth(), pctBoard->ScaleHeight());
    lblDownloadSounds->SetForeColor(platform::RgbValue(0, 0, 255));
    fraSearch->hide();
    // Form_Resize needs the strip's final height from the first line here to place the pages under
    // it.
    Form_Resize();

    // The browser starts in the folder of the last import; the home folder stands in for a
    // folder that is gone (or for the first import).
    QString path = platform::GetSetting(QStringLiteral("Main"), QStringLiteral("Sound Path"), QString());
    // An empty stored path or one that is no longer a folder both fall back to the home folder.
    if (path.isEmpty() || !QFileInfo(path).isDir()) path = QDir::homePath();
    const QModelIndex start = dirModel_->index(QDir::cleanPath(path));
    // The tree is expanded to the folder only when the model knows it; the file list is filled
    // from the path either way.
    if (start.isValid()) {
        Dir1->setCurrentIndex(start);
        Dir1->scrollTo(start);
    }
    Dir1_Change(QDir::cleanPath(path));

    // The language at opening. Form_QueryUnload puts it back if it differs when the dialog closes,
    // and ApplyOptions moves it forward.
    LanguageAtOpen = static_cast<int16_t>(HumanPlayer.Language.toInt());
    SetOptionsCaptions();

    const QString stored = platform::GetSetting(QStringLiteral("User"), QStringLiteral("OptionIndex"), QStringLiteral("1"));
    int tab = 1;
    // The stored tab is used only when it is numeric and rounds to 1–7. Any other value, such as
    // "9", leaves tab 1.
    if (platform::IsNumeric(stored)) {
        const double n = platform::RoundHalfEven(platform::LeadingNumber(stored));
        if (n >= 1 && n <= 7) tab = static_cast<int>(n);
    }
    SelectTab(tab);

    // Both lists are filled after the captions. SetOptionsCaptions has already filled the
    // sound-set list once and fills it again here.
    LoadMusicList(*lstBackgroundMusic);
    LoadSoundSetList(*lstCribSounds);
}

void FrmOptions::Form_Resize()
{
    // The strip's top and height in twips determine where the pages start.
    const double stripTop = platform::WidgetTwips(tbsOptions).top();
    const double stripHeight = platform::PixelsToTwips(tbsOptions->height());
    // Pages start 15 twips above the strip's bottom edge so that their border meets the strip. For
    // example, top 40 and height 300 give pageTop 325.
    const double pageTop = stripTop + stripHeight - 15;
    // Pages end 60 twips above the buttons; with pageTop 325 that is a height of 4140 − 40 − 325 −
    // 20 = 3755.
    const double pageHeight = kButtonTop - 40 - pageTop - 20;
    for (QFrame* page : fraOptions) MoveWidget(page, 0, pageTop, kClientWidth, pageHeight);
    MoveWidget(fraSearch, 0, pageTop, kClientWidth, pageHeight);
    // Inside the browser: the tree and the file list fill the height, Test File stands under the
    // file list.
    const double width = kClientWidth;
    MoveWidget(File1, 3240, 540, width - 3240 - 60, 1);
    // Test File is centred under the file list and sits 90 twips above the page's bottom. With a
    // width of 6780 its left edge is 3240 + 1740 − 1087.5 = 3892.5.
    MoveWidget(cmdTestFile, 3240 + (width - 3240 - 60) / 2 - 2175 / 2.0, pageHeight - 315 - 90, 2175, 315);
    // The file list ends 60 twips above Test File: its height is pageHeight − 1005 twips.
    MoveWidget(File1, 3240, 540, width - 3240 - 60, pageHeight - 315 - 90 - 540 - 60);
    // The folder tree runs from 540 twips down to 90 twips above the page's bottom.
    MoveWidget(Dir1, 60, 540, 3120, pageHeight - 540 - 90);
}

void FrmOptions::SetOptionsCaptions()
{
    setWindowTitle(T("Preferences"));
    // Only tabs 1, 2, 3, 4 and 6 are given translated captions; tabs 0 and 5 keep the captions
    // from createControls.
    tbsOptions->setTabText(1, T("Rules"));
    tbsOptions->setTabText(2, T("Customize"));
    tbsOptions->setTabText(4, T("Music"));
    tbsOptions->setTabText(6, T("Color"));

    chkSaveOnExit->setText(T("Save on Exit"));
    chkShowMyStars->setText(T("Show My Stars"));
    lblLanguage->SetCaption(T("Language"));
    chkViewScoringPad->setText(T("View Scoring Pad"));
    fraDifficultyLevel->setTitle(T("Difficulty Level"));
    optDifficultyLevel[0]->setText(T("Normal"));
    optDifficultyLevel[1]->setText(T("Easy"));
    optDifficultyLevel[2]->setText(T("Expert"));
    chkNoAnimation->setText(T("No Animation"));
    chkStretchCards->setText(T("Stretch Cards"));
    chkTrophyDisplayMode->setText(T("Show Trophies"));

    chkQuiteOpponent->setText(T("Don't Allow Opponent to Cheer"));
    lblColor->SetCaption(T("Peg Color"));
    optColor[0]->setText(T("Blue"));
    optColor[1]->setText(T("Red"));
    lblBoard->SetCaption(T("Board"));
    optBoard[0]->setText(T("Twenty-Nine"));
    optBoard[1]->setText(T("Classic"));
    optBoard[2]->setText(T("Quick Sprints"));
    optBoard[3]->setText(T("Lost and Found"));
    chkKeyPressShortcuts->setText(T("Display Keyboard shortcuts"));
    lblKeyPress[0]->SetCaption(T("Press [Enter] to click Card Deck"));
    chkShowTotals->setText(T("View score beside Cribbage Board"));
    chkHideCardsPlayed->setText(T("Turn over cards that have been played"));

    // The Sounds tab caption is built from the translation of "Sound" plus a plain "s".
    tbsOptions->setTabText(3, T("Sound") + QStringLiteral("s"));
    chkSound->setText(T("Sound"));
    lblSoundsDblClick->SetCaption(T("Double Click to Edit"));
    lblSoundStar->SetCaption(QStringLiteral("* ") + T("Part of Selection"));
    lblSoundCurrentSelection->SetCaption(T("Current Selection") + QStringLiteral(":"));
    lblSoundDirSelection->SetLeft(lblSoundCurrentSelection->Left() + lblSoundCurrentSelection->Width() + 60);
    // The selection label starts 60 twips after its caption and runs to 120 twips short of the
    // right edge, but is never narrower than 300.
    lblSoundDirSelection->SetWidth(std::max(300.0, kClientWidth - 120 - lblSoundDirSelection->Left()));
    lblDownloadSounds->SetCaption(T("Download More Sounds"));
    lblCribbageSoundSelection->SetCaption(T("Cribbage Sound Selection(s)"));
    cmdTestFile->setText(T("Test File"));

    // The lists are made again in the new language; the selection shown follows when it showed
    // the default sounds alone.
    const QString oldDefault = lstCribSounds->count() > 0 ? lstCribSounds->item(0)->text() : QString();
    LoadSoundSetList(*lstCribSounds);
    LoadSounds();
    SelectSoundSets(*lstCribSounds, HumanExtension.SoundSetSelection);
    // Only a label that showed the old item 0 is renamed; a label showing any other selection
    // keeps its text.
    if (!oldDefault.isEmpty() && lblSoundDirSelection->Caption() == oldDefault) {
        lblSoundDirSelection->SetCaption(lstCribSounds->item(0)->text());
        lblSoundDirSelection->setToolTip(lblSoundDirSelection->Caption());
    }

    chkAllowDoubleSkunks->setText(T("Permit Double Skunks"));
    // The text follows the box: "Allow" when checked, "Don't Allow" when not.
    lblAllowDoubleSkunks->SetCaption(chkAllowDoubleSkunks->isChecked() ? T("Allow Double Skunks")
                                                                         : T("Don't Allow Double Skunks"));
    const QRectF frame = platform::WidgetTwips(fraAllowDoubleSkunks);
    // Centred in its frame and lowered by 40 twips, which clears the "Current Selection" caption
    // at the top of the frame.
    lblAllowDoubleSkunks->Move(frame.width() / 2 - lblAllowDoubleSkunks->Width() / 2,
                               frame.height() / 2 - lblAllowDoubleSkunks->Height() / 2 + 40);
    optWins[0]->setText(QStringLiteral("5 ") + T("Win") + QStringLiteral("s"));
    optWins[1]->setText(QStringLiteral("10 ") + T("Win") + QStringLiteral("s"));
    lblWin->SetCaption(T("Wins to get a Trophy"));
    lblCurrentDoubleSkunks->SetCaption(T("Current Selection"));
    chkAllowReDeal->setText(T("Allow for Re-Deal"));
    chkMugginsHand->setText(T("Muggins During hand count"));
    lblMugginsMistake[0]->SetCaption(T("Odds of Computer Miscount"));
    lblMugginsMistake[1]->SetCaption(T("None"));
    lblMugginsMistake[2]->SetCaption(T("Medium"));
    lblMugginsMistake[3]->SetCaption(T("Large"));
    optCribSelection[0]->setText(T("Lowest Card wins Crib"));
    optCribSelection[1]->setText(T("Alternate Crib after each game"));
    optCribSelection[2]->setText(T("Losing player gets Crib"));

    // The custom colour of the Colors tab, as the last closing left it.
    const std::array<std::pair<QLineEdit*, QScrollBar*>, 3> custom = {
        {{txtRed, hscRed}, {txtGreen, hscGreen}, {txtBlue, hscBlue}}};
    const char* const keys[3] = {"Red", "Green", "Blue"};
    // Boxes are filled from the Colors settings; a missing key gives "255".
    for (size_t i = 0; i < 3; ++i)
        custom[i].first->setText(
            platform::GetSetting(QStringLiteral("Colors"), QString::fromLatin1(keys[i]), QStringLiteral("255")));
    for (const auto& [box, bar] : custom) {
        // The bar takes the box's rounded leading number; a number outside −32768..32767 sets it
        // to 0.
        const double n = platform::RoundHalfEven(platform::LeadingNumber(box->text()));
        const bool wasSyncing = syncingColor_;
        // The flag stops the bar's valueChanged from writing the number back into the box, so text
        // such as "12x" is kept.
        syncingColor_ = true;  // the bar takes the number; the box keeps what it holds
        bar->setValue(n >= -32768 && n <= 32767 ? static_cast<int>(n) : 0);
        syncingColor_ = wasSyncing;
    }

    optColorBackground->setText(T("Background"));
    optColorFont->setText(T("Font"));
    optColorLines->setText(T("Lines"));
    fraSelection->setTitle(T("Preview"));
    fraSet->setTitle(T("Click Color to set this item"));
    lblComments->SetCaption(T("Comments"));
    lblRed->SetCaption(T("Red"));
    lblBlue->SetCaption(T("Blue"));
    lblGreen->SetCaption(T("Green"));
    chkBold->setText(T("Bold"));
    cmdApply->setText(T("Apply"));
    cmdDefaultColors->setText(T("Defaults"));
    fraSpeedPlay->setTitle(T("Speed Play"));
    lblFast->SetCaption(T("Fast"));
    lblMedium->SetCaption(T("Medium"));
    lblNormal->SetCaption(T("Normal"));
    cmdCancel->setText(T("Cancel"));

    lblBackgroundMusic->SetCaption(T("Background Music"));
    lblBackgroundMusicCurrent->SetCaption(T("Current Selection") + QStringLiteral(":  "));
    lblBackgroundMusicSelection->SetLeft(lblBackgroundMusicCurrent->Left() + lblBackgroundMusicCurrent->Width());
    // The empty choice at item 0 is renamed "(None)". A selection label that showed the old item 0
    // text is renamed with it.
    if (lstBackgroundMusic->count() > 0) {
        const QString none = QStringLiteral("(") + T("None") + QStringLiteral(")");
        if (lblBackgroundMusicSelection->Caption() == lstBackgroundMusic->item(0)->text())
            lblBackgroundMusicSelection->SetCaption(none);
        lstBackgroundMusic->item(0)->setText(none);
    }

    // Marker places depend on the new caption widths, so they are set after all the text above.
    placeMarkers();
}

void FrmOptions::placeMarkers()
{
    double widest = 0;
    for (const QCheckBox* box : {chkSaveOnExit, chkShowMyStars, chkViewScoringPad})
        widest = std::max(widest, TextTwips(box, box->text()));
    const double left = platform::WidgetTwips(chkSaveOnExit).left();
    // Markers go 400 twips past the longest of the three captions. For example, left 120 and
    // widest 1500 give a marker at 2020.
    const double markerLeft = left + 400 + widest;
    // The boxes end 20 twips before the marker, so each box's clickable area stops short of it; in
    // the example that is a width of 1880.
    const double width = markerLeft - left - 20;
    imgSave->SetLeft(markerLeft);
    imgStars->SetLeft(markerLeft);
    imgViewScoringPad->SetLeft(markerLeft);
    for (QCheckBox* box : {chkSaveOnExit, chkShowMyStars, chkViewScoringPad}) {
        const QRectF at = platform::WidgetTwips(box);
        MoveWidget(box, at.left(), at.top(), width, at.height());
    }
}

// ---------------------------------------------------------------------------------------------
// Change tracking

bool FrmOptions::PlayerTabChanged() const
{
    // SaveOnExit counts as changed only between kTrue and 0; any other stored value counts as
    // unchanged.
    const int saveOnExit = BoxValue(chkSaveOnExit);
    if ((saveOnExit == 0 && HumanPlayer.Game.SaveOnExit == kTrue) || (saveOnExit == 1 && HumanPlayer.Game.SaveOnExit == 0))
        return true;
    if (BoxValue(chkShowMyStars) != (HumanPlayer.ShowMyStars.toBool() ? 1 : 0)) return true;
    // A LanguageAtOpen outside 0..1 always counts as a change; otherwise the opening language's
    // button must still be checked.
    if (LanguageAtOpen < 0 || LanguageAtOpen > 1 || !optLanguage[static_cast<size_t>(LanguageAtOpen)]->isChecked())
        return true;
    if (BoxValue(chkViewScoringPad) != (HumanPlayer.Game.PadVisible.toBool() ? 1 : 0)) return true;
    if (sldSpeed->value() != HumanPlayer.GameSpeed.toInt()) return true;
    if (BoxValue(chkNoAnimation) != HumanExtension.NoAnimation) return true;
    // Stretch compares the box with the StretchCards value in force, which is kTrue or kFalse.
    if ((chkStretchCards->isChecked() ? kTrue : kFalse) != StretchCards) return true;
    if (HumanPlayer.ShowScoreBesideBoard.toBool() != chkShowTotals->isChecked()) return true;
    // A stored difficulty without a button is passed over.
    const int level = HumanExtension.DifficultyLevel;
    if (level >= 0 && level <= 2 && !optDifficultyLevel[static_cast<size_t>(level)]->isChecked()) return true;
    // TrophyDisplayMode is stored inverted (ApplyOptions saves 1 − box), so an equal value means
    // the box differs. For example, box checked gives 1, stored 0, so nothing has changed.
    return BoxValue(chkTrophyDisplayMode) == HumanExtension.TrophyDisplayMode;
}

bool FrmOptions::RulesTabChanged() const
{
    const int longMatch = HumanPlayer.Game.LongMatch;
    // A LongMatch outside 0..1 always counts as changed; otherwise its button must still be
    // checked.
    if (longMatch < 0 || longMatch > 1 || !optWins[static_cast<size_t>(longMatch)]->isChecked()) return true;
    if (chkAllowDoubleSkunks->isChecked() != HumanPlayer.Game.AllowDoubleSkunks.toBool()) return true;
    const int rule = HumanExtension.CribRule;
    if (rule < 0 || rule > 2 || !optCribSelection[static_cast<size_t>(rule)]->isChecked()) return true;
    if ((HumanExtension.AllowReDeal == 1) != chkAllowReDeal->isChecked()) return true;
    if (chkMugginsHand->isChecked() != HumanPlayer.MugginsDuringCount.toBool()) return true;
    // The last rule: the slider against the stored MiscountOdds.
    return HumanExtension.MiscountOdds != sldMuggins->value();
}

bool FrmOptions::CustomizeTabChanged() const
{
    // SoundOff is the inverse of the box; only kTrue and 0 are compared, as with SaveOnExit.
    const int sound = BoxValue(chkSound);
    if ((sound == 1 && HumanPlayer.Game.SoundOff == kTrue) || (sound == 0 && HumanPlayer.Game.SoundOff == 0)) return true;
    if ((HumanExtension.NoOpponentCheer == 1) != chkQuiteOpponent->isChecked()) return true;
    // PlayerSeat selects the peg colour button; a seat outside 0..1 counts as a change.
    if (PlayerSeat < 0 || PlayerSeat > 1 || !optColor[static_cast<size_t>(PlayerSeat)]->isChecked()) return true;
    // BoardOption counts from 1 and the buttons from 0; for example, stored 3 must have
    // optBoard[2], Quick Sprints, checked.
    const int board = HumanPlayer.Game.BoardOption.toInt() - 1;
    if (board < 0 || board > 3 || !optBoard[static_cast<size_t>(board)]->isChecked()) return true;
    if ((HumanExtension.ShowKeyShortcuts == 1) != chkKeyPressShortcuts->isChecked()) return true;
    const int turnOver = BoxValue(chkHideCardsPlayed);
    return (turnOver == 0 && TurnOverPlayed == kTrue) || (turnOver == 1 && TurnOverPlayed == 0);
}

bool FrmOptions::OpponentNamesChanged() const
{
    // Each box is compared with the text kept in txtComputerPlayerTag at the same index.
    for (size_t k = 0; k < txtComputerPlayer.size(); ++k)
        if (txtComputerPlayer[k]->text() != txtComputerPlayerTag[k]) return true;
    return false;
}

bool FrmOptions::ColorsChanged() const
{
    // Without the main window there is nothing to compare, so colours count as unchanged.
    if (!frmCrib) return false;
    return frmCrib->pctPlay->BackColor() != pctSelection->BackColor() ||
           frmCrib->lblComments->ForeColor() != lblComments->ForeColor() ||
           frmCrib->lneCrib->BorderColor() != lneCrib->BorderColor() ||
           HumanPlayer.Game.BoldScoreColors.toBool() != chkBold->isChecked();
}

void FrmOptions::UpdateApplyButton()
{
    // The tab tests run in order and stop at the first change.
    bool changed = PlayerTabChanged();
    if (!changed) changed = RulesTabChanged();
    if (!changed) changed = CustomizeTabChanged();
    // The default sounds and "no music" read the same in every language.
    if (ComparableSoundSetSelection(*lstCribSounds, GetSoundSetSelection(*lstCribSounds)) !=
        ComparableSoundSetSelection(*lstCribSounds, HumanExtension.SoundSetSelection))
        changed = true;
    // Music choice against the stored name with surrounding spaces trimmed.
    if (MusicListChoice(*lstBackgroundMusic) != HumanExtension.BackgroundMusicName.trimmed()) changed = true;
    if (!changed) changed = OpponentNamesChanged();
    if (!changed) changed = ColorsChanged();
    // The button's state is written only when it actually differs from the result.
    if (cmdApply->isEnabled() != changed) cmdApply->setEnabled(changed);
}

// ---------------------------------------------------------------------------------------------
// Handlers of the dialog's own controls

void FrmOptions::tbsOptions_Click()
{
    // The sound browser closes on every tab change, including the direct call from SelectTab.
    const int selected = tbsOptions->currentIndex();
    // Only the selected page shows, so the keyboard never reaches a control hidden beneath it.
    for (int i = 0; i < 7; ++i) fraOptions[static_cast<size_t>(i)]->setVisible(i == selected);
    // A tab index of −1, with no tab selected, leaves every page hidden.
    if (selected >= 0) fraOptions[static_cast<size_t>(selected)]->raise();
    CloseSoundBrowser();
}

void FrmOptions::chkAllowDoubleSkunks_Click()
{
    UpdateApplyButton();
    lblAllowDoubleSkunks->SetCaption(chkAllowDoubleSkunks->isChecked() ? T("Allow Double Skunks")
                                                                         : T("Don't Allow Double Skunks"));
}

void FrmOptions::chkKeyPressShortcuts_Click()
{
    UpdateApplyButton();
    for (platform::Label* label : lblKeyPress) label->setVisible(chkKeyPressShortcuts->isChecked());
}

void FrmOptions::chkMugginsHand_Click()
{
    UpdateApplyButton();
    const bool on = chkMugginsHand->isChecked();
    sldMuggins->setEnabled(on);
    for (platform::Label* label : lblMugginsMistake) label->SetEnabled(on);
}

void FrmOptions::chkSaveOnExit_Click()
{
    UpdateApplyButton();
    imgSave->setVisible(chkSaveOnExit->isChecked());
}

void FrmOptions::chkShowMyStars_Click()
{
    UpdateApplyButton();
    imgStars->setVisible(chkShowMyStars->isChecked());
}

void FrmOptions::chkViewScoringPad_Click()
{
    UpdateApplyButton();
    imgViewScoringPad->setVisible(chkViewScoringPad->isChecked());
}

void FrmOptions::chkSound_Click()
{
    // Silent speaker when off, sounding speaker when on. Both lists are greyed, and the star note
    // takes the disabled text colour.
    const bool on = chkSound->isChecked();
    imgSound[1]->setVisible(on);
    imgSound[0]->setVisible(!on);
    lstCribSounds->setEnabled(on);
    lsvSounds->setEnabled(on);
    const QColor text = on ? palette().color(QPalette::Active, QPalette::WindowText)
                           : palette().color(QPalette::Disabled, QPalette::WindowText);
    QPalette pal = lsvSounds->palette();
    pal.setColor(QPalette::Text, text);
    lsvSounds->setPalette(pal);
    lblSoundStar->SetForeColor(platform::RgbValue(text));
    // Apply is tested after the controls are updated, as in the other handlers.
    UpdateApplyButton();
}

void FrmOptions::optBoard_Click(int Index)
{
    // The preview picture is named Board1–Board4 after the button index plus 1, and comes from the
    // main window's peg pictures.
    if (frmCrib) imgBoard->SetPicture(frmCrib->imlPegs.Item(QStringLiteral("Board%1").arg(Index + 1)));
    UpdateApplyButton();
}

void FrmOptions::optLanguage_Click(int Index)
{
    // The language changes at once, so the captions below redraw in it. Form_QueryUnload restores
    // LanguageAtOpen on close when HumanPlayer.Language no longer matches it.
    SetLanguage(Index);
    SetOptionsCaptions();
    UpdateApplyButton();
}

// ---------------------------------------------------------------------------------------------
// Applying

void FrmOptions::ApplyOptions()
{
    // The wait cursor and disabled Apply stay in place until unsetCursor at the end.
    setCursor(Qt::WaitCursor);
    cmdApply->setEnabled(false);
    // Pending events once, so the disabled button is drawn before the work; without waiting for
    // more, as the wait loops of the game do.
    QCoreApplication::processEvents();

    // Music: restarted only when the choice differs.
    const QString musicName = MusicListChoice(*lstBackgroundMusic);
    // Both sides are trimmed for the comparison in the same way as in UpdateApplyButton.
    if (musicName != HumanExtension.BackgroundMusicName.trimmed()) {
        PlayBackgroundMusic(musicName);
        HumanExtension.BackgroundMusicName = musicName;
        // The label takes the list's current item text, trimmed, or falls back to the name itself
        // when no item is current.
        const QListWidgetItem* music = lstBackgroundMusic->currentItem();
        lblBackgroundMusicSelection->SetCaption(music ? music->text().trimmed() : musicName);
    }
    // Applying makes the current language the one to keep, so Form_QueryUnload no longer restores
    // the old one.
    LanguageAtOpen = static_cast<int16_t>(HumanPlayer.Language.toInt());

    // Colours: a colour that is already the main window's is not set again, so an unchanged
    // table is not drawn anew.
    if (frmCrib) {
        // The comment colour also goes to the click-here label and both trophy counts in the main
        // window.
        const uint32_t comments = lblComments->ForeColor();
        for (platform::Label* label : {frmCrib->lblClickHere, frmCrib->lblComments, frmCrib->lblTrophyCount[0],
                                       frmCrib->lblTrophyCount[1]})
            if (label->ForeColor() != comments) label->SetForeColor(comments);
        const uint32_t lines = lneCrib->BorderColor();
        for (platform::Line* line : {frmCrib->lneCrib, frmCrib->lnePlay})
            if (line->BorderColor() != lines) line->SetBorderColor(lines);
        if (frmCrib->pctPlay->BackColor() != pctSelection->BackColor())
            frmCrib->pctPlay->SetBackColor(pctSelection->BackColor());
    }
    // Bold and totals are stored as tagged booleans; the point labels follow the totals setting at
    // once.
    HumanPlayer.Game.BoldScoreColors = Tagged::boolean(chkBold->isChecked());
    HumanPlayer.ShowScoreBesideBoard = Tagged::boolean(chkShowTotals->isChecked());
    if (frmCrib)
        for (platform::Label* points : frmCrib->lblPoints) points->setVisible(HumanPlayer.ShowScoreBesideBoard.toBool());
    AdjustPlayerColors(HumanPlayer.Game.BoldScoreColors.toBool());
    // Stored inverted: a checked box saves 0 and an unchecked box saves 1, matching the test in
    // PlayerTabChanged.
    HumanExtension.TrophyDisplayMode = static_cast<int16_t>(1 - BoxValue(chkTrophyDisplayMode));
    DisplayTrophies(HumanPlayer.Trophies, ComputerPlayer.Trophies);
    HumanPlayer.GameSpeed = Tagged::int32(sldSpeed->value());
    HumanExtension.NoAnimation = static_cast<int16_t>(BoxValue(chkNoAnimation));
    HumanExtension.StretchCardsSaved = static_cast<int16_t>(BoxValue(chkStretchCards));
    // Runs after GameSpeed and NoAnimation are stored, so it reads the new values.
    ApplyGameSpeed();

    // ApplySaveOnExit
    HumanPlayer.Game.SaveOnExit = chkSaveOnExit->isChecked() ? kTrue : kFalse;
    // The disk picture in the main window shows only while SaveOnExit is kTrue.
    if (frmCrib) frmCrib->imgDisk->setVisible(HumanPlayer.Game.SaveOnExit == kTrue);

    // The player's colour: the other seat, once, with everything that belongs to the seats.
    if (PlayerSeat >= 0 && PlayerSeat <= 1 && !optColor[static_cast<size_t>(PlayerSeat)]->isChecked())
        SetPlayerSide(static_cast<int16_t>(1 - PlayerSeat));

    // ApplyShowMyStars (after the seat change: the stars of the new seat)
    HumanPlayer.ShowMyStars = Tagged::boolean(chkShowMyStars->isChecked());
    // The stars shown belong to PlayerSeat as it is after the possible seat swap above.
    if (frmCrib && PlayerSeat >= 0 && PlayerSeat <= 1)
        frmCrib->pctStars[static_cast<size_t>(PlayerSeat)]->setVisible(HumanPlayer.ShowMyStars.toBool());
    // ApplyViewScoringPad: the pad follows when the dialog has closed.
    HumanPlayer.Game.PadVisible = Tagged::boolean(chkViewScoringPad->isChecked());

    const int longMatch = HumanPlayer.Game.LongMatch;
    // Match length is set only when the checked button differs from LongMatch or LongMatch is
    // outside 0..1.
    if (longMatch < 0 || longMatch > 1 || !optWins[static_cast<size_t>(longMatch)]->isChecked()) {
        HumanPlayer.Game.LongMatch = optWins[1]->isChecked() ? 1 : 0;
        SetMatchLength(HumanPlayer.Game.LongMatch);
    }
    // ApplyBoard: only a board that differs is set.
    for (int i = 0; i < 4; ++i) {
        if (!optBoard[static_cast<size_t>(i)]->isChecked()) continue;
        // Only the checked button is considered, and it is applied only when it differs from
        // BoardOption.
        if (i + 1 != HumanPlayer.Game.BoardOption.toInt()) {
            SetBoard(i + 1);
            HumanPlayer.Game.BoardOption = Tagged::int16(i + 1);
        }
    }
    HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(chkAllowDoubleSkunks->isChecked());
    HumanPlayer.MugginsDuringCount = Tagged::boolean(chkMugginsHand->isChecked());
    HumanExtension.MiscountOdds = static_cast<int16_t>(sldMuggins->value());
    // The main window's Muggins label follows the Muggins setting.
    if (frmCrib) frmCrib->lblMuggins->setVisible(HumanPlayer.MugginsDuringCount.toBool());
    // The first checked rule is stored; with none checked CribRule keeps its old value.
    for (int i = 0; i < 3; ++i) {
        if (optCribSelection[static_cast<size_t>(i)]->isChecked()) {
            HumanExtension.CribRule = static_cast<int16_t>(i);
            break;
        }
    }
    HumanPlayer.Game.SoundOff = chkSound->isChecked() ? kFalse : kTrue;
    // The sound-set selection read from the list becomes the stored value and the caption and
    // tooltip of the selection label.
    const QString selection = GetSoundSetSelection(*lstCribSounds);
    lblSoundDirSelection->SetCaption(selection);
    lblSoundDirSelection->setToolTip(selection);
    HumanExtension.SoundSetSelection = selection;
    // SaveOpponentNames reads the dialog's name boxes.
    SaveOpponentNames(*this);

    // Re-deal: the link stays hidden for the hand already dealt either way.
    if (chkAllowReDeal->isChecked()) {
        HumanExtension.AllowReDeal = 1;
        if (frmCrib) frmCrib->lblReDeal->hide();
    } else {
        HumanExtension.AllowReDeal = 0;
        // When re-deal is off, UpdateReDealLabel decides the label.
        UpdateReDealLabel();
    }
    // Difficulty, like the crib rule, takes the first checked button and keeps the old value if
    // none is checked.
    for (int i = 0; i < 3; ++i) {
        if (optDifficultyLevel[static_cast<size_t>(i)]->isChecked()) {
            HumanExtension.DifficultyLevel = static_cast<int16_t>(i);
            break;
        }
    }
    HumanExtension.NoOpponentCheer = static_cast<int16_t>(BoxValue(chkQuiteOpponent));
    HumanExtension.ShowKeyShortcuts = static_cast<int16_t>(BoxValue(chkKeyPressShortcuts));
    // Keyboard shortcut labels are placed after ShowKeyShortcuts is stored.
    PositionKeyLabels();
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));

    // Stretch cards: a layout pass only when the setting changed.
    const int16_t stretch = chkStretchCards->isChecked() ? kTrue : kFalse;
    // ResizeMainWindow runs only when StretchCards actually changes.
    if (StretchCards != stretch) {
        StretchCards = stretch;
        ResizeMainWindow();
    }
    // Played cards are rearranged only on a change between 0 and kTrue, and the saved flag
    // follows.
    if (chkHideCardsPlayed->isChecked() && TurnOverPlayed == 0) {
        TurnOverPlayed = kTrue;
        HumanExtension.TurnOverPlayedSaved = 1;
        ArrangePlayedCards();
    } else if (!chkHideCardsPlayed->isChecked() && TurnOverPlayed == kTrue) {
        TurnOverPlayed = 0;
        HumanExtension.TurnOverPlayedSaved = 0;
        ArrangePlayedCards();
    }
    // Everything now agrees with the options, except an opponent's name that was refused (or
    // left blank): its box still differs, and Apply says so.
    UpdateApplyButton();
    // Restores the cursor set at the top of ApplyOptions.
    unsetCursor();
}

// ---------------------------------------------------------------------------------------------
// Buttons, keys and closing

void FrmOptions::cmdApply_Click()
{
    // Apply keeps the dialog open; only OK and Cancel close it.
    ApplyOptions();
}

void FrmOptions::cmdOk_Click()
{
    // While the sound browser is open, OK means import: the chosen file is imported and the
    // browser closes, the dialog stays open, and both buttons get back their earlier states.
    const bool applyWasEnabled = cmdApply->isEnabled();
    cmdApply->setEnabled(false);
    cmdOk->setEnabled(false);
    if (BrowserOpen == 1) {
        StopSound();
        ImportSoundFile();
        fraSearch->hide();
        CloseSoundBrowser();
        cmdApply->setEnabled(applyWasEnabled);
        cmdOk->setEnabled(true);
        return;
    }
    // Otherwise OK applies the options and then closes the dialog.
    ApplyOptions();
    Unload();
}

void FrmOptions::cmdCancel_Click()
{
    // While the browser is open, Cancel closes the browser only.
    if (BrowserOpen == 1) {
        CloseSoundBrowser();
        return;
    }
    // Cancel closes without ApplyOptions; Form_QueryUnload still runs through Unload.
    Unload();
}

void FrmOptions::Form_KeyPress(int& KeyAscii)
{
    // CheckBossKey may clear KeyAscii; handleKey treats a cleared key as consumed.
    CheckBossKey(KeyAscii);
}

void FrmOptions::Form_QueryUnload()
{
    // The selected tab is saved as 1–7, the range that Form_Load accepts.
    platform::SaveSetting(QStringLiteral("User"), QStringLiteral("OptionIndex"), QString::number(SelectedTab()));
    // A language changed but not applied is put back, both in HumanPlayer and through SetLanguage.
    if (LanguageAtOpen != HumanPlayer.Language.toInt()) {
        HumanPlayer.Language = Tagged::int16(LanguageAtOpen);
        SetLanguage(LanguageAtOpen);
    }
    // The typed colour text is saved as it stands; SetOptionsCaptions reads it back on the next
    // opening.
    platform::SaveSetting(QStringLiteral("Colors"), QStringLiteral("Red"), txtRed->text());
    platform::SaveSetting(QStringLiteral("Colors"), QStringLiteral("Green"), txtGreen->text());
    platform::SaveSetting(QStringLiteral("Colors"), QStringLiteral("Blue"), txtBlue->text());
}

void FrmOptions::Unload()
{
    // The guard makes Unload run once, whether it comes from OK, Cancel, closeEvent or reject.
    if (unloaded_) return;
    unloaded_ = true;
    StopSound();
    // Settings are saved before done() ends the modal loop.
    Form_QueryUnload();
    // done(Rejected) ends the modal loop of ShowModal; hide makes sure the window disappears.
    done(QDialog::Rejected);
    hide();
}

void FrmOptions::ShowModal(QWidget* owner)
{
    // An unloaded dialog is not shown again.
    if (unloaded_) return;
    platform::ShowModalOver(*this, owner);
}

void FrmOptions::closeEvent(QCloseEvent* e)
{
    // The close box goes through Unload and the close is accepted.
    Unload();
    e->accept();
}

void FrmOptions::reject()
{
    // Escape and other reject paths also go through Unload and its saving of settings.
    Unload();
}

bool FrmOptions::handleKey(QKeyEvent* e)
{
    int keyAscii = platform::KeyAsciiOf(e);
    // A key with no character code is passed on unhandled.
    if (keyAscii == 0) return false;
    Form_KeyPress(keyAscii);
    // True only when Form_KeyPress cleared the code, meaning the key was consumed.
    return keyAscii == 0;
}

void FrmOptions::keyPressEvent(QKeyEvent* e)
{
    // Consumed keys stop here; others go on, except Enter.
    if (handleKey(e)) return;
    // Enter does not press a button by itself: the dialog has no default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

bool FrmOptions::eventFilter(QObject* watched, QEvent* e)
{
    // Keys to child controls are checked by handleKey; keys to the dialog itself come through
    // keyPressEvent, so they are not handled twice.
    if (e->type() == QEvent::KeyPress && watched != this) {
        if (handleKey(static_cast<QKeyEvent*>(e))) return true;
    }
    return QDialog::eventFilter(watched, e);
}
