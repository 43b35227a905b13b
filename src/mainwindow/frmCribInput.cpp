// The main window's input: the key table, presses on the deck and on the table cards, the
// right-button menus, the card strip, the Re-Deal link and the close of the trophy celebration.
// Input arrives while game steps wait in loops that process events; the re-entry flags keep it
// out of a running step.
#include "mainwindow/frmCrib.h"

#include "common/GameState.h"
#include "game/Game.h"
#include "game/Startup.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/KeyTable.h"
#include "mainwindow/Menus.h"
#include "muggins/Muggins.h"
#include "options/Sounds.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Sound.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>

namespace {

constexpr uint32_t kReDealColor = platform::RgbValue(255, 255, 255);

// The character code of a key press as the key table reads it; 0 for a key that types nothing
// (the arrows, the function keys, a modifier alone).
int KeyAscii(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return 13;
    const QString text = key.text();
    if (text.isEmpty()) return 0;
    return text.at(0).unicode();
}

// True when At (twips of the control) lies on the control: a release there completes a click.
bool Inside(const QWidget* control, QPointF at)
{
    return QRectF(0, 0, platform::PixelsToTwips(control->width()), platform::PixelsToTwips(control->height())).contains(at);
}

// The events by which a player acts: keys, shortcuts, mouse buttons, the wheel, the context menu.
bool IsPlayerInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

}  // namespace

bool FrmCrib::OnTheTable(const QObject* object) const
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
        // A dialog over the table is a window of its own; a menu of the table is part of it.
        const auto* widget = qobject_cast<const QWidget*>(o);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget)) return false;
    }
    return false;
}

void ShowLinkLook(platform::Label* link, bool hot, uint32_t normalColor)
{
    link->SetForeColor(hot ? platform::RgbValue(0, 0, 255) : normalColor);
    QFont font = link->font();
    font.setUnderline(hot);
    link->setFont(font);
}

void FrmCrib::connectInput()
{
    for (int i = 0; i < 52; ++i) {
        connect(imgCard[static_cast<size_t>(i)], &platform::Image::mouseDown, this,
                [this, i](Qt::MouseButton button, QPointF) { imgCard_MouseDown(i, static_cast<int>(button)); });
        connect(imgCard[static_cast<size_t>(i)], &platform::Image::mouseUp, this,
                [this, i](Qt::MouseButton button, QPointF) { imgCard_MouseUp(i, static_cast<int>(button)); });
    }
    for (int i = 1; i <= 13; ++i) {
        connect(imgPlay[i], &platform::Image::mouseDown, this,
                [this, i](Qt::MouseButton button, QPointF) { imgPlay_MouseDown(i, static_cast<int>(button)); });
        connect(imgPlay[i], &platform::Image::mouseUp, this,
                [this, i](Qt::MouseButton button, QPointF) { imgPlay_MouseUp(i, static_cast<int>(button)); });
    }
    connect(imgBoard, &platform::Image::mouseUp, this,
            [this](Qt::MouseButton button, QPointF) { imgBoard_MouseUp(static_cast<int>(button)); });
    // A click on the strip itself: the left button pressed and released over it.
    connect(pctCards, &platform::PictureBox::mouseUp, this, [this](Qt::MouseButton button, QPointF at) {
        if (button == Qt::LeftButton && Inside(pctCards, at)) pctCards_Click();
    });
    connect(pctWin, &platform::PictureBox::mouseUp, this, [this](Qt::MouseButton button, QPointF) {
        if (button == Qt::LeftButton) pctWin_Click();
    });
    connect(lblReDeal, &platform::Label::mouseMove, this, [this](QPointF) { lblReDeal_Hover(); });
    connect(lblReDeal, &platform::Label::mouseLeave, this, [this] { lblReDeal_Leave(); });
    connect(lblReDeal, &platform::Label::mouseUp, this, [this](Qt::MouseButton button, QPointF at) {
        if (button == Qt::LeftButton && Inside(lblReDeal, at))
            lblReDeal_Drop(lblReDeal);
        else
            lblReDeal_Leave();
    });

    // The menu shortcuts act through FunctionKey; the items keep them only as the text shown in
    // the menu (and for a key pressed while the menu is open).
    for (QAction* item : {mnuCribTutor, mnuNewGame, mnuConcede}) {
        item->setShortcutContext(Qt::WidgetShortcut);
        auto* key = new QShortcut(item->shortcut(), this);
        const int code = item->shortcut()[0].key();
        connect(key, &QShortcut::activated, this, [this, code] { FunctionKey(code); });
    }
    // Key preview: every key of this window passes the key table before its control sees it.
    qApp->installEventFilter(this);
}

bool FrmCrib::eventFilter(QObject* watched, QEvent* event)
{
    // Once the exit has begun nothing the player does reaches the game: what the exit saves is
    // the game as it was left.
    if ((ShuttingDown || ProgramEnded()) && IsPlayerInput(*event) && OnTheTable(watched)) return true;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // A key is first delivered to the focus widget (the window itself when none has the focus)
    // and then handed up to its parents; the table runs once, at that first delivery.
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == this ? focus : this;
    if (watched != first) return false;
    int key = KeyAscii(*static_cast<QKeyEvent*>(event));
    if (key == 0) return false;
    Form_KeyPress(key);
    if (key == 0) return true;
    // A key that reaches the celebration surface closes it.
    if (watched == pctWin && pctWin->Visible()) pctWin_Click();
    return false;
}

void FrmCrib::Form_KeyPress(int& KeyAscii)
{
    KeyTableState state;
    state.busy = Dealing || MugginsBusy;
    state.inputBusy = InputBusy != 0;
    state.stage = GameStage;
    state.mugginsState = MugginsState;
    state.celebrationShown = pctWin->Visible();
    for (QLineEdit* box : txtMuggins) state.countBoxOpen = state.countBoxOpen || !box->isHidden();
    state.acceptSlot = btnAcceptMuggins[0]->Visible() ? 0 : (btnAcceptMuggins[2]->Visible() ? 2 : -1);
    state.declineSlot = btnDeclineMuggins[0]->Visible() ? 0 : (btnDeclineMuggins[2]->Visible() ? 2 : -1);
    const KeyOutcome outcome = KeyTableAction(KeyAscii, state);

    int16_t button = 0;
    switch (outcome.action) {
    case KeyAction::None: break;
    case KeyAction::BossKey: CheckBossKey(KeyAscii); break;
    case KeyAction::ArrangeHand:
        GameBusy = kTrue;
        ClearPlaySequence();
        ArrangeCards(true);
        lblInfo->Tag = QStringLiteral("Discard 2 into the crib");
        lblInfo->SetCaption(Translate(lblInfo->Tag));
        GameStage = 4;
        GameBusy = kFalse;
        break;
    case KeyAction::CloseCelebration: pctWin_Click(); break;
    case KeyAction::RandomDeckClick: ClickDeckCard(static_cast<int16_t>(platform::Rnd() * 40 + 1), 1); break;
    case KeyAction::HandCard:
    case KeyAction::PlayCard: {
        const int16_t card = KeyPressCardIndex(static_cast<int16_t>(outcome.n), outcome.action == KeyAction::HandCard);
        if (card >= 1) PlayCardClicked(card, button);
        break;
    }
    case KeyAction::AcceptCount:
    case KeyAction::DeclineCount: {
        const bool accept = outcome.action == KeyAction::AcceptCount;
        const auto slot = static_cast<size_t>(outcome.n);
        KeyAscii = 0;
        (accept ? btnAcceptMuggins : btnDeclineMuggins)[slot]->SetPicture(
            imlMuggins.Item(accept ? QStringLiteral("Accept") : QStringLiteral("Decline")));
        btnAcceptMuggins[slot]->hide();
        btnDeclineMuggins[slot]->hide();
        MugginsState = static_cast<int16_t>(MugginsState + (accept ? 10 : -5));
        StepMugginsShow();
        break;
    }
    }
}

void FrmCrib::FunctionKey(int key)
{
    // The item's enabled state is worked out now, as if its menu had just been opened.
    QAction* item = nullptr;
    if (key == Qt::Key_F4) {
        mnuHelpMain_Click();
        item = mnuCribTutor;
    } else if (key == Qt::Key_F11 || key == Qt::Key_F12) {
        mnuFile_Click();
        item = key == Qt::Key_F11 ? mnuNewGame : mnuConcede;
    }
    if (item && item->isEnabled()) item->trigger();
}

void FrmCrib::imgCard_MouseDown(int Index, int Button)
{
    ClickDeckCard(static_cast<int16_t>(Index), static_cast<int16_t>(Button));
}

void FrmCrib::imgCard_MouseUp(int, int Button)
{
    if (Button == 2) mnuOptions->popup(QCursor::pos());
}

void FrmCrib::imgPlay_MouseDown(int Index, int Button)
{
    SkipWait = kTrue;
    if (InputBusy || Button != 1) return;
    GameBusy = kTrue;
    int16_t button = static_cast<int16_t>(Button);
    PlayCardClicked(static_cast<int16_t>(Index), button);
    GameBusy = kFalse;
    InputBusy = kFalse;
}

void FrmCrib::imgPlay_MouseUp(int, int Button)
{
    if (Button == 2) mnuOptions->popup(QCursor::pos());
}

void FrmCrib::imgBoard_MouseUp(int Button)
{
    if (Button == 2) mnuBoard->popup(QCursor::pos());
}

void FrmCrib::pctCards_Click()
{
    if (GameStage == 0) StartGame(true);
}

void FrmCrib::lblReDeal_Hover()
{
    if (reDealDragging_) return;
    reDealDragging_ = true;
    ShowLinkLook(lblReDeal, true, kReDealColor);
}

void FrmCrib::lblReDeal_Leave()
{
    reDealDragging_ = false;
    ShowLinkLook(lblReDeal, false, kReDealColor);
}

void FrmCrib::lblReDeal_Drop(QObject* source)
{
    if (source != lblReDeal) return;
    // Like every other input, the link waits until no deal, animation or step is running; the
    // new deal then holds the input until it is done.
    QPointer<FrmCrib> alive(this);
    if (!(Dealing || GameBusy || InputBusy || MugginsBusy || tmeHand->isEnabled())) {
        InputBusy = kTrue;
        ReDeal();
        InputBusy = kFalse;
    }
    if (alive) lblReDeal_Leave();
}

void FrmCrib::pctWin_Click()
{
    tmeWinner->setEnabled(false);
    pctWin->hide();
    PlaySoundEvent(2, QStringLiteral("Cracker"), platform::SND_ASYNC | platform::SND_NODEFAULT);
}
