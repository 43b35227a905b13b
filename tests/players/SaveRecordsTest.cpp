// Saving a player's records, the name checks, the repair of a damaged file and the extension load.
#include "PlayerFileTest.h"

#include <QFileInfo>

namespace {

// The human player file; its extension file is named in the line below.
const QString kUsers = QStringLiteral("cmu.dat");
const QString kUserExtensions = QStringLiteral("cmu2.dat");

class SaveRecordsTest : public PlayerFileTest {
protected:
    // Saves the human's record, counters and extension into the fixture's files; both reset flags
    // default to off.
    void SaveHuman(bool resetAverages = false, bool resetTrophies = false)
    {
        SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, kUsers, kUserExtensions, resetAverages,
                         resetTrophies);
    }
    // Writes a file whose third record cannot be decoded, with an extension record beside each.
    void WriteFileWithADamagedThirdRecord(const QString& fileName, const QStringList& names)
    {
        WritePlayers(fileName, names);
        QByteArray bytes = ReadFile(fileName);
        // Skips the first two slots, then adds an offset that grows with the third name's length,
        // so the byte hit moves with that name.
        const qsizetype type = 2 * records::kPlayerSlotLength + 3654 + 2 + names[2].size() + 58;
        bytes[type] = 7;  // an unknown type code in its first tagged value
        WriteFile(fileName, bytes);
        QByteArray extensions;
        // Each extension record carries its own player's name in WinsAgainst, so after a repair a
        // test can check that each extension stayed with its record.
        for (qsizetype i = 0; i < names.size(); ++i) {
            ExtensionRecord e;
            e.WinsAgainst = names[i];
            extensions += records::EncodeExtensionRecord(e);
        }
        WriteFile(players_extension(fileName), extensions);
    }
    // Inserts '2' after the first three characters: "cmu.dat" gives "cmu2.dat".
    static QString players_extension(const QString& fileName) { return fileName.left(3) + u'2' + fileName.mid(3); }
};

// The fixture leaves the name empty, so the save must create no file and leave the counters
// unfolded, with Wins still 2.
TEST_F(SaveRecordsTest, ARecordWithoutANameIsNeitherWrittenNorFolded)
{
    HumanCounters.Wins = 2;
    SaveHuman();
    EXPECT_FALSE(QFileInfo::exists(PathOf(kUsers)));
    EXPECT_EQ(HumanCounters.Wins, 2);
}

// Neither "Dr. Evil" nor "king nobs" leads to a roster save, so the opponent match is
// case-sensitive: only "King Nobs" does.
TEST_F(SaveRecordsTest, TheOpponentIsSavedIntoTheRosterOnlyWhileItIsThePlayersOpponent)
{
    ComputerPlayer.Name = QStringLiteral("King Nobs");
    ComputerPlayer.RecordNumber = 8;
    ComputerCounters.Wins = 1;
    for (const QString& opponent : {QStringLiteral("Dr. Evil"), QStringLiteral("king nobs")}) {
        HumanPlayer.Game.OpponentName = opponent;
        SaveComputerOpponent();
        EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("cmc.dat")))) << opponent.toStdString();
        EXPECT_EQ(ComputerCounters.Wins, 1);
    }
    // Checked after the two skipped saves, and before the on-line save below.
    EXPECT_EQ(ComputerPlayer.Game.SaveOnExit, kTrue);
    // The on-line file is written whoever the opponent is.
    SavePlayerRecord(ComputerPlayer, ComputerCounters, ComputerExtension, QStringLiteral("cmo.dat"),
                     QStringLiteral("cmo2.dat"), false, false);
    // The on-line file is written at the opponent's own record number, 8, not at the first free
    // slot.
    EXPECT_EQ(RecordAt(QStringLiteral("cmo.dat"), 8).Wins, 1);

    HumanPlayer.Game.OpponentName = QStringLiteral("King Nobs");
    ComputerCounters.Wins = 1;
    SaveComputerOpponent();
    EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 8).Name, QStringLiteral("King Nobs"));
    EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 8).Wins, 2);  // the win folded for the on-line file, and this one
    EXPECT_EQ(ExtensionAt(QStringLiteral("cmc2.dat"), 8).MiscountOdds, ComputerExtension.MiscountOdds);
}

// The first save into an empty file places the record in slot 1 and stores that number back in
// memory.
TEST_F(SaveRecordsTest, ARecordNotYetPlacedGoesAfterTheLastSlotAndKeepsItsNumber)
{
    HumanPlayer.Name = QStringLiteral("Ann");
    SaveHuman();
    EXPECT_EQ(HumanPlayer.RecordNumber, 1);
    // Records at the start of a file that carry number 0 are still in use: a new one goes after them.
    WritePlayers(kUsers, {"Bob", "Cy"});
    // These records keep the default record number, which is the "number 0" the comment above
    // refers to; Slot pads each one to a full slot.
    QByteArray bytes;
    for (const QString& name : {QStringLiteral("Bob"), QStringLiteral("Cy")}) {
        PlayerRecord r;
        r.Name = name;
        bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
    }
    WriteFile(kUsers, bytes);
    // Cleared so that the save must look for a place; it goes to slot 3, after both records.
    HumanPlayer.RecordNumber = 0;
    SaveHuman();
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
    EXPECT_EQ(NamesIn(kUsers), (QStringList{"Bob", "Cy", "Ann"}));
    // A second save with number 3 overwrites that slot in place, so the file stays three slots
    // long.
    HumanPlayer.Wins = 4;
    SaveHuman();
    EXPECT_EQ(RecordAt(kUsers, 3).Wins, 4);
    EXPECT_EQ(ReadFile(kUsers).size(), 3 * records::kPlayerSlotLength);
}

// In each row, Wins and the averages are cleared only with the averages flag. The trophy flag
// clears Trophies and MatchesLost only together with it: the row {false, true} keeps 3.
TEST_F(SaveRecordsTest, TheResetsClearTheAveragesAndWithTheTrophyFlagTheTrophiesToo)
{
    struct Case {
        bool averages, trophies;
        int wins, trophiesLeft;
        bool listsCleared;
    };
    const Case cases[] = {
        {false, false, 9, 3, false},
        {true, false, 0, 3, true},
        {true, true, 0, 0, true},
        {false, true, 9, 3, false},
    };
    for (const Case& c : cases) {
        HumanPlayer = samples::FilledPlayerRecord(1, QStringLiteral("Ann"));
        HumanPlayer.RecordNumber = 1;
        HumanPlayer.Wins = 9;
        HumanPlayer.Trophies = 3;
        HumanPlayer.MatchesLost = 3;
        HumanExtension = samples::FilledExtensionRecord(1);
        SaveHuman(c.averages, c.trophies);
        // Checks both the record in memory and the one read back from the file.
        for (const PlayerRecord& r : {HumanPlayer, RecordAt(kUsers, 1)}) {
            EXPECT_EQ(r.Wins, c.wins);
            EXPECT_EQ(r.Trophies, c.trophiesLeft);
            EXPECT_EQ(r.MatchesLost, c.trophiesLeft);
            EXPECT_EQ(r.CurrentWins, c.averages ? Tagged::int16(0) : Tagged::int16(40));
            // A cleared single-typed average compares equal to Tagged::int16(0), so the reset
            // writes an int16 zero.
            EXPECT_EQ(r.AvgPointsPegging, c.averages ? Tagged::int16(0) : Tagged::single(3.5f));
            EXPECT_EQ(r.Language, Tagged::int16(1));  // options are never reset
        }
        const ExtensionRecord e = ExtensionAt(kUserExtensions, 1);
        EXPECT_EQ(e.WinsAgainst == QString(500, QLatin1Char(' ')), c.listsCleared);
        // The seeded BestPointsPegging may itself be 0, so a zero counts as cleared only when no
        // reset was asked for and the sample was not already 0.
        EXPECT_EQ(e.BestPointsPegging == 0, c.listsCleared || samples::FilledExtensionRecord(1).BestPointsPegging == 0);
    }
}

// A 400-character label makes the encoded record longer than its slot. The player file keeps its
// bytes, one Data Manager dialog appears, and the extension record is still written to slot 2.
TEST_F(SaveRecordsTest, ARecordTooLongForItsSlotIsReportedAndTheFileKeepsWhatItHeld)
{
    WritePlayers(kUsers, {"Ann", "Bob"});
    const QByteArray before = ReadFile(kUsers);
    HumanPlayer.Name = QStringLiteral("Bob");
    HumanPlayer.RecordNumber = 2;
    HumanPlayer.Game.SaveOnExit = kTrue;
    HumanPlayer.Game.InfoLabelKey = QString(400, QLatin1Char('x'));
    HumanExtension.MiscountOdds = 3;
    SaveHuman();
    EXPECT_EQ(ReadFile(kUsers), before);
    ASSERT_EQ(DialogTitles(), QStringList{QStringLiteral("Data Manager")});
    EXPECT_TRUE(platform::AskedDialogs()[0].text.startsWith(QStringLiteral("Not able to Create strDataFileName.\r\n")));
    EXPECT_EQ(ExtensionAt(kUserExtensions, 2).MiscountOdds, 3);
}

// Without SaveOnExit the written game is cleared: no opponent, stage 0, muggins 0. The seat and
// card back are still written, and they come from the globals set above.
TEST_F(SaveRecordsTest, WithoutSaveOnExitTheWrittenRecordHoldsNoGameButTheOneInMemoryKeepsItsOpponent)
{
    ComputerPlayer.Name = QStringLiteral("Brannock");
    ComputerPlayer.RecordNumber = 1;
    HumanPlayer.Name = QStringLiteral("Ann");
    HumanPlayer.Game.OpponentName = QStringLiteral("Brannock");
    HumanPlayer.Game.SaveOnExit = kFalse;
    HumanPlayer.Game.GameStage = 9;
    HumanPlayer.Game.MugginsState = Tagged::int16(20);
    // The written record takes these globals, as the checks on PlayerSeat and CardBack below show.
    PlayerSeat = 1;
    CardBack = 5;
    SaveHuman();
    const PlayerRecord written = RecordAt(kUsers, 1);
    EXPECT_EQ(written.Game.OpponentName, QString());
    EXPECT_EQ(written.Game.GameStage, 0);
    EXPECT_EQ(written.Game.MugginsState, Tagged::int16(0));
    EXPECT_EQ(written.Game.PlayerSeat, 1);
    EXPECT_EQ(written.Game.CardBack, 5);
    EXPECT_EQ(HumanPlayer.Game.OpponentName, QStringLiteral("Brannock"));
    // So the opponent's own record is still saved.
    ComputerCounters.Wins = 1;
    SaveComputerOpponent();
    EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 1).Wins, 1);
}

// A directory with a child at the extension path makes that file impossible to open.
TEST_F(SaveRecordsTest, AnExtensionFileThatCannotBeOpenedIsReportedAndNeverDeleted)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(kUserExtensions) + QStringLiteral("/keep")));
    HumanPlayer.Name = QStringLiteral("Ann");
    // The player file is still written and the failure is reported once; the directory survives.
    SaveHuman();
    EXPECT_EQ(RecordAt(kUsers, 1).Name, QStringLiteral("Ann"));
    EXPECT_EQ(DialogTitles(), QStringList{QStringLiteral("Data Manager")});
    EXPECT_TRUE(QFileInfo::exists(PathOf(kUserExtensions) + QStringLiteral("/keep")));

    platform::ClearAskedDialogs();
    HumanExtension.MiscountOdds = 4;
    // The load reports the same failure and leaves the extension in memory as it was, with
    // MiscountOdds still 4.
    LoadExtensionRecord(kUserExtensions, 1, HumanPlayer, HumanExtension);
    EXPECT_EQ(HumanExtension.MiscountOdds, 4);
    EXPECT_EQ(DialogTitles(), QStringList{QStringLiteral("Data Manager")});
    EXPECT_TRUE(QFileInfo::exists(PathOf(kUserExtensions) + QStringLiteral("/keep")));
}

// Stored names are trimmed, so "Bob" finds "  Bob  ", but the asked name is not, so " Bob" fails.
// "ANN" matches the current player's own name and gives false.
TEST_F(SaveRecordsTest, HumanNamesAreComparedTrimmedAndWithoutRegardToCase)
{
    WritePlayers(kUsers, {"Ann", "  Bob  ", "cy"});
    HumanPlayer.Name = QStringLiteral("Ann");
    struct Case {
        const char* name;
        bool exists;
    };
    const Case cases[] = {{"ANN", false}, {"Bob", true}, {"CY", true}, {"Dee", false}, {" Bob", false}};
    for (const Case& c : cases) EXPECT_EQ(HumanNameExists(QString::fromUtf8(c.name)), c.exists) << c.name;
}

// Case is ignored, but the trailing space in "Brannock " makes it miss.
TEST_F(SaveRecordsTest, ComputerNamesAreComparedWithoutRegardToCaseButUntrimmed)
{
    struct Case {
        const char* name;
        bool isComputer;
    };
    const Case cases[] = {{"special k", true}, {"THE GODFATHER", true}, {"Brannock ", false}, {"Ann", false}};
    for (const Case& c : cases) EXPECT_EQ(IsComputerOpponentName(QString::fromUtf8(c.name)), c.isComputer) << c.name;
}

// Length is checked against kMaxPlayerNameLength inclusive, and blank or all-space names fail.
// Accented Latin letters, "Œ" and "€" pass while Cyrillic and the card emoji fail, so what counts
// is the character set the text is stored in, not being non-ASCII.
TEST_F(SaveRecordsTest, ANameIsRefusedWhenBlankTooLongOrNotStorable)
{
    struct Case {
        QString name;
        bool ok;
    };
    const Case cases[] = {
        {QStringLiteral("Zoë"), true},
        {QString(kMaxPlayerNameLength, QLatin1Char('a')), true},
        {QString(kMaxPlayerNameLength + 1, QLatin1Char('a')), false},
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("Ann 🂡"), false},
        {QStringLiteral("Анна"), false},
        {QStringLiteral("Œuvre €"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameProblem(c.name).isEmpty(), c.ok) << c.name.toStdString();
    // The longest name, with the longest texts the table puts beside it, still fits its slot.
    PlayerRecord r = samples::FilledPlayerRecord(1, QString(kMaxPlayerNameLength, QLatin1Char('a')));
    r.Game.OpponentName = QString(kMaxPlayerNameLength, QLatin1Char('b'));
    r.Game.InfoLabelKey = QString(60, QLatin1Char('c'));
    r.Game.CribLabelKey = QString(60, QLatin1Char('d'));
    EXPECT_LE(records::EncodePlayerRecord(r).size(), records::kPlayerSlotLength);
}

// With slot 3 unreadable, "Di" moves up to slot 3 and is renumbered 3, and its extension record
// moves with it. Both temporary copies must be gone afterwards.
TEST_F(SaveRecordsTest, ARepairMovesTheReadableRecordsUpWithTheirExtensionRecords)
{
    WriteFileWithADamagedThirdRecord(kUsers, {"Ann", "Bob", "Cy", "Di"});
    RepairDataFile(kUsers);
    EXPECT_EQ(NamesIn(kUsers), (QStringList{"Ann", "Bob", "Di"}));
    EXPECT_EQ(RecordAt(kUsers, 3).RecordNumber, 3);
    EXPECT_EQ(ExtensionAt(kUserExtensions, 3).WinsAgainst.trimmed(), QStringLiteral("Di"));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Temp_cmu.dat"))));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("Temp_cmu2.dat"))));
}

// A roster repair keeps all ten slots in place: the damaged third gets the default name for slot
// 3, and slot 4 keeps its record and extension.
TEST_F(SaveRecordsTest, ARepairOfTheRosterKeepsEverySlotAndGivesADamagedOneItsDefault)
{
    WriteFileWithADamagedThirdRecord(QStringLiteral("cmc.dat"),
                                     {"Brannock", "Tobiah Reeve", "Zed", "Marta Quell", "Velourian", "Dr. Evil",
                                      "Dunstan Ivey", "King Nobs", "Turkey Man", "Special K"});
    RepairDataFile(QStringLiteral("cmc.dat"));
    const QStringList names = NamesIn(QStringLiteral("cmc.dat"));
    ASSERT_EQ(names.size(), 10);
    EXPECT_EQ(names[2], QStringLiteral("The Godfather"));
    EXPECT_EQ(names[3], QStringLiteral("Marta Quell"));
    EXPECT_EQ(ExtensionAt(QStringLiteral("cmc2.dat"), 4).WinsAgainst.trimmed(), QStringLiteral("Marta Quell"));
}

// A roster file cut short in its sixth slot: the slots it lacks get their default records, so
// the opponent drawn from slot 8 is found there and not written over another.
TEST_F(SaveRecordsTest, ARosterCutShortGetsTheDefaultRecordsOfTheSlotsItLacks)
{
    // Each record gets the default roster names used further down.
    const QString roster = QStringLiteral("cmc.dat");
    WritePlayers(roster, {"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"});
    // The file is cut at 5.5 slots, so slots 1 to 5 stay whole and the sixth is cut.
    WriteFile(roster, ReadFile(roster).left(records::kPlayerSlotLength * 11 / 2));
    ComputerFile = roster;
    ComputerPlayer = {};
    // Slot 8 lies past the cut, so the name comes from the defaults.
    HumanPlayer.Game.OpponentName = ComputerOpponentName(8);
    EXPECT_EQ(HumanPlayer.Game.OpponentName, QStringLiteral("King Nobs"));
    LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, HumanPlayer.Game.OpponentName, roster,
                       QStringLiteral("cmc2.dat"));
    // The load finds the opponent at slot 8, so the save below writes there instead of over one of
    // the surviving slots.
    EXPECT_EQ(ComputerPlayer.RecordNumber, 8);
    SaveComputerOpponent();
    // Slots 1 to 5 keep their names, and slots 6 to 10 now hold the defaults.
    EXPECT_EQ(NamesIn(roster), (QStringList{"Ann", "Bob", "Cy", "Di", "Ed", "Dr. Evil", "Dunstan Ivey", "King Nobs",
                                           "Turkey Man", "Special K"}));
}

// The unfinished game's opponent is loaded by name, before any name of the roster is looked up:
// in a roster file cut short it keeps its own slot (its strength), and no slot is given its
// name a second time when the missing slots are filled.
TEST_F(SaveRecordsTest, AnOpponentLoadedByNameFromARosterCutShortKeepsItsSlot)
{
    // The file starts as the ten default roster names in order.
    const QString roster = QStringLiteral("cmc.dat");
    QStringList defaults;
    for (int slot = 1; slot <= 10; ++slot) defaults << DefaultOpponentName(slot);
    WritePlayers(roster, defaults);
    const QByteArray whole = ReadFile(roster);
    ComputerFile = roster;
    // Each length cuts the roster at a different point, from an empty file upwards.
    for (const qsizetype size : {0, 4080, 8260, 14280, 20400}) {
        SCOPED_TRACE(size);
        WriteFile(roster, whole.left(size));
        ComputerPlayer = {};
        HumanPlayer.Game.OpponentName = QStringLiteral("Dr. Evil");
        LoadOrCreatePlayer(ComputerPlayer, ComputerCounters, ComputerExtension, HumanPlayer.Game.OpponentName, roster,
                           QStringLiteral("cmc2.dat"));
        // "Dr. Evil" keeps slot 6 whatever the cut.
        EXPECT_EQ(ComputerPlayer.RecordNumber, 6);
        SaveComputerOpponent();
        // Asking for every slot's name after the save must not write a name into a second slot, so
        // the file still equals the defaults.
        for (int slot = 1; slot <= 10; ++slot) ComputerOpponentName(slot);
        EXPECT_EQ(NamesIn(roster), defaults);
    }
}

// A file of 1205 records with the third one damaged.
TEST_F(SaveRecordsTest, ARepairKeepsEveryReadableRecordOfALongFile)
{
    QStringList names;
    for (int i = 1; i <= 1205; ++i) names << QStringLiteral("P%1").arg(i);
    WriteFileWithADamagedThirdRecord(kUsers, names);
    RepairDataFile(kUsers);
    // Index 2 is the damaged third record, "P3"; every other record must survive in order.
    names.removeAt(2);
    EXPECT_EQ(NamesIn(kUsers), names);
}

// A directory with a child, under the name the repair copy uses, cannot be deleted.
TEST_F(SaveRecordsTest, ARepairCopyThatCannotBeDeletedStopsTheRepairWithAMessage)
{
    WriteFileWithADamagedThirdRecord(kUsers, {"Ann", "Bob", "Cy"});
    const QByteArray before = ReadFile(kUsers);
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("Temp_cmu.dat/x"))));
    RepairDataFile(kUsers);
    // The repair stops without touching the file and shows a single File Manager message that
    // quotes the blocking path.
    EXPECT_EQ(ReadFile(kUsers), before);
    ASSERT_EQ(DialogTitles(), QStringList{QStringLiteral("File Manager")});
    EXPECT_EQ(platform::AskedDialogs()[0].text,
              QStringLiteral("Please delete file: \"") + PathOf(QStringLiteral("Temp_cmu.dat")) + u'"');
}

// With no extension file, the values held in the four old tagged members become the extension's
// first four texts, and those members are then reset.
TEST_F(SaveRecordsTest, WithoutAnExtensionFileTheOldRecordLayoutIsMovedOver)
{
    struct Case {
        Tagged language, legacy2, legacy3, beside;
        QString wins, losses, third, fourth;
    };
    // In the first case tagged strings are copied as they are, and an empty Tagged gives an empty
    // text. In the second, numbers become "1" and "0", and booleans become "False" and "True".
    const Case cases[] = {
        {Tagged::string(QStringLiteral("\rBrannock=4")), Tagged::string(QStringLiteral("\rDr. Evil=1")), {}, {},
         QStringLiteral("\rBrannock=4"), QStringLiteral("\rDr. Evil=1"), QString(), QString()},
        {Tagged::int16(1), Tagged::int16(0), Tagged::boolean(false), Tagged::boolean(true), QStringLiteral("1"),
         QStringLiteral("0"), QStringLiteral("False"), QStringLiteral("True")},
    };
    for (const Case& c : cases) {
        PlayerRecord player;
        player.Language = c.language;
        player.LegacyText2 = c.legacy2;
        player.LegacyText3 = c.legacy3;
        player.ShowScoreBesideBoard = c.beside;
        ExtensionRecord e;
        e.CribRule = 2;
        LoadExtensionRecord(kUserExtensions, 1, player, e);
        EXPECT_EQ(e.WinsAgainst, records::FixedText(c.wins));
        EXPECT_EQ(e.LossesAgainst, records::FixedText(c.losses));
        EXPECT_EQ(e.SpareText3, records::FixedText(c.third));
        EXPECT_EQ(e.SpareText4, records::FixedText(c.fourth));
        // MiscountOdds and BackgroundMusicName get fixed values, while CribRule keeps the 2 set
        // before the load.
        EXPECT_EQ(e.MiscountOdds, 2);
        EXPECT_EQ(e.BackgroundMusicName, QStringLiteral("(none)"));
        EXPECT_EQ(e.CribRule, 2);
        // After the move, Language is int16 0 and the two boolean members are false.
        EXPECT_EQ(player.Language, Tagged::int16(0));
        EXPECT_EQ(player.LegacyText3, Tagged::boolean(false));
        EXPECT_EQ(player.ShowScoreBesideBoard, Tagged::boolean(false));
    }
}

}  // namespace
