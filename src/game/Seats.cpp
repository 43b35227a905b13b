// Who sits where and against whom: the player's seat and colour, the current player with its
// record and saved game, and the draw of the computer opponent.
#include "board/Board.h"
#include "common/GameState.h"
#include "game/Game.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "players/Players.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Writes the player's name to the label of the player's seat and the translated computer name to
// the other seat's label. It does nothing while the main window is not loaded.
void ShowSeatNames()
{
    if (!frmCrib) return;
    frmCrib->lblColor[static_cast<size_t>(PlayerSeat)]->SetCaption(HumanPlayer.Name);
    frmCrib->lblColor[static_cast<size_t>(1 - PlayerSeat)]->SetCaption(Translate(ComputerPlayer.Name));
}

// The right edge of the wider of the two controls of a pair (seat 0's when it is wider).
template <typename Control>
double RightOfWider(const std::array<Control*, 2>& pair)
{
    // The choice goes by the widths of the two name labels, not of the pair passed in, so both
    // callers line up on the wider name. On equal widths seat 1's control is taken. This reads
    // frmCrib without a check, so callers test it first.
    const platform::Label* name0 = frmCrib->lblColor[0];
    const platform::Label* name1 = frmCrib->lblColor[1];
    const Control* wider = name0->Width() > name1->Width() ? pair[0] : pair[1];
    return wider->Left() + wider->Width();
}

// Half-even rounding: 2.5 gives 2 and 3.5 gives 4.
int16_t Ticks(double value)
{
    return static_cast<int16_t>(platform::RoundHalfEven(value));
}

}  // namespace

// Centres the total box between referenceRight and the inner width of pctTot. When the box would
// stick out on the right or start left of the reference, it is put flush with the right edge.
// Example: inner 6000, reference 5500, box 1000 wide: left = 5750 - 500 = 5250, and 6000 - 5250 =
// 750 is less than 1000, so left becomes 5000.
void PlaceRunningTotalBox(double referenceRight)
{
    if (!frmCrib) return;
    const double inner = frmCrib->pctTot->ScaleWidth();
    platform::PictureBox* box = frmCrib->pctTotal;
    double left = (inner + referenceRight) / 2 - box->Width() / 2;
    if (inner - left < box->Width() || left < referenceRight) left = inner - box->Width();
    box->SetLeft(left);
}

// Returns a drawn roster slot from 1 to 10, or 0 when the current opponent should stay. With an
// empty current name one draw is taken and returned, even if that slot's name is empty.
int DrawOpponentSlot(const QString& current, const std::function<QString(int)>& nameOfSlot)
{
    // Opponents' names can be edited: when no roster name differs from the current opponent's,
    // one draw is made and the current opponent stays (slot 0).
    bool another = current.isEmpty();
    // The scan stops at the first non-empty roster name that differs from the current one.
    for (int slot = 1; slot <= 10 && !another; ++slot) {
        const QString name = nameOfSlot(slot);
        another = !name.isEmpty() && name != current;
    }
    int slot = 0;
    QString drawn;
    do {
        // With Rnd in [0,1), floor(Rnd * 10 + 1) gives each slot from 1 to 10.
        slot = static_cast<int>(std::floor(platform::Rnd() * 10 + 1));
        drawn = nameOfSlot(slot);
    } while (another && !current.isEmpty() && (drawn.isEmpty() || drawn == current));
    return another ? slot : 0;
}

// An empty name draws from the roster; slot 0 keeps the current opponent's name. The loaded
// record's name is stored as the human's saved opponent, then trophies, seat names and stars are
// refreshed and the total box is re-placed.
void ChooseOpponent(const QString& name)
{
    QString chosen = name;
    int drawnSlot = 0;
    if (chosen.isEmpty()) {
        drawnSlot = DrawOpponentSlot(ComputerPlayer.Name, &ComputerOpponentName);
        chosen = drawnSlot > 0 ? ComputerOpponentName(drawnSlot) : ComputerPlayer.Name;
    }
    LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, chosen, ComputerFile, ComputerExtensionFile);
    // A record that does not know its roster slot takes the slot it was drawn from.
    if (ComputerPlayer.RecordNumber < 1 && drawnSlot >= 1) ComputerPlayer.RecordNumber = static_cast<int16_t>(drawnSlot);
    HumanPlayer.Game.OpponentName = chosen;
    DisplayTrophies(TrophyTotal(HumanPlayer, HumanCounters), TrophyTotal(ComputerPlayer, ComputerCounters));
    ShowSeatNames();
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));
    if (frmCrib) PlaceRunningTotalBox(RightOfWider(frmCrib->lblColor));
}

// A name equal to the current player's loads nothing; only the names and the total box are
// refreshed.
void SetUser(const QString& name)
{
    QString chosen = name;
    if (chosen.isEmpty() && HumanPlayer.Name.isEmpty()) chosen = Translate(QStringLiteral("Player")) + QStringLiteral(" 1");
    if (chosen != HumanPlayer.Name) {
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, chosen, QStringLiteral("cmu.dat"),
                           QStringLiteral("cmu2.dat"));
        // The saved opponent of the newly loaded player is loaded as well, so the restored game
        // faces the same computer.
        if (!HumanPlayer.Game.OpponentName.isEmpty())
            LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, HumanPlayer.Game.OpponentName,
                               ComputerFile, ComputerExtensionFile);
        RestorePlayerState(HumanPlayer);
        DisplayTrophies(HumanPlayer.Trophies, ComputerPlayer.Trophies);
    }
    ShowSeatNames();
    if (frmCrib) PlaceRunningTotalBox(RightOfWider(frmCrib->pctStars));
    // A player with no saved opponent starts a new match at once.
    if (HumanPlayer.Game.OpponentName.isEmpty()) NewGame();
    // The pad shows this player's last score file again.
    Pad().LoadLast();
}

// Relabels and recolours the seats for the player sitting at seat. Score boxes with even index
// take the computer's colour, odd ones the human's.
void SetPlayerSide(int16_t seat)
{
    if (frmCrib) {
        frmCrib->lblColor[static_cast<size_t>(seat)]->SetCaption(HumanPlayer.Name);
        frmCrib->lblColor[static_cast<size_t>(1 - seat)]->SetCaption(Translate(ComputerPlayer.Name));
    }
    // A first colour of 0 means the colours were never set, so the light pair is used.
    if (PlayerColors[0] == 0) PlayerColors = {kLightBlue, kLightRed};
    if (frmCrib) {
        const uint32_t computer = PlayerColors[static_cast<size_t>(1 - seat)];
        const uint32_t human = PlayerColors[static_cast<size_t>(seat)];
        for (size_t i = 0; i < 4; ++i) {
            const uint32_t colour = i % 2 == 0 ? computer : human;
            frmCrib->lblScore[i]->SetForeColor(colour);
            frmCrib->lblScoreMuggins[i]->SetForeColor(colour);
        }
    }
    // The same seat changes only labels and colours; everything below swaps the two seats.
    if (seat == PlayerSeat) return;

    // Animation ticks grow with the gap being moved. Back pegs at 10 and 35 give 25 / 5 + 2 = 7;
    // one game apart gives 1 * 3 + 2 = 5.
    const std::array<int16_t, 3> ticks = {Ticks(std::abs(BackPegHoles[1] - BackPegHoles[0]) / 5.0 + 2),
                                          Ticks(std::abs(Scores[1] - Scores[0]) / 5.0 + 2),
                                          static_cast<int16_t>(std::abs(GamesWon[1] - GamesWon[0]) * 3 + 2)};
    PegTicks1 = ticks;
    PegTicks2 = ticks;

    // Every per-seat value moves with the players; the raw scores too, so a count past the
    // winning score is kept.
    std::swap(GamesWon[0], GamesWon[1]);
    std::swap(Scores[0], Scores[1]);
    std::swap(RawScores[0], RawScores[1]);
    std::swap(BackPegHoles[0], BackPegHoles[1]);
    std::swap(MovingPeg[0], MovingPeg[1]);
    // Rebuilds each seat's peg holes from the swapped values: index MovingPeg holds the back peg,
    // the other index holds the score, and index 2 holds the games.
    for (size_t s = 0; s < 2; ++s) {
        auto& holes = s == 0 ? PegHole1 : PegHole2;
        holes[static_cast<size_t>(1 - MovingPeg[s])] = Scores[s];
        holes[static_cast<size_t>(MovingPeg[s])] = BackPegHoles[s];
        holes[2] = GamesWon[s];
    }

    // Table owners are remapped against the old seat: the seat itself, the other seat, the old
    // seat's crib (+2) and the other crib (3 - old). Any other owner, such as an empty slot's,
    // stays.
    const int old = PlayerSeat;
    for (int slot = 1; slot <= 12; ++slot) {
        int16_t& owner = TableCards[slot].Owner;
        if (owner == old)
            owner = seat;
        else if (owner == 1 - old)
            owner = static_cast<int16_t>(1 - seat);
        else if (owner == old + 2)
            owner = static_cast<int16_t>(seat + 2);
        else if (owner == 3 - old)
            owner = static_cast<int16_t>(3 - seat);
    }
    ShowSeatScores();
    if (GameStage > 0) MovePegs(true);
    Pad().SwitchColors();
    // PlayerSeat changes only after the owners, scores and pegs have been moved. Dealer and turn
    // flip because the seat numbers they hold have traded places.
    PlayerSeat = seat;
    Dealer = static_cast<int16_t>(1 - Dealer);
    PlayTurn = static_cast<int16_t>(1 - PlayTurn);
    DisplayStarRatings(ComputerPlayer.RecordNumber, TrophyTotal(ComputerPlayer, ComputerCounters));
}
