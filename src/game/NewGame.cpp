// A new match waiting for the first click, and the start of every game: the table, the pad and
// the pegs cleared, the dealer decided by the cut for deal or by the crib rule, the deal.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/Layout.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/frmCards.h"
#include "players/Players.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// The pegs of a new match: the scoring pegs before and on the first hole, the games pegs on 0.
void ResetPegHoles()
{
    PegHole1[0] = -1;
    PegHole2[0] = -1;
    PegHole1[1] = 0;
    PegHole2[1] = 0;
    PegHole1[2] = 0;
    PegHole2[2] = 0;
}

// The crib label, the card strip, the play line and the running count put away.
void ClearStripAndPlayMarks()
{
    SetCribLabel({});
    if (frmCrib) {
        frmCrib->pctCards->hide();
        frmCrib->lnePlay->hide();
        frmCrib->pctTotal->hide();
    }
    PlayLineVisible = kFalse;
    RunningTotalVisible = kFalse;
}

// Every deck picture shows the back at the strip's top-left corner; every table slot is empty.
void ClearDeckAndTable()
{
    if (frmCrib) {
        const QPixmap back = CardBackPicture(LargeCards == kTrue);
        for (platform::Image* card : frmCrib->imgCard) {
            if (!card) continue;
            if (!back.isNull()) card->SetPicture(back);
            card->Move(0, 100);
        }
    }
    for (CardInfo& card : DeckCards) card.Shown = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (frmCrib) frmCrib->imgPlay[slot]->hide();
        CardInfo& card = TableCards[slot];
        card = CardInfo{-1, -1, -1, -1, -1, -1, 0, 0};
    }
    PileCount = 0;
}

void ClearScoreBoxes()
{
    if (!frmCrib) return;
    for (int i = 0; i < 4; ++i) {
        frmCrib->lblScore[static_cast<size_t>(i)]->SetCaption({});
        frmCrib->lblScore[static_cast<size_t>(i)]->SetBorder(false);
    }
}

// The rating hint under the opponent's stars, for a player with fewer than four trophies.
void PlaceRatingHint()
{
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;
    if (HumanPlayer.Trophies >= 4) {
        f.lblStars->hide();
        return;
    }
    const platform::PictureBox* stars = f.pctStars[1];
    const double left = stars->Left();
    double top = stars->Top() + stars->Height() + 20;
    if (left + f.lblStars->Width() > f.pctTotal->Left()) top = std::max(top, f.pctTotal->Top() + f.pctTotal->Height());
    f.lblStars->Move(left, top);
    f.lblStars->show();
}

// Who deals the first hand of a game: the cut for deal, or the crib rule.
void DecideDealer(int previousWinner)
{
    const bool noGameWon = GamesWon[0] <= 0 && GamesWon[1] <= 0;
    if (noGameWon || HumanExtension.CribRule <= 0) {
        platform::ProcessEvents();
        SpreadDeck(51);
        FirstCutter = static_cast<int16_t>(1 - FirstCutter);
        if (FirstCutter == 1) {
            SetDeckArrowPointers();
            SetPrompt(QStringLiteral("Computer will select a card"));
            ComputerCutForDeal();
            SetDeckHandPointers();
            SetPrompt(QStringLiteral("Pick a Card"));
        } else {
            SetPrompt(QStringLiteral("Pick a Card"));
            SetDeckHandPointers();
        }
        return;
    }
    bool playerDeals;
    if (HumanExtension.CribRule == 1)
        playerDeals = HumanExtension.AlternateCrib != 1;
    else
        playerDeals = previousWinner != PlayerSeat;
    SetCribLabel(playerDeals ? QStringLiteral("It's Your Crib") : QStringLiteral("Computers Crib"));
    Dealer = static_cast<int16_t>(playerDeals ? PlayerSeat : 1 - PlayerSeat);
    HumanExtension.AlternateCrib = playerDeals ? 1 : 0;

    StackDeck(false);
    if (Dealer == PlayerSeat) {
        DealHands();
        if (frmCrib) frmCrib->lblStars->hide();
        SetPrompt(QStringLiteral("Your Cards are Ready"));
    } else {
        SetPrompt(QStringLiteral("Computer Deals"));
        ComputerDeals();
    }
}

}  // namespace

void NewGame()
{
    GameWinner = -1;
    FirstCutter = static_cast<int16_t>(std::floor(platform::Rnd() * 2 + 1) - 1);
    Dealer = PlayerSeat;
    GamesWon = {0, 0};
    ResetPegHoles();
    BackPegHoles = {-1, -1};
    Scores = {0, 0};
    if (frmCrib)
        for (int slot = 1; slot <= 12; ++slot) frmCrib->imgPlay[slot]->hide();
    ChooseOpponent({});
    ScatterPegs();
    ClearStripAndPlayMarks();
    ClearScoreBoxes();
    ClearDeckAndTable();
    GameStage = 0;
    ClearPlaySequence();
    StackDeck(true);
    SetPrompt(QStringLiteral("Click cards to begin"));
    platform::ProcessEvents();
}

void StartGame(bool newMatch)
{
    GameBusy = kTrue;
    InputBusy = kTrue;
    GameStage = 1;
    MugginsState = 0;
    MugginsCountdown = 0;
    MugginsTypeTick = 0;
    MugginsFlashTick = 0;
    MugginsVerdictTick = 0;
    ComputerMistakes = 0;
    MugginsBusy = 0;
    const int previousWinner = GameWinner;
    GameWinner = -1;
    MatchOver = 0;

    if (frmCrib) {
        FrmCrib& f = *frmCrib;
        // The computer's turn of a show still running ends here: its next tick would act on
        // the new game.
        f.tmeMuggins->setEnabled(false);
        f.imgPlay[1]->SetMousePointer(platform::vbArrow);
        f.imgPlay[2]->SetMousePointer(platform::vbArrow);
    }
    FrmPad& pad = Pad();
    pad.ClearAndUpdateText();
    pad.AddLine(-1, QStringLiteral("  ") + Translate(QStringLiteral("New Game")) + QStringLiteral("\r\n"), 0, false, true);
    if (frmCrib) {
        FrmCrib& f = *frmCrib;
        ShowSeatScore(1 - PlayerSeat, 0);
        ShowSeatScore(PlayerSeat, 0);
        f.lblReady->hide();
        f.lblReDeal->hide();
        for (size_t i = 0; i < 4; ++i) {
            f.btnAcceptMuggins[i]->hide();
            f.btnDeclineMuggins[i]->hide();
            f.btnMuggins[i]->hide();
            f.txtMuggins[i]->hide();
            f.lblScoreMuggins[i]->hide();
        }
        for (int k = 1; k <= 6; ++k) f.lblKeyPress[k]->hide();
    }
    if (newMatch) {
        GamesWon = {0, 0};
        ResetPegHoles();
        ChooseOpponent({});
        ScatterPegs();
    }
    PlaceRatingHint();
    ResetPegs();
    ClearStripAndPlayMarks();
    ClearScoreBoxes();
    if (frmCrib)
        for (QLineEdit* box : frmCrib->txtMuggins) box->clear();
    ClearDeckAndTable();
    ClearPlaySequence();
    for (CardInfo& card : DealtCards) card = CardInfo{};

    DecideDealer(previousWinner);

    GameBusy = kFalse;
    InputBusy = kFalse;
    SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("cmu.dat"), QStringLiteral("cmu2.dat"),
                     false, false);
    SaveComputerOpponent();
}
