// The simulated tournament with a seeded generator: the gate, the pairing, the matches, the rows,
// what is written to the opponents' file, and the trophy leaders.
#include "PlayerFileTest.h"
#include "players/PlayerData.h"
#include "players/Tournament.h"

#include <set>

namespace {

using namespace tournament;

class TournamentTest : public PlayerFileTest {
protected:
    static std::array<QString, 11> Roster()
    {
        std::array<QString, 11> names;
        for (int s = 1; s <= 10; ++s) names[static_cast<size_t>(s)] = DefaultOpponentName(s);
        return names;
    }
    // The ten roster records at their own numbers, with these trophies.
    void WriteRoster(const std::array<int, 11>& trophies = {})
    {
        QByteArray bytes;
        for (int s = 1; s <= 10; ++s) {
            PlayerRecord r = players::DefaultRosterRecord(s);
            r.Trophies = trophies[static_cast<size_t>(s)];
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
        }
        WriteFile(QStringLiteral("cmc.dat"), bytes);
    }
    static std::vector<int> Paired(const TournamentRound& round)
    {
        std::vector<int> playing;
        for (int s = 1; s <= 10; ++s)
            if (round.Results[static_cast<size_t>(s)].GamesInMatch > 0) playing.push_back(s);
        return playing;
    }
};

TEST_F(TournamentTest, FourPairsNeverHoldTheCurrentOpponentAndAlwaysTheLowestEligibleSlot)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        platform::SeedRandom(seed);
        const int current = static_cast<int>(seed % 10) + 1;
        const auto names = Roster();
        const TournamentRound round = SimulateTournament(names, names[static_cast<size_t>(current)], {}, 5);
        ASSERT_EQ(round.Pairs, 4) << seed;
        const std::vector<int> playing = Paired(round);
        EXPECT_EQ(playing.size(), 8u) << seed;
        EXPECT_EQ(std::count(playing.begin(), playing.end(), current), 0) << seed;
        EXPECT_EQ(playing.front(), current == 1 ? 2 : 1) << seed;
        for (int s : playing) {
            const TournamentResult& r = round.Results[static_cast<size_t>(s)];
            const TournamentResult& o = round.Results[static_cast<size_t>(r.OpponentSlot)];
            EXPECT_EQ(o.OpponentSlot, s);
            EXPECT_EQ(r.OpponentScore, o.Score);
            EXPECT_EQ(r.GamesInMatch, r.Score + o.Score);
            EXPECT_TRUE((r.Score == 5) != (o.Score == 5)) << "exactly one winner per pair";
            EXPECT_GE(r.Score, 0);
            EXPECT_LE(r.SkunkWins, r.Score / 2);
            EXPECT_EQ(r.SkunkLosses, o.SkunkWins);
            EXPECT_FLOAT_EQ(r.DefeatMargins, o.VictoryMargins);
            EXPECT_FLOAT_EQ(r.PegLostAvg, o.PegAvg);
        }
        // Each pair fills one row; the winner's side is bold and shows the match length.
        for (int row = 1; row <= 4; ++row) {
            const TournamentRow& line = round.Rows[static_cast<size_t>(row)];
            EXPECT_EQ(line.LeftBold ? line.LeftScore : line.RightScore, 5);
            EXPECT_TRUE(line.Left.startsWith(u'(')) << line.Left.toStdString();
            EXPECT_TRUE(line.Right.endsWith(u')')) << line.Right.toStdString();
        }
    }
}

TEST_F(TournamentTest, OneScriptedMatchGivesItsScoresAveragesMarginsAndRow)
{
    // Only playing 1 and 2 may play: the other eight carry the current opponent's name.
    std::array<QString, 11> names;
    names[1] = QStringLiteral("Brannock");
    names[2] = QStringLiteral("Tobiah Reeve");
    for (int s = 3; s <= 10; ++s) names[static_cast<size_t>(s)] = QStringLiteral("King Nobs");
    platform::ScriptRandom({0.15,             // partner of slot 1: slot 2
                            0.6, 0.2,         // raw scores 3 and 1
                            0.9, 0.99,        // skunk wins: slot 2 then slot 1
                            0, 0, 0, 0,       // hand and crib averages at their lows
                            0, 0,             // pegging averages
                            0, 0,             // margins
                            0.05});           // the row: slot 1 drawn, its partner on the left
    SlotTrophies trophies{};
    trophies[1] = 4;
    trophies[2] = 7;
    const TournamentRound round = SimulateTournament(names, QStringLiteral("King Nobs"), trophies, 5);
    ASSERT_EQ(round.Pairs, 1);
    const TournamentResult& one = round.Results[1];
    const TournamentResult& two = round.Results[2];
    EXPECT_EQ(one.Score, 5);
    EXPECT_EQ(two.Score, 3);
    EXPECT_EQ(two.SkunkWins, 1);
    EXPECT_EQ(one.SkunkWins, 2);
    EXPECT_FLOAT_EQ(one.HandPointsAvg, 4.5f);
    EXPECT_FLOAT_EQ(one.CribPointsAvg, 4.0f);  // 2 + the lower slot's two skunks
    EXPECT_FLOAT_EQ(two.HandPointsAvg, 2.5f);
    EXPECT_FLOAT_EQ(two.CribPointsAvg, 1.5f);
    EXPECT_FLOAT_EQ(one.PegAvg, 3.0f);
    EXPECT_FLOAT_EQ(two.PegAvg, 1.5f);
    EXPECT_FLOAT_EQ(one.VictoryMargins, 127.5f);  // (1 + 20 + 4.5) x 5
    EXPECT_FLOAT_EQ(two.VictoryMargins, 40.5f);   // (1 + 10 + 2.5) x 3
    EXPECT_EQ(round.RosterTrophies[1], 5);
    const TournamentRow& row = round.Rows[1];
    EXPECT_EQ(row.Left, QStringLiteral("(7) Tobiah Reeve"));
    EXPECT_EQ(row.Right, QStringLiteral("Brannock (5)"));
    EXPECT_EQ(row.LeftScore, 3);
    EXPECT_EQ(row.RightScore, 5);
    EXPECT_FALSE(row.LeftBold);
}

TEST_F(TournamentTest, EqualRosterNamesPairOnlyTheSlotsThatMayPlay)
{
    // Seven playing carry the current opponent's name: one pair and a slot left over, no endless draw.
    std::array<QString, 11> names;
    for (int s = 1; s <= 10; ++s) names[static_cast<size_t>(s)] = s <= 3 ? DefaultOpponentName(s) : QStringLiteral("Dup");
    const TournamentRound three = SimulateTournament(names, QStringLiteral("Dup"), {}, 10);
    EXPECT_EQ(three.Pairs, 1);
    EXPECT_EQ(Paired(three).size(), 2u);
    EXPECT_TRUE(three.Rows[2].Left.isEmpty());
    // Every slot bears the current name: nobody plays.
    for (auto& name : names) name = QStringLiteral("Dup");
    EXPECT_EQ(SimulateTournament(names, QStringLiteral("Dup"), {}, 5).Pairs, 0);
}

TEST_F(TournamentTest, TheGateSkipsTheRoundWhileAnOpponentHoldsMoreThanFourTrophiesAbove)
{
    std::array<int, 11> trophies{};
    trophies[3] = 7;
    WriteRoster(trophies);
    SlotTrophies stored{};
    EXPECT_TRUE(ComputerTrophiesTooHigh(2, stored));
    EXPECT_FALSE(ComputerTrophiesTooHigh(3, stored));
    EXPECT_EQ(stored[3], 7);

    // A skipped round writes nothing at all.
    HumanPlayer.Name = QStringLiteral("Ann");
    HumanCounters.Wins = 5;
    const QByteArray before = ReadFile(QStringLiteral("cmc.dat"));
    PlayWorldTournamentRound(HumanPlayer, ComputerPlayer, 2, 5, 0, 1);
    EXPECT_EQ(ReadFile(QStringLiteral("cmc.dat")), before);
    EXPECT_FALSE(QFile::exists(PathOf("cmu.dat")));
    EXPECT_EQ(HumanCounters.Wins, 5);
}

TEST_F(TournamentTest, ARoundSavesBothPlayersAndGivesEightOpponentsOneMatchMore)
{
    WriteRoster();
    HumanPlayer.Name = QStringLiteral("Ann");
    HumanCounters.Trophies = 1;
    HumanCounters.Wins = 5;
    ComputerPlayer = players::DefaultRosterRecord(4);
    HumanPlayer.Game.OpponentName = ComputerPlayer.Name;
    ComputerCounters.MatchesLost = 1;
    ComputerCounters.Losses = 5;
    PlayWorldTournamentRound(HumanPlayer, ComputerPlayer, 1, 5, 0, 0);

    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Trophies, 1);
    const PlayerRecord opponent = RecordAt(QStringLiteral("cmc.dat"), 4);
    EXPECT_EQ(opponent.Losses, 5);  // its own match only
    EXPECT_EQ(opponent.MatchesLost, 1);
    int played = 0, winners = 0, losers = 0;
    for (int s = 1; s <= 10; ++s) {
        const PlayerRecord r = RecordAt(QStringLiteral("cmc.dat"), s);
        EXPECT_EQ(r.Name, DefaultOpponentName(s));
        EXPECT_EQ(r.RecordNumber, s);
        if (s == 4 || r.GamesPlayed == 0) continue;
        ++played;
        winners += r.Trophies;
        losers += r.MatchesLost;
        EXPECT_EQ(r.GamesPlayed, r.Wins + r.Losses);
        EXPECT_GT(r.HandsCounted, 0);
        EXPECT_GT(r.BestHand, 0);
    }
    EXPECT_EQ(played, 8);
    EXPECT_EQ(winners, 4);
    EXPECT_EQ(losers, 4);
    EXPECT_EQ(ReadFile(QStringLiteral("cmc.dat")).size(), 10 * records::kPlayerSlotLength);
}

TEST_F(TournamentTest, ASlotWithoutARecordIsAppendedBlankPastTheCurrentOpponentsNumber)
{
    // Roster records 1..10 except slot 7, whose place was never written; the last record read
    // holds a whole set of options and a game.
    QByteArray bytes;
    for (int s = 1; s <= 10; ++s) {
        PlayerRecord r = players::DefaultRosterRecord(s);
        if (s == 10) {
            r = samples::FilledPlayerRecord(3, QStringLiteral("Special K"));
            r.RecordNumber = 10;
        }
        bytes += s == 7 ? QByteArray(records::kPlayerSlotLength, '\0')
                        : Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
    }
    WriteFile(QStringLiteral("cmc.dat"), bytes);
    SlotResults results{};
    results[7].GamesInMatch = 8;
    results[7].Score = 5;
    results[7].OpponentScore = 3;
    results[7].HandPointsAvg = 8;
    ComputerPlayer.RecordNumber = 11;
    ApplyTournamentToComputers(results, 5);
    const PlayerRecord appended = RecordAt(QStringLiteral("cmc.dat"), 12);
    EXPECT_EQ(appended.Name, QStringLiteral("Dunstan Ivey"));
    EXPECT_EQ(appended.RecordNumber, 12);
    EXPECT_EQ(appended.Trophies, 1);
    EXPECT_EQ(appended.Wins, 5);
    EXPECT_EQ(appended.Game, GameBlock{});  // nothing carried over from the last record read
    EXPECT_TRUE(appended.Language.isEmpty());
    EXPECT_TRUE(RecordAt(QStringLiteral("cmc.dat"), 7).Name.isEmpty());
}

TEST_F(TournamentTest, SimulatedCountersFollowTheResult)
{
    SlotResults results{};
    TournamentResult& r = results[2];
    r = {.Score = 3, .OpponentScore = 5, .GamesInMatch = 8, .SkunkWins = 1, .SkunkLosses = 2, .VictoryMargins = 40.5f,
         .DefeatMargins = 127.5f, .PegAvg = 1.5f, .PegLostAvg = 3, .OpponentSlot = 1, .HandPointsAvg = 2.5f,
         .CribPointsAvg = 1.5f};
    results[1].HandsInMatch = 30;
    platform::ScriptRandom({0.5, 0.1, 0.5, 0.5, 0.5});  // best hand (two draws), best crib, ..., cribs
    GameCounters c;
    BuildSimulatedGameStats(c, 2, results, 5);
    EXPECT_EQ(r.HandsInMatch, 30);  // the opponent's count
    EXPECT_EQ(c.GamesPlayed, 8);
    EXPECT_EQ(c.Trophies, 0);
    EXPECT_EQ(c.MatchesLost, 1);
    EXPECT_EQ(c.Wins, 3);
    EXPECT_EQ(c.Losses, 5);
    EXPECT_EQ(c.Skunks, 1);
    EXPECT_EQ(c.Skunked, 2);
    EXPECT_EQ(c.VictoryMarginSum, 40);  // 40.5 to even
    EXPECT_EQ(c.DefeatMarginSum, 128);
    EXPECT_EQ(c.HandsCounted, 30);
    EXPECT_EQ(c.HandPoints, 75);
    EXPECT_GE(c.CribsCounted, 14);
    EXPECT_LE(c.CribsCounted, 16);
    EXPECT_FLOAT_EQ(c.PeggingPoints, 45);
    EXPECT_FLOAT_EQ(c.PeggingPointsLost, 90);
    EXPECT_NE(c.BestHand, 19);
    EXPECT_NE(c.BestCrib, 19);
}

TEST_F(TournamentTest, TrophyLeadersListEveryoneAtTheTopInOrder)
{
    auto leaders = [&] { return TrophyLeaderText().split(QStringLiteral("\r\n")); };
    HumanPlayer.Name = QStringLiteral("Ann");
    HumanPlayer.Trophies = 2;
    HumanCounters.Trophies = 1;
    ComputerPlayer.Name = QStringLiteral("Velourian");
    ComputerPlayer.Trophies = 1;
    WritePlayers(QStringLiteral("cmu.dat"), {"Ann", "", "Bob"});
    EXPECT_EQ(leaders(), QStringList({"Ann with 3 trophies"}));

    // Another player with as many trophies, listed after; a deleted player never shows.
    std::vector<PlayerRecord> humans(3);
    humans[0].Name = QStringLiteral("Ann");
    humans[0].Trophies = 9;  // the stored record of the current player is passed over
    humans[1].Trophies = 50;
    humans[2].Name = QStringLiteral("Bob");
    humans[2].Trophies = 3;
    QByteArray bytes;
    for (const PlayerRecord& r : humans) bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
    WriteFile(QStringLiteral("cmu.dat"), bytes);
    EXPECT_EQ(leaders(), QStringList({"Ann with 3 trophies", "Bob with 3 trophies"}));

    // A higher count replaces what was gathered; the opponent's single trophy has its own text.
    HumanPlayer.Trophies = 0;
    HumanCounters.Trophies = 0;
    WritePlayers(QStringLiteral("cmu.dat"), {"Ann"});
    EXPECT_EQ(leaders(), QStringList({"Velourian with 1 trophy"}));
    PlayerRecord special = players::DefaultRosterRecord(10);
    special.Trophies = 1;
    WriteFile(QStringLiteral("cmc.dat"), Slot(records::EncodePlayerRecord(special), records::kPlayerSlotLength));
    EXPECT_EQ(leaders(), QStringList({"Velourian with 1 trophy", "Special K with 1 trophy"}));
}

}  // namespace
