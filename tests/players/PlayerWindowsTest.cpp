// The player selection window, the statistics window with its resets, and the resets of the
// computer opponents' files.
#include "PlayerFileTest.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "support/WindowTest.h"
#include "players/PlayerData.h"
#include "players/StatLists.h"
#include "players/StatsResets.h"
#include "players/frmScores.h"
#include "players/frmStats.h"
#include "players/frmUsers.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

class PlayerWindowsTest : public PlayerFileTest {
protected:
    // Unloads every form the test left loaded and lets the events that queues run before the base
    // fixture tears down, so no window of this test is still open when the next one starts.
    void TearDown() override
    {
        forms::UnloadAll();
        QApplication::processEvents();
        PlayerFileTest::TearDown();
    }
    // A player file of these names, the first loaded as the current player.
    void UsePlayers(const QStringList& names)
    {
        // The names go in at record numbers 1, 2, ... and the first is then loaded as the human
        // player through the same call the start-up makes, so the list must not be empty.
        WritePlayers(QStringLiteral("cmu.dat"), names);
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, names.front(), QStringLiteral("cmu.dat"),
                           QStringLiteral("cmu2.dat"));
    }
    // Each list row reads "name\twins\tlosses\tratio %", so the part before the first tab is the
    // name as shown, already cut to 23 characters for a long one: "Cy\t2\t1\t67 %" gives "Cy".
    static QStringList ShownNames(const FrmUsers& f)
    {
        QStringList names;
        for (int row = 0; row < f.lstNames->count(); ++row) names << f.lstNames->item(row)->text().section(u'\t', 0, 0);
        return names;
    }
    // Compares the shown name exactly, letter case included, and gives the first matching row or
    // -1 when none matches; a long name must be looked up by its first 23 characters, as
    // kLong.left(23).
    static int RowOf(const FrmUsers& f, const QString& shown)
    {
        for (int row = 0; row < f.lstNames->count(); ++row)
            if (f.lstNames->item(row)->text().section(u'\t', 0, 0) == shown) return row;
        return -1;
    }
    // Gives an empty string rather than failing when no message box was asked, so a test can
    // compare the text without checking the count first.
    static QString LastMessage()
    {
        const auto& asked = platform::AskedDialogs();
        return asked.empty() ? QString() : asked.back().text;
    }

    // Longer than the 23 characters a row shows: its row reads "Bartholomew Quintus Ash", while
    // the box and the file must hold all of it.
    const QString kLong = QStringLiteral("Bartholomew Quintus Ashcombe Jr");  // 31 characters
};

// --- the player selection window ---------------------------------------------------------------

TEST_F(PlayerWindowsTest, SelectionOpensOnTheCurrentPlayerWithOkAndRemoveDisabled)
{
    // Carl is loaded as the current player; in the expected order "bob" comes before "Carl", which
    // a case-sensitive sort would reverse, since 'C' sorts before 'b'.
    UsePlayers({"Carl", "bob", "Ann", kLong});
    FrmUsers& f = LoadUsersWindow();
    EXPECT_EQ(f.txtUserName->text(), QStringLiteral("Carl"));
    // The box opens holding the current player's own name, and neither choosing nor removing that
    // player is offered.
    EXPECT_FALSE(f.cmdOk->isEnabled());
    EXPECT_FALSE(f.cmdRemove->isEnabled());
    EXPECT_EQ(f.lstNames->currentRow(), RowOf(f, "Carl"));
    // Alphabetical without regard to letter case; a long name shows its first 23 characters.
    EXPECT_EQ(ShownNames(f), QStringList({"Ann", kLong.left(23), "bob", "Carl"}));
    // NewName stays empty until a choice is made; the caller reads it to learn what was chosen.
    EXPECT_EQ(f.NewName, QString());

    // The current player's name in other letter case still counts as the current player, so Ok
    // stays off.
    f.txtUserName->setText(QStringLiteral("CARL"));
    EXPECT_FALSE(f.cmdOk->isEnabled());
    f.txtUserName->setText(QStringLiteral("Dave"));
    EXPECT_TRUE(f.cmdOk->isEnabled());
    // Typing a listed name in any case selects its row.
    f.txtUserName->setText(QStringLiteral("BOB"));
    EXPECT_EQ(f.lstNames->currentRow(), RowOf(f, "bob"));
}

TEST_F(PlayerWindowsTest, SelectionHeadingsStandApartInBothLanguages)
{
    UsePlayers({"Carl"});
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The language is set before each load, so each pass builds the window with that
        // language's captions.
        HumanPlayer.Language = Tagged::int16(static_cast<int16_t>(language));
        FrmUsers& f = LoadUsersWindow();
        const std::vector<platform::Label*> headings = {f.lblPlayerList, f.lblWins, f.lblLosses, f.lblRatio};
        // Compares neighbours pairwise: four headings give three checks, each requiring a gap
        // between one heading's right edge and the next one's left edge; i + 1 < size keeps the
        // index inside the vector.
        for (size_t i = 0; i + 1 < headings.size(); ++i)
            EXPECT_LT(headings[i]->geometry().right(), headings[i + 1]->geometry().left()) << headings[i]->Caption().toStdString();
        if (language == 0) {
            EXPECT_EQ(f.lblWins->Left(), 3300);  // English keeps the designed place
        }
        // Each pass unloads the window, so the next pass loads it again in the other language.
        forms::UnloadAll();
    }
}

TEST_F(PlayerWindowsTest, OkRefusesRosterNamesAndNamesTheFilesCannotHold)
{
    UsePlayers({"Carl"});
    FrmUsers& f = LoadUsersWindow();
    struct Case {
        QString typed;
        QString message;
    };
    // The roster name matches despite mixed letter case and spaces at both ends, while the other
    // three are refused with whatever PlayerNameProblem says of them: spaces alone, one character
    // over kMaxPlayerNameLength, and a name holding a Chinese character.
    const Case cases[] = {
        {QStringLiteral("  bRaNnOcK "), QStringLiteral("This name is being used by a computer opponent.")},
        {QStringLiteral("   "), PlayerNameProblem(QStringLiteral("   "))},
        {QString(kMaxPlayerNameLength + 1, u'x'), PlayerNameProblem(QString(kMaxPlayerNameLength + 1, u'x'))},
        {QStringLiteral("Wang \u738B"), PlayerNameProblem(QStringLiteral("Wang \u738B"))},
    };
    for (const Case& c : cases) {
        platform::ClearAskedDialogs();
        f.txtUserName->setText(c.typed);
        // Ok must be enabled for each text, so the refusal comes from cmdOk_Click itself and not
        // from a button left off.
        ASSERT_TRUE(f.cmdOk->isEnabled());
        f.cmdOk_Click();
        EXPECT_EQ(f.NewName, QString()) << c.typed.toStdString();
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(platform::AskedDialogs().back().title, QStringLiteral("Brannock"));
    }
    // A name as typed, spaces and all, is handed over.
    f.txtUserName->setText(QStringLiteral(" Zoë"));
    f.cmdOk_Click();
    EXPECT_EQ(f.NewName, QStringLiteral(" Zoë"));
}

// A hand-edited record may hold a name with a control character. Its row stays on one line with
// its columns in place, the character shown as a mark; choosing it gets the refusal a typed name
// gets, since the next start could not find that player again. The record stays as it is.
TEST_F(PlayerWindowsTest, AStoredNameWithAControlCharacterShowsOnOneRowAndIsRefusedWhenChosen)
{
    struct Case {
        QString stored;
        QString shown;
        QString code;
    };
    // A tab and a newline, DEL and a C1 control character; each is shown as U+FFFD, since a raw
    // tab would shift the row's tab-separated columns and a newline would break the row in two.
    const Case cases[] = {
        {QStringLiteral("Ann\tBee"), QString::fromUtf8("Ann\ufffdBee"), QStringLiteral("U+0009")},
        {QStringLiteral("Cid\nDee"), QString::fromUtf8("Cid\ufffdDee"), QStringLiteral("U+000A")},
        {QStringLiteral("Eve\x7f"), QString::fromUtf8("Eve\ufffd"), QStringLiteral("U+007F")},
        {QString::fromUtf8("Fay\u0081"), QString::fromUtf8("Fay\ufffd"), QStringLiteral("U+0081")},
    };
    // Carl comes first, so the current player is not one of the names under test and Ok can be
    // offered for each of them.
    QStringList names{QStringLiteral("Carl")};
    for (const Case& c : cases) names << c.stored;
    UsePlayers(names);
    FrmUsers& f = LoadUsersWindow();
    // The window is shown so the later isVisible check can prove that a refusal leaves it open.
    f.show();
    // A shown window only hides when unloaded: it goes once hidden.
    const std::unique_ptr<FrmUsers, void (*)(FrmUsers*)> hideAtTheEnd(&f, [](FrmUsers* w) { w->hide(); });
    // One row for each stored record: no control character splits or drops a row.
    ASSERT_EQ(f.lstNames->count(), names.size());
    // Keeps the file's bytes to prove at the end that refusing a name rewrites nothing.
    const QByteArray file = ReadFile(QStringLiteral("cmu.dat"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const int row = RowOf(f, c.shown);
        ASSERT_GE(row, 0);
        EXPECT_EQ(f.lstNames->item(row)->text(), c.shown + QStringLiteral("\t0\t0\t0 %"));

        platform::ClearAskedDialogs();
        f.lstNames->setCurrentRow(row);
        // Choosing the row puts the stored name, control character and all, in the box, not the
        // mark the row shows, so the refusal is about the real name.
        EXPECT_EQ(f.txtUserName->text(), c.stored);
        ASSERT_TRUE(f.cmdOk->isEnabled());
        f.cmdOk_Click();
        EXPECT_EQ(f.NewName, QString());
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        // The code is written as U+ followed by four hexadecimal digits, as in U+0009.
        EXPECT_EQ(LastMessage(), QStringLiteral("A name may not hold the character %1.").arg(c.code));
        EXPECT_TRUE(f.isVisible());  // the window waits for another choice
    }
    EXPECT_EQ(ReadFile(QStringLiteral("cmu.dat")), file);
}

TEST_F(PlayerWindowsTest, RemoveTakesTheFullNameAfterAskingAndNeverTheCurrentPlayer)
{
    UsePlayers({"Carl", kLong, "Ann"});
    FrmUsers& f = LoadUsersWindow();

    // A click on the long name's row puts all of it in the box; Remove offers that player.
    f.lstNames->setCurrentRow(RowOf(f, kLong.left(23)));
    EXPECT_EQ(f.txtUserName->text(), kLong);
    EXPECT_TRUE(f.cmdRemove->isEnabled());

    // Queues the answer the next message box will give; No must leave both the list and the file
    // as they were.
    platform::PushMsgBoxAnswer(platform::vbNo);
    f.cmdRemove_Click();
    EXPECT_EQ(f.lstNames->count(), 3);
    EXPECT_EQ(NamesIn(QStringLiteral("cmu.dat")), QStringList({"Carl", kLong, "Ann"}));
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(LastMessage(), QStringLiteral("Are you sure you want to remove \"") + kLong + QStringLiteral("\" from all records?"));
    // A Yes/No box with its second button, No, as the default and the exclamation icon.
    EXPECT_EQ(platform::AskedDialogs().back().style, platform::vbYesNo + platform::vbDefaultButton2 + platform::vbExclamation);

    // With Yes the record is blanked in place: the file keeps three slots with an empty name in
    // the second, so Ann keeps record number 3, and only the list loses the row.
    platform::PushMsgBoxAnswer(platform::vbYes);
    f.cmdRemove_Click();
    EXPECT_EQ(ShownNames(f), QStringList({"Ann", "Carl"}));
    EXPECT_EQ(NamesIn(QStringLiteral("cmu.dat")), QStringList({"Carl", "", "Ann"}));
    // After a removal the box is cleared and both buttons are off until something new is typed or
    // chosen.
    EXPECT_EQ(f.txtUserName->text(), QString());
    EXPECT_FALSE(f.cmdOk->isEnabled());
    EXPECT_FALSE(f.cmdRemove->isEnabled());

    // The start of a row's name in its own letter case offers Remove; the current player never.
    f.lstNames->setCurrentRow(RowOf(f, "Ann"));
    f.txtUserName->setText(QStringLiteral("An"));
    EXPECT_TRUE(f.cmdRemove->isEnabled());
    f.txtUserName->setText(QStringLiteral("an"));
    EXPECT_FALSE(f.cmdRemove->isEnabled());
    // Even with a matching start, the current player's row never offers Remove.
    f.lstNames->setCurrentRow(RowOf(f, "Carl"));
    f.txtUserName->setText(QStringLiteral("Ca"));
    EXPECT_FALSE(f.cmdRemove->isEnabled());
    platform::ClearAskedDialogs();
    // The handler is called directly with Remove off; it asks nothing and changes nothing, so it
    // keeps the rule itself and does not rely on the button alone.
    f.cmdRemove_Click();
    EXPECT_TRUE(platform::AskedDialogs().empty());
    EXPECT_EQ(NamesIn(QStringLiteral("cmu.dat")).front(), QStringLiteral("Carl"));
}

TEST_F(PlayerWindowsTest, EnterChoosesDoubleClickChoosesAndEscClosesWithoutAChoice)
{
    UsePlayers({"Carl", "Ann"});
    FrmUsers& f = LoadUsersWindow();
    f.txtUserName->setText(QStringLiteral("Dave"));
    // Return in the name box acts as Ok and hands over the typed name.
    QTest::keyClick(f.txtUserName, Qt::Key_Return);
    EXPECT_EQ(f.NewName, QStringLiteral("Dave"));

    // NewName is cleared between steps, so each step must set it on its own.
    f.NewName.clear();
    f.lstNames->setCurrentRow(RowOf(f, "Ann"));
    f.lstNames_DblClick();
    EXPECT_EQ(f.NewName, QStringLiteral("Ann"));

    // Shown modally, Esc hides the window and leaves NewName empty; the caller unloads it.
    f.NewName.clear();
    f.txtUserName->setText(QStringLiteral("Eve"));
    bool shown = false;
    // A zero timer fires only once ShowModal's event loop is running, so it sees the window shown
    // and sends Esc from inside that loop; without it ShowModal would never return.
    QTimer::singleShot(0, [&] {
        shown = f.isVisible();
        QTest::keyClick(f.txtUserName, Qt::Key_Escape);
    });
    f.ShowModal(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.NewName, QString());
    // Esc only hid the window; unloading it is left to the caller and resets the frmUsers pointer.
    UnloadUsersWindow();
    EXPECT_EQ(frmUsers, nullptr);
}

// --- the resets of the computer files ----------------------------------------------------------

class ResetsTest : public PlayerWindowsTest {
protected:
    // Roster records 1..10 at their own numbers and one more, each with statistics, and their
    // extension records.
    void WriteFullRoster(const QString& fileName, const QString& extensionName, int records = 11)
    {
        // Each record is filled by samples from its number n, so any field can later be compared
        // with samples::FilledPlayerRecord(n, {}); the default of 11 puts one record past the ten
        // roster slots.
        QByteArray bytes, extensions;
        for (int n = 1; n <= records; ++n) {
            PlayerRecord r = samples::FilledPlayerRecord(static_cast<unsigned>(n), QStringLiteral("Opponent %1").arg(n));
            r.RecordNumber = static_cast<int16_t>(n);
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
            extensions += records::EncodeExtensionRecord(samples::FilledExtensionRecord(static_cast<unsigned>(n)));
        }
        WriteFile(fileName, bytes);
        // An empty extension name writes no extension file, as the online file is used without
        // one.
        if (!extensionName.isEmpty()) WriteFile(extensionName, extensions);
    }
};

TEST_F(ResetsTest, MissingComputerFilesAreCreatedEmpty)
{
    // The argument says whether trophies are reset too; with no files present, each reset creates
    // its files empty, but the online reset never creates cmo2.dat.
    ResetComputerStats(true);
    ResetOnlineComputerStats(true);
    for (const char* name : {"cmc.dat", "cmc2.dat", "cmo.dat"}) {
        EXPECT_TRUE(QFile::exists(PathOf(name))) << name;
        EXPECT_EQ(ReadFile(name).size(), 0) << name;
    }
    EXPECT_FALSE(QFile::exists(PathOf("cmo2.dat")));
}

TEST_F(ResetsTest, TheRosterResetKeepsTheTenNamesAndFreesTheRest)
{
    // Both passes rewrite the roster first, so each starts from the same filled records.
    for (const bool trophies : {false, true}) {
        WriteFullRoster(QStringLiteral("cmc.dat"), QStringLiteral("cmc2.dat"));
        // Record 3 is kept to show that its saved game comes through the reset unchanged.
        const PlayerRecord before = RecordAt(QStringLiteral("cmc.dat"), 3);
        ResetComputerStats(trophies);
        for (int n = 1; n <= 11; ++n) {
            const PlayerRecord r = RecordAt(QStringLiteral("cmc.dat"), n);
            if (n <= 10) {
                EXPECT_EQ(r.Name, QStringLiteral("Opponent %1").arg(n));
                EXPECT_EQ(r.Wins, 0);
                EXPECT_EQ(r.HandAvg, 0);
                EXPECT_EQ(r.CurrentWins, Tagged::int16(0));
                // Trophies go to zero only when the reset includes them; otherwise each record
                // keeps its sample value.
                EXPECT_EQ(r.Trophies, trophies ? 0 : samples::FilledPlayerRecord(static_cast<unsigned>(n), {}).Trophies);
            } else {
                // The eleventh record loses only its name and stays in the file as a free record.
                EXPECT_EQ(r.Name, QString());  // a free record now, its statistics kept
                EXPECT_EQ(r.Wins, samples::FilledPlayerRecord(11, {}).Wins);
            }
            const ExtensionRecord e = ExtensionAt(QStringLiteral("cmc2.dat"), n);
            EXPECT_EQ(e.WinsAgainst, records::FixedText({}));
            EXPECT_EQ(e.LossesAgainst, records::FixedText({}));
            EXPECT_EQ(e.BestPointsPegging, 0);
            // The extension's tallies against each player and its best pegging are cleared, while
            // the difficulty level is kept.
            EXPECT_EQ(e.DifficultyLevel, samples::FilledExtensionRecord(static_cast<unsigned>(n)).DifficultyLevel);
        }
        // The saved game and the options stay.
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 3).Game, before.Game);
    }
}

TEST_F(ResetsTest, TheOnlineResetKeepsWinsAndBestsAndLeavesItsExtensionFileAlone)
{
    // Twelve records, none of them blanked, unlike the roster's eleventh.
    WriteFullRoster(QStringLiteral("cmo.dat"), {}, 12);
    ResetOnlineComputerStats(false);
    for (int n = 1; n <= 12; ++n) {
        const PlayerRecord filled = samples::FilledPlayerRecord(static_cast<unsigned>(n), {});
        const PlayerRecord r = RecordAt(QStringLiteral("cmo.dat"), n);
        EXPECT_EQ(r.Name, QStringLiteral("Opponent %1").arg(n));
        EXPECT_EQ(r.Wins, filled.Wins);
        EXPECT_EQ(r.Losses, filled.Losses);
        EXPECT_EQ(r.Skunks, filled.Skunks);
        EXPECT_EQ(r.BestHand, filled.BestHand);
        EXPECT_EQ(r.Trophies, filled.Trophies);
        EXPECT_EQ(r.GamesPlayed, 0);
        EXPECT_EQ(r.HandAvg, 0);
        EXPECT_EQ(r.AvgPointsPegging, Tagged::int16(0));
    }
    EXPECT_FALSE(QFile::exists(PathOf("cmo2.dat")));
    // With trophies included, the last record's trophies and matches lost go to zero as well.
    ResetOnlineComputerStats(true);
    EXPECT_EQ(RecordAt(QStringLiteral("cmo.dat"), 12).Trophies, 0);
    EXPECT_EQ(RecordAt(QStringLiteral("cmo.dat"), 12).MatchesLost, 0);
    // An empty file stays empty.
    WriteFile(QStringLiteral("cmo.dat"), {});
    ResetOnlineComputerStats(true);
    EXPECT_EQ(ReadFile(QStringLiteral("cmo.dat")).size(), 0);
}

// --- the statistics window ---------------------------------------------------------------------

class StatsWindowTest : public ResetsTest {
protected:
    // Three players with 10, 20 and 30 wins and 1, 2 and 3 trophies; Player 1 is loaded as the
    // current player.
    void SetUp() override
    {
        ResetsTest::SetUp();
        QByteArray bytes;
        for (int n = 1; n <= 3; ++n) {
            PlayerRecord r;
            r.Name = QStringLiteral("Player %1").arg(n);
            r.RecordNumber = static_cast<int16_t>(n);
            r.Wins = 10 * n;
            r.Trophies = n;
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
        }
        WriteFile(QStringLiteral("cmu.dat"), bytes);
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("Player 1"), QStringLiteral("cmu.dat"),
                           QStringLiteral("cmu2.dat"));
    }
    // The first record keeps the current player's name so the player is still found; the long
    // names make the list wider.
    void WriteManyPlayers(int count)
    {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n) {
            PlayerRecord r;
            r.Name = n == 1 ? QStringLiteral("Player 1") : QStringLiteral("A rather long player name number %1").arg(n);
            r.RecordNumber = static_cast<int16_t>(n);
            r.Wins = n;
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
        }
        WriteFile(QStringLiteral("cmu.dat"), bytes);
    }
    // The saved size is stored before the load so the window opens at it; ResizeMe runs after the
    // window is shown and its pending events have run.
    FrmStats& Open(double width = 8310, double height = 6945)
    {
        platform::SaveSetting("Stats", "Width", QString::number(width));
        platform::SaveSetting("Stats", "Height", QString::number(height));
        FrmStats& f = LoadStatsWindow();
        f.show();
        QApplication::processEvents();
        f.ResizeMe();
        return f;
    }
};

TEST_F(StatsWindowTest, ASavedTabThatNamesNoTabOpensOnTrophies)
{
    // "19", "0", "abc" and "2.5" name no tab and fall back to tab 1, Trophies, while "5" is kept
    // and opens Wins Against; on unload the tab in use, here 3, is stored.
    for (const char* saved : {"19", "0", "abc", "2.5", "5"}) {
        platform::SaveSetting("Stats", "StatIndex", QString::fromLatin1(saved));
        FrmStats& f = LoadStatsWindow();
        EXPECT_EQ(f.SelectedTab(), QByteArray(saved) == "5" ? 5 : 1) << saved;
        EXPECT_EQ(f.SelectedCaption(), QByteArray(saved) == "5" ? QStringLiteral("Wins Against") : QStringLiteral("Trophies"));
        f.SelectTab(3);
        UnloadStatsWindow();
        EXPECT_EQ(frmStats, nullptr);
        EXPECT_EQ(platform::GetSetting("Stats", "StatIndex"), QStringLiteral("3"));
    }
}

TEST_F(StatsWindowTest, LoadingSavesThePlayersFirstAndDrawsTheSelectedList)
{
    // Opening saves the players first, folding the counters in: the record's 1 trophy plus 4 gives
    // 5.
    HumanCounters.Trophies = 4;
    FrmStats& f = Open();
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Trophies, 5);
    EXPECT_EQ(StatPlayerCount, 3);
    QStringList texts;
    for (const auto& t : f.pctStats->Texts()) texts << t.text;
    // Header, then rank, name and value of each row, the best first.
    EXPECT_EQ(texts.mid(0, 3), QStringList({" Rank ", "Player", " Trophies"}));
    // Player 1 now has 5 trophies against 2 and 3, so it ranks first.
    EXPECT_EQ(texts.mid(3, 3), QStringList({"1", "Player 1", "5"}));
    // The current player's bar is red, the others blue.
    ASSERT_EQ(f.pctStats->Boxes().size(), 4u);
    // The current player's box is index 1, just as its row ranks first.
    EXPECT_EQ(f.pctStats->Boxes()[1].colour, QColor(255, 0, 0));
    EXPECT_EQ(f.pctStats->Boxes()[2].colour, QColor(0, 0, 255));
    // A short list fits: no bar, no corner button, the picture at the holder's corner.
    EXPECT_TRUE(f.vscStats->isHidden());
    EXPECT_TRUE(f.hscStats->isHidden());
    EXPECT_TRUE(f.cmdTopLeft->isHidden());
    EXPECT_EQ(f.pctStats->pos(), QPoint(0, 0));
    // The tallies tab of a player without wins shows the header and the empty-list line.
    f.SelectTab(5);
    f.tbsStats_Click();
    EXPECT_EQ(f.pctStats->Texts().back().text, QStringLiteral("    No Statistics Available Yet"));
}

TEST_F(StatsWindowTest, ALongListScrollsDownAndANarrowWindowBothWays)
{
    // Eighty rows are taller than the holder at the default size, so only the vertical bar
    // appears.
    WriteManyPlayers(80);
    FrmStats& f = Open();
    EXPECT_FALSE(f.vscStats->isHidden());
    EXPECT_TRUE(f.hscStats->isHidden());
    EXPECT_TRUE(f.cmdTopLeft->isHidden());
    EXPECT_EQ(f.vscStats->height(), f.pctStatsHolder->height());
    // The bar's maximum is the part of the picture the holder cannot show, within 1 for rounding;
    // at the maximum the picture's top lies that far above the holder's.
    EXPECT_NEAR(f.vscStats->maximum(), f.pctStats->Height() - f.pctStatsHolder->ScaleHeight(), 1);
    f.vscStats->setValue(f.vscStats->maximum());
    EXPECT_EQ(f.pctStats->Top(), -f.vscStats->maximum());

    // Narrow: both bars and the corner button; each maximum counts the other bar.
    f.resize(260, f.height());
    QApplication::processEvents();
    EXPECT_FALSE(f.vscStats->isHidden());
    EXPECT_FALSE(f.hscStats->isHidden());
    EXPECT_FALSE(f.cmdTopLeft->isHidden());
    EXPECT_EQ(f.vscStats->height(), f.cmdTopLeft->y());
    // With both bars shown, each maximum gives room for the other: the horizontal one is the
    // picture's overflow plus 255.
    EXPECT_NEAR(f.hscStats->maximum(), f.pctStats->Width() - f.pctStatsHolder->ScaleWidth() + 255, 1);
    f.hscStats->setValue(f.hscStats->maximum());
    // The corner button brings both scrolls back, the picture returning to the holder's corner.
    f.cmdTopLeft_Click();
    EXPECT_EQ(f.pctStats->pos(), QPoint(0, 0));

    // Back to a short list: the bars go and the picture returns to the top.
    f.resize(platform::Control::Px(8310), f.height());
    // The bar is left at 30 before the redraw, so the redraw must reset it to 0 when the new list
    // fits.
    f.vscStats->setValue(30);
    f.SelectTab(5);
    f.tbsStats_Click();
    EXPECT_TRUE(f.vscStats->isHidden());
    EXPECT_EQ(f.vscStats->value(), 0);
    EXPECT_EQ(f.pctStats->Top(), 0);
}

// The counters are changed after Open has saved them; switching the mode both ways must leave them
// in memory and leave the file's 10 wins as they are.
TEST_F(StatsWindowTest, TheOnlineSwitchTogglesAndReReadsWithoutSaving)
{
    FrmStats& f = Open();
    HumanCounters.Wins = 3;
    f.mnuNetworkMode_Click();
    EXPECT_TRUE(f.mnuNetworkMode->isChecked());
    f.mnuNetworkMode_Click();
    EXPECT_FALSE(f.mnuNetworkMode->isChecked());
    EXPECT_EQ(HumanCounters.Wins, 3);
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Wins, 10);
}

TEST_F(StatsWindowTest, ResetsAskFirstAndNoChangesNothing)
{
    WriteFullRoster(QStringLiteral("cmc.dat"), QStringLiteral("cmc2.dat"), 10);
    ComputerPlayer = RecordAt(QStringLiteral("cmc.dat"), 2);
    HumanPlayer.Game.OpponentName = ComputerPlayer.Name;
    FrmStats& f = Open();
    const QByteArray users = ReadFile(QStringLiteral("cmu.dat"));
    const QByteArray roster = ReadFile(QStringLiteral("cmc.dat"));
    const PlayerRecord human = HumanPlayer;
    // Each of the three resets is answered No, and each must have asked once before doing
    // anything.
    for (auto command : {&FrmStats::mnuResetMyAvg_Click, &FrmStats::mnuReset_Click, &FrmStats::mnuResetTrophies_Click}) {
        platform::ClearAskedDialogs();
        platform::PushMsgBoxAnswer(platform::vbNo);
        (f.*command)();
        ASSERT_EQ(platform::AskedDialogs().size(), 1u);
        EXPECT_EQ(platform::AskedDialogs()[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
        EXPECT_EQ(platform::AskedDialogs()[0].title, QStringLiteral("Players Stats"));
    }
    EXPECT_EQ(ReadFile(QStringLiteral("cmu.dat")), users);
    EXPECT_EQ(ReadFile(QStringLiteral("cmc.dat")), roster);
    EXPECT_EQ(HumanPlayer, human);

    // My averages: the player's record only; the trophies stay.
    platform::ClearAskedDialogs();
    platform::PushMsgBoxAnswer(platform::vbYes);
    // My averages rewrite only the current player's record: Player 1 loses its wins but keeps 1
    // trophy, Player 2 keeps 20, and the roster's bytes stay the same.
    f.mnuResetMyAvg_Click();
    EXPECT_EQ(platform::AskedDialogs()[0].text,
              QStringLiteral("Are you sure you want to reset your averages?\r\n\r\n         Trophies will remain intact."));
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Wins, 0);
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Trophies, 1);
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 2).Wins, 20);
    EXPECT_EQ(ReadFile(QStringLiteral("cmc.dat")), roster);

    // All averages and trophies: every roster record and the player, then the note on other players.
    platform::ClearAskedDialogs();
    platform::PushMsgBoxAnswer(platform::vbYes);
    // This reset asks first, then shows a note titled with its name, giving two message boxes.
    f.mnuResetTrophies_Click();
    ASSERT_EQ(platform::AskedDialogs().size(), 2u);
    EXPECT_EQ(platform::AskedDialogs()[0].text, QStringLiteral("Are you sure you want to reset ALL averages and Trophies?"));
    EXPECT_EQ(platform::AskedDialogs()[1].title, QStringLiteral("Reset All Averages and Trophies"));
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Trophies, 0);
    EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 3).Trophies, 3);  // another player is not touched
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), n).Trophies, 0) << n;
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), n).Name, QStringLiteral("Opponent %1").arg(n));
    }
    EXPECT_EQ(HumanExtension.WinsAgainst, records::FixedText({}));
    // Offline, the reset does not create the online file.
    EXPECT_FALSE(QFile::exists(PathOf("cmo.dat")));
}

TEST_F(StatsWindowTest, AllAveragesOnLineSendTheOpponentToTheOnlineFileAndLeaveTheRosterFile)
{
    const struct {
        void (FrmStats::*command)();
        const char* title;
        bool trophies;
    } resets[] = {{&FrmStats::mnuReset_Click, "Reset All Averages", false},
                  {&FrmStats::mnuResetTrophies_Click, "Reset All Averages and Trophies", true}};
    for (const auto& reset : resets) {
        SCOPED_TRACE(reset.title);
        // The online file is removed before each pass, so each reset must create it again.
        QFile::remove(PathOf("cmo.dat"));
        WriteFullRoster(QStringLiteral("cmc.dat"), QStringLiteral("cmc2.dat"), 10);
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, QStringLiteral("Player 1"), QStringLiteral("cmu.dat"),
                           QStringLiteral("cmu2.dat"));
        ComputerPlayer = RecordAt(QStringLiteral("cmc.dat"), 2);
        ComputerExtension = ExtensionAt(QStringLiteral("cmc2.dat"), 2);
        HumanPlayer.Game.OpponentName = ComputerPlayer.Name;
        FrmStats& f = Open();
        // Switching to online before the reset sends it to cmo.dat, which then holds the opponent
        // at record 2.
        f.mnuNetworkMode_Click();
        const QByteArray roster = ReadFile(QStringLiteral("cmc.dat"));
        const QByteArray rosterExtensions = ReadFile(QStringLiteral("cmc2.dat"));
        const PlayerRecord opponent = ComputerPlayer;
        platform::ClearAskedDialogs();
        platform::PushMsgBoxAnswer(platform::vbYes);
        (f.*reset.command)();
        ASSERT_EQ(platform::AskedDialogs().size(), 2u);
        if (!reset.trophies) {
            EXPECT_EQ(platform::AskedDialogs()[0].text,
                      QStringLiteral("Are you sure you want to reset ALL averages?\r\n\r\n         Trophies will remain intact."));
        }
        EXPECT_EQ(platform::AskedDialogs()[1].title, QString::fromLatin1(reset.title));
        // The closing note only has an OK button.
        EXPECT_EQ(platform::AskedDialogs()[1].style, platform::vbOKOnly);
        const PlayerRecord online = RecordAt(QStringLiteral("cmo.dat"), 2);
        EXPECT_EQ(online.Name, QStringLiteral("Opponent 2"));
        EXPECT_EQ(online.Wins, 0);
        // The opponent's trophies go to zero in the online file only when the reset includes
        // trophies.
        EXPECT_EQ(online.Trophies, reset.trophies ? 0 : samples::FilledPlayerRecord(2, {}).Trophies);
        EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Wins, 0);
        EXPECT_EQ(RecordAt(QStringLiteral("cmu.dat"), 1).Trophies, reset.trophies ? 0 : 1);
        // The roster file is read again after the reset (saving the opponent there), but every
        // record in it, the current opponent's included, stays as it was.
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 5).Wins, samples::FilledPlayerRecord(5, {}).Wins);
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 2).Trophies, opponent.Trophies);
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 2).MatchesLost, opponent.MatchesLost);
        EXPECT_EQ(RecordAt(QStringLiteral("cmc.dat"), 2).Wins, opponent.Wins);
        EXPECT_EQ(ReadFile(QStringLiteral("cmc.dat")), roster);
        EXPECT_EQ(ReadFile(QStringLiteral("cmc2.dat")), rosterExtensions);
        // The opponent in memory keeps the roster's figures.
        EXPECT_EQ(ComputerPlayer.Trophies, opponent.Trophies);
        UnloadStatsWindow();
    }
}

TEST_F(StatsWindowTest, TheCommandShowsTheWindowModallyAndClosingStoresItsPlacementAndTab)
{
    platform::SaveSetting("Stats", "Width", "9000");
    platform::SaveSetting("Stats", "Height", "7000");
    bool shown = false, modal = false;
    // The zero timer runs inside ShowStatsWindow's modal loop, records that the window is visible
    // and modal, picks tab 12 and closes the window through its Exit menu.
    QTimer::singleShot(0, [&] {
        shown = frmStats && frmStats->isVisible();
        modal = frmStats && frmStats->isModal();
        // Without a window the timer stops there and the checks below fail, instead of
        // dereferencing a null pointer.
        if (!frmStats) return;
        frmStats->SelectTab(12);
        frmStats->mnuExit->trigger();
    });
    ShowStatsWindow();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    EXPECT_EQ(frmStats, nullptr);
    EXPECT_EQ(platform::GetSetting("Stats", "StatIndex"), QStringLiteral("12"));
    // The stored size must come back within 30 of what was saved before the window opened.
    EXPECT_NEAR(platform::GetSetting("Stats", "Width").toDouble(), 9000, 30);
    EXPECT_NEAR(platform::GetSetting("Stats", "Height").toDouble(), 7000, 30);
}

}  // namespace

// --- the tournament results window -------------------------------------------------------------

namespace {

// Built on WindowTest and not on the player-file fixture; the set-up loads the main window,
// creates the roster file by a first name look-up, and pairs Ann with roster record 4.
class ResultsWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
        ComputerOpponentName(1);  // the roster file
        HumanPlayer.Name = QStringLiteral("Ann");
        ComputerPlayer = players::DefaultRosterRecord(4);
        HumanPlayer.Game.OpponentName = ComputerPlayer.Name;
    }
};

TEST_F(ResultsWindowTest, TheRoundIsShownOnlyOverTheVisibleMainWindowAndSavedEitherWay)
{
    const int before = FrmScores::ShownCount();
    // The main window is loaded but not shown, so no results window appears, yet the player file
    // is still written.
    PlayWorldTournamentRound(HumanPlayer, ComputerPlayer, 1, 5, 0, 2);
    EXPECT_EQ(FrmScores::ShownCount(), before);
    EXPECT_EQ(frmScores, nullptr);
    EXPECT_TRUE(QFile::exists(AppFolder + QStringLiteral("cmu.dat")));

    // Once the main window is visible, the round shows the results window once and unloads it
    // again.
    frmCrib->show();
    PlayWorldTournamentRound(HumanPlayer, ComputerPlayer, 1, 5, 0, 2);
    EXPECT_EQ(FrmScores::ShownCount(), before + 1);
    EXPECT_EQ(frmScores, nullptr);  // closed and unloaded again
}

TEST_F(ResultsWindowTest, RowsShowTheWinnerBoldAndTheLeaderTextSetsTheHeight)
{
    FrmScores& f = LoadScoresWindow();
    EXPECT_EQ(f.lblWorldAction->Caption(), QStringLiteral("Cribbage World Tournament Action"));
    EXPECT_EQ(f.lblDate->Caption(), ScoresDateText(QDate::currentDate()));
    // Five rows, only the first two filled; the flag marks whether the left player won, so row 0's
    // left side and row 1's right side, which won 5 to 4, are bold.
    std::array<tournament::TournamentRow, 5> rows{};
    rows[0] = {QStringLiteral("(3) Ann"), QStringLiteral("Velourian (1)"), 5, 2, true};
    rows[1] = {QStringLiteral("(0) Dr. Evil"), QStringLiteral("Special K (2)"), 4, 5, false};
    f.ShowRound(rows, 1, QStringLiteral("Ann with 3 trophies"));
    // As the test reads the labels, row 0's right score is lblScore[5] and row 1's right name is
    // lblPlayer[6].
    EXPECT_EQ(f.lblPlayer[0]->Caption(), QStringLiteral("(3) Ann"));
    EXPECT_EQ(f.lblScore[5]->Caption(), QStringLiteral("2"));
    EXPECT_TRUE(f.lblPlayer[0]->font().bold());
    EXPECT_FALSE(f.lblScore[5]->font().bold());
    EXPECT_TRUE(f.lblPlayer[6]->font().bold());
    EXPECT_TRUE(f.lblPlayer[2]->Caption().isEmpty());  // no second pair this round
    EXPECT_EQ(f.lblTrophyLeader->Caption(), QStringLiteral("Trophy Leader:"));
    const int oneLine = f.height();

    // A second leader line makes the caption plural and the window taller, with the confirm
    // picture placed 40 below the leader text.
    f.ShowRound(rows, 1, QStringLiteral("Ann with 3 trophies\r\nBob with 3 trophies"));
    EXPECT_EQ(f.lblTrophyLeader->Caption(), QStringLiteral("Trophy Leaders:"));
    EXPECT_GT(f.height(), oneLine);
    EXPECT_DOUBLE_EQ(f.pctConfirm->Top(), f.lblLeader->Top() + f.lblLeader->Height() + 40);

    // The date line in French names the month in French.
    HumanPlayer.Language = Tagged::int16(1);
    EXPECT_EQ(ScoresDateText(QDate(2024, 3, 3)).left(2), QStringLiteral("3 "));
    EXPECT_TRUE(ScoresDateText(QDate(2024, 3, 3)).endsWith(QStringLiteral(" 2024")));
    // English is set back, and its date must match QLocale's default with the month, day and year
    // pattern.
    HumanPlayer.Language = Tagged::int16(0);
    EXPECT_EQ(ScoresDateText(QDate(2024, 3, 3)), QLocale().toString(QDate(2024, 3, 3), QStringLiteral("MMMM d, yyyy")));
}

}  // namespace
