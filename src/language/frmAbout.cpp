/*
 * Builds and runs the about dialog. The constructor places every control in twips and paints its
 * three pictures with QPainter, so no image files are needed. Form_Load then fills in the
 * translated texts, the version and the credits, and starts the timer that moves the credits label
 * up through its box one tick at a time. ShowAboutWindow creates the dialog, runs it modally and
 * tears it down afterwards; the aboutWindow pointer is how it refuses a second copy. Esc is caught
 * both by the dialog and, through the event filter, by every child, and is routed to
 * Form_KeyPress.
 */
#include "language/frmAbout.h"

#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/frmCrib.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Numbers.h"
#include "platform/Timer.h"
#include "platform/WindowMetrics.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

namespace {

// A QPointer becomes null by itself when the dialog is deleted. ShowAboutWindow relies on it to
// refuse a second window, and AboutWindow returns it.
QPointer<FrmAbout> aboutWindow;

constexpr uint32_t kDarkBlue = platform::RgbValue(0, 0, 128);
constexpr uint32_t kDarkRed = platform::RgbValue(128, 0, 0);
constexpr uint32_t kLinkBlue = platform::RgbValue(0, 0, 255);
constexpr uint32_t kBlack = 0;
constexpr uint32_t kWhite = platform::RgbValue(255, 255, 255);

// The people thanked in the credits.
const char* const kThanks[] = {"Corwin Ashby", "Ysolde Marchetti", "Bram Tollefsen", "Henriette Lacoste",
                               "Pip Cardwell",  "Oona Riskell",     "Teodor Vanlint"};

// The picture builders multiply this by 2, so they paint with twice the pixels that the twips size
// maps to on screen.
QSize PixelSize(double width, double height)
{
    return {platform::TwipsToPixels(width), platform::TwipsToPixels(height)};
}

// A playing card face drawn in a rectangle: rank in the corners and a large pip in the middle.
void DrawCard(QPainter& p, const QRectF& r, const QString& rank, const QString& suit, const QColor& ink, double angle)
{
    // save and restore keep the rotation, pen and font from spilling into the caller's later
    // drawing.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The card is centred on the origin, so the rotation above turns it about its own middle.
    const QRectF card(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(card, r.width() * 0.1, r.width() * 0.1);
    p.setPen(ink);
    QFont corner(QStringLiteral("DejaVu Sans"));
    corner.setBold(true);
    corner.setPixelSize(static_cast<int>(r.height() * 0.16));
    p.setFont(corner);
    // Rank and suit sit on two lines in the top-left corner, inset 4 and 2 pixels to clear the
    // rounded edge.
    p.drawText(card.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank + QLatin1Char('\n') + suit);
    QFont pip(QStringLiteral("DejaVu Sans"));
    pip.setPixelSize(static_cast<int>(r.height() * 0.42));
    p.setFont(pip);
    p.drawText(card, Qt::AlignCenter, suit);
    p.restore();
}

// The large picture beside the texts: a peg board standing upright on green baize, with cards.
QPixmap SidePicture()
{
    // 2865 by 4440 twips is the size Image2 gets in the constructor.
    const QSize size = PixelSize(2865, 4440) * 2;
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient baize(0, 0, size.width(), size.height());
    baize.setColorAt(0, QColor(24, 110, 60));
    baize.setColorAt(1, QColor(10, 64, 34));
    p.fillRect(picture.rect(), baize);

    // The board takes the middle 40% of the width and runs from 4% to 58% of the height.
    const QRectF board(size.width() * 0.30, size.height() * 0.04, size.width() * 0.40, size.height() * 0.54);
    QLinearGradient wood(board.topLeft(), board.topRight());
    wood.setColorAt(0, QColor(200, 146, 84));
    wood.setColorAt(1, QColor(140, 88, 40));
    p.setPen(QPen(QColor(80, 48, 20), 3));
    p.setBrush(wood);
    p.drawRoundedRect(board, 24, 24);
    p.setPen(Qt::NoPen);
    for (int lane = 0; lane < 3; ++lane) {
        const double x = board.left() + board.width() * (0.25 + 0.25 * lane);
        for (int hole = 0; hole < 30; ++hole) {
            // The 30 holes spread over 88% of the board's height. (hole / 5) * 3 adds 3 more
            // pixels for each finished group of five, so holes 5 to 9 move down 3 pixels and holes
            // 25 to 29 move down 15, which leaves visible gaps between the groups.
            const double y = board.top() + board.height() * 0.06 + hole * board.height() * 0.88 / 29 + (hole / 5) * 3;
            p.setBrush(QColor(54, 30, 10));
            p.drawEllipse(QPointF(x, y), 5, 5);
        }
    }
    const QColor pegs[3] = {QColor(40, 80, 220), QColor(220, 40, 40), QColor(240, 200, 40)};
    for (int lane = 0; lane < 3; ++lane) {
        const double x = board.left() + board.width() * (0.25 + 0.25 * lane);
        // The three pegs stand at 30%, 47% and 64% of the board's height, one per lane.
        const double y = board.top() + board.height() * (0.30 + 0.17 * lane);
        p.setBrush(pegs[lane]);
        p.setPen(QPen(pegs[lane].darker(170), 2));
        p.drawEllipse(QPointF(x, y), 11, 11);
    }

    // The cards end above the band at the foot, where the contact address shows in white.
    const double w = size.width() * 0.30, h = w * 1.4;
    // The cards start at 61% of the height, each 30% of the width wide and 1.4 times that tall.
    // The middle card is raised by 6% of its height.
    const double y = size.height() * 0.61;
    DrawCard(p, QRectF(size.width() * 0.10, y, w, h), QStringLiteral("5"), QStringLiteral("\u2665"), QColor(200, 20, 20), -14);
    DrawCard(p, QRectF(size.width() * 0.35, y - h * 0.06, w, h), QStringLiteral("5"), QStringLiteral("\u2660"), Qt::black, 0);
    DrawCard(p, QRectF(size.width() * 0.60, y, w, h), QStringLiteral("J"), QStringLiteral("\u2666"), QColor(200, 20, 20), 14);
    return picture;
}

// The title banner: the game's name on a gold ribbon.
QPixmap TitleBanner()
{
    // 3375 by 525 twips is the size Image3 gets in the constructor.
    const QSize size = PixelSize(3375, 525) * 2;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(0, 0, 0, size.height());
    gold.setColorAt(0, QColor(250, 226, 140));
    gold.setColorAt(1, QColor(196, 150, 50));
    p.setPen(QPen(QColor(120, 84, 20), 2));
    p.setBrush(gold);
    // The rectangle is inset one pixel so the 2-pixel outline is not clipped. A corner radius of
    // 40% of the height rounds off the ribbon's ends.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), size.height() * 0.4, size.height() * 0.4);
    QFont name(QStringLiteral("DejaVu Serif"));
    name.setBold(true);
    name.setPixelSize(static_cast<int>(size.height() * 0.66));
    p.setFont(name);
    p.setPen(QColor(70, 30, 10));
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, QStringLiteral("Brannock"));
    return picture;
}

// The small picture under the byline: a fan of the four fives.
QPixmap FivesPicture()
{
    // 2280 by 930 twips is the size Image1 gets in the constructor.
    const QSize size = PixelSize(2280, 930) * 2;
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = size.height() * 0.8, w = h / 1.4;
    const QString suits[4] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"), QStringLiteral("\u2665"), QStringLiteral("\u2660")};
    for (int i = 0; i < 4; ++i) {
        // Indexes 1 and 2 are the diamond and the heart, so they take red ink.
        const QColor ink = (i == 1 || i == 2) ? QColor(200, 20, 20) : Qt::black;
        // i - 1.5 runs -1.5, -0.5, 0.5, 1.5. The fan is therefore centred on the picture's middle,
        // with the cards 0.62 of a card width apart and tilted -15, -5, 5 and 15 degrees.
        const double x = size.width() / 2 - w / 2 + (i - 1.5) * w * 0.62;
        DrawCard(p, QRectF(x, size.height() * 0.1, w, h), QStringLiteral("5"), suits[i], ink, (i - 1.5) * 10);
    }
    return picture;
}

// Makes a transparent label in the given colour that sizes itself to its caption, placed at a
// point given in twips.
platform::Label* NewLabel(QWidget* parent, const QString& caption, uint32_t color, double left, double top)
{
    auto* label = new platform::Label(parent, caption);
    label->SetTransparent(true);
    label->SetForeColor(color);
    label->SetAutoSize(true);
    label->Move(left, top);
    return label;
}

// A label that sizes itself to its text takes a smaller font, half a point at a time, until it is
// no wider than Width twips.
void ShrinkToWidth(platform::Label* label, double width)
{
    while (label->Width() > width && label->FontSize() > 6) label->SetFontSize(label->FontSize() - 0.5);
}

// txtIntro_Change compares welcome_ with the editor's text, so the stored welcome text keeps line
// feeds only.
QString Lf(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// The one address used by the hidden address label, both tooltips and the mail link.
QString FrmAbout::ContactAddress()
{
    return QStringLiteral("odran.velk@tallowmere.example");
}

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed-size dialog with only a title bar and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(pictures::CribIcon());
    setWindowTitle(QStringLiteral("About Brannock"));
    // The window's inside holds the whole design, credits strip included, whatever frame the
    // window manager draws around it.
    setFixedSize(PixelSize(6750, 5415));

    // The left panel is a raised frame holding a picture box, the side picture and the address
    // label.
    Toolbar1 = new QFrame(this);
    Toolbar1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    platform::MoveWidget(Toolbar1, 0, 10, 3000, 4560);
    Picture1 = new platform::PictureBox(Toolbar1);
    Picture1->Move(30, 30, 2940, 4500);
    Picture1->SetBackColor(platform::RgbValue(QColor(palette().color(QPalette::Button))));
    Image2 = new platform::Image(Picture1);
    Image2->SetPicture(SidePicture());
    Image2->Move(30, 30, 2865, 4440);
    // The address label sits 4200 twips down, in the band at the foot of the side picture, in
    // white.
    lblEMAil = NewLabel(Picture1, ContactAddress(), kWhite, 180, 4200);
    lblEMAil->setToolTip(ContactAddress());
    // The room allowed runs from the label's left edge to the picture's right edge: 30 + 2865 -
    // 180 = 2715 twips.
    ShrinkToWidth(lblEMAil, Image2->Left() + Image2->Width() - lblEMAil->Left());
    // The label stays hidden until the pointer is over the contact link (HoverLink).
    lblEMAil->hide();

    Frame1 = new QGroupBox(this);
    // The group box forms the right-hand column; its top of -60 puts its upper edge above the
    // window's inside.
    platform::MoveWidget(Frame1, 3060, -60, 3675, 4620);
    Image3 = new platform::Image(Frame1);
    Image3->SetPicture(TitleBanner());
    Image3->Move(120, 180, 3375, 525);
    Label1[0] = NewLabel(Frame1, QStringLiteral("Tallowmere"), kDarkBlue, 720, 660);
    lblBy = NewLabel(Frame1, QStringLiteral("By:"), kDarkBlue, 720, 900);
    Label1[1] = NewLabel(Frame1, QStringLiteral("Odran Velk"), kDarkBlue, 1020, 900);
    lblVersion = new platform::Label(Frame1);
    lblVersion->SetTransparent(true);
    lblVersion->SetForeColor(kDarkRed);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblVersion->Move(2400, 900, 1100, 240);
    lblVersion->SetAutoSize(true);
    Image1 = new platform::Image(Frame1);
    Image1->SetPicture(FivesPicture());
    Image1->Move(660, 1440, 2280, 930);
    txtIntro = new QPlainTextEdit(Frame1);
    platform::MoveWidget(txtIntro, 60, 2400, 3555, 1815);
    txtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtIntro->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette introPalette = txtIntro->palette();
    // Giving the text area the button colour as its base makes it match the dialog's face.
    introPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    txtIntro->setPalette(introPalette);
    lblLink = NewLabel(Frame1, QStringLiteral("Contact me:"), kBlack, 120, 4320);
    lblLink->setCursor(platform::HandCursor());
    lblLink->setToolTip(ContactAddress());
    // The Ok button takes the family platform::FontFamily returns for the name, at 9 points.
    cmdOk = new QPushButton(QStringLiteral("Ok"), Frame1);
    platform::MoveWidget(cmdOk, 2880, 4260, 615, 315);
    {
        QFont f(platform::FontFamily(QStringLiteral("Comic Sans MS")));
        cmdOk->setFont(f);
        platform::SetFontPoints(cmdOk, 9);
    }

    // The credits strip spans the window's foot: it starts 4620 twips down and is 795 tall, which
    // ends at the window's 5415-twip height.
    pctSpecialThanksContainer = new platform::PictureBox(this);
    pctSpecialThanksContainer->Move(0, 4620, 6735, 795);
    pctSpecialThanksContainer->SetBackColor(platform::RgbValue(QColor(palette().color(QPalette::Window))));
    // The title starts with an empty caption; Form_Load sets it.
    lblSpecialThanksTitle = NewLabel(pctSpecialThanksContainer, QString(), kDarkRed, 480, 0);
    // The timer is created here but only enabled by Form_Load, once the credits label has been
    // placed below its box.
    tmeSpecialThanks = new platform::Timer(100, false, this);
    pctSpecialThanks = new platform::PictureBox(pctSpecialThanksContainer);
    pctSpecialThanks->SetBorderStyle(1);
    // This inner box is the window the credits move through; the label's parts outside it are not
    // seen.
    pctSpecialThanks->Move(0, 240, 6675, 495);
    pctSpecialThanks->SetBackColor(platform::RgbValue(QColor(palette().color(QPalette::Window))));
    lblSpecialThanks = new platform::Label(pctSpecialThanks);
    lblSpecialThanks->SetTransparent(true);
    lblSpecialThanks->SetForeColor(kDarkBlue);
    lblSpecialThanks->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSpecialThanks->SetFont(QStringLiteral("Comic Sans MS"), 12);
    lblSpecialThanks->SetAutoSize(true);

    // Closing the dialog ends the exec call in ShowAboutWindow.
    connect(cmdOk, &QPushButton::clicked, this, [this] { close(); });
    connect(txtIntro, &QPlainTextEdit::textChanged, this, &FrmAbout::txtIntro_Change);
    connect(tmeSpecialThanks, &platform::Timer::tick, this, &FrmAbout::tmeSpecialThanks_Timer);
    connect(lblLink, &platform::Label::mouseMove, this, [this] { HoverLink(); });
    connect(lblLink, &platform::Label::mouseLeave, this, [this] { LeaveLink(); });
    // Only a left-button release inside the label's own rectangle counts as a click, so dragging
    // off the link cancels it.
    connect(lblLink, &platform::Label::mouseUp, this, [this](Qt::MouseButton button, QPointF at) {
        if (button == Qt::LeftButton && QRectF(0, 0, lblLink->Width(), lblLink->Height()).contains(at)) ClickLink();
    });

    // Key preview: the window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void FrmAbout::Form_Load()
{
    // welcome_ has to be set before the editor is cleared, since clearing triggers
    // txtIntro_Change, which writes welcome_ back.
    welcome_ = Lf(Translate(QStringLiteral("Welcome to Brannock")));
    txtIntro->clear();
    // Calls txtIntro_Change directly when no change signal has already put the welcome text in.
    if (txtIntro->toPlainText() != welcome_) txtIntro_Change();
    lblVersion->SetCaption(QStringLiteral("ver. %1.%2.%3").arg(BRANNOCK_VERSION_MAJOR).arg(BRANNOCK_VERSION_MINOR).arg(BRANNOCK_VERSION_PATCH));
    setWindowTitle(QStringLiteral("Brannock ") + Translate(QStringLiteral("About")) + QStringLiteral("..."));
    lblBy->SetCaption(Translate(QStringLiteral("By")) + QStringLiteral(":"));
    // The maker's name follows the translated word, however long it is.
    Label1[1]->SetLeft(std::max(1020.0, lblBy->Left() + lblBy->Width() + 45));
    lblLink->SetCaption(Translate(QStringLiteral("Contact me")) + QStringLiteral(":"));
    // The border the constructor gave the credits box is removed once the texts are loaded.
    pctSpecialThanks->SetBorderStyle(0);
    // The welcome text takes its family and point size from the main window's information label,
    // when that label exists.
    if (frmCrib && frmCrib->lblInfo) {
        QFont f = txtIntro->font();
        f.setFamily(frmCrib->lblInfo->font().family());
        txtIntro->setFont(f);
        platform::SetFontPoints(txtIntro, platform::FontPoints(frmCrib->lblInfo));
    }
    lblSpecialThanksTitle->SetCaption(
        Translate(QStringLiteral("I would also like to give a special thanks to the following people for their help")));
    // The title stands whole and centred over the strip whatever the length of its text.
    ShrinkToWidth(lblSpecialThanksTitle, pctSpecialThanksContainer->ScaleWidth());
    // The left edge is kept at 0 or more, because a title still wider than the strip at the
    // 6-point floor would otherwise start off to the left.
    lblSpecialThanksTitle->SetLeft(std::max(0.0, (pctSpecialThanksContainer->Width() - lblSpecialThanksTitle->Width()) / 2));
    QString credits;
    // The names come one per line, followed by the translated line for all players.
    for (const char* name : kThanks) credits += QString::fromUtf8(name) + QStringLiteral("\n");
    credits += Translate(QStringLiteral("All those playing Brannock"));
    lblSpecialThanks->SetCaption(credits);
    // The credits are centred across the box and start just below its visible bottom, so they rise
    // into view once the timer runs.
    lblSpecialThanks->SetLeft((pctSpecialThanks->ScaleWidth() - lblSpecialThanks->Width()) / 2);
    lblSpecialThanks->SetTop(pctSpecialThanks->ScaleHeight());
    tmeSpecialThanks->setEnabled(true);
}

// Only Esc reaches this method, from keyPressEvent and from eventFilter.
void FrmAbout::Form_KeyPress(int& KeyAscii)
{
    CheckBossKey(KeyAscii);
}

void FrmAbout::txtIntro_Change()
{
    // The welcome text stands as it is: any edit is put back at once.
    if (txtIntro->toPlainText() == welcome_) return;
    // The blocker keeps setPlainText from firing textChanged and calling this method again.
    const QSignalBlocker quiet(txtIntro);
    txtIntro->setPlainText(welcome_);
}

void FrmAbout::tmeSpecialThanks_Timer()
{
    if (!isVisible()) return;  // nobody sees the strip: nothing to move
    // Each tick moves the credits up 20 twips. When the label's foot is more than 200 twips above
    // the box's top, it starts again 50 twips below the box's bottom. For a label 1500 twips tall
    // that happens once Top drops below -1700.
    double top = lblSpecialThanks->Top() - 20;
    if (top < -(lblSpecialThanks->Height() + 200)) top = pctSpecialThanks->ScaleHeight() + 50;
    lblSpecialThanks->SetTop(top);
}

void FrmAbout::HoverLink()
{
    // mouseMove fires repeatedly, so when the link already shows its hover look nothing is set
    // again.
    if (lblLink->ForeColor() == kLinkBlue && lblLink->font().underline() && lblEMAil->isVisible()) return;
    lblLink->SetForeColor(kLinkBlue);
    QFont f = lblLink->font();
    f.setUnderline(true);
    lblLink->setFont(f);
    lblEMAil->show();
}

void FrmAbout::LeaveLink()
{
    QFont f = lblLink->font();
    f.setUnderline(false);
    lblLink->setFont(f);
    // Putting the caption back to black and hiding the address undoes everything HoverLink did.
    lblLink->SetForeColor(kBlack);
    lblEMAil->hide();
}

void FrmAbout::ClickLink()
{
    // The mail link carries a fixed subject; afterwards the link goes back to its plain look and
    // the address is hidden again.
    ShellOpen(QStringLiteral("MailTo:") + ContactAddress() + QStringLiteral("?Subject=Brannock"));
    LeaveLink();
}

void FrmAbout::keyPressEvent(QKeyEvent* e)
{
    int key = platform::KeyAsciiOf(e);
    // Key 27 is Esc. Handling it here keeps QDialog's own Esc handling from running; every other
    // key goes to QDialog.
    if (key == 27) {
        Form_KeyPress(key);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* e)
{
    // Key presses on any child are checked here first. Esc is consumed, so the child never
    // receives it.
    if (e->type() == QEvent::KeyPress && watched != this) {
        int key = platform::KeyAsciiOf(static_cast<QKeyEvent*>(e));
        if (key == 27) {
            Form_KeyPress(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

FrmAbout* AboutWindow()
{
    return aboutWindow;
}

void ShowAboutWindow()
{
    // At most one about window at a time: while one is shown, the command does nothing.
    if (aboutWindow) return;
    QWidget* owner = frmCrib;
    auto* window = new FrmAbout(owner);
    aboutWindow = window;
    // The window is registered with forms together with a closing action, so the forms code can
    // close it.
    forms::Loaded(window, [window] { window->close(); });
    window->Form_Load();
    if (owner) {
        const QRect area = owner->window()->frameGeometry();
        // The dialog is centred on the main window's frame.
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->setModal(true);
    // The main window may go while the about window waits (the shut-down), and the about window
    // with it.
    const QPointer<FrmAbout> guard(window);
    // exec blocks until the dialog is closed.
    window->exec();
    aboutWindow = nullptr;
    // If the main window took the dialog with it during exec, the guard is null and nothing is
    // left to unregister or delete.
    if (!guard) return;
    forms::Unloaded(guard);
    // deleteLater lets any events still queued for the dialog finish before it is freed.
    guard->deleteLater();
}
