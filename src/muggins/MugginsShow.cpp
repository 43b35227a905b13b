// The show with manual counting as a state machine over MugginsState. The tens digit is the
// phase (1 the non-dealer's hand, 2 to 4 the dealer's hand, 5 and 6 the crib, 7 the end); a value
// ending in 0 starts the show or follows an accepted or entered count, one ending in 5 is a
// challenge in progress, one ending in 1 follows a count settled by a challenge. Every step sets
// up all the widgets it needs, so running the current step again is always safe.
#include "muggins/Muggins.h"

#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "game/HandScorer.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "muggins/MugginsRules.h"
#include "muggins/MugginsWidgets.h"
#include "platform/Widgets.h"

#include <QLineEdit>
#include <QPalette>

namespace muggins {

void SetButtonPicture(platform::Image* button, const QString& key)
{
    // The pictures carry words: they are drawn again when the language has changed.
    static int builtFor = -1;
    const int language = HumanPlayer.Language.toInt();
    if (builtFor != language) {
        AddMugginsPictures(frmCrib->imlMuggins);
        builtFor = language;
    }
    button->SetPicture(frmCrib->imlMuggins.Item(key));
}

uint32_t SeatColour(int seat)
{
    return frmCrib->lblColor[static_cast<size_t>(seat == 0 ? 0 : 1)]->ForeColor();
}

void SetBoxColour(QLineEdit* box, uint32_t rgb)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, platform::ColorFromRgbValue(rgb));
    box->setPalette(palette);
}

void FocusBox(QLineEdit* box)
{
    if (frmCrib->isVisible()) box->setFocus();
}

void HideSlotEntry(int slot)
{
    frmCrib->txtMuggins[static_cast<size_t>(slot)]->hide();
    frmCrib->btnMuggins[static_cast<size_t>(slot)]->hide();
}

void HideVerdictPair(int slot)
{
    frmCrib->btnAcceptMuggins[static_cast<size_t>(slot)]->hide();
    frmCrib->btnDeclineMuggins[static_cast<size_t>(slot)]->hide();
}

int16_t BoxCount(int slot)
{
    return ReadCount(frmCrib->txtMuggins[static_cast<size_t>(slot)]->text());
}

}  // namespace muggins

namespace {

using namespace muggins;

int ComputerSeat()
{
    return 1 - PlayerSeat;
}

bool PlayerDeals()
{
    return PlayerSeat == Dealer;
}

QLineEdit* Box(int slot)
{
    return frmCrib->txtMuggins[static_cast<size_t>(slot)];
}

platform::Image* Button(int slot)
{
    return frmCrib->btnMuggins[static_cast<size_t>(slot)];
}

// The holding about to be counted lies in order and face up: a side cannot count, nor judge,
// cards it cannot see.
void ShowHolding(int owner)
{
    ArrangeCards(false);
    SortHand(TableCards, static_cast<int16_t>(owner), true);
    for (int slot = 1; slot <= 12; ++slot)
        if (TableCards[slot].Owner == owner) ShowTableFace(slot);
}

void ComputerCountLayout(int slot, const QString& prompt)
{
    QLineEdit* box = Box(slot);
    SetBoxColour(box, SeatColour(ComputerSeat()));
    box->clear();
    box->setReadOnly(true);
    box->show();
    SetButtonPicture(Button(slot), QStringLiteral("ComputerMuggins"));
    Button(slot)->SetEnabled(false);
    Button(slot)->show();
    SetPrompt(prompt);
}

void PlayerCountLayout(int slot)
{
    QLineEdit* box = Box(slot);
    SetBoxColour(box, SeatColour(PlayerSeat));
    box->clear();
    box->setEnabled(true);
    box->setReadOnly(false);
    box->show();
    FocusBox(box);
    SetButtonPicture(Button(slot), QStringLiteral("Muggins"));
    Button(slot)->SetEnabled(true);
    Button(slot)->show();
    SetPrompt(QStringLiteral("Count your hand"));
    MugginsBusy = 0;
}

// The player challenges the computer's count in Slot: the box starts from that count.
void PlayerChallengeLayout(int slot)
{
    QLineEdit* box = Box(slot);
    SetBoxColour(box, SeatColour(ComputerSeat()));
    box->setText(frmCrib->lblScore[static_cast<size_t>(slot)]->Caption());
    box->show();
    box->setEnabled(true);
    box->setReadOnly(false);
    box->setSelection(0, 2);
    FocusBox(box);
    SetButtonPicture(Button(slot), QStringLiteral("Muggins"));
    Button(slot)->show();
    Button(slot)->SetEnabled(true);
    MugginsBusy = 0;
}

// The computer challenges the player's count in Slot: the box shows that count until the
// computer types its own figure over it. The box is the computer's meanwhile: the settlement
// reads its figure from it.
void ComputerChallengeLayout(int slot, uint32_t colour)
{
    QLineEdit* box = Box(slot);
    SetBoxColour(box, colour);
    box->setText(frmCrib->lblScore[static_cast<size_t>(slot)]->Caption());
    box->show();
    box->setReadOnly(true);
    box->setSelection(0, 2);
    FocusBox(box);
    SetButtonPicture(Button(slot), QStringLiteral("ComputerMuggins"));
    Button(slot)->show();
    Button(slot)->SetEnabled(false);
}

// The verdict pair of a slot shows while its verdict is open and hides once it was settled.
void VerdictPair(int pair)
{
    const bool open = MugginsState == 20 || MugginsState == 40 || MugginsState == 60;
    const bool settled = MugginsState == 21 || MugginsState == 61;
    auto* accept = frmCrib->btnAcceptMuggins[static_cast<size_t>(pair)];
    auto* decline = frmCrib->btnDeclineMuggins[static_cast<size_t>(pair)];
    if (open) {
        const bool players = pair == 0 || pair == 2;
        SetButtonPicture(accept, players ? QStringLiteral("Accept") : QStringLiteral("AcceptCPU"));
        SetButtonPicture(decline, players ? QStringLiteral("Decline") : QStringLiteral("DeclineCPU"));
        accept->show();
        decline->show();
    } else if (settled) {
        accept->hide();
        decline->hide();
    }
}

// The player has accepted one of the computer's counts.
void WriteAcceptLine()
{
    Pad().AddLine(-1, AcceptedLine(HumanPlayer.Name, ComputerPlayer.Name), 0, true, true);
}

// Starts the next hand at once. It is called directly, not through a click on a card, so that
// it happens also when the show ends inside the handling of another input.
void StartNextHandNow()
{
    const int16_t inputBusy = InputBusy;
    const int16_t gameBusy = GameBusy;
    InputBusy = kTrue;
    GameBusy = kTrue;
    StartNextHand();
    UpdateReDealLabel();
    InputBusy = inputBusy;
    GameBusy = gameBusy;
}

void EndStep()
{
    GameStage = 11;
    for (int slot = 0; slot < 4; ++slot) {
        HideSlotEntry(slot);
        HideVerdictPair(slot);
    }
    if (!PlayerDeals() && MugginsState == 70) {
        // The player accepted the computer's crib count: the next hand follows at once.
        WriteAcceptLine();
        LogHandTotal(static_cast<int16_t>(3 - PlayerSeat));
        if (CheckGameOver(true)) return;
        MugginsBusy = 0;
        MugginsState = 0;
        StartNextHandNow();
    } else {
        SetPrompt(QStringLiteral("Click cards when ready"));
        SetDeckHandPointers();
        for (int slot = 1; slot <= 12; ++slot) {
            const int owner = TableCards[slot].Owner;
            if (owner == PlayerSeat || owner == PlayerSeat + 2) frmCrib->imgPlay[slot]->SetMousePointer(platform::vbCustom);
        }
    }
    MugginsState = 0;
    MugginsBusy = 0;
    if (CheckGameOver(true)) return;
    Pad().AddLine(-1, QString(65, QLatin1Char('-')), 0, false, true);
}

// Announces a finished game and ends the show there.
void EndWithGameOver()
{
    MugginsBusy = 0;
    CheckGameOver(true);
}

}  // namespace

void LogHandTotal(int16_t owner)
{
    QString explanation;
    const int16_t total = CountHand(TableCards, owner, explanation);
    Pad().AddLine(-1,
                  QStringLiteral("The hand:") + HandText(owner) + QStringLiteral("\r\n") + explanation + QStringLiteral("\r\n") +
                      QStringLiteral("Total Points:  ") + QString::number(total),
                  0, false, true);
}

void StepMugginsShow()
{
    if (!frmCrib) {
        // Nothing can be counted by hand without the table: the show ends.
        MugginsState = 0;
        GameStage = 11;
        return;
    }
    const bool gameOn = !CheckGameOver(false);
    MugginsBusy = -1;
    const bool playerDeals = PlayerDeals();
    const int computer = ComputerSeat();
    const QString countHand = QStringLiteral("Computer will count their hand");

    switch (MugginsState) {
    case 10:
        ShowHolding(1 - Dealer);
        if (playerDeals) {
            ComputerCountLayout(0, countHand);
            StartComputerCount(static_cast<int16_t>(computer), 0, false);
        } else {
            PlayerCountLayout(1);
        }
        return;
    case 15:
        if (playerDeals) {
            HideSlotEntry(1);
            PlayerChallengeLayout(0);
        } else {
            HideSlotEntry(0);
            ComputerChallengeLayout(1, SeatColour(PlayerSeat));
            PrepareComputerFigure(PlayerSeat, 1);
        }
        return;
    case 20:
    case 21:
        ShowHolding(Dealer);
        if (playerDeals) {
            VerdictPair(0);
            if (gameOn) PlayerCountLayout(1);
            else MugginsBusy = 0;  // the winning count still waits for the player's verdict
        } else {
            VerdictPair(1);
            if (gameOn) {
                ComputerCountLayout(0, countHand);
                StartComputerCount(Dealer, 0, MugginsState == 20);
            } else {
                bool pending = true;
                JudgePlayerCount(PlayerSeat, 1, pending);
            }
        }
        return;
    case 30:
        if (playerDeals) {
            WriteAcceptLine();
            LogHandTotal(static_cast<int16_t>(computer));
        }
        if (!gameOn) {
            EndWithGameOver();
            return;
        }
        ShowHolding(Dealer);
        if (playerDeals) {
            PlayerCountLayout(1);
        } else {
            ComputerCountLayout(0, countHand);
            StartComputerCount(static_cast<int16_t>(computer), 0, false);
        }
        return;
    case 35:
        if (playerDeals) {
            ComputerChallengeLayout(1, SeatColour(computer));
            PrepareComputerFigure(PlayerSeat, 1);
        } else {
            PlayerChallengeLayout(0);
        }
        return;
    case 40:
        if (playerDeals) {
            VerdictPair(1);
            bool pending = true;
            JudgePlayerCount(PlayerSeat, 1, pending);
        } else {
            VerdictPair(0);
            MugginsBusy = 0;
        }
        return;
    case 50:
    case 51:
        if (!gameOn) {
            EndWithGameOver();
            return;
        }
        ShowHolding(Dealer + 2);
        if (playerDeals) {
            PlayerCountLayout(3);
        } else {
            if (MugginsState == 50) {
                WriteAcceptLine();
                LogHandTotal(static_cast<int16_t>(computer));
            }
            ComputerCountLayout(2, QStringLiteral("Computer will count their Crib"));
            StartComputerCount(static_cast<int16_t>(computer + 2), 2, false);
        }
        return;
    case 55:
        if (playerDeals) {
            ComputerChallengeLayout(3, SeatColour(PlayerSeat));
            PrepareComputerFigure(static_cast<int16_t>(PlayerSeat + 2), 3);
        } else {
            PlayerChallengeLayout(2);
        }
        return;
    case 60:
    case 61: {
        const int pair = playerDeals ? 3 : 2;
        VerdictPair(pair);
        frmCrib->btnDeclineMuggins[static_cast<size_t>(pair)]->raise();
        if (playerDeals) {
            bool pending = true;
            JudgePlayerCount(static_cast<int16_t>(PlayerSeat + 2), 3, pending);
        } else if (MugginsState == 61) {
            MugginsState = 71;
            StepMugginsShow();
        } else {
            MugginsBusy = 0;
        }
        return;
    }
    case 70:
    case 71: EndStep(); return;
    default:
        // A value without a step ends the show.
        MugginsState = 70;
        StepMugginsShow();
        return;
    }
}
