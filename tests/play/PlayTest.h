#pragma once
// A table in the play: the main window loaded, a board set, named sides, and hands laid on the
// table slots as the discard leaves them, so the play's procedures can be driven card by card.
#include "board/Board.h"
#include "game/Cards.h"
#include "game/Discard.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "platform/Widgets.h"
#include "play/Play.h"
#include "play/PlayTable.h"
#include "support/WindowTest.h"

#include <QStringList>
#include <set>
#include <vector>

namespace playtest {

constexpr int C = 1, D = 2, H = 3, S = 4;
constexpr int A = 1, J = 11, Q = 12, K = 13;

struct Card {
    int rank;
    int suit;
    int Number() const { return (suit - 1) * 13 + rank; }
};

}  // namespace playtest

class PlayTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
        SetUpWinPegHoles();
        SetBoard(1);
        HumanPlayer.Name = QStringLiteral("Ann");
        ComputerPlayer.Name = QStringLiteral("Brannock");
        ComputerPlayer.RecordNumber = 1;
        HumanPlayer.Game.LongMatch = 0;
        PlayerSeat = 0;
    }

    int Computer() const { return 1 - PlayerSeat; }

    // Lays a hand on the table: four cards a side in slots 1..4 (the player's) and 5..8 (the
    // computer's), the crib in 9..12 and the start card in 13, then opens the play as the discard
    // leaves it, with the non-dealer to lead.
    void LayHand(int dealer, const std::vector<playtest::Card>& player, const std::vector<playtest::Card>& computer,
                 const std::vector<playtest::Card>& crib, playtest::Card start)
    {
        LayCards(dealer, player, computer, crib, start);
        OpenPlay();
    }

    // The same cards without opening the play.
    void LayCards(int dealer, const std::vector<playtest::Card>& player, const std::vector<playtest::Card>& computer,
                  const std::vector<playtest::Card>& crib, playtest::Card start)
    {
        int slot = 1;
        for (int i = 1; i <= 13; ++i) TableCards[i] = MakeCard(0, -1);
        for (const auto& c : player) TableCards[slot++] = MakeCard(c.Number(), PlayerSeat);
        for (const auto& c : computer) TableCards[slot++] = MakeCard(c.Number(), Computer());
        for (const auto& c : crib) TableCards[slot++] = MakeCard(c.Number(), dealer + 2);
        TableCards[13] = MakeCard(start.Number(), -1);
        Dealer = static_cast<int16_t>(dealer);
    }

    // Deals six random cards a side, lets both sides discard as the computer would, and cuts a
    // random start card.
    void DealRandomHand(int dealer)
    {
        for (int i = 1; i <= 13; ++i) TableCards[i] = MakeCard(0, -1);
        for (int i = 1; i <= 12; ++i) TableCards[i] = DrawRandomCard(i <= 6 ? PlayerSeat : Computer());
        ChooseDiscard(TableCards, Computer(), false);
        ChooseDiscard(TableCards, PlayerSeat, false);
        // The crib belongs to the dealer.
        for (int i = 1; i <= 12; ++i)
            if (TableCards[i].Owner >= 2) TableCards[i].Owner = static_cast<int16_t>(dealer + 2);
        TableCards[13] = DrawRandomCard(-1);
        Dealer = static_cast<int16_t>(dealer);
        std::set<int> numbers;
        for (int i = 1; i <= 13; ++i) numbers.insert(TableCards[i].ImageIndex);
        EXPECT_EQ(numbers.size(), 13u) << "a card dealt twice";
        OpenPlay();
    }

    // The table as the discard hands it to the play: faces and pointers, count "0", the rows at
    // their start, the pile empty, stage 9 and the non-dealer to lead.
    void OpenPlay()
    {
        FrmCrib& f = *frmCrib;
        ClearPlaySequence();
        for (int i = 1; i <= 12; ++i) {
            const bool players = TableCards[i].Owner == PlayerSeat;
            if (players) ShowTableFace(i);
            else ShowTableBack(i);
            f.imgPlay[i]->SetMousePointer(players ? platform::vbCustom : platform::vbArrow);
        }
        ComputerPlayLeft = HumanPlayLeft = static_cast<float>(f.lnePlay->X1() + XScale * 200);
        GameStage = 9;
        PlayLineVisible = kTrue;
        f.lblTotal->SetCaption(QStringLiteral("0"));
        f.pctTotal->SetVisible(true);
        RunningTotalVisible = kTrue;
        const int pone = 1 - Dealer;
        if (pone == PlayerSeat) {
            PlayTurn = PlayerSeat;
            SetPrompt(QStringLiteral("Your Turn"));
        } else {
            SetPrompt(QStringLiteral("Computers Turn"));
            PlayTurn = static_cast<int16_t>(Computer());
            ComputerPlayCard();
            PlayTurn = PlayerSeat;
        }
    }

    // The slot of the player's first unplayed hand card that fits on the count, 0 when none.
    static int FirstPlayableCard()
    {
        const int count = playtable::RunningCount();
        for (int i = 1; i <= 12; ++i) {
            const CardInfo& c = TableCards[i];
            if (c.Owner == PlayerSeat && c.Played == 0 && c.Value + count <= 31) return i;
        }
        return 0;
    }

    // Pad entries written since entry number From.
    static QStringList PadSince(size_t from)
    {
        QStringList lines;
        for (size_t i = from; i < PadEntries.size(); ++i) lines << PadEntries[i];
        return lines;
    }
};
