// The end of a game: 121 wins, and while double skunks are not allowed 91 against fewer than 61
// ends the game at once. The announcement classes the result by the margin (skunk over 30, double
// skunk over 60), counts it for both sides and turns the table cards face up.
#include "board/Board.h"
#include "board/Clamp16.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/Sounds.h"
#include "options/frmCards.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Widgets.h"

#include <algorithm>

namespace {

// How a finished game counts in the statistics of both sides.
struct GameResult {
    QString key;
    int games = 1;
    int humanSkunks = 0;     // skunks the player gave (= the computer's times skunked)
    int computerSkunks = 0;  // skunks the computer gave (= the player's times skunked)
};

GameResult ClassifyGame(bool humanWon, int margin, int gamesWon, int target)
{
    GameResult r;
    if (margin > 60) {
        r.key = humanWon ? QStringLiteral("Has been Double Skunked") : QStringLiteral("was Double Skunked by");
        // The player's double skunk counts twice, the computer's once.
        if (humanWon) r.humanSkunks = 2;
        else r.computerSkunks = 1;
        r.games = gamesWon + 3 > target ? target - gamesWon : 3;
    } else if (margin > 30) {
        r.key = humanWon ? QStringLiteral("Player has Skunked") : QStringLiteral("Player was Skunked");
        if (humanWon) r.humanSkunks = 1;
        else r.computerSkunks = 1;
        r.games = gamesWon + 2 > target ? 1 : 2;
    } else {
        r.key = humanWon ? QStringLiteral("Player wins") : QStringLiteral("Computer wins");
    }
    return r;
}

// Every dealt card face up; the player's cards take the next click.
void TurnTableCardsUp()
{
    FrmCrib& f = *frmCrib;
    for (int i = 1; i <= 12; ++i) {
        CardInfo& card = TableCards[i];
        const QPixmap face = CardFacePicture(card.ImageIndex, LargeCards == kTrue);
        if (f.imgPlay[i]->PictureKey() != face.cacheKey()) {
            f.imgPlay[i]->SetPicture(face);
            f.imgPlay[i]->repaint();
        }
        card.Shown = card.ImageIndex;
        if (card.Owner == PlayerSeat || card.Owner == PlayerSeat + 2) f.imgPlay[i]->SetMousePointer(platform::vbCustom);
    }
    for (int i = 1; i <= 6; ++i) f.lblKeyPress[i]->hide();
}

}  // namespace

bool CheckGameOver(bool announce)
{
    const bool doubleSkunksAllowed = HumanPlayer.Game.AllowDoubleSkunks.toBool();
    for (int i = 0; i < 2; ++i) {
        const auto s = static_cast<size_t>(i);
        if (Scores[s] >= WinningScore) {
            Scores[s] = WinningScore;
            GameWinner = static_cast<int16_t>(i);
        } else if (Scores[s] >= 91 && !doubleSkunksAllowed && Scores[1 - s] < 61) {
            GameWinner = static_cast<int16_t>(i);
        }
    }
    if (!announce) return GameWinner >= 0;
    if (GameWinner < 0) return false;

    const auto winner = static_cast<size_t>(GameWinner);
    const bool humanWon = GameWinner == PlayerSeat;
    const int margin = Scores[winner] - Scores[1 - winner];
    if (frmCrib) {
        frmCrib->lblCrib->SetCaption({});
        frmCrib->lblCrib->Tag.clear();
    }
    MugginsBusy = 0;
    MugginsState = 0;

    const GameResult result = ClassifyGame(humanWon, margin, GamesWon[winner], MatchTarget());
    HumanCounters.Skunks = Clamp16(HumanCounters.Skunks + result.humanSkunks);
    ComputerCounters.Skunked = Clamp16(ComputerCounters.Skunked + result.humanSkunks);
    ComputerCounters.Skunks = Clamp16(ComputerCounters.Skunks + result.computerSkunks);
    HumanCounters.Skunked = Clamp16(HumanCounters.Skunked + result.computerSkunks);
    QString status = Translate(result.key, {});
    if (result.humanSkunks == 0 && result.computerSkunks == 0) status += QStringLiteral("!");
    if (frmCrib) {
        frmCrib->lblInfo->Tag = result.key;
        frmCrib->lblInfo->SetCaption(status);
    }

    HumanCounters.GamesPlayed = Clamp16(HumanCounters.GamesPlayed + result.games);
    ComputerCounters.GamesPlayed = Clamp16(ComputerCounters.GamesPlayed + result.games);
    Pad().AddLine(GameWinner, status, 0, false, true);
    GameCounters& winnerCounters = humanWon ? HumanCounters : ComputerCounters;
    GameCounters& loserCounters = humanWon ? ComputerCounters : HumanCounters;
    winnerCounters.Wins = Clamp16(winnerCounters.Wins + result.games);
    loserCounters.Losses = Clamp16(loserCounters.Losses + result.games);
    winnerCounters.VictoryMarginSum = Clamp16(winnerCounters.VictoryMarginSum + margin);
    loserCounters.DefeatMarginSum = Clamp16(loserCounters.DefeatMarginSum + margin);

    const int cheer = static_cast<int>(platform::Rnd() * 6) + 1;
    PlaySoundEvent(cheer, humanWon ? QStringLiteral("Player_Win") : QStringLiteral("CPU_Win"), platform::SND_NODEFAULT);
    SetDeckHandPointers();
    if (frmCrib) TurnTableCardsUp();
    if (WillGameEndMatch()) RecordGameWin(false);
    return true;
}
