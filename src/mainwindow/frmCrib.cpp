/*
 * Builds and runs the game's main window: a grey client area split into a score header, a card
 * strip, a green play area and a peg board, each filled with labels, pictures, pegs and muggins
 * widgets placed at fixed design coordinates. The constructor must create the picture lists,
 * controls, menus and timers before the menu and muggins wiring is connected, and Form_Load then
 * restores the saved placement and settings and adds the remaining card pictures. Closing runs
 * through Form_QueryUnload and ShutDown, which save placement and game state and can defer the
 * real exit to the end timer. The global frmCrib holds the single window, created by
 * LoadMainWindow and destroyed by UnloadMainWindow.
 */
#include "mainwindow/frmCrib.h"

#include "board/Board.h"
#include "board/BoardPictures.h"
#include "common/GameState.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/Animation.h"
#include "mainwindow/Forms.h"
#include "mainwindow/Layout.h"
#include "mainwindow/Menus.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/frmPad.h"
#include "muggins/Muggins.h"
#include "options/Sounds.h"
#include "players/Players.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/WindowMetrics.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

// The one main window, or null before LoadMainWindow and after UnloadMainWindow; the destructor
// and the unload callback both read it.
FrmCrib* frmCrib = nullptr;

namespace {

using platform::RgbValue;

// The maker's home page; the French page sits beside it.
const QString kMakerSite = QStringLiteral("https://www.example.org/brannock/");

// Design size of the whole window in twips; Form_Load uses it as the default size and as the basis
// for the default centred place, and the constructor turns it into the minimum size.
constexpr double kDesignWidth = 11445;
constexpr double kDesignHeight = 7335;

// Creates a label on the parent with the given caption and colour; transparent by default so the
// panel's colour shows through.
platform::Label* NewLabel(QWidget* parent, const QString& caption, uint32_t foreColor, bool transparent = true)
{
    auto* label = new platform::Label(parent, caption);
    label->SetForeColor(foreColor);
    label->SetTransparent(transparent);
    return label;
}

// A label that sizes itself to its caption, in the window's default font unless it gets another.
platform::Label* NewAutoLabel(QWidget* parent, const QString& caption, uint32_t foreColor, double left, double top,
                              Qt::Alignment alignment = Qt::AlignLeft)
{
    // Wrapping is turned off before auto-size so the label grows along one line to fit its caption
    // instead of breaking it.
    platform::Label* label = NewLabel(parent, caption, foreColor);
    label->SetFont(QStringLiteral("MS Sans Serif"), 8.25);
    label->setWordWrap(false);
    label->setAlignment(alignment | Qt::AlignTop);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

// The primary screen's size in twips (the design's "screen width" and "screen height").
QSizeF ScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the size falls back to 1024 by 768 pixels, so placement checks in
    // Form_Load still have a screen to compare against.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return {platform::PixelsToTwips(size.width()), platform::PixelsToTwips(size.height())};
}

// Refits the status line whenever it or the crib caption changes its size, place or visibility.
class StatusLineWatch : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the info and crib labels in createControls; any size, place or visibility
    // change of either refits the status line, and returning false lets the label handle the event
    // as usual.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide: FitStatusLine(); break;
        default: break;
        }
        return false;
    }
};

}  // namespace

// Order matters: the picture lists come first because the window icon is taken from them, and the
// controls and menus must exist before ConnectMenus and ConnectMugginsWidgets wire them up.
FrmCrib::FrmCrib(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Brannock"));
    // Every panel is a child of this client widget, so ScaleWidth and ScaleHeight measure the area
    // inside the menu bar.
    client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    client->setPalette(pal);
    setCentralWidget(client);
    createPictureLists();
    setWindowIcon(imlPegs.Item(QStringLiteral("Crib")));
    createControls();
    createMenus();
    createTimers();
    ConnectMenus(*this);
    ConnectMugginsWidgets(*this);
    // A normal window keeps at least the design size.
    setMinimumSize(platform::ClientSizeFromOuter(QSize(platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight))));
    // Key preview: the window sees every key before its controls.
    setFocusPolicy(Qt::StrongFocus);
}

FrmCrib::~FrmCrib()
{
    // Clears the global only when it still points here, so deleting some other window leaves the
    // live one reachable.
    if (frmCrib == this) frmCrib = nullptr;
}

void FrmCrib::createPictureLists()
{
    // Each entry is registered with a function that returns its picture, keyed by name;
    // Form_Resize and the constructor fetch "Crib" by that key for the window icon.
    imlPegs.Add(QStringLiteral("Crib"), &pictures::CribIcon);
    imlPegs.Add(QStringLiteral("Explorer"), &pictures::ExplorerIcon);
    imlPegs.Add(QStringLiteral("Trophy"), &pictures::Trophy);
    imlPegs.Add(QStringLiteral("Win5"), [] { return MatchStripPicture(false); });
    imlPegs.Add(QStringLiteral("Win10"), [] { return MatchStripPicture(true); });
    // Boards are numbered 1 to 4, matching the board menu entries mnuBoardType[1..4]; each lambda
    // keeps its own copy of the number.
    for (int board = 1; board <= 4; ++board)
        imlPegs.Add(QStringLiteral("Board") + QString::number(board), [board] { return BoardPicture(board); });
    AddMugginsPictures(imlMuggins);
}

void FrmCrib::createControls()
{
    const uint32_t grey = RgbValue(224, 224, 224);

    // Panels.
    pctTot = new platform::PictureBox(client);
    // Positions and sizes throughout are design coordinates: the header band on the top left, the
    // card strip under it, the green play area across the lower part and the peg board on the top
    // right.
    pctTot->SetBackColor(grey);
    pctTot->Move(0, 0, 4935, 735);
    pctCards = new platform::PictureBox(client);
    pctCards->SetBackColor(grey);
    pctCards->Move(0, 720, 4935, 1935);
    pctPlay = new platform::PictureBox(client);
    pctPlay->SetBackColor(RgbValue(0, 128, 0));
    pctPlay->Move(0, 2640, 11355, 4035);
    pctBoard = new platform::PictureBox(client);
    pctBoard->SetBackColor(RgbValue(192, 192, 192));
    pctBoard->SetBorderStyle(1);
    pctBoard->Move(4980, 0, 6370, 2625);

    // Score header.
    lblColor[0] = NewAutoLabel(pctTot, {}, RgbValue(0, 0, 192), 1800, 60);
    // Seat colours: blue for seat 0 and red for seat 1, the same pairing used for the points
    // labels and the peg pictures.
    lblColor[1] = NewAutoLabel(pctTot, {}, RgbValue(192, 0, 0), 1800, 300);
    for (auto* label : lblColor) label->SetFont(QStringLiteral("Arial"), 9.75, true);
    imgTot = new platform::Image(pctTot);
    // At the band's corner: the games pegs' places are measured from there.
    imgTot->Move(0, 0, 1710, 525);
    // Two rows of stars, one per seat, 240 apart; each strip sits in its own box, and all stay
    // hidden until shown elsewhere.
    for (int i = 0; i < 2; ++i) {
        pctStars[i] = new platform::PictureBox(pctTot);
        pctStars[i]->SetBackColor(grey);
        pctStars[i]->setToolTip(QStringLiteral("Skill Level"));
        pctStars[i]->Move(3400, 100 + 240 * i, 975, 195);
        imgStars[i] = new platform::Image(pctStars[i]);
        imgStars[i]->SetPicture(pictures::StarStrip());
        imgStars[i]->Move(0, 0, 795, 120);
        pctStars[i]->hide();
    }
    imgStars[0]->setToolTip(QStringLiteral("Rankings Based on Trophy Counts"));
    lblStars = NewAutoLabel(pctTot, QStringLiteral("Opponent's Rating out of 5 stars"), RgbValue(64, 64, 64), 2880, 510);
    lblStars->SetFont(QStringLiteral("Small Fonts"), 6);
    lblStars->hide();
    pctTotal = new platform::PictureBox(pctTot);
    pctTotal->SetBackColor(grey);
    pctTotal->Move(2940, 60, 915, 495);
    pctTotal->hide();
    lblTotal = NewAutoLabel(pctTotal, QStringLiteral("31"), RgbValue(192, 0, 192), 210, 0, Qt::AlignHCenter);
    lblTotal->SetFont(QStringLiteral("Arial"), 21.75, true);
    lblReDeal = NewAutoLabel(pctTot, QStringLiteral("Re-Deal"), RgbValue(255, 255, 255), 1155, 540);
    lblReDeal->hide();
    // The save marker in the header's lower left corner, hidden until a game is to be saved on
    // exit.
    imgDisk = new platform::Image(pctTot);
    imgDisk->SetPicture(pictures::Disk());
    imgDisk->setToolTip(QStringLiteral("Save Game on Exit"));
    imgDisk->Move(240, 540, 150, 150);
    imgDisk->hide();
    lblSpeedPlay = NewAutoLabel(pctTot, QStringLiteral("- speed play -"), RgbValue(0, 128, 0), 3960, 600);
    lblSpeedPlay->SetFont(QStringLiteral("Small Fonts"), 6.75, false, true);
    lblSpeedPlay->hide();

    // Pegs: 0 and 1 on the board, 2 the games peg in the header; one picture per seat.
    const std::array<QPixmap, 2> pegPictures = {pictures::Peg(0), pictures::Peg(1)};
    // Index 0 and 1 put both seats' pegs on the board, index 2 puts the games pegs in the header;
    // each box is translucent so only the peg picture shows over what lies beneath.
    for (int i = 0; i < 3; ++i) {
        QWidget* holder = i < 2 ? static_cast<QWidget*>(pctBoard) : static_cast<QWidget*>(pctTot);
        pctPlayer1[i] = new platform::PictureBox(holder);
        pctPlayer2[i] = new platform::PictureBox(holder);
        for (int seat = 0; seat < 2; ++seat) {
            platform::PictureBox* box = seat == 0 ? pctPlayer1[i] : pctPlayer2[i];
            // Translucent background plus turning off opaque painting lets the round peg show
            // without a square of box colour around it.
            box->setAttribute(Qt::WA_TranslucentBackground);
            box->setAttribute(Qt::WA_OpaquePaintEvent, false);
            box->Move(0, 0, 255, 255);
            auto* peg = new platform::Image(box);
            peg->SetPicture(pegPictures[static_cast<size_t>(seat)]);
            peg->Move(0, 0, 255, 255);
            (seat == 0 ? imgPlayer1 : imgPlayer2)[i] = peg;
        }
    }

    // Card strip: deck picture 0 exists at design, 1..51 are made at load.
    imgCard[0] = new platform::Image(pctCards);
    // Only card 0 is made here; Form_Load copies its place and size to cards 1 to 51, so moving
    // this one moves the template for all.
    imgCard[0]->Move(2460, 60, 1065, 1440);
    imgCard[0]->SetMousePointer(platform::vbCustom);
    imgCard[0]->hide();
    lblInfo = NewAutoLabel(pctCards, QStringLiteral("Pick a Card"), RgbValue(128, 0, 0), 4080, 1680, Qt::AlignRight);
    lblInfo->SetFont(QStringLiteral("Arial"), 9.75, true);
    lblCrib = NewAutoLabel(pctCards, QStringLiteral("Pick a Card"), RgbValue(0, 0, 255), 60, 1710);
    lblCrib->SetFont(QStringLiteral("Arial"), 9.75, true);
    // One watcher object serves both status labels; it is parented to the window, so it lives as
    // long as the window does.
    auto* statusLineWatch = new StatusLineWatch(this);
    lblInfo->installEventFilter(statusLineWatch);
    lblCrib->installEventFilter(statusLineWatch);
    for (int i = 0; i < 2; ++i) {
        lblPoints[i] = NewAutoLabel(pctCards, QStringLiteral("121"), i == 0 ? RgbValue(0, 0, 192) : RgbValue(192, 0, 0),
                                    4050, 300 + 540 * i);
        lblPoints[i]->SetFont(QStringLiteral("Arial"), 21.75, true);
        lblPoints[i]->hide();
    }
    lblMuggins = NewAutoLabel(pctCards, QStringLiteral("- muggins -"), RgbValue(0, 0, 255), 3960, 0);
    lblMuggins->SetFont(QStringLiteral("Small Fonts"), 6.75, false, true);
    lblMuggins->hide();
    // Three equal boxes the size of the hand sprite, created hidden; the loop works through
    // pointers to the members so each member receives its new box.
    for (auto** box : {&picHandSprite, &picHandMask, &picSaved}) {
        *box = new platform::PictureBox(pctCards);
        (*box)->Move(0, 0, 315, 465);
        (*box)->hide();
    }
    // The hand moves as a transparent picture above the deck, so what lies under it comes back
    // by itself.
    imgHandSprite = new platform::Image(pctCards);
    imgHandSprite->SetPicture(pictures::Hand());
    imgHandSprite->Move(0, 0, 315, 465);
    // Mouse events pass through the moving hand to the cards beneath, so a click is never
    // swallowed by the sprite.
    imgHandSprite->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgHandSprite->hide();

    // Play area.
    imgPlay[1] = new platform::Image(pctPlay);
    // Table card 1 is the template for table cards 2 to 13, which Form_Load creates at this same
    // place.
    imgPlay[1]->Move(1980, 420, 1065, 1440);
    imgPlay[1]->SetMousePointer(platform::vbCustom);
    imgPlay[1]->hide();
    // Places of the five big score figures: four corners of the play area, then a fifth near the
    // middle that starts hidden.
    const std::array<QPointF, 5> scorePlaces = {QPointF(7800, 180), QPointF(7800, 2160), QPointF(60, 2160), QPointF(60, 180),
                                                QPointF(2160, 2040)};
    for (int i = 0; i < 5; ++i) {
        lblScore[i] = NewLabel(pctPlay, QStringLiteral("30"), RgbValue(255, 255, 255));
        lblScore[i]->SetFont(QStringLiteral("Arial"), 72);
        lblScore[i]->setAlignment(Qt::AlignCenter);
        lblScore[i]->setWordWrap(false);
        lblScore[i]->Move(scorePlaces[i].x(), scorePlaces[i].y(), 1755, 1605);
    }
    lblScore[4]->hide();
    // Key hints are numbered 1 to 6, so slot 0 of lblKeyPress stays unused; each sits 300 to the
    // right of the previous one along one row.
    for (int i = 1; i <= 6; ++i) {
        lblKeyPress[i] = NewAutoLabel(pctPlay, QString::number(i), RgbValue(0, 0, 192), 3570 + 300 * (i - 1), 2400,
                                      Qt::AlignHCenter);
        lblKeyPress[i]->SetTransparent(false);
        lblKeyPress[i]->SetBackColor(platform::RgbValue(255, 255, 225));
        lblKeyPress[i]->SetBorder(true);
        lblKeyPress[i]->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        lblKeyPress[i]->hide();
    }
    lblComments = NewAutoLabel(pctPlay, {}, RgbValue(255, 255, 255), 3645, 60, Qt::AlignHCenter);
    lblClickHere = NewAutoLabel(pctPlay, QStringLiteral("Click here for your Trophy"), RgbValue(255, 255, 255), 3195, 1980,
                                Qt::AlignHCenter);
    lblClickHere->hide();
    lblReady = NewAutoLabel(pctPlay, {}, RgbValue(255, 255, 255), 555, 1860, Qt::AlignHCenter);
    lblReady->hide();
    // Two trophy rows, 360 apart, each with a count label to the right of its cup.
    for (int i = 0; i < 2; ++i) {
        lblTrophyCount[i] = NewAutoLabel(pctPlay, {}, RgbValue(255, 255, 255), 4500, 2880 + 360 * i);
        imgTrophy[i] = new platform::Image(pctPlay);
        imgTrophy[i]->Move(4140, 2820 + 360 * i, 240, 270);
        imgTrophy[i]->SetPicture(pictures::Trophy());
    }
    // Eight trophy boxes, each with a matching mask box, all created hidden at the origin.
    for (int i = 0; i < 8; ++i) {
        pctTrophy[i] = new platform::PictureBox(pctPlay);
        pctTrophy[i]->Move(0, 0, 315, 315);
        pctTrophy[i]->hide();
        pctTrophyMask[i] = new platform::PictureBox(pctPlay);
        pctTrophyMask[i]->Move(0, 0, 315, 315);
        pctTrophyMask[i]->hide();
    }
    lneCrib = new platform::Line(pctPlay);
    lneCrib->SetBorderColor(RgbValue(192, 192, 0));
    lneCrib->SetBorderWidth(2);
    // Two vertical divider lines across the play area; the crib line starts visible, the play line
    // starts hidden.
    lneCrib->SetPoints(1800, 0, 1800, 4920);
    lnePlay = new platform::Line(pctPlay);
    lnePlay->SetBorderColor(RgbValue(192, 192, 0));
    lnePlay->SetBorderWidth(2);
    lnePlay->SetPoints(6420, 0, 6420, 4920);
    lnePlay->hide();
    // The muggins widgets, one per score slot: 0 the computer's hand, 1 the player's, 2 the
    // computer's crib, 3 the player's.
    const std::array<QPointF, 4> figurePlaces = {QPointF(9360, 0), QPointF(9360, 2100), QPointF(1200, 1920), QPointF(1260, -60)};
    const std::array<QPointF, 4> boxPlaces = {QPointF(8040, 660), QPointF(8040, 2580), QPointF(240, 2040), QPointF(240, 1380)};
    const std::array<QPointF, 4> buttonPlaces = {QPointF(9540, 780), QPointF(9540, 2700), QPointF(660, 2880), QPointF(660, 720)};
    const std::array<QPointF, 4> acceptPlaces = {QPointF(7680, 60), QPointF(7680, 3560), QPointF(0, 3560), QPointF(0, 60)};
    const std::array<QPointF, 4> declinePlaces = {QPointF(8760, 60), QPointF(8760, 3560), QPointF(1020, 3560), QPointF(1020, 60)};
    for (int i = 0; i < 4; ++i) {
        txtMuggins[i] = new QLineEdit(pctPlay);
        txtMuggins[i]->setAlignment(Qt::AlignCenter);
        // The entry box takes at most two characters.
        txtMuggins[i]->setMaxLength(2);
        platform::SetFontPoints(txtMuggins[i], 24);
        platform::MoveWidget(txtMuggins[i], boxPlaces[i].x(), boxPlaces[i].y(), 1335, 615);
        txtMuggins[i]->hide();
        lblScoreMuggins[i] = NewAutoLabel(pctPlay, {}, RgbValue(255, 255, 255), figurePlaces[i].x(), figurePlaces[i].y(),
                                          i >= 2 ? Qt::AlignRight : Qt::AlignLeft);
        lblScoreMuggins[i]->SetFont(QStringLiteral("Arial"), 24);
        lblScoreMuggins[i]->hide();
        btnMuggins[i] = new platform::Image(pctPlay);
        btnMuggins[i]->Move(buttonPlaces[i].x(), buttonPlaces[i].y(), 435, 435);
        btnMuggins[i]->hide();
        btnAcceptMuggins[i] = new platform::Image(pctPlay);
        btnAcceptMuggins[i]->Move(acceptPlaces[i].x(), acceptPlaces[i].y(), 930, 315);
        btnAcceptMuggins[i]->hide();
        btnDeclineMuggins[i] = new platform::Image(pctPlay);
        btnDeclineMuggins[i]->Move(declinePlaces[i].x(), declinePlaces[i].y(), 930, 315);
        btnDeclineMuggins[i]->hide();
    }
    lblByOdran = NewAutoLabel(pctPlay, QStringLiteral("Tallowmere"), RgbValue(255, 255, 0), 9930, 3780, Qt::AlignRight);
    lblByOdran->SetFont(QStringLiteral("Small Fonts"), 6.75);
    // Hover styles the label as a link, leaving restores it, and a release decides whether the
    // link is followed.
    connect(lblByOdran, &platform::Label::mouseMove, this, [this](QPointF) { lblByOdran_Hover(); });
    connect(lblByOdran, &platform::Label::mouseLeave, this, [this] { lblByOdran_Leave(); });
    connect(lblByOdran, &platform::Label::mouseUp, this, [this](Qt::MouseButton button, QPointF at) {
        // The label's own rectangle is converted to twips because the release point arrives in
        // twips; a left release inside it opens the page, any other release only restores the
        // look, so pressing and dragging off cancels.
        const QRectF inside(0, 0, lblByOdran->width() * platform::kTwipsPerPixel, lblByOdran->height() * platform::kTwipsPerPixel);
        if (button == Qt::LeftButton && inside.contains(at))
            lblByOdran_Drop(lblByOdran);
        else
            lblByOdran_Leave();
    });

    // The celebration surface lies over the whole window when shown.
    pctWin = new platform::PictureBox(client);
    // Created hidden; Form_Load moves it to the client's corner.
    pctWin->hide();

    // Peg board.
    imgBoard = new platform::Image(pctBoard);
    imgBoard->Move(0, 0, 6315, 2565);
    // Lowered beneath its siblings so the pegs, which are children of the same panel, paint above
    // the board picture.
    imgBoard->lower();
}

void FrmCrib::createMenus()
{
    QMenuBar* bar = menuBar();
    // Spaces around the captions widen the menu titles in the bar.
    mnuFile = bar->addMenu(QStringLiteral("    &File    "));
    mnuUserName = mnuFile->addAction(QStringLiteral("&New/Load  Player"));
    mnuRenamePlayer = mnuFile->addAction(QStringLiteral("Rename &Player"));
    mnuFile->addSeparator();
    mnuNewGame = mnuFile->addAction(QStringLiteral("&Reset (Fixes Locked Game)"));
    mnuNewGame->setShortcut(Qt::Key_F11);
    mnuConcede = mnuFile->addAction(QStringLiteral("&Concede this Game"));
    mnuConcede->setShortcut(Qt::Key_F12);
    mnuFile->addSeparator();
    mnuLanguageSelect = mnuFile->addMenu(QStringLiteral("&Language"));
    mnuLanguage[0] = mnuLanguageSelect->addAction(QStringLiteral("&English"));
    mnuLanguage[1] = mnuLanguageSelect->addAction(QStringLiteral("&Fran\u00e7ais"));
    // Each language entry calls SetLanguage with its own index; index 0 is English and 1 French,
    // the same values Form_Load reads from the "Language" setting.
    for (int i = 0; i < 2; ++i) {
        mnuLanguage[i]->setCheckable(true);
        connect(mnuLanguage[i], &QAction::triggered, this, [i] { SetLanguage(i); });
    }
    // English starts checked until Form_Load applies the stored language.
    mnuLanguage[0]->setChecked(true);
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    // Exit runs ShutDown as a user request (mode 0), which sets the local cancel flag and starts
    // the end timer instead of closing at once.
    connect(mnuExit, &QAction::triggered, this, [this] {
        bool cancel = false;
        ShutDown(cancel, 0);
    });

    mnuOptions = bar->addMenu(QStringLiteral("    &Options    "));
    mnuPlayerStats = mnuOptions->addAction(QStringLiteral("Statistics"));
    mnuViewScoringPad = mnuOptions->addAction(QStringLiteral("&View Scoring Pad"));
    mnuOptions->addSeparator();
    mnuCardDeck = mnuOptions->addAction(QStringLiteral("Card &Deck"));
    mnuBoard = mnuOptions->addMenu(QStringLiteral("&Board"));
    const std::array<QString, 4> boards = {QStringLiteral("&Twenty-Nine"), QStringLiteral("&Classic"),
                                           QStringLiteral("&Quick Sprints"), QStringLiteral("&Lost and Found")};
    // Board entries are numbered 1 to 4 to match the board pictures; entry 2 starts checked.
    for (int i = 1; i <= 4; ++i) {
        mnuBoardType[i] = mnuBoard->addAction(boards[i - 1]);
        mnuBoardType[i]->setCheckable(true);
    }
    mnuBoardType[2]->setChecked(true);
    mnuOptions->addSeparator();
    mnuOptionsSelect = mnuOptions->addAction(QStringLiteral("&Preferences..."));

    mnuHelpMain = bar->addMenu(QStringLiteral("    &More    "));
    mnuHelp = mnuHelpMain->addAction(QStringLiteral("&Rules"));
    mnuHelpMain->addSeparator();
    mnuHomePage = mnuHelpMain->addAction(QStringLiteral("Home &Page"));
    mnuReviewUpdatesInfo = mnuHelpMain->addAction(QStringLiteral("&Review Updates"));
    mnuHelpMain->addSeparator();
    mnuAbout = mnuHelpMain->addAction(QStringLiteral("&About..."));
    mnuHelpMain->addSeparator();
    mnuCribTutor = mnuHelpMain->addAction(QStringLiteral("Crib &Tutor"));
    mnuCribTutor->setShortcut(Qt::Key_F4);
}

void FrmCrib::createTimers()
{
    // Only these timers are wired here; the hand and peg ticks go to free functions, the rest to
    // this window's handlers below.
    tmeHand = new platform::Timer(100, false, this);
    tmePeg = new platform::Timer(25, false, this);
    tmeMuggins = new platform::Timer(100, false, this);
    tmeComments = new platform::Timer(1000, true, this);
    tmeEnd = new platform::Timer(1000, false, this);
    tmeMusic = new platform::Timer(10000, false, this);
    tmeWinner = new platform::Timer(25, false, this);
    tmeNeedsToResize = new platform::Timer(100, false, this);
    connect(tmeHand, &platform::Timer::tick, this, &HandTimerTick);
    connect(tmePeg, &platform::Timer::tick, this, &PegTimerTick);
    connect(tmeComments, &platform::Timer::tick, this, &FrmCrib::tmeComments_Timer);
    connect(tmeEnd, &platform::Timer::tick, this, &FrmCrib::tmeEnd_Timer);
    connect(tmeMusic, &platform::Timer::tick, this, &FrmCrib::tmeMusic_Timer);
    connect(tmeWinner, &platform::Timer::tick, this, &FrmCrib::tmeWinner_Timer);
    connect(tmeNeedsToResize, &platform::Timer::tick, this, &FrmCrib::tmeNeedsToResize_Timer);
}

// ---------------------------------------------------------------------------------------------
// Window state and size

int FrmCrib::WindowState() const
{
    // Maps the window state to 0 normal, 1 minimised and 2 maximised or full screen, the same
    // codes SetWindowState and SavePlacement use.
    if (windowState() & Qt::WindowMinimized) return 1;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

void FrmCrib::SetWindowState(int state)
{
    Qt::WindowStates states = windowState();
    if (state == 1) {
        // Minimised keeps the maximised flag, so that the restore brings back the size the
        // window had, as the title bar's button does.
        states |= Qt::WindowMinimized;
    } else {
        // Normal and maximised both clear the minimised and maximised flags first, so state 2 ends
        // up maximised alone and state 0 plain.
        states &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
        if (state == 2) states |= Qt::WindowMaximized;
    }
    setWindowState(states);
}

double FrmCrib::OuterWidth() const { return platform::OuterWidthTwips(*this); }
double FrmCrib::OuterHeight() const { return platform::OuterHeightTwips(*this); }
// Inner size of the client area in twips, as opposed to the outer size with frame and menu above.
double FrmCrib::ScaleWidth() const { return platform::PixelsToTwips(client->width()); }
double FrmCrib::ScaleHeight() const { return platform::PixelsToTwips(client->height()); }

// ---------------------------------------------------------------------------------------------
// Load

void FrmCrib::Form_Load()
{
    using platform::GetSettingNumber;
    // Worked case for the checks below: screen width 20000, window width 11445, stored left 10000;
    // 10000 + 11445 - 1000 = 20445 exceeds 20000, so left is reset to 20000 / 2 - 11445 / 2 =
    // 4277.5.
    const QSizeF screen = ScreenTwips();

    // 1. Provisional place from "Main", kept on the screen.
    double width = OuterWidth();
    double height = OuterHeight();
    double left = GetSettingNumber(QStringLiteral("Main"), QStringLiteral("Left"), screen.width() / 2 - width / 2,
                                   -platform::kPlacementLimitTwips, platform::kPlacementLimitTwips);
    double top = GetSettingNumber(QStringLiteral("Main"), QStringLiteral("Top"), screen.height() / 2 - height / 2,
                                  -platform::kPlacementLimitTwips, platform::kPlacementLimitTwips);
    // The window may hang up to 1000 off the right or bottom edge and up to 500 off the left
    // before it is recentred or pulled back.
    if (left + width - 1000 > screen.width()) left = screen.width() / 2 - width / 2;
    if (top + height - 1000 > screen.height()) top = screen.height() / 2 - height / 2;
    if (left < -500) left = 0;
    if (top < 0) top = 0;
    move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));

    // 2. Final size and place from "Form". A hand-edited or stale value out of range takes its
    // default, and the whole window is kept on a screen (a monitor that has gone, a size larger
    // than the screen).
    using platform::kPlacementLimitTwips;
    const QString form = QStringLiteral("Form");
    // Each value is read with a default and an allowed range, so a missing or out-of-range entry
    // gives the design size or a centred place.
    width = GetSettingNumber(form, QStringLiteral("Width"), kDesignWidth, 1, kPlacementLimitTwips);
    height = GetSettingNumber(form, QStringLiteral("Height"), kDesignHeight, 1, kPlacementLimitTwips);
    left = GetSettingNumber(form, QStringLiteral("Left"), screen.width() / 2 - kDesignWidth / 2, -kPlacementLimitTwips,
                            kPlacementLimitTwips);
    top = GetSettingNumber(form, QStringLiteral("Top"), screen.height() / 2 - kDesignHeight / 2, -kPlacementLimitTwips,
                           kPlacementLimitTwips);
    platform::PlaceWindowTwips(*this, left, top, width, height);
    // A stored minimised state is not restored: anything but 2 opens the window normal.
    const int state = static_cast<int>(GetSettingNumber(form, QStringLiteral("State"), 0, 0, 2));
    SetWindowState(state == 2 ? 2 : 0);

    // 3. Initial look.
    imgStars[0]->Move(0, 0);
    imgStars[1]->Move(0, 0);
    pctWin->Move(0, 0);
    // The accept buttons of the crib slots start at the left edge.
    btnAcceptMuggins[2]->SetLeft(20);
    btnAcceptMuggins[3]->SetLeft(20);
    imgTrophy[0]->Move(120, 120);
    imgTrophy[1]->SetLeft(120);
    for (int i = 0; i < 2; ++i) {
        lblTrophyCount[i]->SetCaption({});
        imgTrophy[i]->hide();
        lblTrophyCount[i]->hide();
    }
    lblComments->SetCaption({});
    lblReady->SetCaption({});

    // 4. The dealing hand starts near the top of the card strip.
    HandSpriteY = 20;

    // 5. The other deck and table pictures, as copies of the first.
    for (int i = 1; i < 52; ++i) {
        imgCard[i] = new platform::Image(pctCards);
        imgCard[i]->Move(imgCard[0]->Left(), imgCard[0]->Top(), imgCard[0]->Width(), imgCard[0]->Height());
        imgCard[i]->SetMousePointer(platform::vbCustom);
        imgCard[i]->hide();
    }
    for (int i = 2; i <= 13; ++i) {
        imgPlay[i] = new platform::Image(pctPlay);
        imgPlay[i]->Move(imgPlay[1]->Left(), imgPlay[1]->Top(), imgPlay[1]->Width(), imgPlay[1]->Height());
        // Each new table card is raised as it is made, so later cards lie above earlier ones.
        imgPlay[i]->raise();
        imgPlay[i]->SetMousePointer(platform::vbCustom);
        imgPlay[i]->hide();
    }

    // 6. Start-up language. 7. Match length (anything not a number counts as five games).
    SetLanguage(static_cast<int>(GetSettingNumber(QStringLiteral("User"), QStringLiteral("Language"), 0, 0, 1)));
    // A stored count of 0, or no setting at all, selects match length 0; any other value in range
    // selects 1.
    const double wins = GetSettingNumber(QStringLiteral("User"), QStringLiteral("Wins"), 0, -32768, 32767);
    SetMatchLength(wins == 0 ? 0 : 1);

    // 8. Clear.
    for (auto* label : lblColor) label->SetCaption({});
    for (int i = 0; i < 4; ++i) {
        lblScore[i]->SetCaption({});
        lblScoreMuggins[i]->SetCaption({});
    }
    // All six pegs, board and header, start without a border.
    for (int i = 0; i < 3; ++i) {
        pctPlayer1[i]->SetBorderStyle(0);
        pctPlayer2[i]->SetBorderStyle(0);
    }

    // 9. The pegs wait just outside the board, ready to fly in.
    ScatterPegs();

    // Input handlers are connected last, once every control and the language are in place.
    connectInput();
}

// ---------------------------------------------------------------------------------------------
// Resize, close and shut-down

void FrmCrib::resizeEvent(QResizeEvent* e)
{
    // Both a size change and a state change (minimise, maximise, restore) end in the same
    // relayout.
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void FrmCrib::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void FrmCrib::Form_Resize()
{
    // A non-empty Tag marks the Esc cover as active: it holds the real window title. When the
    // window comes back from minimised, the title, icon, pad and music are restored and the tag is
    // cleared so this runs once.
    if (!Tag.isEmpty() && WindowState() != 1) {
        // Back from the Esc cover.
        setWindowTitle(Tag);
        Tag.clear();
        setWindowIcon(imlPegs.Item(QStringLiteral("Crib")));
        ShowPadAsChosen(HumanPlayer.Game.PadVisible.toBool());
        ResumeBackgroundMusic();
    } else if (WindowState() == 1) {
        // Minimising hides the pad along with the main window, but only if the pad is loaded.
        if (PadLoaded()) Pad().hide();
    }
    ResizeMainWindow();
}

void FrmCrib::closeEvent(QCloseEvent* e)
{
    // A close the user asked for (close box, window menu) refuses itself and runs the deferred
    // exit; the program's own unload and a close by the system go through.
    const int unloadMode = Unloading ? 1 : (e->spontaneous() ? 0 : 2);
    bool cancel = false;
    Form_QueryUnload(cancel, unloadMode);
    if (cancel) {
        e->ignore();
        return;
    }
    // Mode 1 skips this save because ShutDown already ran on that path before the close arrived.
    if (unloadMode != 1) SaveOnExit();
    e->accept();
}

void FrmCrib::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    SavePlacement();
    ShutDown(Cancel, UnloadMode);
}

void FrmCrib::SavePlacement()
{
    using platform::SaveNumberSetting;
    using platform::SaveSetting;
    const QString form = QStringLiteral("Form");
    // Only a normal window stores its size and place; a maximised one stores just the state, so
    // the last normal geometry stays for the next restore.
    switch (WindowState()) {
    case 0: {
        const QPoint place = pos();
        SaveNumberSetting(form, QStringLiteral("Width"), OuterWidth());
        SaveNumberSetting(form, QStringLiteral("Height"), OuterHeight());
        SaveNumberSetting(form, QStringLiteral("Left"), platform::PixelsToTwips(place.x()));
        SaveNumberSetting(form, QStringLiteral("Top"), platform::PixelsToTwips(place.y()));
        SaveSetting(form, QStringLiteral("State"), QStringLiteral("0"));
        break;
    }
    case 2: SaveSetting(form, QStringLiteral("State"), QStringLiteral("2")); break;
    default: break;  // minimised: the last normal placement stays stored
    }
}

void FrmCrib::ShutDown(bool& Cancel, int UnloadMode)
{
    // Marks shut-down first and stops the fireworks timer and music before any saving.
    ShuttingDown = true;
    tmeWinner->setEnabled(false);
    CloseBackgroundMusic();
    if (isVisible()) {
        // Everything is saved before the farewell, so that no saving waits behind a sound (and
        // nothing is lost if the program is killed while it plays).
        QPointer<FrmCrib> alive(this);
        forms::UnloadStatsRulesAbout();
        // The pad's own unload clears its option; it is to reopen at the next start as it was.
        const Tagged padVisible = HumanPlayer.Game.PadVisible;
        UnloadPad();
        HumanPlayer.Game.PadVisible = padVisible;
        if (!alive) return;
        // The "Main" place is only saved when not minimised, since a minimised window's position
        // is not its usual place.
        if (WindowState() != 1) {
            platform::SaveNumberSetting(QStringLiteral("Main"), QStringLiteral("Left"), platform::PixelsToTwips(pos().x()));
            platform::SaveNumberSetting(QStringLiteral("Main"), QStringLiteral("Top"), platform::PixelsToTwips(pos().y()));
        }
        SaveOnExit();
        // The farewell processes events: a timer may end the program meanwhile.
        PlaySoundEvent(1, QStringLiteral("ByeBye"), platform::SND_NODEFAULT);
        if (!alive) return;
    }
    // A user close (mode 0) is refused and the end timer is started; tmeEnd_Timer then ends the
    // program once the game is idle.
    if (UnloadMode == 0) {
        Cancel = true;
        tmeEnd->setEnabled(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Timers

void FrmCrib::tmeEnd_Timer()
{
    // Events run in between: the program may have ended meanwhile.
    QPointer<FrmCrib> alive(this);
    // Hidden before and after processing events, so the window stays out of sight while the exit
    // waits.
    hide();
    platform::ProcessEvents();
    if (!alive || ProgramEnded()) return;
    ++EndTicks;
    // Counts ticks of the end timer; on the 31st tick the program exits whether or not the game is
    // idle.
    if (EndTicks > 30) {
        ExitProgram();
        return;
    }
    platform::ProcessEvents();
    if (!alive || ProgramEnded()) return;
    hide();
    // Exits early once the hand animation is stopped and neither input nor a muggins exchange is
    // busy.
    if (!tmeHand->isEnabled() && !InputBusy && !MugginsBusy) ExitProgram();
}

void FrmCrib::tmeComments_Timer()
{
    TickComments();
}

void FrmCrib::tmeMusic_Timer()
{
    RestartStoppedMusic();
}

void FrmCrib::tmeNeedsToResize_Timer()
{
    // Disabling itself first makes each start of this timer give exactly one relayout.
    tmeNeedsToResize->setEnabled(false);
    ResizeMainWindow();
}

void FrmCrib::tmeWinner_Timer()
{
    // A hidden window stops the fireworks timer rather than drawing to it.
    if (!isVisible()) {
        tmeWinner->setEnabled(false);
        return;
    }
    FireworksTimerTick();
}

// ---------------------------------------------------------------------------------------------
// The maker link

void FrmCrib::lblByOdran_Hover()
{
    // Mouse moves arrive repeatedly while over the label; the flag applies the link look only on
    // the first one until the mouse leaves.
    if (linkDragging_) return;
    linkDragging_ = true;
    ShowLinkLook(lblByOdran, true, RgbValue(255, 255, 0));
}

void FrmCrib::lblByOdran_Leave()
{
    linkDragging_ = false;
    ShowLinkLook(lblByOdran, false, RgbValue(255, 255, 0));
}

void FrmCrib::lblByOdran_Drop(QObject* source)
{
    // Only a release that came from the link label itself opens the page.
    if (source != lblByOdran) return;
    // The language value 1, French, chooses the French page.
    ShellOpen(MakerHomePage(HumanPlayer.Language.toInt() == 1));
    lblByOdran_Leave();
}

// ---------------------------------------------------------------------------------------------

QString MakerHomePage(bool french)
{
    // Appends the French page path or the default page path to the maker's site.
    return kMakerSite + (french ? QStringLiteral("fran\u00e7ais/default.asp") : QStringLiteral("default.asp"));
}

FrmCrib& LoadMainWindow()
{
    // Creates the window once; later calls return the same one.
    if (!frmCrib) {
        frmCrib = new FrmCrib;
        platform::SetDialogOwner(frmCrib);
        // The callback handed to forms::Loaded is the program's own unload path. It sets Unloading
        // so closeEvent lets the close through as mode 1, stops any pending deferred exit, saves
        // placement and shuts down without cancelling, then destroys the window.
        forms::Loaded(frmCrib, [] {
            // The program's own unload: the close goes through (saving the placement once more),
            // and no deferred exit is pending any more.
            frmCrib->Unloading = true;
            frmCrib->tmeEnd->setEnabled(false);
            bool cancel = false;
            frmCrib->Form_QueryUnload(cancel, 1);
            UnloadMainWindow();
        });
        // Form_Load runs after the global is set, so code it reaches can use frmCrib.
        frmCrib->Form_Load();
    }
    return *frmCrib;
}

void UnloadMainWindow()
{
    if (!frmCrib) return;
    FrmCrib* window = frmCrib;
    // The global is cleared before deletion so the destructor and any re-entrant unload see no
    // window; a second call returns at once.
    frmCrib = nullptr;
    forms::Unloaded(window);
    platform::SetDialogOwner(nullptr);
    delete window;
}
