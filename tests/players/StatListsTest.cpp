// The statistics leader lists: the shown values, the order, the read limits, the opponent tallies
// and the trophy standing.
#include "PlayerFileTest.h"
#include "players/StatLists.h"

#include <QLocale>

namespace {

using namespace stats;

class StatListsTest : public PlayerFileTest {
protected:
    void SetUp() override
    {
        PlayerFileTest::SetUp();
        // The C locale fixes the decimal point to '.' for the shown values. saved_ holds the
        // default locale captured at construction and is restored in TearDown.
        QLocale::setDefault(QLocale::c());
        ClearStatLists();
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_);
        PlayerFileTest::TearDown();
    }
    QLocale saved_;

    // Writes a player file of these records at numbers 1, 2, ...
    void WriteRecords(const QString& fileName, const std::vector<PlayerRecord>& list)
    {
        // Each record is numbered by its position, starting at 1 and overriding any number the
        // caller set, and padded to one slot. Record n therefore starts at (n−1) ×
        // kPlayerSlotLength bytes.
        QByteArray bytes;
        for (size_t i = 0; i < list.size(); ++i) {
            PlayerRecord r = list[i];
            r.RecordNumber = static_cast<int16_t>(i + 1);
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
        }
        WriteFile(fileName, bytes);
    }
    static PlayerRecord Named(const QString& name, int trophies = 0)
    {
        PlayerRecord r;
        r.Name = name;
        r.Trophies = trophies;
        return r;
    }
    // The rows of a list that carry a name, as "name=shown".
    static QStringList Rows(int list)
    {
        QStringList rows;
        for (const StatEntry& e : StatLists[static_cast<size_t>(list)])
            if (!e.PlayerName.isEmpty()) rows << e.PlayerName + u'=' + e.DisplayText;
        return rows;
    }
};

TEST_F(StatListsTest, ShownValuesFollowTheirListsRules)
{
    struct Case {
        const char* what;
        PlayerRecord record;
        int list;
        QString shown;
        float value;
    };
    // Every record is named "P", the same name passed to AddPlayerToStatLists.
    auto with = [](auto setter) {
        PlayerRecord r;
        r.Name = QStringLiteral("P");
        setter(r);
        return r;
    };
    const Case cases[] = {
        {"1 win 7 losses: 12.5 rounds to even", with([](PlayerRecord& r) { r.Wins = 1, r.Losses = 7; }), kWinAvg, "12 %", 12},
        {"3 wins 5 losses: 37.5 rounds to even", with([](PlayerRecord& r) { r.Wins = 3, r.Losses = 5; }), kWinAvg, "38 %", 38},
        {"no games", with([](PlayerRecord&) {}), kWinAvg, "0 %", 0},
        {"total games are wins and losses, not games played",
         with([](PlayerRecord& r) { r.Wins = 4, r.Losses = 6, r.GamesPlayed = 99; }), kTotalGames, "10", 10},
        {"a hand average of exactly 5", with([](PlayerRecord& r) { r.HandAvg = 5; }), kHandAvg, "5", 5},
        {"5.5 keeps its decimal", with([](PlayerRecord& r) { r.HandAvg = 5.5f; }), kHandAvg, "5.5", 5.5f},
        {"5.256 shows two decimals, the sort value unrounded", with([](PlayerRecord& r) { r.CribAvg = 5.256f; }), kCribAvg,
         "5.26", 5.256f},
        {"0 shows 0", with([](PlayerRecord&) {}), kAvgMarginOfVictory, "0", 0},
        {"a best hand with the word points", with([](PlayerRecord& r) { r.BestHand = 12; }), kBestHand, "12  points", 12},
        {"skunks in their shortest form", with([](PlayerRecord& r) { r.Skunks = 2.5f; }), kSkunks, "2.5", 2.5f},
        {"an empty pegging average counts as 0", with([](PlayerRecord& r) { r.AvgPointsPegging = {}; }), kAvgPointsPegging,
         "0", 0},
        {"current wins as a text", with([](PlayerRecord& r) { r.CurrentWins = Tagged::int16(7); }), kCurrentWins, "7", 7},
        {"an empty current count shows nothing", with([](PlayerRecord&) {}), kCurrentLosses, "", 0},
        {"current win average: 1 of 8", with([](PlayerRecord& r) { r.CurrentWins = Tagged::int16(1), r.CurrentLosses = Tagged::int32(7); }),
         kCurrentWinAvg, "12 %", 12},
    };
    for (const Case& c : cases) {
        ClearStatLists();
        AddPlayerToStatLists(c.record, QStringLiteral("P"), 0);
        // After ClearStatLists, the only player lands in row 0 of every list.
        const StatEntry& e = StatLists[static_cast<size_t>(c.list)][0];
        EXPECT_EQ(e.DisplayText, c.shown) << c.what;
        EXPECT_FLOAT_EQ(e.SortValue, c.value) << c.what;
        EXPECT_EQ(StatPlayerCount, 1) << c.what;
    }
}

TEST_F(StatListsTest, TwoDecimalFormatDropsEitherSeparatorLeftAtTheEnd)
{
    // A whole number keeps its trailing separator here; InsertSorted strips it, as rows A and B
    // show.
    EXPECT_EQ(FormatTwoPlaces(5, QStringLiteral(".")), QStringLiteral("5."));
    EXPECT_EQ(FormatTwoPlaces(5, QStringLiteral(",")), QStringLiteral("5,"));
    EXPECT_EQ(FormatTwoPlaces(5.254, QStringLiteral(",")), QStringLiteral("5,25"));
    // 0.005 rounds up to 0.01, and -2.5 loses its trailing zero.
    EXPECT_EQ(FormatTwoPlaces(0.005, QStringLiteral(".")), QStringLiteral("0.01"));  // halves away from zero
    EXPECT_EQ(FormatTwoPlaces(-2.5, QStringLiteral(".")), QStringLiteral("-2.5"));
    // The list starts with one blank row, and the last argument counts the rows inserted so far.
    std::vector<StatEntry> list(1);
    InsertSorted(QStringLiteral("A"), QStringLiteral("5,"), 5, list, 0);
    InsertSorted(QStringLiteral("B"), QStringLiteral("4."), 4, list, 1);
    // The row with 5 sorts above the row with 4, and both separators are dropped.
    EXPECT_EQ(list[0].DisplayText, QStringLiteral("5"));
    EXPECT_EQ(list[1].DisplayText, QStringLiteral("4"));
    // Ranks read a comma as the decimal point too.
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_DOUBLE_EQ(ShownNumber(QStringLiteral("5,25")), 5.25);
}

TEST_F(StatListsTest, EqualValuesListTheLastReadFirstSoOpponentsComeBeforePlayers)
{
    // Three humans and one opponent. Three of the four hold 3 trophies, so only the read order
    // separates them.
    WriteRecords(QStringLiteral("cmu.dat"), {Named("Ann", 3), Named("Bob", 3), Named("Cy", 5)});
    PlayerRecord roster = Named("Dr. Evil", 3);
    roster.RecordNumber = 1;
    WriteRecords(QStringLiteral("cmc.dat"), {roster});
    BuildStatLists(false);
    // The opponent file is read after the player file, so its tied row goes above all three
    // humans, and the second human goes above the first.
    EXPECT_EQ(Rows(kTrophies), QStringList({"Cy=5", "Dr. Evil=3", "Bob=3", "Ann=3"}));
    EXPECT_EQ(StatPlayerCount, 4);
    // Every list holds exactly the four players, with no blank row left once players exist.
    for (int list = 0; list < kCurrentWinAvg + 1; ++list)
        EXPECT_EQ(StatLists[static_cast<size_t>(list)].size(), 4u) << list;
}

TEST_F(StatListsTest, SortingTheAddedRowsGivesTheOrderOfInsertingThemOneByOne)
{
    std::vector<StatEntry> inserted(1);
    auto& added = StatLists[kTrophies];
    added.clear();
    // (k × 7919) % 23 gives values 0..22, so each value repeats about thirteen times among the 300
    // rows.
    for (int k = 0; k < 300; ++k) {
        const auto value = static_cast<float>((k * 7919) % 23);  // many ties
        const QString name = QStringLiteral("P%1").arg(k);
        InsertSorted(name, QString::number(value), value, inserted, k);
        added.push_back({name, QString::number(value), value});
    }
    // SortStatLists sorts as many rows as StatPlayerCount says.
    StatPlayerCount = 300;
    SortStatLists();
    // Sorting must break ties exactly as inserting does, with the later row first.
    EXPECT_EQ(added, inserted);
}

TEST_F(StatListsTest, ReadsStopAtTenOpponentsAndCountBlankRecords)
{
    std::vector<PlayerRecord> roster;
    for (int i = 1; i <= 11; ++i) roster.push_back(Named(QStringLiteral("Opponent %1").arg(i)));
    // The fifth of the eleven opponents is left blank.
    roster[4].Name.clear();  // a free slot among the ten
    WriteRecords(QStringLiteral("cmc.dat"), roster);
    std::vector<PlayerRecord> humans;
    for (int i = 1; i <= 1000; ++i) humans.push_back(Named(QStringLiteral("H%1").arg(i)));
    WriteRecords(QStringLiteral("cmu.dat"), humans);
    BuildStatLists(false);
    // Reading stops after ten opponent slots and 999 humans. The blank fifth slot counts toward
    // the ten but is not listed, giving 999 + 9 players.
    EXPECT_EQ(StatPlayerCount, 999 + 9);
    const QStringList names = Rows(kWins);
    EXPECT_TRUE(names.contains("Opponent 10=0"));
    EXPECT_FALSE(names.contains("Opponent 11=0"));
    EXPECT_FALSE(names.contains("Opponent 5=0"));
    EXPECT_TRUE(names.contains("H999=0"));
    EXPECT_FALSE(names.contains("H1000=0"));
}

TEST_F(StatListsTest, BestPeggingComesFromTheExtensionRecordOfTheSameNumber)
{
    WriteRecords(QStringLiteral("cmu.dat"), {Named("Ann"), Named("Bob")});
    // Extension records are written in record order, and only the second has a pegging best, 14.
    ExtensionRecord a, b;
    b.BestPointsPegging = 14;
    WriteFile(QStringLiteral("cmu2.dat"), records::EncodeExtensionRecord(a) + records::EncodeExtensionRecord(b));
    BuildStatLists(false);
    EXPECT_EQ(Rows(kBestPointsPegging), QStringList({"Bob=14", "Ann=0"}));
    EXPECT_FALSE(QFile::exists(PathOf("cmc2.dat")));  // looking creates no extension file
}

// A record that cannot be read is passed over: the players after it are listed, each with the
// extension record of its own number, and the file stays as it is.
TEST_F(StatListsTest, AnUnreadableRecordIsSkippedAndThePlayersAfterItAreListed)
{
    WriteRecords(QStringLiteral("cmu.dat"), {Named("Ann"), Named("Bob"), Named("Cy")});
    QByteArray bytes = ReadFile(QStringLiteral("cmu.dat"));
    // Overwriting the start of the second slot makes that record unreadable.
    bytes[records::kPlayerSlotLength] = '\xff';
    bytes[records::kPlayerSlotLength + 1] = '\x7f';
    WriteFile(QStringLiteral("cmu.dat"), bytes);
    ExtensionRecord ann, bob, cy;
    bob.BestPointsPegging = 20;
    cy.BestPointsPegging = 9;
    WriteFile(QStringLiteral("cmu2.dat"), records::EncodeExtensionRecord(ann) + records::EncodeExtensionRecord(bob) +
                                              records::EncodeExtensionRecord(cy));
    BuildStatLists(false);
    EXPECT_EQ(StatPlayerCount, 2);
    // The third player keeps its own extension value, 9, not the skipped player's 20, because
    // extensions are matched by record number.
    EXPECT_EQ(Rows(kBestPointsPegging), QStringList({"Cy=9", "Ann=0"}));
    EXPECT_EQ(ReadFile(QStringLiteral("cmu.dat")), bytes);
}

TEST_F(StatListsTest, AnEmptyListKeepsOneBlankRowAndNoPlayers)
{
    BuildStatLists(false);
    // With no files at all, every list keeps its single blank row.
    for (const auto& list : StatLists) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], StatEntry{});
    }
    EXPECT_EQ(StatPlayerCount, 0);
}

TEST_F(StatListsTest, OpponentTalliesParseLargestFirstThenByCharacterCode)
{
    struct Case {
        const char* what;
        QString text;
        QStringList rows;
    };
    const QString cr = QStringLiteral("\r");
    // Entries are name=count, each preceded by a carriage return. Higher counts come first, and
    // ties go by character code, so 'A' (65) comes before 'b' (98).
    const Case cases[] = {
        {"a field never written", QString(500, QChar(0)), {}},
        {"an empty text", QString(), {}},
        {"blank padding", records::FixedText({}), {}},
        {"capitals before small letters", cr + "A=2" + cr + "b=2" + cr + "B=5", {"B=5", "A=2", "b=2"}},
        {"no name, no count, or a zero count are skipped", cr + "=3" + cr + "Zed" + cr + "Nil=0" + cr + "Ok=1", {"Ok=1"}},
        {"padding after the last count", records::FixedText(cr + "Special K=3" + cr + "Dr. Evil=1"), {"Special K=3", "Dr. Evil=1"}},
        {"the same opponent twice gives two rows", cr + "Al=1" + cr + "Al=2", {"Al=2", "Al=1"}},
    };
    for (const Case& c : cases) {
        std::vector<StatEntry> list(1);
        // The list starts with one blank row, and the parsed rows go after it.
        ParseOpponentList(c.text, list);
        QStringList rows;
        for (const StatEntry& e : list)
            if (!e.PlayerName.isEmpty()) rows << e.PlayerName + u'=' + e.DisplayText;
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST_F(StatListsTest, IncrementOpponentCountRaisesOrAddsOneEntry)
{
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    const QString cr = QStringLiteral("\r");
    // Names match without regard to case but must match in full length. Existing entries keep
    // their order, and a new name is appended with a count of 1.
    const Case cases[] = {
        {"empty", QString(), cr + "Bob=1"},
        {"never written", QString(500, QChar(0)), cr + "Bob=1"},
        {"blank padded", records::FixedText({}), cr + "Bob=1"},
        {"found without regard to case", cr + "bob=4", cr + "bob=5"},
        {"a longer name is another opponent", cr + "Bobby=3", cr + "Bobby=3" + cr + "Bob=1"},
        {"a text without any equals sign is replaced", cr + "rubbish", cr + "Bob=1"},
        {"only the middle count changes", cr + "A=1" + cr + "Bob=2" + cr + "C=3", cr + "A=1" + cr + "Bob=3" + cr + "C=3"},
        {"padding is dropped", records::FixedText(cr + "Bob=9"), cr + "Bob=10"},
    };
    for (const Case& c : cases) EXPECT_EQ(IncrementOpponentCount(c.text, QStringLiteral("Bob")), c.expected) << c.what;
}

TEST_F(StatListsTest, ATallyCutToItsFieldEndsOnAWholeEntry)
{
    QString text;
    while (text.size() < 490) text += QStringLiteral("\rOpponent=1");
    const QString longer = IncrementOpponentCount(text, QStringLiteral("Newcomer"));
    ASSERT_GT(longer.size(), 500);
    const QString fitted = FitOpponentList(longer);
    EXPECT_EQ(fitted.size(), 500);
    // Because only 495 characters fit whole, the last 5 are padding.
    EXPECT_EQ(fitted.left(text.size()), text);  // the newcomer did not fit and is left out whole
    EXPECT_EQ(fitted.mid(text.size()).trimmed(), QString());
    // A short tally is padded out to the fixed field.
    EXPECT_EQ(FitOpponentList(QStringLiteral("\rA=1")), records::FixedText(QStringLiteral("\rA=1")));
}

TEST_F(StatListsTest, TrophyStandingRanksAmongTheDistinctCountsAndStaysInRange)
{
    auto list = [](std::initializer_list<int> counts) {
        std::vector<StatEntry> rows;
        for (int c : counts) rows.push_back({QStringLiteral("P"), QString::number(c), static_cast<float>(c)});
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<StatEntry> rows;
        int trophies;
        int expected;
    };
    // The expected standings match 10 × (rank − 1) / (distinct counts) rounded. Rank 2 of 3 gives
    // 3.33 → 3, and rank 3 of 3 gives 6.67 → 7. A count the list lacks adds itself as a distinct
    // value, so {4} with 0 gives rank 2 of 2 → 5.
    const Case cases[] = {
        {"rank 2 of 3 distinct counts", list({5, 3, 3, 0}), 3, 3},
        {"the highest count", list({5, 3, 3, 0}), 5, 0},
        {"the lowest of two", list({1, 0}), 0, 5},
        {"the lowest of three", list({2, 1, 0}), 0, 7},
        {"a count the list does not hold ranks where it would stand", list({4, 2}), 3, 3},
        {"a count below every count stays within 10", list({4}), 0, 5},
        {"a count above every count is the best", list({4, 2}), 9, 0},
        {"no players at all", {}, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrophyStandingFromList(c.rows, static_cast<int>(c.rows.size()), c.trophies), c.expected) << c.what;

    // Easy and Expert give their fixed standing without reading a file.
    HumanExtension.DifficultyLevel = 2;
    // Difficulty 2 gives 0 and difficulty 1 gives 8, and no player file is created.
    EXPECT_EQ(TrophyStandingIndex(0, false), 0);
    HumanExtension.DifficultyLevel = 1;
    EXPECT_EQ(TrophyStandingIndex(0, false), 8);
    EXPECT_FALSE(QFile::exists(PathOf("cmu.dat")));
}

TEST_F(StatListsTest, APlayerWhoLostHisOnlyMatchIsNotShownAsTheBest)
{
    // The player's record holds no trophy, his opponent's one: he stands below it.
    WriteRecords(QStringLiteral("cmu.dat"), {Named("Ann", 0)});
    PlayerRecord roster = Named("Brannock", 1);
    WriteRecords(QStringLiteral("cmc.dat"), {roster});
    // The player's 0 against the opponent's 1 is rank 2 of two distinct counts, giving 5.
    EXPECT_EQ(TrophyStandingIndex(0, true), 5);
}

TEST_F(StatListsTest, RanksAreDenseOverTheShownValuesAndBarsKeepTheirStub)
{
    auto row = [](const char* name, const char* shown, float value) {
        return StatEntry{QString::fromLatin1(name), QString::fromLatin1(shown), value};
    };
    // Equal values share a rank and the next value takes the next rank, so 5, 3, 3, 0 give 1, 2,
    // 2, 3.
    EXPECT_EQ(DenseRanks({row("A", "5", 5), row("B", "3", 3), row("C", "3", 3), row("D", "0", 0)}),
              std::vector<int>({1, 2, 2, 3}));
    // 5.254 and 5.246 both show 5.25 and share a rank.
    EXPECT_EQ(DenseRanks({row("A", "5.25", 5.254f), row("B", "5.25", 5.246f)}), std::vector<int>({1, 1}));
    EXPECT_EQ(DenseRanks({row("A", "0", 0), row("B", "0", 0)}), std::vector<int>({1, 1}));
    // A blank row before the first named one neither shows nor holds up the first rank.
    EXPECT_EQ(DenseRanks({StatEntry{}, row("A", "0", 0)}), std::vector<int>({0, 1}));
    // A bar is value/max of the width, so 5 of 10 over 1000 gives 500. A zero max, a length under
    // 15 (such as 1 of 1000 giving 1) or a negative width all give the 15 stub.
    EXPECT_DOUBLE_EQ(BarLength(5, 10, 1000), 500);
    EXPECT_DOUBLE_EQ(BarLength(10, 10, 1000), 1000);
    EXPECT_DOUBLE_EQ(BarLength(0, 0, 1000), 15);
    EXPECT_DOUBLE_EQ(BarLength(1, 1000, 1000), 15);
    EXPECT_DOUBLE_EQ(BarLength(5, 10, -300), 15);
}

}  // namespace
