// Finding, creating, listing and freeing players, and the roster of computer opponents.
#include "PlayerFileTest.h"
#include "language/Language.h"

#include <QDir>
#include <QListWidget>

namespace {

const QString kUsers = QStringLiteral("cmu.dat");
const QString kUserExtensions = QStringLiteral("cmu2.dat");

class PlayerFilesTest : public PlayerFileTest {
protected:
    // Chooses a human player as the start-up and the player menu do.
    void Choose(const QString& name)
    {
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, name, kUsers, kUserExtensions);
    }
};

TEST_F(PlayerFilesTest, ANewPlayerTakesTheFirstFreeRecordElseTheOneAfterTheLast)
{
    WritePlayers(kUsers, {"Ann", "Bob", "Cy", "Di", "Ed"});
    Choose(QStringLiteral("Flo"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 6);
    EXPECT_EQ(BlankPlayerRecord(QStringLiteral("Cy"), kUsers), QString());
    HumanPlayer = {};  // Flo leaves without being saved
    Choose(QStringLiteral("Gus"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
    // A name of spaces alone is not a free record.
    WritePlayers(kUsers, {"   ", "Bob"});
    HumanPlayer = {};
    Choose(QStringLiteral("Hal"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
}

TEST_F(PlayerFilesTest, NamesAreFoundWithoutRegardToCaseAndStoredAsTyped)
{
    WritePlayers(kUsers, {"Ann", "Bob"});
    Choose(QStringLiteral("BOB"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 2);
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("BOB"));
    Choose(QStringLiteral("Ann"));  // saves BOB first
    EXPECT_EQ(RecordAt(kUsers, 2).Name, QStringLiteral("BOB"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 1);
    // A leading space makes another name.
    Choose(QStringLiteral(" Bob"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
}

TEST_F(PlayerFilesTest, AFoundPlayerComesBackWithItsStatisticsAndExtensionRecord)
{
    Choose(QStringLiteral("Ann"));
    HumanPlayer.Wins = 7;
    HumanPlayer.Language = Tagged::int16(1);
    HumanExtension.DifficultyLevel = 2;
    HumanExtension.WinsAgainst = records::FixedText(QStringLiteral("\rBrannock=2"));
    Choose(QStringLiteral("Bob"));
    EXPECT_EQ(HumanPlayer.Wins, 0);
    EXPECT_EQ(HumanExtension.DifficultyLevel, 0);
    Choose(QStringLiteral("ann"));
    EXPECT_EQ(HumanPlayer.Wins, 7);
    EXPECT_EQ(HumanPlayer.Language.toInt(), 1);
    EXPECT_EQ(HumanExtension.DifficultyLevel, 2);
    EXPECT_EQ(HumanExtension.WinsAgainst.trimmed(), QStringLiteral("Brannock=2"));
}

TEST_F(PlayerFilesTest, ANewPlayerStartsWithTheUsualOptionsAndKeepsTheTableOnes)
{
    HumanPlayer.Name = QStringLiteral("Élodie");
    HumanPlayer.Language = Tagged::int16(1);
    HumanExtension.MiscountOdds = 4;
    HumanExtension.DifficultyLevel = 2;
    HumanExtension.BestPointsPegging = 12;
    HumanExtension.BackgroundMusicName = QStringLiteral("Greensleeves");
    HumanExtension.SoundSetSelection = QStringLiteral("Party");
    HumanExtension.CribRule = 2;
    HumanCounters.Wins = 1;
    HumanCounters.GamesPlayed = 1;
    Choose(QStringLiteral("Newton"));
    EXPECT_EQ(HumanPlayer.Language, Tagged::int16(0));
    EXPECT_EQ(HumanPlayer.Game.SaveOnExit, kTrue);
    EXPECT_TRUE(HumanPlayer.Game.PadVisible.toBool());
    EXPECT_EQ(HumanPlayer.GameSpeed, Tagged::int16(0));
    EXPECT_TRUE(HumanPlayer.ShowMyStars.toBool());
    EXPECT_EQ(HumanPlayer.Wins, 0);
    EXPECT_EQ(HumanExtension.MiscountOdds, 2);
    EXPECT_EQ(HumanExtension.DifficultyLevel, 0);
    EXPECT_EQ(HumanExtension.BestPointsPegging, 0);
    EXPECT_EQ(HumanExtension.WinsAgainst, QString(500, QLatin1Char(' ')));
    EXPECT_EQ(HumanExtension.BackgroundMusicName, QStringLiteral("Greensleeves"));
    EXPECT_EQ(HumanExtension.SoundSetSelection, QStringLiteral("Party"));
    EXPECT_EQ(HumanExtension.CribRule, 2);
    // The previous player was saved with its counters folded.
    EXPECT_EQ(RecordAt(kUsers, 1).Name, QStringLiteral("Élodie"));
    EXPECT_EQ(RecordAt(kUsers, 1).Wins, 1);
    EXPECT_EQ(HumanCounters, GameCounters{});
    // Nothing is written for the new player until its first save.
    EXPECT_EQ(NamesIn(kUsers), QStringList{QStringLiteral("Élodie")});
}

TEST_F(PlayerFilesTest, ANameAloneWaitingToBeLoadedIsNotSavedAsAPlayer)
{
    // The start-up puts the remembered name in the record before it loads it.
    for (int run = 0; run < 3; ++run) {
        HumanPlayer = {};
        HumanPlayer.Name = QStringLiteral("Player 1");
        Choose(QStringLiteral("Player 1"));
        EXPECT_EQ(HumanPlayer.Game.SaveOnExit, kTrue);
        HumanPlayer.Wins = run + 1;
        SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, kUsers, kUserExtensions, false, false);
    }
    EXPECT_EQ(NamesIn(kUsers), QStringList{QStringLiteral("Player 1")});
    EXPECT_EQ(RecordAt(kUsers, 1).Wins, 3);
}

// A record that cannot be read sends the file to the repair; the player is then looked up again
// by name, found at the place the repair moved it to, and told that the files as they were are
// kept beside them.
TEST_F(PlayerFilesTest, AnUnreadableRecordOnTheWayIsSetAsideAndThePlayerIsFoundWhereTheRepairMovedIt)
{
    WritePlayers(kUsers, {"Alice", "Bob", "Carol"});
    QByteArray extensions;
    for (const char* name : {"Alice", "Bob", "Carol"}) {
        ExtensionRecord e;
        e.WinsAgainst = records::FixedText(QString::fromLatin1(name));
        extensions += records::EncodeExtensionRecord(e);
    }
    WriteFile(kUserExtensions, extensions);
    QByteArray bytes = ReadFile(kUsers);
    bytes[records::kPlayerSlotLength + 3676 - 22] = '\x80';  // Bob's name length goes negative
    bytes[records::kPlayerSlotLength + 3676 - 22 + 1] = '\xff';
    WriteFile(kUsers, bytes);

    Choose(QStringLiteral("Carol"));
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Carol"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 2);
    EXPECT_EQ(HumanExtension.WinsAgainst.trimmed(), QStringLiteral("Carol"));
    EXPECT_EQ(NamesIn(kUsers), (QStringList{"Alice", "Carol"}));
    // Nothing is lost beyond recovery: the files as they were lie beside them.
    EXPECT_EQ(ReadFile(kUsers + QStringLiteral(".damaged")), bytes);
    EXPECT_EQ(ReadFile(kUserExtensions + QStringLiteral(".damaged")), extensions);
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].title, QStringLiteral("Data Manager"));
    EXPECT_EQ(platform::AskedDialogs()[0].text,
              QStringLiteral("A damaged record in the player file %1 could not be read and was set aside.\r\n"
                             "The file as it was is kept as %2.")
                  .arg(PathOf(kUsers), PathOf(kUsers + QStringLiteral(".damaged"))));
}

// The player's own record is the damaged one: the player goes on under the same name as a new
// player and is told so; a second repair keeps the first one's copy.
TEST_F(PlayerFilesTest, APlayerWhoseOwnRecordIsDamagedStartsAnewUnderTheSameNameAndIsTold)
{
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        platform::ClearAskedDialogs();
        WritePlayers(kUsers, {"Player 1"});
        QByteArray bytes = ReadFile(kUsers);
        bytes[0] = '\xff';
        bytes[1] = '\x7f';
        WriteFile(kUsers, bytes);
        HumanPlayer = {};
        HumanPlayer.Name = QStringLiteral("Player 1");
        Choose(QString());
        EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Player 1"));
        EXPECT_EQ(HumanPlayer.RecordNumber, 1);
        EXPECT_EQ(HumanPlayer.Game.SaveOnExit, kTrue);
        const QString copy = kUsers + QStringLiteral(".damaged") + (run == 1 ? QString() : QStringLiteral("2"));
        EXPECT_EQ(ReadFile(copy), bytes);
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        EXPECT_EQ(platform::AskedDialogs()[0].text,
                  QStringLiteral("The record of Player 1 was damaged and could not be read: Player 1 starts as a new "
                                 "player.\r\nThe file as it was is kept as %1.")
                      .arg(PathOf(copy)));
        // Saved, the new record stands where the damaged one was.
        SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, kUsers, kUserExtensions, false, false);
        EXPECT_EQ(NamesIn(kUsers), QStringList{QStringLiteral("Player 1")});
    }
}

// A name chosen anew had no record to lose: the player is told that another record of the file
// was set aside, and where the file as it was is kept, not that the new player's own was damaged.
TEST_F(PlayerFilesTest, ABrandNewNameIsToldThatAnotherRecordWasSetAside)
{
    WritePlayers(kUsers, {"Player 1", "Bob", "Cy"});
    QByteArray bytes = ReadFile(kUsers);
    bytes[records::kPlayerSlotLength] = '\xff';
    bytes[records::kPlayerSlotLength + 1] = '\x7f';
    WriteFile(kUsers, bytes);
    Choose(QStringLiteral("Zed"));
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Zed"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
    const QString copy = kUsers + QStringLiteral(".damaged");
    EXPECT_EQ(ReadFile(copy), bytes);
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].text,
              QStringLiteral("Another record of the player file %1 was damaged and could not be read: it was set "
                             "aside.\r\nThe file as it was is kept as %2.")
                  .arg(PathOf(kUsers), PathOf(copy)));
}

// Without a copy of the damaged file nothing is rebuilt: the search goes on past the record that
// cannot be read, which stays in the file as it is.
TEST_F(PlayerFilesTest, WhenNoCopyCanBeKeptTheDamagedFileStaysAsItIs)
{
    WritePlayers(kUsers, {"Ann", "Bob", "Cy"});
    QByteArray bytes = ReadFile(kUsers);
    bytes[0] = '\xff';
    bytes[1] = '\x7f';
    WriteFile(kUsers, bytes);
    ASSERT_TRUE(QDir().mkpath(PathOf(kUsers + QStringLiteral(".damaged"))));  // in the way of the copy ...
    for (int n = 2; n < 1000; ++n)  // ... and of every numbered one
        ASSERT_TRUE(QDir().mkpath(PathOf(kUsers + QStringLiteral(".damaged%1").arg(n))));
    Choose(QStringLiteral("Cy"));
    EXPECT_EQ(HumanPlayer.Name, QStringLiteral("Cy"));
    EXPECT_EQ(HumanPlayer.RecordNumber, 3);
    EXPECT_EQ(ReadFile(kUsers), bytes);
    Choose(QStringLiteral("Di"));  // Cy is saved in her own slot; Di comes after the last
    EXPECT_EQ(HumanPlayer.RecordNumber, 4);
    EXPECT_EQ(ReadFile(kUsers).left(records::kPlayerSlotLength), bytes.left(records::kPlayerSlotLength));
}

TEST_F(PlayerFilesTest, AFileThatCannotBeOpenedIsReportedAndThePlayerStaysBlank)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(kUsers)));  // a folder where the file should be
    HumanPlayer.Name = QStringLiteral("Ann");
    Choose(QStringLiteral("Bob"));
    EXPECT_EQ(HumanPlayer.Name, QString());
    ASSERT_FALSE(platform::AskedDialogs().empty());
    EXPECT_TRUE(platform::AskedDialogs().back().text.startsWith(QStringLiteral("Unable to Create strDataFileName.\r\n")));
    EXPECT_EQ(platform::AskedDialogs().back().title, QStringLiteral("Data Manager"));
}

TEST_F(PlayerFilesTest, TheRosterIsCreatedWithItsDefaultNamesOnTheFirstLookUp)
{
    EXPECT_EQ(ComputerOpponentName(3), QStringLiteral("The Godfather"));
    ASSERT_EQ(ReadFile(QStringLiteral("cmc.dat")).size(), 10 * records::kPlayerSlotLength);
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), slot).Name, DefaultOpponentName(slot));
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), slot).RecordNumber, slot);
    }
    EXPECT_EQ(ComputerOpponentName(0), QStringLiteral("Odran Velk"));
    EXPECT_EQ(ComputerOpponentName(11), QStringLiteral("Odran Velk"));
}

TEST_F(PlayerFilesTest, TheStoredNamesStayEnglishInFrenchAndARenamedSlotIsRead)
{
    SetLanguage(1);
    EXPECT_EQ(ComputerOpponentName(3), QStringLiteral("The Godfather"));
    EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 3).Name, QStringLiteral("The Godfather"));
    // A slot without a name gives the translated default.
    WritePlayers(QStringLiteral("cmc.dat"), {"Brannock", "Tobiah Reeve", ""});
    EXPECT_EQ(ComputerOpponentName(3), Translate(QStringLiteral("The Godfather")));
    WritePlayers(QStringLiteral("cmc.dat"), {"Brannock", "Tobiah Reeve", "Zed"});
    EXPECT_EQ(ComputerOpponentName(3), QStringLiteral("Zed"));
    EXPECT_TRUE(IsComputerOpponentName(QStringLiteral("zed")));
    SetLanguage(0);
}

TEST_F(PlayerFilesTest, FreeingAPlayerNeedsTheExactNameAndKeepsItsNumbers)
{
    Choose(QStringLiteral("Ann"));
    HumanPlayer.Wins = 5;
    Choose(QStringLiteral("Bob"));
    EXPECT_EQ(BlankPlayerRecord(QStringLiteral("ann"), kUsers), QStringLiteral("User Not Found."));
    EXPECT_EQ(BlankPlayerRecord(QStringLiteral("Ann"), kUsers), QString());
    EXPECT_EQ(RecordAt(kUsers, 1).Name, QString());
    EXPECT_EQ(RecordAt(kUsers, 1).Wins, 5);
    EXPECT_EQ(RecordAt(kUsers, 1).RecordNumber, 1);
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("gone.dat"))));
    EXPECT_TRUE(BlankPlayerRecord(QStringLiteral("Ann"), QStringLiteral("gone.dat"))
                    .startsWith(QStringLiteral("Unable to Open strDataFileName.")));
}

TEST_F(PlayerFilesTest, ThePlayerListShowsEachNamedPlayerWithWinsLossesAndRatio)
{
    struct Row {
        QString name;
        int wins, losses, games;
        QString text;
    };
    const QString longName = QStringLiteral("Abcdefghijklmnopqrstuvwxyz1234");
    const Row rows[] = {
        {"Cy", 2, 1, 3, "Cy\t2\t1\t67 %"},
        {"Ann", 1, 7, 8, "Ann\t1\t7\t12 %"},  // 12.5 goes to the even neighbour
        {"Bob", 0, 0, 0, "Bob\t0\t0\t0 %"},
        {longName, 3, 1, 4, longName.left(23) + "\t3\t1\t75 %"},
        // Hand-edited tallies whose ratio no int holds: it stops at the limit.
        {"Dee", 2147483647, 0, 1, "Dee\t2147483647\t0\t2147483647 %"},
        {"Eve", -2147483647 - 1, 0, 1, "Eve\t-2147483648\t0\t-2147483648 %"},
    };
    QByteArray bytes;
    for (const Row& row : rows) {
        PlayerRecord r;
        r.Name = row.name;
        r.Wins = row.wins;
        r.Losses = row.losses;
        r.GamesPlayed = row.games;
        bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
    }
    PlayerRecord spaces;
    spaces.Name = QStringLiteral("  ");
    bytes += Slot(records::EncodePlayerRecord(spaces), records::kPlayerSlotLength);
    WriteFile(kUsers, bytes);

    QListWidget list;
    std::vector<QString> fullNames;
    ListPlayers(list, fullNames);
    ASSERT_EQ(list.count(), 6);
    ASSERT_EQ(fullNames.size(), 6u);
    for (const Row& row : rows) {
        const auto found = list.findItems(row.text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << row.text.toStdString();
        EXPECT_EQ(fullNames[static_cast<size_t>(found[0]->data(Qt::UserRole).toInt())], row.name);
    }
    EXPECT_TRUE(list.item(0)->text().startsWith(QStringLiteral("Abc")));  // rows in alphabetical order
}

}  // namespace
