// The players' records until the player files land: a player always starts as a new player with
// the defaults of a new player, and nothing is written to or read from the player files yet.
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "players/Players.h"

#include <array>

namespace {

const std::array<const char*, 10> kDefaultOpponents = {"Brannock",    "Tobiah Reeve", "The Godfather", "Marta Quell",
                                                       "Velourian",   "Dr. Evil",     "Dunstan Ivey",  "King Nobs",
                                                       "Turkey Man",  "Special K"};

}  // namespace

void LoadOrCreatePlayer(PlayerRecord& player, GameCounters& counters, ExtensionRecord& extension, const QString& name,
                        const QString&, const QString&)
{
    const QString chosen = name.isEmpty() ? player.Name : name;
    const ExtensionRecord previous = extension;
    player = PlayerRecord{};
    counters = GameCounters{};
    player.Name = chosen;
    player.Game.SaveOnExit = kTrue;
    player.Game.PadVisible = Tagged::boolean(true);
    player.Game.MugginsState = Tagged::int16(0);
    player.GameSpeed = Tagged::int16(0);
    player.ShowMyStars = Tagged::boolean(true);
    player.MugginsDuringCount = Tagged::boolean(false);
    player.Language = Tagged::int16(0);
    player.ShowScoreBesideBoard = Tagged::boolean(false);
    // A new player keeps the previous player's table options and starts with the usual ones.
    extension = previous;
    extension.DifficultyLevel = 0;
    extension.AllowReDeal = 0;
    extension.ShowKeyShortcuts = 0;
    extension.NoOpponentCheer = 0;
    extension.MiscountOdds = 2;
    extension.StretchCardsSaved = 0;
    extension.BestPointsPegging = 0;
}

void RestorePlayerState(PlayerRecord& player)
{
    SetLanguage(player.Language.toInt() == 1 ? 1 : 0);
}

void SavePlayerRecord(PlayerRecord&, GameCounters&, ExtensionRecord&, const QString&, const QString&, bool, bool) {}

void SaveComputerOpponent()
{
    ComputerPlayer.Game.SaveOnExit = kTrue;
}

QString ComputerOpponentName(int slot)
{
    if (slot < 1 || slot > 10) return {};
    return Translate(QString::fromLatin1(kDefaultOpponents[static_cast<size_t>(slot - 1)]));
}

bool IsComputerOpponentName(const QString& name)
{
    for (int slot = 1; slot <= 10; ++slot)
        if (name.compare(ComputerOpponentName(slot), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool HumanNameExists(const QString&)
{
    // No player file is written yet, so no other player's name is taken.
    return false;
}
