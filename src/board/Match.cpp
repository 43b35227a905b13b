// The match: games won pegged on the match strip, the match of 5 or 10 games and its end with the
// trophy, and the score header around the strip.
#include "board/Board.h"
#include "board/Clamp16.h"
#include "board/BoardPictures.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "players/Players.h"
#include "players/StatLists.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Where the games peg stands after 0 to 10 games won: X per games count, Y per seat.
constexpr std::array<float, 11> kWinPegX = {105, 365, 495, 620, 730, 850, 1015, 1145, 1265, 1385, 1510};
constexpr std::array<float, 2> kWinPegY = {120, 375};

// The games a decided game adds beyond the first: a skunk 1, an allowed double skunk 2.
int ExtraGames()
{
    // Example: a game ended 121 to 55 has a margin of 66, which counts 2 extra games when double
    // skunks are allowed. A game ended by the 91-against-under-61 rule, say 91 to 58, reaches no
    // game hole, so it counts 1.
    const int margin = std::abs(Scores[0] - Scores[1]);
    const bool gameHole = Scores[0] >= WinningScore || Scores[1] >= WinningScore;
    if (HumanPlayer.Game.AllowDoubleSkunks.toBool() && margin > 60 && gameHole) return 2;
    return margin > 30 ? 1 : 0;
}

// Tally texts are stored in 500 characters.
QString FixedWidth(const QString& text)
{
    return stats::FitOpponentList(text);
}

}  // namespace

// The stored trophies and the counters are added as doubles and then saturated, so a huge total
// stops at the int limit instead of wrapping.
int TrophyTotal(const PlayerRecord& player, const GameCounters& counters)
{
    return platform::SaturateToInt(static_cast<double>(player.Trophies) + counters.Trophies);
}

// Drops a deferred shortening and applies the stored LongMatch again, so the strip and MatchTarget
// follow the length the player chose.
void EndMatchLengthDeferral()
{
    if (!MatchLengthDeferred) return;
    MatchLengthDeferred = 0;
    SetMatchLength(HumanPlayer.Game.LongMatch);
}

// Fills the 2 x 11 games-peg table that TargetPoint reads for element 2, so it must run before any
// games peg flies.
void SetUpWinPegHoles()
{
    for (size_t seat = 0; seat < 2; ++seat)
        for (int games = 0; games <= 10; ++games)
            WinPegHoles[seat][games] = {kWinPegX[static_cast<size_t>(games)], kWinPegY[seat]};
}

int MatchTarget()
{
    // A deferred shortening keeps the match in play at 10 games.
    return HumanPlayer.Game.LongMatch == 0 && !MatchLengthDeferred ? 5 : 10;
}

void SetMatchLength(int length)
{
    // This is read before LongMatch changes, so it describes the match in play rather than the new
    // choice.
    const bool matchInPlayIsLong = MatchTarget() == 10;
    HumanPlayer.Game.LongMatch = static_cast<int16_t>(length);
    // Example: in a 10-game match where one side has 6 wins, choosing 5 sets the deferral and the
    // match stays at 10. With only 3 wins, the new length applies at once. Choosing 10 always
    // clears the deferral.
    if (length == 0 && matchInPlayIsLong && MatchOver == 0 && std::max(GamesWon[0], GamesWon[1]) >= 5)
        MatchLengthDeferred = -1;
    else if (length != 0)
        MatchLengthDeferred = 0;
    if (!frmCrib) return;
    FrmCrib& f = *frmCrib;

    // A deferred change keeps the 10-game strip showing.
    const int strip = MatchLengthDeferred ? 1 : length;
    if (strip == 0 || strip == 1) {
        f.imgTot->Move(f.imgTot->Left(), f.imgTot->Top(), (strip == 0 ? 990 : 1620) * BoardScaleX, 510 * BoardScaleY);
        const QSize pixels = f.imgTot->size();
        // A control with no size yet gets the design-size picture.
        f.imgTot->SetPicture(pixels.isEmpty() ? MatchStripPicture(strip == 1) : MatchStripPicture(strip == 1, pixels));
    }
    f.pctTot->SetHeight(f.imgTot->Height() + 20 * BoardScaleY + f.lblReDeal->Height());
    const double nameHeight = f.lblColor[0]->Height();
    // The two names are centred at one quarter and three quarters of the strip height, matching
    // the two seat rows (Y 120 and 375 of 510).
    f.lblColor[0]->SetTop(f.imgTot->Height() / 4 - nameHeight / 2);
    f.lblColor[1]->SetTop(f.imgTot->Height() * 3 / 4 - nameHeight / 2);
    for (size_t i = 0; i < 2; ++i) {
        f.lblColor[i]->SetLeft(f.imgTot->Left() + f.imgTot->Width() + 20 * BoardScaleX);
        f.pctStars[i]->SetLeft(f.lblColor[i]->Left() + f.lblColor[i]->Width() + 80 * BoardScaleX);
    }
    // The stars after the longer caption mark the right edge. On a tie, seat 1's stars are used.
    const platform::PictureBox* stars =
        f.lblColor[0]->Caption().size() > f.lblColor[1]->Caption().size() ? f.pctStars[0] : f.pctStars[1];
    const double edge = stars->Left() + stars->Width();
    // pctTotal is centred between that edge and the right of pctTot, then pulled left if it would
    // overrun.
    double x = (edge + f.pctTot->Width()) / 2 - f.pctTotal->Width() / 2;
    if (x + f.pctTotal->Width() > f.pctTot->Width()) x = f.pctTot->Width() - f.pctTotal->Width();
    f.pctTotal->SetLeft(x);
}

bool WillGameEndMatch()
{
    const int human = PlayerSeat;
    const int computer = 1 - PlayerSeat;
    // Example: with a 5-game target, a leader with 3 wins and a margin of 35 gives 3 + 1 + 1 = 5,
    // so the game ends the match.
    const int extra = std::abs(Scores[0] - Scores[1]) > 30 ? 1 : 0;
    const int leader = Scores[static_cast<size_t>(human)] > Scores[static_cast<size_t>(computer)] ? human : computer;
    return GamesWon[static_cast<size_t>(leader)] + 1 + extra >= MatchTarget();
}

void RecordGameWin(bool creditHuman)
{
    if (MatchOver == -1) return;
    const int target = MatchTarget();
    const int extra = ExtraGames();
    const auto human = static_cast<size_t>(PlayerSeat);
    const auto computer = 1 - human;
    // creditHuman always credits the player. Equal scores go to the computer.
    const size_t winner = Scores[human] > Scores[computer] || creditHuman ? human : computer;

    auto& gamesPeg = winner == 0 ? PegHole1 : PegHole2;
    (winner == 0 ? PegTicks1 : PegTicks2)[2] = static_cast<int16_t>(extra + 2);
    // The games peg advances extra + 1 holes, flying in extra + 2 ticks, and both games pegs are
    // then capped at the target.
    gamesPeg[2] = Clamp16(gamesPeg[2] + extra + 1);
    GamesWon[winner] = Clamp16(GamesWon[winner] + extra + 1);
    for (auto* peg : {&PegHole1, &PegHole2})
        if ((*peg)[2] > target) (*peg)[2] = static_cast<int16_t>(target);
    // creditHuman sets the winner's games straight to the target, which ends the match.
    if (GamesWon[winner] > target || creditHuman) GamesWon[winner] = static_cast<int16_t>(target);
    if (GamesWon[winner] != target) {
        StartGame(false);
        return;
    }

    // Setting MatchOver to -1 makes a repeated call return at the top.
    MatchOver = -1;
    const bool humanWon = winner == human;
    QString key;
    if (humanWon) {
        HumanCounters.Trophies = Clamp16(HumanCounters.Trophies + 1);
        ComputerCounters.MatchesLost = Clamp16(ComputerCounters.MatchesLost + 1);
        // The singular text is chosen only when the winner's total is exactly one trophy.
        key = TrophyTotal(HumanPlayer, HumanCounters) == 1 ? QStringLiteral("Mega Winner 1 Trophy")
                                                           : QStringLiteral("Mega Winner");
        HumanExtension.WinsAgainst = FixedWidth(IncrementOpponentCount(HumanExtension.WinsAgainst, ComputerPlayer.Name));
        ComputerExtension.LossesAgainst =
            FixedWidth(IncrementOpponentCount(ComputerExtension.LossesAgainst, HumanPlayer.Name));
    } else {
        HumanCounters.MatchesLost = Clamp16(HumanCounters.MatchesLost + 1);
        ComputerCounters.Trophies = Clamp16(ComputerCounters.Trophies + 1);
        key = TrophyTotal(ComputerPlayer, ComputerCounters) == 1 ? QStringLiteral("Computer Mega Winner 1 Trophy")
                                                                 : QStringLiteral("Computer Mega Winner");
        HumanExtension.LossesAgainst = FixedWidth(IncrementOpponentCount(HumanExtension.LossesAgainst, ComputerPlayer.Name));
        ComputerExtension.WinsAgainst = FixedWidth(IncrementOpponentCount(ComputerExtension.WinsAgainst, HumanPlayer.Name));
    }
    const QString message = Translate(key, {});

    // The games pegs land before the celebration and the message.
    MovePegs(true);
    if (frmCrib && frmCrib->isVisible() && humanWon) StartTrophyCelebration();
    const int humanTrophies = TrophyTotal(HumanPlayer, HumanCounters);
    const int computerTrophies = TrophyTotal(ComputerPlayer, ComputerCounters);
    DisplayTrophies(humanTrophies, computerTrophies);
    if (frmCrib && frmCrib->isVisible()) platform::MsgBox(message, platform::vbOKOnly);
    // The tournament keeps its figures in 16 bits.
    PlayWorldTournamentRound(HumanPlayer, ComputerPlayer, Clamp16(humanTrophies), GamesWon[human],
                             Clamp16(computerTrophies), GamesWon[computer]);
    // The deferral is ended before the new match starts, so the new match already uses the chosen
    // length.
    EndMatchLengthDeferral();
    StartGame(true);
}
