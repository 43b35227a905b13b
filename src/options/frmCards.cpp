/*
 * Shows the card-back chooser: two tab pages of framed back designs, where clicking a design marks
 * its frame with border style 1. Apply turns the marked design into CardBack, repaints the main
 * window's face-down cards and stores the choice in the player's game record. LoadCardsWindow
 * creates the window once and registers it with the loaded-window list, and UnloadCardsWindow
 * destroys it. Back pictures are rendered only when first painted or asked for, both sizes at
 * once. The chosen tab is saved as "CardDeckIndex" when the window is unloaded while hidden.
 */
#include "options/frmCards.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QWindow>
#include <limits>

// Null until LoadCardsWindow creates the window; the destructor and both unload paths set it back
// to null.
FrmCards* frmCards = nullptr;

namespace {

using platform::Control;
using platform::RgbValue;

// Design k lies on page k / 12, at place k % 12 of that page (see FramePosition).
constexpr int kDesignsPerPage = 12;

// A design's frame: the selection border (border style 1) is drawn as a light double line,
// which stands out on the green of the table better than a thin black one.
class DesignFrame : public platform::PictureBox {
public:
    using platform::PictureBox::PictureBox;

protected:
    // The frame is filled with its back colour alone unless it is the marked one (border style 1),
    // which gets a translucent outer rounded rectangle and a 2-pixel inner line.
    void paintEvent(QPaintEvent*) override
    {
        const QColor back = platform::ColorFromRgbValue(BackColor());
        QPainter p(this);
        p.fillRect(rect(), back);
        if (BorderStyle() != 1) return;
        // Light lines on a dark table, dark ones on a light table.
        const bool lightTable = back.lightness() > 160;
        // A light table gets a black glow with a navy inner line; a dark table gets a white glow
        // with a pale yellow inner line.
        const QColor glow = lightTable ? QColor(0, 0, 0) : QColor(255, 255, 255);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(glow.red(), glow.green(), glow.blue(), 110), 1));
        p.setBrush(QColor(glow.red(), glow.green(), glow.blue(), 40));
        // Inset by half a pixel so the 1-pixel antialiased pen falls wholly inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(lightTable ? QColor(0, 0, 128) : QColor(255, 230, 120), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 5, 5);
    }
};

// A back-design picture that renders its picture the first time it is painted, so only the
// designs that are looked at are ever drawn.
class BackImage : public platform::Image {
public:
    BackImage(QWidget* parent, FrmCards* store, int design, bool large)
        : platform::Image(parent), store_(store), design_(design), large_(large)
    {
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // A null picture means the design has not been rendered yet; BackPicture sets it on this
        // image, so the base paint that follows finds it.
        if (Picture().isNull()) store_->BackPicture(design_, large_);
        platform::Image::paintEvent(e);
    }

private:
    FrmCards* store_;
    int design_;
    bool large_;
};

// Frame position on its page, in twips: two rows left to right, the third right to left.
QPointF FramePosition(int design)
{
    static const double lefts[] = {0, 1380, 2760, 4140};
    // For example, design 9 gives j = 9, row 2 and column 3 - 1 = 2, so it sits at (2760, 3600);
    // design 13 gives j = 1 and sits at (1380, 0) on the second page.
    const int j = design % kDesignsPerPage;
    const int row = j / 4;
    const int column = row == 2 ? 3 - j % 4 : j % 4;
    return {lefts[column], row * 1800.0};
}

void PlaceWidget(QWidget* w, double left, double top, double width, double height)
{
    // Width and height come from the converted far edges minus the converted near edges, so
    // widgets that share an edge in twips also share it in pixels.
    const int x = Control::Px(left);
    const int y = Control::Px(top);
    w->setGeometry(x, y, Control::Px(left + width) - x, Control::Px(top + height) - y);
}

// A registry text read as a 16-bit whole number; false when it is not one.
bool ToInteger16(const QString& text, int& value)
{
    if (!platform::IsNumeric(text)) return false;
    // The number is rounded half to even before the range check, so "2.5" reads as 2; anything
    // outside -32768..32767 is rejected.
    const double n = platform::RoundHalfEven(platform::LeadingNumber(text));
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) return false;
    value = static_cast<int>(n);
    return true;
}

QString MissingDeckMessage()
{
    return Translate(QStringLiteral("The card pictures were not found in the folder %1."))
               .arg(QDir::toNativeSeparators(cardart::CardFolder())) +
           QStringLiteral("\n\n") +
           Translate(QStringLiteral("Please install the package %1 (on Debian or Ubuntu: sudo apt install %1) and start "
                                    "the game again. Until then the cards are shown as plain pictures."))
               .arg(QString::fromLatin1(cardart::kCardPackage));
}

// The unload the loaded-window list runs (the Esc cover, the end of the program): while the
// window is shown it only hides.
void UnloadFromWindowList()
{
    // With the window shown, Form_QueryUnload cancels and hides it, so it survives. Otherwise it
    // saves the tab, and the global is cleared before deletion so nothing reaches a deleted window
    // through it.
    if (!frmCards) return;
    bool cancel = false;
    frmCards->Form_QueryUnload(cancel, 1);
    if (cancel) return;
    FrmCards* window = frmCards;
    frmCards = nullptr;
    forms::Unloaded(window);
    delete window;
}

}  // namespace

FrmCards::FrmCards(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCards"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Card Decks"));
    setFixedSize(Control::Px(5655), Control::Px(6315));
    setAutoFillBackground(true);
    createControls();
    // Every key reaches the window's own handler first, whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

FrmCards::~FrmCards()
{
    if (frmCards == this) frmCards = nullptr;
}

void FrmCards::createControls()
{
    tbsCards = new QTabBar(this);
    tbsCards->setObjectName(QStringLiteral("tbsCards"));
    tbsCards->setDrawBase(false);
    tbsCards->setExpanding(false);
    tbsCards->addTab(QStringLiteral("Group 1"));
    tbsCards->addTab(QStringLiteral("Group 2"));
    PlaceWidget(tbsCards, 0, 0, 5655, 375);

    for (int i = 0; i < 2; ++i) {
        pctCards[i] = new platform::PictureBox(this);
        pctCards[i]->Move(60, 420, 5535, 5415);
        pctCards[i]->hide();
    }
    for (int k = 0; k < cardart::kBackDesigns; ++k) {
        platform::PictureBox* page = pctCards[k / kDesignsPerPage];
        pctTop[k] = new DesignFrame(page);
        const QPointF at = FramePosition(k);
        pctTop[k]->Move(at.x(), at.y(), 1335, 1755);
        imgTop[k] = new BackImage(pctTop[k], this, k, false);
        imgTop[k]->Move(120, 120, 1065, 1440);
        imgTop[k]->SetMousePointer(platform::vbCustom);
        imgTopLarge[k] = new BackImage(pctTop[k], this, k, true);
        imgTopLarge[k]->Move(120, 120, 1065, 1440);
        imgTopLarge[k]->hide();
        // The release point is in twips, so it is converted to pixels first; a press that is
        // dragged off the picture before release does not select the design.
        connect(imgTop[k], &platform::Image::mouseUp, this, [this, k](Qt::MouseButton button, QPointF at) {
            const QRect inside(0, 0, imgTop[k]->width(), imgTop[k]->height());
            if (button == Qt::LeftButton && inside.contains(Control::Px(at.x()), Control::Px(at.y()))) imgTop_Click(k);
        });
    }

    QFont buttonFont(platform::FontFamily(QStringLiteral("MS Sans Serif")));
    buttonFont.setPointSizeF(9.75);
    buttonFont.setBold(true);
    auto newButton = [&](const QString& caption, double left, double width) {
        auto* button = new QPushButton(caption, this);
        button->setFont(buttonFont);
        PlaceWidget(button, left, 5860, width, 375);
        return button;
    };
    cmdOk = newButton(QStringLiteral("&Ok"), 720, 1215);
    cmdOk->setDefault(true);
    cmdApply = newButton(QStringLiteral("&Apply"), 2205, 1515);
    cmdApply->setEnabled(false);
    cmdCancel = newButton(QStringLiteral("&Cancel"), 3960, 1215);

    connect(tbsCards, &QTabBar::currentChanged, this, [this](int) { tbsCards_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QPixmap FrmCards::BackPicture(int design, bool large)
{
    if (design < 0 || design >= cardart::kBackDesigns) return {};
    platform::Image* image = large ? imgTopLarge[design] : imgTop[design];
    // Only the requested size is checked, but the render fills both images, so the other size is
    // ready as well.
    if (image->Picture().isNull()) {
        // One reading of the deck gives both sizes.
        const cardart::BackPictures pictures = cardart::RenderBack(design);
        imgTopLarge[design]->SetPicture(pictures.large);
        imgTop[design]->SetPicture(pictures.small);
    }
    return image->Picture();
}

int FrmCards::SelectedTab() const
{
    // 1-based, matching the tab number saved under "CardDeckIndex".
    return tbsCards->currentIndex() + 1;
}

void FrmCards::SetUpCardsForm()
{
    // The window takes the colour of the main window's play area.
    if (!frmCrib) LoadMainWindow();
    // LoadMainWindow makes sure frmCrib exists before its play-area colour is read.
    backColor_ = frmCrib->pctPlay->BackColor();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ColorFromRgbValue(backColor_));
    setPalette(pal);
    for (platform::PictureBox* page : pctCards) {
        page->SetBackColor(backColor_);
        page->SetBorderStyle(0);
    }
    for (platform::PictureBox* frame : pctTop) frame->SetBackColor(backColor_);

    setWindowTitle(Translate(QStringLiteral("Card Decks")));
    cmdApply->setText(Translate(QStringLiteral("Apply")));
    cmdCancel->setText(Translate(QStringLiteral("Exit")));
    for (int i = 1; i <= tbsCards->count(); ++i)
        tbsCards->setTabText(i - 1, Translate(QStringLiteral("Group")) + QLatin1Char(' ') + QString::number(i));
}

void FrmCards::Form_Load()
{
    SetUpCardsForm();
    int n = 0;
    // The default is "1". A stored text that is not a 16-bit number leaves n at 0, which selectTab
    // turns into tab 1.
    if (!ToInteger16(platform::GetSetting(QStringLiteral("User"), QStringLiteral("CardDeckIndex"), QStringLiteral("1")), n))
        n = 0;
    selectTab(n);
}

// Selects tab n (1-based), or tab 1 when there is no tab n; the page follows either way.
void FrmCards::selectTab(int n)
{
    if (n < 1 || n > tbsCards->count()) n = 1;
    // setCurrentIndex emits currentChanged only when the index changes, so a tab that is already
    // current gets its handler called directly; otherwise both pages would stay hidden.
    if (tbsCards->currentIndex() == n - 1)
        tbsCards_Click();
    else
        tbsCards->setCurrentIndex(n - 1);
}

void FrmCards::tbsCards_Click()
{
    // Only the page of the selected tab is visible.
    for (int i = 0; i < static_cast<int>(pctCards.size()); ++i) pctCards[i]->SetVisible(SelectedTab() == i + 1);
}

void FrmCards::imgTop_Click(int Index)
{
    for (int k = 0; k < cardart::kBackDesigns; ++k) {
        if (k == Index) {
            pctTop[k]->SetBorderStyle(1);
            // Apply is enabled against the back stored in the player's record, not against the
            // global CardBack.
            cmdApply->setEnabled(k != HumanPlayer.Game.CardBack);
        } else {
            pctTop[k]->SetBorderStyle(0);
        }
    }
}

void FrmCards::cmdApply_Click()
{
    // If no frame is marked, design 0 is applied; if several are marked, the last one wins.
    int selected = 0;
    for (int k = 0; k < cardart::kBackDesigns; ++k)
        if (pctTop[k]->BorderStyle() == 1) selected = k;
    // When the design is unchanged, no pictures are touched, but the record is still written
    // below.
    if (selected != CardBack) {
        CardBack = static_cast<int16_t>(selected);
        // Rendered at the size the table currently uses.
        const QPixmap back = BackPicture(CardBack, LargeCards == kTrue);
        if (frmCrib) {
            // Only face-down cards take the new back; face-up cards keep their faces.
            for (int i = 0; i <= 51; ++i) {
                if (DeckCards[i].Shown == 0 && frmCrib->imgCard[i]) frmCrib->imgCard[i]->SetPicture(back);
            }
            for (int i = 1; i <= 12; ++i) {
                platform::Image* card = frmCrib->imgPlay[i];
                // Table cards that already show this pixmap (same cache key) are skipped.
                if (TableCards[i].Shown == 0 && card && card->PictureKey() != back.cacheKey()) card->SetPicture(back);
            }
        }
    }
    HumanPlayer.Game.CardBack = CardBack;
    cmdApply->setEnabled(false);
}

void FrmCards::cmdOk_Click()
{
    cmdApply_Click();
    hide();
}

void FrmCards::cmdCancel_Click()
{
    hide();
}

void FrmCards::Form_KeyPress(int& KeyAscii)
{
    // Hides the window when CheckBossKey returns true for the key.
    if (CheckBossKey(KeyAscii)) hide();
}

void FrmCards::Form_QueryUnload(bool& Cancel, int)
{
    if (isVisible()) {
        // The window lives as long as the program: closing it only hides it.
        Cancel = true;
        hide();
        return;
    }
    // Reached only when the window is hidden, so the tab is saved once, at real unload.
    platform::SaveSetting(QStringLiteral("User"), QStringLiteral("CardDeckIndex"), QString::number(SelectedTab()));
}

void FrmCards::ShowModal(QWidget* owner)
{
    forms::Loaded(this, UnloadFromWindowList);  // the Esc cover finds it while it is shown
    platform::ShowModalOver(*this, owner);
}

void FrmCards::closeEvent(QCloseEvent* e)
{
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel)
        e->ignore();
    else
        e->accept();
}

bool FrmCards::handleKey(QKeyEvent* e)
{
    // Keys without an ASCII code go on unhandled.
    int keyAscii = platform::KeyAsciiOf(e);
    if (keyAscii == 0) return false;
    Form_KeyPress(keyAscii);
    // A key counts as consumed when the handler zeroed it or when the window has hidden.
    return keyAscii == 0 || !isVisible();
}

void FrmCards::keyPressEvent(QKeyEvent* e)
{
    if (handleKey(e)) return;
    QDialog::keyPressEvent(e);
}

bool FrmCards::eventFilter(QObject* watched, QEvent* e)
{
    // Only children's keys are filtered; the window's own keys arrive through keyPressEvent, so
    // excluding it keeps a key from being handled twice.
    if (e->type() == QEvent::KeyPress && watched != this) {
        if (handleKey(static_cast<QKeyEvent*>(e))) return true;
    }
    return QDialog::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------------

FrmCards& LoadCardsWindow()
{
    if (!frmCards) {
        // Created once for the program's life; Form_Load restores the saved tab, and the
        // missing-deck warning appears only at this creation.
        frmCards = new FrmCards;
        forms::Loaded(frmCards, UnloadFromWindowList);
        frmCards->Form_Load();
        if (!cardart::FaceDeckAvailable())
            platform::MsgBox(MissingDeckMessage(), platform::vbExclamation, QStringLiteral("File Manager"));
    }
    return *frmCards;
}

void UnloadCardsWindow()
{
    if (!frmCards) return;
    FrmCards* window = frmCards;
    // Hidden first so Form_QueryUnload does not cancel; it then saves the tab before the window is
    // destroyed.
    window->hide();
    bool cancel = false;
    window->Form_QueryUnload(cancel, 1);
    frmCards = nullptr;
    forms::Unloaded(window);
    delete window;
}

void ShowCardDeckChooser()
{
    FrmCards& f = LoadCardsWindow();
    if (frmCrib) frmCrib->pctCards->hide();
    // Frames are marked again from CardBack at every opening, so a design clicked but not applied
    // last time is dropped; SetUpCardsForm then picks up the current table colour and language.
    for (int k = 0; k < cardart::kBackDesigns; ++k) f.pctTop[k]->SetBorderStyle(k == CardBack ? 1 : 0);
    f.SetUpCardsForm();
    f.ShowModal(frmCrib);
    if (frmCrib) frmCrib->pctCards->show();
}

QPixmap CardBackPicture(bool large)
{
    // A design out of range (a damaged record) shows the first design rather than nothing.
    const int design = CardBack >= 0 && CardBack < cardart::kBackDesigns ? CardBack : 0;
    // Creates the window if needed; the rendered pictures stay cached in its image widgets.
    return LoadCardsWindow().BackPicture(design, large);
}

QPixmap CardFacePicture(int number, bool large)
{
    FrmCards& f = LoadCardsWindow();
    return large ? f.imlCardsLarge.ListImage(number) : f.imlCardsSmall.ListImage(number);
}
