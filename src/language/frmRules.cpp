/*
 * Provides the rules window, a main window holding a fixed-size viewport (pctMain) over a taller
 * content box (pctHelp). The content box holds a title picture, eight heading and body label
 * pairs, an end line and three link labels. Form_Load sizes the window from the screen, fills in
 * the texts and stacks the sections. Form_Resize enforces the least size, rewraps the bodies when
 * the usable width changes, restacks them with ArrangeSections and redoes the bars. Scrolling
 * copies widget geometry into a scrolling::ScrollView (ReadView), runs the shared scrolling
 * procedures on it and copies the result back with signals blocked (WriteView). Key presses, from
 * the window or any child, go through TakeKey. rulesWindow holds the single instance for
 * ShowRulesWindow and UnloadRulesWindow.
 */
#include "language/frmRules.h"

#include "common/GameState.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "language/RulesPrint.h"
#include "language/RulesText.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/frmCrib.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/ScrollInput.h"
#include "platform/WindowMetrics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The one rules window, or nullptr. The destructor, closeEvent and UnloadRulesWindow all clear it,
// so it never outlives the window.
FrmRules* rulesWindow = nullptr;

// Left indent of every label inside the content box, in twips.
constexpr double kTextLeft = 60;
constexpr double kTitleWidth = 3855;
constexpr double kTitleHeight = 1650;
constexpr double kBarThickness = 255;
// The least outer width and height the window may take, in twips.
constexpr double kMinimumSize = 2000;
constexpr uint32_t kLinkBlue = 0xFF0000;  // pure blue as the game stores colours
constexpr uint32_t kBlack = 0;

// Whether an outer side falls short of the least the window takes. The test is made in whole
// pixels: the least size itself comes back from the screen rounded to a pixel (1995 twips for
// 2000), and a window asked again for the size it has gets no new resize event.
bool BelowMinimum(double outerTwips)
{
    return platform::TwipsToPixels(outerTwips) < platform::TwipsToPixels(kMinimumSize);
}

// The labels use the palette's Base and Text colours, so the rules read like a text page.
uint32_t WindowColor() { return platform::RgbValue(QApplication::palette().color(QPalette::Base)); }
uint32_t WindowTextColor() { return platform::RgbValue(QApplication::palette().color(QPalette::Text)); }

// The screen the program runs on, in twips.
QSizeF ScreenTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size falls back to 1024 by 768 pixels.
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return {platform::PixelsToTwips(size.width()), platform::PixelsToTwips(size.height())};
}

// A menu caption from a translated text: its "&" are literal.
QString MenuText(const QString& text)
{
    // Doubling every "&" makes it show as itself rather than mark a shortcut key: "A & B" becomes
    // "A && B".
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The title picture: a strip of peg board under the game's name, drawn at twice its screen size.
QPixmap TitlePicture()
{
    // Drawn at twice the pixel size of its twips box, like the about window's pictures.
    const QSize size(2 * platform::TwipsToPixels(kTitleWidth), 2 * platform::TwipsToPixels(kTitleHeight));
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());

    // The board: a rounded plank of warm wood with two lanes of holes.
    const QRectF board(all.width() * 0.04, all.height() * 0.62, all.width() * 0.92, all.height() * 0.30);
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, QColor(196, 140, 78));
    wood.setColorAt(1, QColor(140, 90, 42));
    p.setPen(QPen(QColor(92, 56, 24), 3));
    p.setBrush(wood);
    p.drawRoundedRect(board, 18, 18);
    p.setPen(Qt::NoPen);
    for (int lane = 0; lane < 2; ++lane) {
        const double y = board.top() + board.height() * (lane == 0 ? 0.33 : 0.67);
        for (int hole = 0; hole < 30; ++hole) {
            // As on the about window's board, (hole / 5) * 2 opens a 2-pixel gap after each group
            // of five holes.
            const double x = board.left() + board.width() * 0.06 + hole * board.width() * 0.88 / 29 + (hole / 5) * 2;
            p.setBrush(QColor(60, 36, 14));
            p.drawEllipse(QPointF(x, y), 4.5, 4.5);
        }
    }
    // Two pegs standing in the lanes.
    const QColor pegs[2] = {QColor(30, 70, 200), QColor(200, 30, 30)};
    for (int lane = 0; lane < 2; ++lane) {
        const double y = board.top() + board.height() * (lane == 0 ? 0.33 : 0.67);
        // The pegs stand at 55% along the first lane and 40% along the second.
        const double x = board.left() + board.width() * (lane == 0 ? 0.55 : 0.40);
        p.setBrush(pegs[lane]);
        p.setPen(QPen(pegs[lane].darker(160), 2));
        // The peg is drawn 6 pixels above its hole, so it reads as standing in it.
        p.drawEllipse(QPointF(x, y - 6), 9, 9);
    }

    // The name, with a soft shadow, and the subtitle.
    QFont name(QStringLiteral("DejaVu Serif"));
    name.setBold(true);
    name.setPixelSize(static_cast<int>(all.height() * 0.36));
    p.setFont(name);
    const QRectF nameBox(0, all.height() * 0.02, all.width(), all.height() * 0.42);
    p.setPen(QColor(0, 0, 0, 70));
    // The shadow is drawn first, offset 3 pixels, and the name is drawn over it.
    p.drawText(nameBox.translated(3, 3), Qt::AlignCenter, QStringLiteral("Brannock"));
    p.setPen(QColor(20, 60, 120));
    p.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Brannock"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(static_cast<int>(all.height() * 0.12));
    sub.setLetterSpacing(QFont::PercentageSpacing, 130);
    p.setFont(sub);
    p.setPen(QColor(120, 30, 30));
    p.drawText(QRectF(0, all.height() * 0.44, all.width(), all.height() * 0.16), Qt::AlignCenter, QStringLiteral("C R I B B A G E"));
    return picture;
}

// Makes an Arial label in the palette's text page colours; the callers choose autosizing or word
// wrapping.
platform::Label* NewLabel(QWidget* parent, double points, bool bold)
{
    auto* label = new platform::Label(parent);
    label->SetFont(QStringLiteral("Arial"), points, bold);
    label->SetBackColor(WindowColor());
    label->SetForeColor(WindowTextColor());
    return label;
}

// The labels show line breaks as line feeds; the caption keeps the paragraphs' CR LF pairs.
QString Shown(const QString& text)
{
    // Shown removes the CR that BodyText puts back for printing.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// The Control base supplies the twips calls (Move, Left, Width and others) that ReadView and
// WriteView use on the bar.
RulesScrollBar::RulesScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent), Control(this)
{
}

RulesButton::RulesButton(QWidget* parent) : QPushButton(parent), Control(this)
{
}

FrmRules::FrmRules(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmRules"));
    setWindowTitle(QStringLiteral("Brannock Rules"));
    setWindowIcon(pictures::CribIcon());
    // A central widget keeps the content below the menu bar; ScaleHeight takes the menu's height
    // off for the same reason.
    client = new QWidget(this);
    setCentralWidget(client);

    pctMain = new platform::PictureBox(client);
    pctMain->SetBackColor(WindowColor());
    pctMain->SetBorderStyle(1);
    pctHelp = new platform::PictureBox(pctMain);
    pctHelp->SetBackColor(WindowColor());
    imgTitle = new platform::Image(pctHelp);
    imgTitle->SetPicture(TitlePicture());
    imgTitle->Move(0, 0, kTitleWidth, kTitleHeight);
    // Headings size themselves to one line. Bodies wrap, and SizeBody gives them their height for
    // the current width.
    for (size_t i = 0; i < lblHeading.size(); ++i) {
        lblHeading[i] = NewLabel(pctHelp, 12, true);
        lblHeading[i]->SetAutoSize(true);
        lblBody[i] = NewLabel(pctHelp, 9.75, false);
        lblBody[i]->setWordWrap(true);
    }
    // The line marks the end of the last section, above the links.
    lneEnd = new platform::Line(pctHelp);
    for (size_t i = 0; i < lblLink.size(); ++i) {
        lblLink[i] = NewLabel(pctHelp, 9.75, false);
        lblLink[i]->SetAutoSize(true);
        lblLink[i]->setCursor(platform::HandCursor());
        // The index is captured by value, so each link's handlers keep their own number.
        const int index = static_cast<int>(i);
        connect(lblLink[i], &platform::Label::mouseMove, this, [this, index] { HoverLink(index); });
        connect(lblLink[i], &platform::Label::mouseLeave, this, [this, index] { LeaveLink(index); });
        connect(lblLink[i], &platform::Label::mouseUp, this, [this, index](Qt::MouseButton button, QPointF at) {
            // The click ends over the link itself: released elsewhere it is no click.
            const QRectF inside(0, 0, lblLink[static_cast<size_t>(index)]->Width(), lblLink[static_cast<size_t>(index)]->Height());
            if (button == Qt::LeftButton && inside.contains(at)) ClickLink(index);
        });
    }

    vscHelp = new RulesScrollBar(Qt::Vertical, pctMain);
    // Both bars run from 0 to 100, the percentage range the scrolling procedures expect.
    vscHelp->setRange(0, 100);
    vscHelp->Move(0, 0, kBarThickness, 1000);
    hscHelp = new RulesScrollBar(Qt::Horizontal, pctMain);
    hscHelp->setRange(0, 100);
    hscHelp->Move(0, 0, 1000, kBarThickness);
    cmdCenter = new RulesButton(pctMain);
    cmdCenter->Move(0, 0, kBarThickness, kBarThickness);
    cmdCenter->setFocusPolicy(Qt::NoFocus);
    connect(cmdCenter, &QPushButton::clicked, this, &FrmRules::cmdCenter_Click);
    connect(vscHelp, &QScrollBar::valueChanged, this, &FrmRules::vscHelp_Change);
    connect(hscHelp, &QScrollBar::valueChanged, this, &FrmRules::hscHelp_Change);

    // Spaces on either side pad out the menu's title; Form_Load keeps them when it translates it.
    mnuFile = menuBar()->addMenu(QStringLiteral("    &File    "));
    mnuPrint = mnuFile->addAction(QStringLiteral("Print"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    connect(mnuPrint, &QAction::triggered, this, &FrmRules::mnuPrint_Click);
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });

    // Key preview: the window sees every key before its controls.
    for (QWidget* w : client->findChildren<QWidget*>()) w->installEventFilter(this);
    // findChildren does not include the client itself, so it gets the filter separately.
    client->installEventFilter(this);
    // The least size is set on the window without its frame, so the frame allowances are taken off
    // the least outer size.
    setMinimumSize(platform::TwipsToPixels(kMinimumSize) - platform::kFrameAllowanceX,
                   platform::TwipsToPixels(kMinimumSize) - platform::kFrameAllowanceY);
}

FrmRules::~FrmRules()
{
    if (rulesWindow == this) rulesWindow = nullptr;
}

double FrmRules::ScaleWidth() const { return platform::PixelsToTwips(width()); }
double FrmRules::ScaleHeight() const
{
    int menuHeight = menuBar()->heightForWidth(width());
    // heightForWidth gives -1 when the menu bar has no height-for-width rule; its size hint is
    // used then.
    if (menuHeight < 0) menuHeight = menuBar()->sizeHint().height();
    return platform::PixelsToTwips(height() - menuHeight);
}

QString FrmRules::BodyText(int section) const
{
    // Puts back the CR LF pairs that Shown removed, so the printed bodies have the section texts'
    // line breaks.
    return lblBody[static_cast<size_t>(section)]->Caption().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Load, layout and unload

void FrmRules::Form_Load()
{
    const QSizeF screen = ScreenTwips();
    // The window takes the screen less 1000 twips across and 2000 down, and is centred on the
    // screen's free area.
    platform::SetOuterSizeTwips(*this, screen.width() - 1000, screen.height() - 2000);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        const QSize outer = platform::OuterSizeFromClient(size());
        move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }

    pctMain->Move(30, 30);
    pctHelp->SetLeft(0);
    pctHelp->SetBorderStyle(0);
    for (size_t i = 0; i < lblHeading.size(); ++i) {
        lblHeading[i]->SetLeft(kTextLeft);
        lblBody[i]->SetLeft(kTextLeft);
    }
    // The end line reaches the screen's width, so it spans any content width the window can take.
    lneEnd->SetPoints(kTextLeft, 0, screen.width(), 0);
    for (platform::Label* link : lblLink) link->SetLeft(kTextLeft);

    mnuFile->setTitle(QStringLiteral("    &") + MenuText(Translate(QStringLiteral("File"))) + QStringLiteral("    "));
    mnuExit->setText(MenuText(Translate(QStringLiteral("Exit"))));
    mnuPrint->setText(MenuText(Translate(QStringLiteral("Print"))));

    // A language value of 1 selects the French texts.
    const std::array<RulesSection, 8> sections = RulesSections(HumanPlayer.Language.toInt() == 1);
    for (size_t i = 0; i < sections.size(); ++i) {
        lblHeading[i]->SetCaption(sections[i].Heading);
        lblBody[i]->SetCaption(Shown(sections[i].Body));
    }
    const std::array<QString, 3> links = RulesLinks();
    for (size_t i = 0; i < links.size(); ++i) lblLink[i]->SetCaption(links[i]);

    // The first section starts under the title picture; ArrangeSections stacks all the others
    // below body 0.
    lblHeading[0]->SetTop(imgTitle->Top() + imgTitle->Height());
    lblBody[0]->SetTop(lblHeading[0]->Top() + lblHeading[0]->Height());
    ArrangeSections();
    // Until loaded_ is set, Form_Resize ignores resize events, including those the sizing above
    // causes.
    loaded_ = true;
}

void FrmRules::SizeBody(platform::Label* body, double width)
{
    const int pixels = platform::Control::Px(width);
    const int height = body->heightForWidth(pixels);
    // heightForWidth gives the wrapped height at this width; when it is not positive the size
    // hint's height is used.
    body->Move(body->Left(), body->Top(), width, platform::PixelsToTwips(height > 0 ? height : body->sizeHint().height()));
}

void FrmRules::Form_Resize()
{
    // Nothing is laid out before loading or while the window is minimised.
    if (!loaded_ || isMinimized()) return;
    // Only one side is corrected per call. The resize this asks for brings another call, which
    // checks the other side and does the layout.
    if (BelowMinimum(platform::OuterWidthTwips(*this))) {
        platform::SetOuterSizeTwips(*this, kMinimumSize, platform::OuterHeightTwips(*this));
        return;
    }
    if (BelowMinimum(platform::OuterHeightTwips(*this))) {
        platform::SetOuterSizeTwips(*this, platform::OuterWidthTwips(*this), kMinimumSize);
        return;
    }
    // The viewport fills the client area, leaving 30 twips on every side.
    pctMain->Move(pctMain->Left(), pctMain->Top(), ScaleWidth() - 2 * pctMain->Left(), ScaleHeight() - 2 * pctMain->Top());

    // The text width is the viewport less two bar thicknesses, but never less than the title's
    // 3855. For a viewport 9000 twips wide that gives 9000 - 510 = 8490, and the content box
    // becomes 8610.
    const double w = std::max(pctMain->ScaleWidth() - 2 * vscHelp->Width(), imgTitle->Width());
    // Bodies are rewrapped and restacked only when the width changes, because rewrapping every
    // label costs work.
    if (pctHelp->Width() != w + 120) {
        pctHelp->SetWidth(w + 120);
        SetUpScrollBars();
        // The title is centred over the text width.
        imgTitle->SetLeft(w / 2 - imgTitle->Width() / 2);
        for (platform::Label* body : lblBody) SizeBody(body, w);
        ArrangeSections();
    }
    // This second pass places the bars for the height ArrangeSections has just set; it also runs
    // when the width did not change.
    SetUpScrollBars();
    platform::ProcessEvents();
}

void FrmRules::ArrangeSections()
{
    // Pending events are processed before the label heights are read.
    platform::ProcessEvents();
    // Sections are 120 twips apart. A heading and its body are moved only when the heading's top
    // differs from where it now belongs.
    double y = lblBody[0]->Top() + lblBody[0]->Height() + 120;
    for (size_t i = 1; i < lblHeading.size(); ++i) {
        if (lblHeading[i]->Top() != y) {
            lblHeading[i]->SetTop(y);
            lblBody[i]->SetTop(lblHeading[i]->Top() + lblHeading[i]->Height());
        }
        y = lblBody[i]->Top() + lblBody[i]->Height() + 120;
    }
    // The end line sits under the last body, the first link 60 twips below it, and each further
    // link straight under the one before.
    if (lblLink[0]->Top() != y + 60) {
        lneEnd->SetPoints(lneEnd->X1(), y, lneEnd->X2(), y);
        lblLink[0]->SetTop(y + 60);
        for (size_t i = 1; i < lblLink.size(); ++i) lblLink[i]->SetTop(lblLink[i - 1]->Top() + lblLink[i - 1]->Height());
    }
    // The content box ends 120 twips below the last link, which sets how far the view can scroll.
    y = lblLink.back()->Top() + lblLink.back()->Height() + 120;
    if (pctHelp->Height() != y) pctHelp->SetHeight(y);
}

void FrmRules::Form_Unload()
{
    // Both closeEvent and UnloadRulesWindow call this, so unloaded_ makes the second call do
    // nothing.
    if (unloaded_) return;
    unloaded_ = true;
    // On unload, the main window is activated again.
    if (frmCrib) frmCrib->activateWindow();
}

void FrmRules::Form_KeyPress(int& KeyAscii)
{
    CheckBossKey(KeyAscii);
}

// ---------------------------------------------------------------------------------------------
// Scrolling

scrolling::ScrollView FrmRules::ReadView() const
{
    scrolling::ScrollView v;
    v.Content = {pctHelp->Left(), pctHelp->Top(), pctHelp->Width(), pctHelp->Height(), pctHelp->Visible()};
    v.ViewportWidth = pctMain->Width();
    v.ViewportHeight = pctMain->Height();
    auto bar = [](const RulesScrollBar* b) {
        scrolling::ScrollBar s;
        s.Left = b->Left();
        s.Top = b->Top();
        s.Width = b->Width();
        s.Height = b->Height();
        // isHidden follows the bar's own flag, which stays true or false even before the window
        // itself is shown.
        s.Visible = !b->isHidden();
        s.Value = b->value();
        // Steps written by SetSteps lie in the 16-bit range, so reading them back as int16_t keeps
        // them.
        s.SmallChange = static_cast<int16_t>(b->singleStep());
        s.LargeChange = static_cast<int16_t>(b->pageStep());
        return s;
    };
    v.VScroll = bar(vscHelp);
    v.HScroll = bar(hscHelp);
    v.CenterButton = {cmdCenter->Left(), cmdCenter->Top(), cmdCenter->Width(), cmdCenter->Height(), !cmdCenter->isHidden()};
    return v;
}

void FrmRules::WriteView(const scrolling::ScrollView& v)
{
    pctHelp->Move(v.Content.Left, v.Content.Top);
    auto bar = [](RulesScrollBar* b, const scrolling::ScrollBar& s) {
        // The blocker keeps setValue from calling vscHelp_Change or hscHelp_Change again while the
        // view is being written.
        const QSignalBlocker quiet(b);
        b->Move(s.Left, s.Top, s.Width, s.Height);
        b->setSingleStep(s.SmallChange);
        b->setPageStep(s.LargeChange);
        b->setValue(s.Value);
        b->setVisible(s.Visible);
        // Raising a shown bar puts it over the content box, which shares the viewport with it.
        if (s.Visible) b->raise();
    };
    bar(vscHelp, v.VScroll);
    bar(hscHelp, v.HScroll);
    cmdCenter->Move(v.CenterButton.Left, v.CenterButton.Top);
    cmdCenter->setVisible(v.CenterButton.Visible);
    if (v.CenterButton.Visible) cmdCenter->raise();
}

void FrmRules::SetUpScrollBars()
{
    scrolling::ScrollView v = ReadView();
    // Left margin 0 and top margin 60, the same margins the two change handlers pass.
    scrolling::SetUpScrollBars(0, 60, v);
    WriteView(v);
}

void FrmRules::cmdCenter_Click()
{
    // These setValue calls are not blocked, so the change handlers run and put the content back at
    // its start.
    vscHelp->setValue(0);
    hscHelp->setValue(0);
}

void FrmRules::vscHelp_Change()
{
    scrolling::ScrollView v = ReadView();
    scrolling::ScrollVertical(60, v);
    WriteView(v);
    // The viewport is repainted at once, so the content follows the bar while it is dragged.
    pctMain->repaint();
}

void FrmRules::hscHelp_Change()
{
    scrolling::ScrollView v = ReadView();
    scrolling::ScrollHorizontal(0, v);
    WriteView(v);
}

// ---------------------------------------------------------------------------------------------
// Links and printing

void FrmRules::HoverLink(int index)
{
    platform::Label* link = lblLink[static_cast<size_t>(index)];
    // mouseMove fires repeatedly, so a link that already looks hovered is left alone.
    if (link->ForeColor() == kLinkBlue && link->font().underline()) return;
    link->SetForeColor(kLinkBlue);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
}

void FrmRules::LeaveLink(int index)
{
    platform::Label* link = lblLink[static_cast<size_t>(index)];
    QFont f = link->font();
    f.setUnderline(false);
    link->setFont(f);
    // On leaving, the link takes the body labels' text colour again.
    link->SetForeColor(lblBody[2]->ForeColor());
}

void FrmRules::ClickLink(int index)
{
    platform::Label* link = lblLink[static_cast<size_t>(index)];
    // The captions have no scheme, so one is added before opening.
    ShellOpen(QStringLiteral("Http://") + link->Caption());
    QFont f = link->font();
    f.setUnderline(false);
    link->setFont(f);
    // After a click the link goes back to the plain look but is set to black.
    link->SetForeColor(kBlack);
}

void FrmRules::mnuPrint_Click()
{
    // The File menu is disabled and a wait cursor shown while printing; both are restored whether
    // printing works or not.
    mnuFile->menuAction()->setEnabled(false);
    setCursor(Qt::WaitCursor);
    platform::ProcessEvents();

    std::array<RulesSection, 8> sections;
    // The printout is built from the labels, with the bodies' CR LF breaks put back by BodyText.
    for (size_t i = 0; i < sections.size(); ++i) sections[i] = {lblHeading[i]->Caption(), BodyText(static_cast<int>(i))};
    const QString title = frmCrib ? frmCrib->windowTitle() : QStringLiteral("Brannock");
    QString device;
    // PrintRules returns whether printing worked and fills device with the printer's name for the
    // message.
    const bool printed = PrintRules(sections, title, device);

    mnuFile->menuAction()->setEnabled(true);
    unsetCursor();
    platform::ProcessEvents();
    if (printed)
        platform::MsgBox(Translate(QStringLiteral("The Rules have been printed to")) + QStringLiteral(":  ") + device,
                         platform::vbInformation, Translate(QStringLiteral("Cribbage Rules")));
    else
        platform::MsgBox(Translate(QStringLiteral("No printer is available: the rules could not be printed.")),
                         platform::vbInformation, Translate(QStringLiteral("Cribbage Rules")));
}

// ---------------------------------------------------------------------------------------------
// Qt events

void FrmRules::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Each resize lays out again; changeEvent does the same on a window state change such as
    // maximise or restore.
    Form_Resize();
}

void FrmRules::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void FrmRules::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    if (rulesWindow == this) rulesWindow = nullptr;
    forms::Unloaded(this);
    e->accept();
    // deleteLater frees the window once the close event has returned.
    deleteLater();
}

bool FrmRules::TakeKey(const QKeyEvent& press)
{
    int key = platform::KeyAsciiOf(&press);
    if (key != 0) {
        Form_KeyPress(key);
        // When Form_KeyPress sets the key to 0, it has been handled. Otherwise the key may still
        // scroll the bars.
        if (key == 0) return true;
    }
    return platform::ScrollByKey(press, vscHelp, hscHelp);
}

void FrmRules::keyPressEvent(QKeyEvent* e)
{
    if (TakeKey(*e)) e->accept();
    else QMainWindow::keyPressEvent(e);
}

bool FrmRules::eventFilter(QObject* watched, QEvent* e)
{
    // Keys on any child go through TakeKey first, and a handled key never reaches that child.
    if (e->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(e))) return true;
    return QMainWindow::eventFilter(watched, e);
}

void FrmRules::wheelEvent(QWheelEvent* e)
{
    // The wheel over the text (which leaves it to its window) moves the window's bars.
    if (platform::ScrollByWheel(*e, vscHelp, hscHelp)) e->accept();
    else QMainWindow::wheelEvent(e);
}

// ---------------------------------------------------------------------------------------------

FrmRules* RulesWindow()
{
    return rulesWindow;
}

void ShowRulesWindow()
{
    if (!rulesWindow) {
        rulesWindow = new FrmRules;
        forms::Loaded(rulesWindow, [] { UnloadRulesWindow(); });
        // The window is loaded before it is shown.
        rulesWindow->Form_Load();
        rulesWindow->show();
        // Resizes during Form_Load came before loaded_ was set, so this first layout is done
        // explicitly once the window is shown.
        rulesWindow->Form_Resize();
    } else {
        // An existing window is shown again and brought to the front rather than built anew.
        rulesWindow->show();
    }
    rulesWindow->raise();
    rulesWindow->activateWindow();
}

void UnloadRulesWindow()
{
    if (!rulesWindow) return;
    FrmRules* window = rulesWindow;
    // The global is cleared first, so a call that reaches here again during the unload finds no
    // window.
    rulesWindow = nullptr;
    window->Form_Unload();
    forms::Unloaded(window);
    window->hide();
    // The unload may come from one of the window's own events (Esc): it is deleted once that has
    // returned.
    window->deleteLater();
}
