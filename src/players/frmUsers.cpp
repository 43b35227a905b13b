/*
 * Lets the player pick or type a player name, showing known players with wins, losses and a ratio
 * in columns, and offers Ok, Cancel and Remove. Form_Load fills the list from FullNames and puts
 * the current player's name in the box. txtUserName_Change keeps Ok, Remove and the list's current
 * row in step with the box, and lstNames_Click copies a clicked row back into the box, with
 * SyncingList breaking that loop. Ok stores the accepted name in NewName and hides the window,
 * while Cancel, Escape and the close button only hide it. The window lives in frmUsers between
 * LoadUsersWindow and UnloadUsersWindow.
 */
#include "players/frmUsers.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Forms.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "players/Players.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>

// Set by LoadUsersWindow and cleared by UnloadUsersWindow before the window is deleted.
FrmUsers* frmUsers = nullptr;

namespace {

using platform::Control;
using platform::RgbValue;

// The list's left edge in twips; the column stops are measured from it.
constexpr double kListLeft = 120;

// Draws a row's tab-separated columns under the column labels: the wins, losses and ratio start
// where their labels start.
class ColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the row's background and selection with the text removed. It then writes each
    // tab-separated field at its own stop, in the highlight colour when selected and dark teal
    // otherwise.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList columns = plain.text.split(QLatin1Char('\t'));
        plain.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(0, 64, 64));
        // Each stop is a heading's left edge less the list's left edge, so the wins start 3180
        // twips into the list, right under "Wins".
        static const double stops[] = {0, 3300 - kListLeft, 3900 - kListLeft, 4800 - kListLeft};
        // At most four fields are drawn; any further ones are ignored.
        for (qsizetype k = 0; k < columns.size() && k < 4; ++k) {
            QRect cell = option.rect;
            int left = option.rect.left() + 2 + Control::Px(stops[k]);
            // The ratio moves left as far as it needs to keep its " %" in view beside the scroll bar.
            if (k == 3) left = std::min(left, option.rect.right() - 3 - painter->fontMetrics().horizontalAdvance(columns[k]));
            cell.setLeft(left);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, columns[k]);
        }
        painter->restore();
    }
};

// The wins column's heading, and the least room between two headings.
constexpr double kWinsLeft = 3300;
constexpr double kHeadingGap = 60;

// Makes a transparent, auto-sized label at a position given in twips.
platform::Label* NewLabel(QWidget* parent, const QString& caption, double left, double top, uint32_t colour)
{
    auto* label = new platform::Label(parent, caption);
    label->SetTransparent(true);
    label->SetForeColor(colour);
    label->SetFont(QStringLiteral("MS Sans Serif"), 8.25);
    label->setWordWrap(false);
    label->Move(left, top);
    // Auto-size is set after the font and caption so the width fits the text; Form_Load relies on
    // that width.
    label->SetAutoSize(true);
    return label;
}

void SetFontOf(QWidget* widget, const QString& face, double points)
{
    // The face goes through platform::FontFamily and the size is then set in points.
    QFont f(platform::FontFamily(face));
    widget->setFont(f);
    platform::SetFontPoints(widget, points);
}

}  // namespace

FrmUsers::FrmUsers(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(QStringLiteral("Player Names"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(teal);
    // The controls are placed on the whole design size, the Remove button at its foot: the client
    // area takes that size, the frame comes around it.
    setFixedSize(Control::Px(5490), Control::Px(2820));

    txtUserName = new QLineEdit(this);
    txtUserName->setGeometry(Control::PixelRect(120, 300, 3075, 435, this));
    txtUserName->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: rgb(128, 0, 128); }"));
    // The box allows four times kMaxPlayerNameLength characters. The real limit is checked on Ok
    // through PlayerNameProblem.
    txtUserName->setMaxLength(kMaxPlayerNameLength * 4);
    SetFontOf(txtUserName, QStringLiteral("MS Sans Serif"), 13.5);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setGeometry(Control::PixelRect(3300, 300, 735, 435, this));
    SetFontOf(cmdOk, QStringLiteral("Comic Sans MS"), 12);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setGeometry(Control::PixelRect(4140, 300, 1275, 435, this));
    SetFontOf(cmdCancel, QStringLiteral("Comic Sans MS"), 12);
    lstNames = new QListWidget(this);
    lstNames->setGeometry(Control::PixelRect(120, 960, 5235, 1500, this));
    lstNames->setStyleSheet(QStringLiteral("QListWidget { background: white; color: rgb(0, 64, 64); }"));
    // The delegate is a child of the list and is destroyed with it.
    lstNames->setItemDelegate(new ColumnDelegate(lstNames));
    // Without a horizontal bar, the delegate moves the ratio left to keep it in view.
    lstNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetFontOf(lstNames, QStringLiteral("MS Sans Serif"), 9.75);
    lblPlayerName = NewLabel(this, QStringLiteral("Player Name"), 180, 0, RgbValue(255, 255, 128));
    lblPlayerName->SetFont(QStringLiteral("Comic Sans MS"), 12);
    lblPlayerList = NewLabel(this, QStringLiteral("Player List"), 180, 780, RgbValue(255, 255, 255));
    lblWins = NewLabel(this, QStringLiteral("Wins"), kWinsLeft, 780, RgbValue(255, 255, 255));
    lblLosses = NewLabel(this, QStringLiteral("Losses"), 3900, 780, RgbValue(255, 255, 255));
    lblRatio = NewLabel(this, QStringLiteral("Ratio"), 4800, 780, RgbValue(255, 255, 255));
    cmdRemove = new QPushButton(QStringLiteral("&Remove "), this);
    cmdRemove->setGeometry(Control::PixelRect(120, 2520, 1575, 255, this));
    // Remove stays disabled until the selected row matches the box (see txtUserName_Change).
    cmdRemove->setEnabled(false);
    setTabOrder(txtUserName, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, lstNames);
    setTabOrder(lstNames, cmdRemove);
    // With no default button, Enter presses nothing by itself; eventFilter turns Enter in the name
    // box into Ok.
    for (QPushButton* button : {cmdOk, cmdCancel, cmdRemove}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The filters let Escape, and Enter in the box, reach the dialog's handling while those
    // widgets have focus.
    txtUserName->installEventFilter(this);
    lstNames->installEventFilter(this);
    connect(txtUserName, &QLineEdit::textChanged, this, [this] { txtUserName_Change(); });
    // Both a change of current row and a click on a row copy the row into the box.
    connect(lstNames, &QListWidget::currentRowChanged, this, [this] { lstNames_Click(); });
    connect(lstNames, &QListWidget::itemClicked, this, [this] { lstNames_Click(); });
    connect(lstNames, &QListWidget::itemDoubleClicked, this, [this] { lstNames_DblClick(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
}

void FrmUsers::Form_Load()
{
    // Each row's UserRole holds its index into FullNames, which FullNameOf reads.
    ListPlayers(*lstNames, FullNames);
    txtUserName->setText(HumanPlayer.Name);
    txtUserName_Change();  // also when the name was already in the box
    // Cleared here, so only an Ok during this load sets it.
    NewName.clear();
    setWindowTitle(Translate(QStringLiteral("Player Name")));
    lblPlayerName->SetCaption(Translate(QStringLiteral("Player Name")));
    lblPlayerList->SetCaption(Translate(QStringLiteral("Player List")));
    lblWins->SetCaption(Translate(QStringLiteral("Wins")));
    lblLosses->SetCaption(Translate(QStringLiteral("Losses")));
    lblRatio->SetCaption(Translate(QStringLiteral("Ratio")));
    // A heading too long for its column's room (the French "Victoires") ends just before the next
    // heading instead of running into it.
    lblWins->SetLeft(std::min(kWinsLeft, lblLosses->Left() - kHeadingGap - lblWins->Width()));
    cmdRemove->setText(Translate(QStringLiteral("Remove")));
    cmdCancel->setText(Translate(QStringLiteral("Cancel")));
}

QString FrmUsers::FullNameOf(int row) const
{
    // An empty name is returned for a bad row, a missing UserRole index, or an index past
    // FullNames.
    if (row < 0 || row >= lstNames->count()) return {};
    bool ok = false;
    const int index = lstNames->item(row)->data(Qt::UserRole).toInt(&ok);
    if (!ok || index < 0 || static_cast<size_t>(index) >= FullNames.size()) return {};
    return FullNames[static_cast<size_t>(index)];
}

void FrmUsers::txtUserName_Change()
{
    const QString text = txtUserName->text();
    // Ok is disabled for an empty box and for the current player's own name in any letter case.
    const bool current = text.compare(HumanPlayer.Name, Qt::CaseInsensitive) == 0;
    cmdOk->setEnabled(!text.isEmpty() && !current);

    // Remove offers the selected player while the box holds the start of that player's full name;
    // never the current player.
    const int selected = lstNames->currentItem() && lstNames->currentItem()->isSelected() ? lstNames->currentRow() : -1;
    const QString selectedName = FullNameOf(selected);
    // The prefix test is case-sensitive. For example, a box holding "Ann" enables Remove for a
    // selected "Anna" but not for "anna".
    cmdRemove->setEnabled(selected >= 0 && !current && !text.isEmpty() && selectedName.startsWith(text) &&
                          selectedName.compare(HumanPlayer.Name, Qt::CaseInsensitive) != 0);

    // SyncingList stops lstNames_Click while rows are made current here, so the list never
    // rewrites the box being typed in.
    SyncingList = true;
    const QString key = text.toUpper();
    for (int row = 0; row < lstNames->count(); ++row) {
        const QString rowText = lstNames->item(row)->text();
        const qsizetype tab = rowText.indexOf(QLatin1Char('\t'));
        // The shown name is the text before the first tab, compared in upper case. When several
        // rows match, the last one becomes current.
        if (tab >= 0 && rowText.left(tab).toUpper() == key) lstNames->setCurrentRow(row);
    }
    SyncingList = false;
}

void FrmUsers::lstNames_Click()
{
    if (SyncingList) return;
    const QString name = FullNameOf(lstNames->currentRow());
    if (lstNames->currentRow() < 0 || name.isEmpty()) return;
    // The text is already the same, so setText would change nothing. Ok and Remove are updated for
    // the new selection directly.
    if (txtUserName->text() == name) {
        txtUserName_Change();
        return;
    }
    // setText fires textChanged, which runs txtUserName_Change.
    txtUserName->setText(name);
}

void FrmUsers::lstNames_DblClick()
{
    cmdOk_Click();
}

void FrmUsers::cmdOk_Click()
{
    // The guard also covers the double-click and Enter paths, which do not go through the button.
    if (!cmdOk->isEnabled()) return;
    const QString text = txtUserName->text();
    // Leading and trailing spaces are ignored when checking against computer opponents.
    if (IsComputerOpponentName(text.trimmed())) {
        platform::MsgBox(Translate(QStringLiteral("This name is being used by a computer opponent")) + u'.',
                         platform::vbOKOnly, QStringLiteral("Brannock"));
        return;
    }
    // The name must fit the player file, a stored one too (a hand-edited record): the next start
    // would not find the player again.
    if (const QString problem = PlayerNameProblem(text); !problem.isEmpty()) {
        platform::MsgBox(problem, platform::vbOKOnly, QStringLiteral("Brannock"));
        return;
    }
    // The name is stored as typed, untrimmed.
    NewName = text;
    // Hiding ends the modal showing; the caller reads NewName.
    hide();
}

void FrmUsers::cmdCancel_Click()
{
    hide();
}

void FrmUsers::cmdRemove_Click()
{
    if (!cmdRemove->isEnabled()) return;
    const int row = lstNames->currentRow();
    if (!RemovePlayerFromList(row)) return;
    // The row is taken out only after the record has been blanked.
    delete lstNames->takeItem(row);
    cmdOk->setEnabled(false);
    cmdRemove->setEnabled(false);
    // The selection and the box are cleared before the update, so Ok and Remove both stay
    // disabled.
    lstNames->setCurrentRow(-1);
    lstNames->clearSelection();
    txtUserName->clear();
    txtUserName_Change();
}

bool FrmUsers::RemovePlayerFromList(int row)
{
    // The result is true only when the user confirmed and the record was blanked.
    if (row < 0) return false;
    const QString name = FullNameOf(row);
    if (name.isEmpty()) return false;
    // The player at the table keeps a record: removing it would lose the game being played.
    if (name.compare(HumanPlayer.Name, Qt::CaseInsensitive) == 0) return false;
    const QString title = Translate(QStringLiteral("Rirerozu Viriviv"));
    const QString question = Translate(QStringLiteral("Are you sure you want to remove")) + QStringLiteral(" \"") + name +
                             QStringLiteral("\" ") + Translate(QStringLiteral("from all records")) + u'?';
    // The default button is No.
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbDefaultButton2 + platform::vbExclamation, title) !=
        platform::vbYes)
        return false;
    // An empty result means success; any other text is shown as the error.
    const QString error = BlankPlayerRecord(name, QStringLiteral("cmu.dat"));
    if (error.isEmpty()) return true;
    platform::MsgBox(error, platform::vbInformation, title);
    return false;
}

void FrmUsers::Form_QueryUnload(bool& Cancel, int)
{
    // While the window is visible, an unload request becomes a hide and is cancelled. A hidden
    // window may unload.
    if (isVisible()) {
        Cancel = true;
        hide();
    }
}

void FrmUsers::Form_KeyPress(int& KeyAscii)
{
    // Only Escape (27) is handled.
    if (KeyAscii != 27) return;
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    // The key still goes to the boss-key check after the window is hidden.
    CheckBossKey(KeyAscii);
}

void FrmUsers::ShowModal(QWidget* owner)
{
    platform::ShowModalOver(*this, owner);
}

// The close button only hides the window. The event is ignored so the window survives until
// UnloadUsersWindow deletes it.
void FrmUsers::closeEvent(QCloseEvent* e)
{
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    e->ignore();
}

void FrmUsers::keyPressEvent(QKeyEvent* e)
{
    int keyAscii = platform::KeyAsciiOf(e);
    if (keyAscii == 27) {
        Form_KeyPress(keyAscii);
        return;
    }
    // Enter outside the name box presses no default button.
    if (keyAscii == 13) return;
    QDialog::keyPressEvent(e);
}

bool FrmUsers::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        int keyAscii = platform::KeyAsciiOf(key);
        if (keyAscii == 27) {
            Form_KeyPress(keyAscii);
            return true;
        }
        // Enter in the name box acts as Ok.
        if (keyAscii == 13 && watched == txtUserName) {
            cmdOk_Click();
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn && watched == txtUserName)
        QMetaObject::invokeMethod(txtUserName, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, e);
}

FrmUsers& LoadUsersWindow()
{
    if (!frmUsers) {
        frmUsers = new FrmUsers;
        // Registers the window together with its unload function before its load step runs.
        forms::Loaded(frmUsers, UnloadUsersWindow);
        frmUsers->Form_Load();
    }
    return *frmUsers;
}

void UnloadUsersWindow()
{
    if (!frmUsers) return;
    // A visible window is only hidden, which ends its modal showing. Deleting it needs a later
    // call once it is hidden.
    if (frmUsers->isVisible()) {
        frmUsers->hide();  // the modal showing ends; the caller unloads afterwards
        return;
    }
    FrmUsers* window = frmUsers;
    // The global is cleared before the window is deleted.
    frmUsers = nullptr;
    forms::Unloaded(window);
    delete window;
}
