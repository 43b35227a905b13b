/*
 * Builds and runs the crib tutor, a dialog showing a split of the six dealt cards: four hand
 * pictures, two crib pictures, a list of start-card outcomes sortable by column, and averages.
 * RunCribTutor fills the window from a DiscardChoice and runs it modally. Clicking a hand card and
 * then a crib card (or the reverse) swaps them in DealtCards and re-weighs that split through
 * EvaluateSplit. Use Selection returns any cards already put aside, then lays the tutor's two crib
 * cards into the crib on the table. The tutorRunning flag makes an unload during a showing only
 * hide the window; the showing code deletes it afterwards.
 */
#include "game/frmCribTutor.h"

#include "common/GameState.h"
#include "game/Discard.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "platform/WindowMetrics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>

// The one loaded tutor window, or null. LoadCribTutor sets it; UnloadCribTutor and the destructor
// clear it.
FrmCribTutor* frmCribTutor = nullptr;

namespace {

// Design sizes in twips.
constexpr double kDesignWidth = 7635;
constexpr double kDesignHeight = 7125;
// The smallest outer height Form_Resize allows; the smallest width comes from the crib frame's
// right edge.
constexpr double kMinimumHeight = 4000;

// Shown in the hand frame from Form_Load until RunCribTutor has laid out the cards.
const QString kLoadingNotice = QStringLiteral("Building best hand...");

// Whether the window is inside RunCribTutor (the notice or the modal showing): an unload then
// only hides it and RunCribTutor destroys it once the showing is over, outside every handler of
// the window.
bool tutorRunning = false;

// A negative width or height becomes 0, as when the window is too short for the list below its
// top.
void PlaceWidget(QWidget* w, double left, double top, double width, double height)
{
    platform::MoveWidget(w, left, top, std::max(0.0, width), std::max(0.0, height));
}

// A row of the list. The row number and the two point columns sort by their values, the start
// card by its text; the cells show the texts of the number-cell rule.
class ScenarioItem : public QTreeWidgetItem {
public:
    // The UserRole data holds the plain numbers the sort compares, while the cells show the
    // NumberCell texts.
    ScenarioItem(int number, const TutorRow& row)
    {
        setText(0, NumberCell(number));
        setText(1, row.StartCard);
        setText(2, NumberCell(row.HandPoints));
        setText(3, NumberCell(row.CribValue));
        setData(0, Qt::UserRole, number);
        setData(2, Qt::UserRole, row.HandPoints);
        setData(3, Qt::UserRole, row.CribValue);
    }

    // Sorts by the tree's current sort column, or by column 0 without a tree. Column 1 has no
    // UserRole data and so compares its text.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 1) return QString::compare(text(1), other.text(1)) < 0;
        return data(column, Qt::UserRole).toInt() < other.data(column, Qt::UserRole).toInt();
    }
};

// The pictures stay hidden until RunCribTutor shows them, so the loading notice stands alone at
// first.
TutorCardImage* NewCardImage(QGroupBox* frame, double left)
{
    auto* image = new TutorCardImage(frame);
    image->Move(left, 240, 1065, 1440);
    image->SetMousePointer(platform::vbCustom);
    image->hide();
    return image;
}

QGroupBox* NewFrame(QWidget* parent, double left, double top, double width, double height)
{
    auto* frame = new QGroupBox(parent);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(platform::RgbValue(0, 0, 192)));
    frame->setPalette(pal);
    PlaceWidget(frame, left, top, width, height);
    return frame;
}

// Tag holds the table slot written by ShowTutorCards. Anything not a number from 1 to 12 gives 0,
// which every caller treats as no card.
int SlotOfTag(const platform::Control& image)
{
    bool ok = false;
    const int slot = image.Tag.toInt(&ok);
    return ok && slot >= 1 && slot <= 12 ? slot : 0;
}

// CR LF pairs become single line feeds so each line break shows once in the plain text box.
void ShowNotes(FrmCribTutor& t, QString text)
{
    t.txtNotes->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TutorCardImage::TutorCardImage(QWidget* parent) : platform::Image(parent, true) {}

// Repaints only on a change. Style 1 marks a clicked card and is drawn by paintEvent.
void TutorCardImage::SetBorderStyle(int style)
{
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    update();
}

// The one-pixel frame is drawn over the picture; the rectangle is shrunk by one so its right and
// bottom lines fall inside.
void TutorCardImage::paintEvent(QPaintEvent* e)
{
    platform::Image::paintEvent(e);
    if (borderStyle_ != 1) return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------------

FrmCribTutor::FrmCribTutor() : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmCribTutor"));
    // The window is never deleted by closing; UnloadCribTutor or the showing code deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window's own font, which every control without a font of its own takes.
    setFont(QFont(platform::FontFamily(QStringLiteral("MS Sans Serif"))));
    platform::SetFontPoints(this, 8.25);
    createControls();
    // The resize comes after the controls exist, so the resize handler lays them out.
    resize(platform::TwipsToPixels(kDesignWidth), platform::TwipsToPixels(kDesignHeight));
    // Every key reaches the window's own handler first, whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

FrmCribTutor::~FrmCribTutor()
{
    // A window already replaced as frmCribTutor leaves the newer one in place.
    if (frmCribTutor == this) frmCribTutor = nullptr;
    forms::Unloaded(this);
}

void FrmCribTutor::createControls()
{
    cmdApply = new QPushButton(QStringLiteral("Use Selection"), this);
    QFont verdana(platform::FontFamily(QStringLiteral("Verdana")));
    cmdApply->setFont(verdana);
    platform::SetFontPoints(cmdApply, 8.25);
    PlaceWidget(cmdApply, 0, 0, 1815, 315);
    // Stays disabled until RunCribTutor enables it for a stage that allows applying.
    cmdApply->setEnabled(false);
    cmdApply->setDefault(true);

    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    PlaceWidget(cmdOk, 6840, 6720, 795, 315);

    lblTitle = new platform::Label(this, QStringLiteral("Suggested Hand Selection"));
    lblTitle->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    lblTitle->SetForeColor(platform::RgbValue(192, 0, 0));
    lblTitle->SetTransparent(true);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->Move(2580, 0);
    lblTitle->SetAutoSize(true);

    fraHand = NewFrame(this, 0, 300, 4935, 1815);
    // Four hand pictures 1200 apart starting at 120; the crib frame's two pictures use the same
    // spacing.
    for (size_t k = 0; k < imgHand.size(); ++k) imgHand[k] = NewCardImage(fraHand, 120 + 1200.0 * static_cast<double>(k));
    lblLoading = new platform::Label(fraHand, kLoadingNotice);
    lblLoading->SetFont(QStringLiteral("Comic Sans MS"), 12);
    lblLoading->SetForeColor(platform::RgbValue(0, 192, 0));
    lblLoading->SetTransparent(true);
    lblLoading->Move(195, 300);
    lblLoading->SetAutoSize(true);

    fraCrib = NewFrame(this, 5040, 300, 2535, 1815);
    for (size_t k = 0; k < imgCrib.size(); ++k) imgCrib[k] = NewCardImage(fraCrib, 120 + 1200.0 * static_cast<double>(k));

    lblNotes = new platform::Label(this, QStringLiteral("Notes:"));
    lblNotes->SetTransparent(true);
    lblNotes->Move(60, 2220, 615, 255);

    txtNotes = new QPlainTextEdit(this);
    txtNotes->setReadOnly(true);
    txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette notes = txtNotes->palette();
    notes.setColor(QPalette::Base, notes.color(QPalette::Button));
    txtNotes->setPalette(notes);
    PlaceWidget(txtNotes, 660, 2220, 6915, 735);

    lblPossibilities = new platform::Label(this, QStringLiteral("Possibilities (click to sort)"));
    lblPossibilities->SetTransparent(true);
    lblPossibilities->Move(60, 3060);
    lblPossibilities->SetAutoSize(true);

    lsvScenerio = new QTreeWidget(this);
    lsvScenerio->setColumnCount(4);
    lsvScenerio->setRootIsDecorated(false);
    lsvScenerio->setUniformRowHeights(true);
    lsvScenerio->setAllColumnsShowFocus(true);
    lsvScenerio->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvScenerio->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette list = lsvScenerio->palette();
    list.setColor(QPalette::Text, platform::ColorFromRgbValue(platform::RgbValue(0, 0, 192)));
    list.setColor(QPalette::Base, platform::ColorFromRgbValue(platform::RgbValue(255, 255, 192)));
    lsvScenerio->setPalette(list);
    lsvScenerio->setHeaderLabels({QString(), QStringLiteral("Start Card"), QStringLiteral("Points for Hand"), QStringLiteral("Crib Value")});
    lsvScenerio->header()->setSectionsClickable(true);
    lsvScenerio->header()->setSortIndicatorShown(true);
    lsvScenerio->header()->setSortIndicator(sortKey_, Qt::AscendingOrder);
    // Sized after the header labels are set, since the size hints come from the label texts.
    SizeColumns();
    PlaceWidget(lsvScenerio, 0, 3240, 7635, 3135);

    lblBothAverages = new platform::Label(this, QString());
    lblBothAverages->SetTransparent(true);
    lblBothAverages->Move(60, 6780);
    lblBothAverages->SetAutoSize(true);

    lblAverage = new platform::Label(this, QString());
    lblAverage->SetFont(QStringLiteral("Comic Sans MS"), 12);
    lblAverage->SetForeColor(platform::RgbValue(0, 0, 192));
    lblAverage->SetTransparent(true);
    lblAverage->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblAverage->Move(4980, 6720, 1500, 315);
    lblAverage->SetAutoSize(true);

    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    for (size_t k = 0; k < imgHand.size(); ++k) {
        // Only a release of the left button counts as a click on a card.
        connect(imgHand[k], &platform::Image::mouseUp, this, [this, k](Qt::MouseButton button, QPointF) {
            if (button == Qt::LeftButton) imgHand_Click(static_cast<int>(k));
        });
    }
    for (size_t k = 0; k < imgCrib.size(); ++k) {
        connect(imgCrib[k], &platform::Image::mouseUp, this, [this, k](Qt::MouseButton button, QPointF) {
            if (button == Qt::LeftButton) imgCrib_Click(static_cast<int>(k));
        });
    }
    connect(lsvScenerio->header(), &QHeaderView::sectionClicked, this, [this](int column) { lsvScenerio_ColumnClick(column); });
}

void FrmCribTutor::Form_Load()
{
    // Resets the window to its loading state: translated captions, no rows, no averages, the
    // notice shown and Apply disabled.
    ClearAll();
    setWindowTitle(Translate(QStringLiteral("Crib Tutor")));
    cmdApply->setText(Translate(QStringLiteral("Use Selection")));
    fraCrib->setTitle(Translate(QStringLiteral("Crib")));
    fraHand->setTitle(Translate(QStringLiteral("Hand")));
    lblNotes->SetCaption(Translate(QStringLiteral("Notes")) + QStringLiteral(":"));
    lblPossibilities->SetCaption(Translate(QStringLiteral("Possibilities (click to sort)")));
    lblTitle->SetCaption(Translate(QStringLiteral("Suggested Hand Selection")));
    lsvScenerio->setHeaderLabels({QString(), Translate(QStringLiteral("Start Card")), Translate(QStringLiteral("Points for Hand")),
                                  Translate(QStringLiteral("Crib Value"))});
    // Sized again because a translated header can be wider than the English one.
    SizeColumns();
    lblBothAverages->SetCaption(QString());
    lblAverage->SetCaption(QString());
    txtNotes->clear();
    lblLoading->SetCaption(kLoadingNotice);
    lblLoading->show();
    cmdApply->setEnabled(false);
}

void FrmCribTutor::SizeColumns()
{
    // The design widths, widened where a header would not show whole with the sort arrow beside it.
    const double widths[] = {500, 2500, 1440, 1000};
    // Each column takes its design width, or the header's size hint when that is wider.
    for (int c = 0; c < 4; ++c) {
        lsvScenerio->setColumnWidth(
            c, std::max(platform::TwipsToPixels(widths[c]), lsvScenerio->header()->sectionSizeHint(c)));
    }
}

void FrmCribTutor::ClearAll()
{
    // Only the notes and the rows are cleared; the averages and the card pictures keep what they
    // show.
    txtNotes->clear();
    lsvScenerio->clear();
}

void FrmCribTutor::LoadScenerios(QString& strScenerios)
{
    const std::vector<TutorRow> rows = ReadScenarios(strScenerios);
    QList<QTreeWidgetItem*> items;
    // Rows are numbered from 1 in the order ReadScenarios returns them, and that number is the
    // sort key of column 0.
    for (size_t i = 0; i < rows.size(); ++i) items.push_back(new ScenarioItem(static_cast<int>(i) + 1, rows[i]));
    lsvScenerio->addTopLevelItems(items);
    sortRows();
    // With no rows the two average captions keep their previous text.
    if (rows.empty()) return;
    lblBothAverages->SetCaption(BothAveragesText(rows));
    lblAverage->SetCaption(AverageText(rows));
}

void FrmCribTutor::SelectFirstRow()
{
    // Finds the row numbered 1, wherever the current sort has put it.
    for (int i = 0; i < lsvScenerio->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lsvScenerio->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == 1) {
            lsvScenerio->setCurrentItem(item);
            lsvScenerio->scrollToItem(item);
            return;
        }
    }
}

void FrmCribTutor::sortRows()
{
    lsvScenerio->sortItems(sortKey_, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FrmCribTutor::lsvScenerio_ColumnClick(int Column)
{
    if (Column < 0 || Column > 3) return;
    // Clicking the sort column again reverses it; a new column keeps the current direction. Sorted
    // descending by column 2, a click on column 3 sorts column 3 descending.
    if (Column == sortKey_)
        sortDescending_ = !sortDescending_;
    else
        sortKey_ = Column;
    sortRows();
    if (QTreeWidgetItem* current = lsvScenerio->currentItem()) lsvScenerio->scrollToItem(current);
}

void FrmCribTutor::imgHand_Click(int Index)
{
    if (Index < 0 || Index > 3) return;
    // The clicked card is marked first so SwapTutorCards can find it.
    imgHand[static_cast<size_t>(Index)]->SetBorderStyle(1);
    imgHand[static_cast<size_t>(Index)]->repaint();
    const bool cribMarked = imgCrib[0]->BorderStyle() == 1 || imgCrib[1]->BorderStyle() == 1;
    if (cribMarked) {
        SwapTutorCards();
        return;
    }
    // Without a crib mark, only the last clicked hand card stays marked.
    for (int k = 0; k < 4; ++k)
        if (k != Index) imgHand[static_cast<size_t>(k)]->SetBorderStyle(0);
}

void FrmCribTutor::imgCrib_Click(int Index)
{
    if (Index < 0 || Index > 1) return;
    // Without a hand mark, the other crib card's mark is cleared.
    imgCrib[static_cast<size_t>(Index)]->SetBorderStyle(1);
    imgCrib[static_cast<size_t>(Index)]->repaint();
    bool handMarked = false;
    for (TutorCardImage* image : imgHand) handMarked = handMarked || image->BorderStyle() == 1;
    if (handMarked) {
        SwapTutorCards();
        return;
    }
    imgCrib[static_cast<size_t>(1 - Index)]->SetBorderStyle(0);
}

void FrmCribTutor::cmdApply_Click()
{
    // Enter reaches here through Form_KeyPress only when the button is enabled; the test also
    // covers any other caller.
    if (!cmdApply->isEnabled()) return;
    int16_t button = 1;
    // Cards the player has already put aside come back to the hand first, so that exactly the
    // tutor's two end in the crib. Put-aside cards keep their slots while the hand is re-sorted.
    for (int16_t i = 1; i <= 12; ++i) {
        // Clicking a card the player owns as crib (seat + 2) returns it to the hand.
        if (TableCards[i].Owner == PlayerSeat + 2) PlayCardClicked(i, button);
    }
    for (TutorCardImage* image : imgCrib) {
        const int slot = SlotOfTag(*image);
        if (slot == 0) continue;
        // The card is found by its image, because re-sorting the hand moves cards between slots; 0
        // means it is not on the table and is skipped.
        const int tableSlot = FindCardByImage(DealtCards[slot].ImageIndex);
        if (tableSlot >= 1) PlayCardClicked(static_cast<int16_t>(tableSlot), button);
    }
    UnloadCribTutor();
}

void FrmCribTutor::cmdOk_Click()
{
    UnloadCribTutor();
}

void FrmCribTutor::Form_KeyPress(int& KeyAscii)
{
    // The boss key comes first and ends the handling.
    if (CheckBossKey(KeyAscii)) return;
    // Enter applies when Apply is enabled and closes otherwise. Setting KeyAscii to 0 marks the
    // key as used.
    if (KeyAscii == 13) {
        KeyAscii = 0;
        if (cmdApply->isEnabled())
            cmdApply_Click();
        else
            cmdOk_Click();
    }
}

bool FrmCribTutor::handleKey(QKeyEvent* e)
{
    int keyAscii = platform::KeyAsciiOf(e);
    if (keyAscii == 0) return false;
    Form_KeyPress(keyAscii);
    // True only when the key was used, so every other key keeps its normal handling.
    return keyAscii == 0;
}

void FrmCribTutor::keyPressEvent(QKeyEvent* e)
{
    if (handleKey(e)) return;
    QDialog::keyPressEvent(e);
}

bool FrmCribTutor::eventFilter(QObject* watched, QEvent* e)
{
    // Keys for the child controls are caught here; the window's own keys arrive through
    // keyPressEvent, so no key is handled twice.
    if (e->type() == QEvent::KeyPress && watched != this) {
        if (handleKey(static_cast<QKeyEvent*>(e))) return true;
    }
    return QDialog::eventFilter(watched, e);
}

void FrmCribTutor::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Unloading during a showing only hides the window, which ends exec.
    UnloadCribTutor();
}

void FrmCribTutor::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void FrmCribTutor::Form_Resize()
{
    if (isMinimized()) return;
    const QRectF crib = platform::WidgetTwips(fraCrib);
    // The smallest outer width is the crib frame's right edge plus 100.
    const double needed = crib.x() + crib.width() + 100;
    const double outerWidth = platform::OuterWidthTwips(*this);
    const double outerHeight = platform::OuterHeightTwips(*this);
    // A window smaller than its smallest size is set back to it. The new size is asked for once
    // this resize has been handled, so the request never nests inside the window system's own
    // resize; its arrival raises the next resize, which lays the controls out.
    if (needed > outerWidth + 1 || outerHeight + 1 < kMinimumHeight) {
        // At most one size request is queued per burst of resizes.
        if (!snapPending_) {
            snapPending_ = true;
            QTimer::singleShot(0, this, [this] {
                snapPending_ = false;
                const QRectF frame = platform::WidgetTwips(fraCrib);
                // Sizes are read again in the timer, since the window may have changed size
                // meanwhile.
                const double width = std::max(frame.x() + frame.width() + 100, platform::OuterWidthTwips(*this));
                const double height = std::max(kMinimumHeight, platform::OuterHeightTwips(*this));
                if (!isMinimized()) platform::SetOuterSizeTwips(*this, width, height);
            });
        }
        return;
    }
    const double innerWidth = platform::PixelsToTwips(width());
    const double innerHeight = platform::PixelsToTwips(height());
    const QRectF list = platform::WidgetTwips(lsvScenerio);
    const QRectF ok = platform::WidgetTwips(cmdOk);
    // Ok sits 200 from the right and 80 from the bottom; the average label sits 500 to its left,
    // and the list runs down to 40 above it.
    const double okLeft = innerWidth - ok.width() - 200;
    const double okTop = innerHeight - ok.height() - 80;
    PlaceWidget(cmdOk, okLeft, okTop, ok.width(), ok.height());
    lblAverage->Move(okLeft - lblAverage->Width() - 500, okTop);
    lblBothAverages->SetTop(okTop + 100);
    PlaceWidget(lsvScenerio, list.x(), list.y(), innerWidth, okTop - list.y() - 40);
}

// ---------------------------------------------------------------------------------------------

FrmCribTutor& LoadCribTutor()
{
    // Any earlier window is unloaded first, so at most one tutor exists.
    UnloadCribTutor();
    frmCribTutor = new FrmCribTutor;
    forms::Loaded(frmCribTutor, [] { UnloadCribTutor(); });
    frmCribTutor->Form_Load();
    return *frmCribTutor;
}

namespace {

// Without the six dealt cards (a game restored after the discard, a key pressed in the wrong
// stage) there is no split to weigh: the tutor says so and changes nothing.
void TellNoSixCards()
{
    platform::MsgBox(Translate(QStringLiteral("The crib tutor needs the six cards you were dealt, and they are no longer known in this hand.")),
                     platform::vbInformation, Translate(QStringLiteral("Crib Tutor")));
}

}  // namespace

void UnloadCribTutor()
{
    FrmCribTutor* tutor = frmCribTutor;
    if (!tutor) return;
    // The global is cleared before hiding, so a call re-entered from the hide returns at once.
    frmCribTutor = nullptr;
    forms::Unloaded(tutor);
    tutor->hide();  // ends a modal showing
    // During a showing the deletion is left to RunCribTutor or mnuCribTutor_Click.
    if (!tutorRunning) delete tutor;
}

int FindCardByImage(int CardNumber)
{
    // The first of table slots 1 to 12 showing that card; 0 when none does.
    for (int slot = 1; slot <= 12; ++slot)
        if (TableCards[slot].ImageIndex == CardNumber) return slot;
    return 0;
}

void ShowTutorCards(FrmCribTutor& Tutor, CardSlots& Cards, int Seat)
{
    const bool large = LargeCards == kTrue;
    // Sorts the owner's cards, then fills the pictures in slot order up to their count, clearing
    // each mark and storing the slot in Tag.
    auto fill = [&](auto& images, int owner) {
        SortHand(Cards, static_cast<int16_t>(owner), false);
        size_t k = 0;
        for (int slot = 1; slot <= 12 && k < images.size(); ++slot) {
            if (Cards[slot].Owner != owner) continue;
            TutorCardImage* image = images[k++];
            image->SetBorderStyle(0);
            image->SetPicture(CardFacePicture(Cards[slot].ImageIndex, large));
            image->Tag = QString::number(slot);
        }
    };
    fill(Tutor.imgHand, Seat);
    fill(Tutor.imgCrib, Seat + 2);
}

void EvaluateSelection(CardSlots& Cards, int Seat, int Discard1, int Discard2)
{
    // The split is weighed even when the window is gone; only the display is skipped.
    QString scenarios = EvaluateSplit(Cards, Seat, Discard1, Discard2);
    if (!frmCribTutor) return;
    FrmCribTutor& t = *frmCribTutor;
    t.ClearAll();
    t.LoadScenerios(scenarios);
    ShowTutorCards(t, Cards, Seat);
    ShowNotes(t, Translate(QStringLiteral("The following selection is selected by the user")));
    t.lblTitle->SetCaption(Translate(QStringLiteral("User Selection")));
    t.SelectFirstRow();
}

void SwapTutorCards()
{
    if (!frmCribTutor) return;
    FrmCribTutor& t = *frmCribTutor;
    // The indexes of the marked hand card and crib card, or -1 when none is marked.
    int h = -1, c = -1;
    for (int k = 0; k < 4; ++k)
        if (t.imgHand[static_cast<size_t>(k)]->BorderStyle() == 1) h = k;
    for (int k = 0; k < 2; ++k)
        if (t.imgCrib[static_cast<size_t>(k)]->BorderStyle() == 1) c = k;
    if (h < 0 || c < 0) return;
    const int handSlot = SlotOfTag(*t.imgHand[static_cast<size_t>(h)]);
    const int cribSlot = SlotOfTag(*t.imgCrib[static_cast<size_t>(c)]);
    const int keptCribSlot = SlotOfTag(*t.imgCrib[static_cast<size_t>(1 - c)]);
    // Any picture without a valid slot tag stops the swap before DealtCards changes.
    if (handSlot == 0 || cribSlot == 0 || keptCribSlot == 0) return;
    // The marked hand card moves to the crib and the marked crib card to the hand. The moved card
    // and the unmarked crib card become the two discards weighed.
    DealtCards[handSlot].Owner = static_cast<int16_t>(PlayerSeat + 2);
    DealtCards[cribSlot].Owner = PlayerSeat;
    EvaluateSelection(DealtCards, PlayerSeat, handSlot, keptCribSlot);
}

void RunCribTutor(CardSlots& Cards, int Seat, const DiscardChoice& Choice)
{
    const bool wasRunning = tutorRunning;
    tutorRunning = true;
    // A Slot1 of 0 means no split was found: the window is unloaded and the player is told.
    if (Choice.Slot1 == 0) {
        tutorRunning = wasRunning;
        UnloadCribTutor();
        TellNoSixCards();
        return;
    }
    if (!frmCribTutor) LoadCribTutor();
    // The QPointer becomes null when the window is deleted during exec, so nothing is touched
    // after that.
    QPointer<FrmCribTutor> tutor(frmCribTutor);
    FrmCribTutor& t = *frmCribTutor;
    t.ClearAll();
    QString scenarios = Choice.Scenarios;
    t.LoadScenerios(scenarios);
    t.cmdApply->setEnabled(TutorCanApply(GameStage));
    ShowNotes(t, SuggestionNote(GameStage, t.cmdApply->text()));
    // The hand and the crib are both sorted before display, so the pictures follow the sorted
    // slots.
    SortHand(Cards, static_cast<int16_t>(Seat), false);
    SortHand(Cards, static_cast<int16_t>(Seat + 2), false);
    ShowTutorCards(t, Cards, Seat);
    t.SelectFirstRow();
    for (TutorCardImage* image : t.imgHand) image->show();
    for (TutorCardImage* image : t.imgCrib) image->show();
    t.lblLoading->hide();
    t.unsetCursor();
    // The window the command showed is already modal: its modal loop runs on the window as it is,
    // never hidden and shown again.
    platform::MakeModalOver(t, frmCrib);
    t.exec();
    // The flag is restored before the unload, so the window is deleted here only when no outer
    // call is still showing it.
    tutorRunning = wasRunning;
    if (tutor) {
        if (frmCribTutor == tutor) UnloadCribTutor();
        if (!wasRunning) delete tutor.data();
    }
}

void mnuCribTutor_Click()
{
    // The deal is copied for the tutor when it is dealt; a game without that copy (a restored
    // one) takes the cards now on the table.
    if (DealtCards[1].ImageIndex == 0) {
        for (int slot = 1; slot <= 12; ++slot) DealtCards[slot] = TableCards[slot];
    }
    if (!SeatHoldsSixCards(DealtCards, PlayerSeat)) {
        TellNoSixCards();
        return;
    }
    const bool wasRunning = tutorRunning;
    // While the analysis runs, an unload only hides the window, and the deletion waits until the
    // call below returns.
    tutorRunning = true;
    QPointer<FrmCribTutor> tutor(&LoadCribTutor());
    // Modal from this first showing on, so the analysis's modal showing is the same one.
    platform::MakeModalOver(*tutor, frmCrib);
    // The empty window with its notice is shown while the analysis runs, centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), tutor->frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        tutor->move(frame.topLeft());
    }
    tutor->show();
    tutor->setCursor(Qt::WaitCursor);
    // Events are processed so the notice appears before the analysis, during which the window may
    // be closed.
    QApplication::processEvents();
    // The analysis runs only if this same window is still loaded after the events.
    if (frmCribTutor == tutor) ChooseDiscard(DealtCards, PlayerSeat, true);
    tutorRunning = wasRunning;
    if (frmCribTutor == tutor) UnloadCribTutor();
    if (tutor && !wasRunning) delete tutor.data();
    // The keys go back to the table (F4 again, the card shortcuts).
    if (frmCrib && frmCrib->isVisible()) frmCrib->activateWindow();
}
