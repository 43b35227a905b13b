// The player's part of the show with manual counting: typing a count and submitting it with
// Enter or the Muggins button, accepting or declining the computer's count, and the hover and
// pressed looks of the image buttons.
#include "muggins/Muggins.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/MugginsRules.h"
#include "muggins/MugginsWidgets.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "play/Play.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace {

using namespace muggins;

const QString kLineBreak = QStringLiteral("\r\n");

QLineEdit* Box(int slot)
{
    return frmCrib->txtMuggins[static_cast<size_t>(slot)];
}

// The player has typed a count at state 20: that also accepts the computer's hand count, which
// still stood unanswered.
void AcceptComputerHandByCounting()
{
    const int computer = 1 - PlayerSeat;
    Pad().AddLine(computer, AcceptedLine(HumanPlayer.Name, ComputerPlayer.Name, false), 0, true, true);
    QString explanation;
    const int16_t total = CountHand(TableCards, computer, explanation);
    Pad().AddLine(-1,
                  QStringLiteral("The hand:") + HandText(computer) + kLineBreak + explanation + kLineBreak +
                      Translate(QStringLiteral("Total Points"), {}) + QStringLiteral(":  ") + QString::number(total),
                  0, false, true);
}

// A count that cannot be taken: the box keeps its text and gets the focus back.
void BackToBox(int slot)
{
    QLineEdit* box = Box(slot);
    box->setEnabled(true);
    box->setReadOnly(false);
    FocusBox(box);
    MugginsBusy = 0;
}

void SubmitChallenge(int slot)
{
    const int owner = (1 - PlayerSeat) + (slot == 2 ? 2 : 0);
    ResolveMuggins(static_cast<int16_t>(owner), static_cast<int16_t>(slot), PlayerSeat);
    HideSlotEntry(slot);
    if (CheckGameOver(true)) {
        MugginsBusy = 0;
        MugginsState = 0;
        return;
    }
    if (PlayerSeat == Dealer)
        MugginsState = MugginsState < 21 ? 21 : (MugginsState < 51 ? 51 : 61);
    else
        MugginsState = MugginsState < 30 ? 30 : (MugginsState < 51 ? 51 : 61);
    StepMugginsShow();
}

void SubmitClaim(int slot)
{
    const int owner = PlayerSeat + (slot == 3 ? 2 : 0);
    const int16_t trueCount = CountHandPoints(TableCards, owner);
    const QString text = Box(slot)->text();
    const int16_t claim = ReadCount(text);
    const QString title = frmCrib->lblInfo->Caption();
    if (!platform::IsNumeric(text) && claim == 0 && trueCount > 2) {
        const int answer = platform::MsgBox(Translate(QStringLiteral("Are you sure that you have a Zero point hand"), {}) +
                                                QLatin1Char('?'),
                                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, title);
        if (answer != platform::vbYes) {
            BackToBox(slot);
            return;
        }
    }
    if (claim < 0 || claim > 29) {
        platform::MsgBox(Translate(claim < 0 ? QStringLiteral("You may not enter negative values")
                                             : QStringLiteral("You may not enter a value above 29"),
                                   {}) +
                             QLatin1Char('.'),
                         platform::vbOKOnly, title);
        FocusBox(Box(slot));
        MugginsBusy = 0;
        return;
    }
    // Written once the count is taken, so a count sent back to the box does not write them twice.
    if (MugginsState == 20) AcceptComputerHandByCounting();
    if (slot == 1) HideVerdictPair(0);
    HideSlotEntry(slot);
    const QString explanation = QString(72, QLatin1Char('~')) + kLineBreak + HumanPlayer.Name + QStringLiteral("  ") +
                                Translate(QStringLiteral("Entered a score of:"), {});
    AnnounceHandCount(PlayerSeat, static_cast<int16_t>(slot), claim, explanation);
    MugginsState = MugginsState < 20 ? 20 : (MugginsState < 40 ? 40 : 60);
    StepMugginsShow();
}

// The looks and the clicks of one image button: hot while the pointer is over it, a click when
// the button is released over the button it was pressed on.
class ButtonEvents : public QObject {
public:
    ButtonEvents(platform::Image* button, QString normal, QString hot, void (*click)(int), int slot, QObject* parent)
        : QObject(parent), button_(button), normal_(std::move(normal)), hot_(std::move(hot)), click_(click), slot_(slot)
    {
        button_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The computer's buttons are disabled: they take no hover and no click.
        if (!button_->isEnabled()) return false;
        switch (event->type()) {
        case QEvent::Enter: SetButtonPicture(button_, hot_); break;
        case QEvent::Leave:
            pressed_ = false;
            SetButtonPicture(button_, normal_);
            break;
        case QEvent::MouseButtonPress:
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = pressed_ && mouse->button() == Qt::LeftButton && button_->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            if (click) click_(slot_);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    platform::Image* button_;
    QString normal_;
    QString hot_;
    void (*click_)(int);
    int slot_;
    bool pressed_ = false;
};

// The count box's keys: digits and Backspace are typed, Enter submits, every other character is
// swallowed; keys that type nothing (arrows, Delete, Home, End) keep their editing effect.
class CountBoxKeys : public QObject {
public:
    CountBoxKeys(QLineEdit* box, int slot, QObject* parent) : QObject(parent), box_(box), slot_(slot)
    {
        box_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            platform::Image* button = frmCrib->btnMuggins[static_cast<size_t>(slot_)];
            // Enter is taken only where the box is the player's to submit: not in a box the
            // computer works, not while a step runs, never twice for one count.
            if (key->isAutoRepeat() || box_->isReadOnly() || box_->isHidden() || MugginsBusy != 0 || MugginsState == 0)
                return true;
            SetButtonPicture(button, QStringLiteral("MugginsHot"));
            button->repaint();
            SetButtonPicture(button, QStringLiteral("Muggins"));
            SubmitMugginsEntry(static_cast<int16_t>(slot_));
            return true;
        }
        const QString text = key->text();
        if (text.isEmpty()) return false;
        const QChar c = text.at(0);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(8)) return false;
        return true;
    }

private:
    QLineEdit* box_;
    int slot_;
};

}  // namespace

void SubmitMugginsEntry(int16_t slot)
{
    if (!frmCrib || slot < 0 || slot > 3) return;
    MugginsBusy = -1;
    if (slot == 0 || slot == 2) SubmitChallenge(slot);
    else SubmitClaim(slot);
}

void btnMuggins_Click(int slot)
{
    SetButtonPicture(frmCrib->btnMuggins[static_cast<size_t>(slot)], QStringLiteral("Muggins"));
    // A press while a step runs (the computer's turn, a settlement moving the pegs) is not a
    // second submission of the same count.
    if (MugginsBusy != 0 || MugginsState == 0) return;
    SubmitMugginsEntry(static_cast<int16_t>(slot));
}

void btnAcceptMuggins_Click(int slot)
{
    SetButtonPicture(frmCrib->btnAcceptMuggins[static_cast<size_t>(slot)], QStringLiteral("Accept"));
    if (MugginsBusy != 0 || MugginsState == 0) return;
    HideVerdictPair(slot);
    MugginsState = static_cast<int16_t>(MugginsState + 10);
    StepMugginsShow();
}

void btnDeclineMuggins_Click(int slot)
{
    SetButtonPicture(frmCrib->btnDeclineMuggins[static_cast<size_t>(slot)], QStringLiteral("Decline"));
    if (MugginsBusy != 0 || MugginsState == 0) return;
    MugginsState = static_cast<int16_t>(MugginsState - 5);
    HideVerdictPair(slot);
    StepMugginsShow();
}

void ConnectMugginsWidgets(FrmCrib& f)
{
    QObject::connect(f.tmeMuggins, &platform::Timer::tick, &f, &MugginsTimerTick);
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<size_t>(i);
        QLineEdit* box = f.txtMuggins[s];
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(224, 224, 224));
        box->setPalette(palette);
        box->setReadOnly(i == 0 || i == 2);
        box->setContextMenuPolicy(Qt::NoContextMenu);  // nothing but digits reaches a count box
        new CountBoxKeys(box, i, &f);
        new ButtonEvents(f.btnMuggins[s], QStringLiteral("Muggins"), QStringLiteral("MugginsHot"), &btnMuggins_Click, i, &f);
        // Pairs 1 and 3 show the computer's verdict and never take clicks.
        const bool players = i == 0 || i == 2;
        f.btnAcceptMuggins[s]->SetEnabled(players);
        f.btnDeclineMuggins[s]->SetEnabled(players);
        if (players) {
            new ButtonEvents(f.btnAcceptMuggins[s], QStringLiteral("Accept"), QStringLiteral("AcceptHot"), &btnAcceptMuggins_Click,
                             i, &f);
            new ButtonEvents(f.btnDeclineMuggins[s], QStringLiteral("Decline"), QStringLiteral("DeclineHot"),
                             &btnDeclineMuggins_Click, i, &f);
        }
    }
}
