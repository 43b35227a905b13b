// The scoring pad's files and printing: the score file as written and read back, failed saves,
// the text editor, and the printed log read back from the PDF.
#include "mainwindow/frmPad.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QImage>
#include <QProcess>
#include <functional>
#include <set>

namespace {

using platform::AskedDialogs;
using platform::GetSetting;

class PadFilesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
        HumanPlayer.Name = QStringLiteral("Player 1");
        ComputerPlayer.Name = QStringLiteral("Brannock");
        PlayerSeat = 0;
    }

    QString ScoreFile() const { return AppFolder + QStringLiteral("Player 1 scores.txt"); }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList Entries()
    {
        QStringList list;
        for (const QString& e : PadEntries) list << e;
        return list;
    }

    // A small game's log: heels, a few scores of both seats, a line of nobody and a two-row entry.
    static void PlaySomeEntries()
    {
        FrmPad& pad = Pad();
        RawScores = {22, 10};
        pad.AddLine(0, QStringLiteral("2 points for Heels"), 2, false, false);
        pad.AddLine(1, QStringLiteral("Fifteen for 2"), 2, false, false);
        pad.AddLine(-1, QStringLiteral("\r\nSecond game"), 0, false, false);
        pad.AddLine(0, QString::fromUtf8("Caf\u00e9 count"), 0, false, true);
    }

    // The text of the printed PDF, pages separated by form feeds.
    static QString PdfText(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PadFilesTest, SaveWritesEveryRowAsAWindows1252LineAndRecordsThePath)
{
    PlaySomeEntries();
    const QString path = Pad().Save(false);
    EXPECT_EQ(path, ScoreFile());
    EXPECT_EQ(Read(path), QByteArray("[Player 1] [24]  2 points for Heels\r\n"
                                     "[Brannock] [12]  Fifteen for 2\r\n"
                                     "\r\n"
                                     "Second game\r\n"
                                     "[Player 1]  Caf\xe9 count\r\n"));
    EXPECT_EQ(GetSetting("Pad", "Player 1"), path);
    EXPECT_TRUE(AskedDialogs().empty());
}

TEST_F(PadFilesTest, NamesLoseTheCharactersAFileNameCannotHoldButTheSettingKeepsTheName)
{
    HumanPlayer.Name = QStringLiteral("A/B:C*?\"<>|\\D");
    Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
    const QString path = Pad().Save(true);
    EXPECT_EQ(path, AppFolder + QStringLiteral("ABCD scores.txt"));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(GetSetting("Pad", HumanPlayer.Name), path);
}

// A hand-edited name may hold control characters; the file name drops them (a NUL would cut the
// name short and leave a stray file while the save was recorded as done).
TEST_F(PadFilesTest, NamesLoseTheirControlCharactersAndTheSaveIsRealWhenReported)
{
    const struct {
        QString name;
        const char* file;
    } cases[] = {
        {QStringLiteral("Ann") + QChar(0) + QStringLiteral("ette"), "Annette scores.txt"},
        {QStringLiteral("Tab\tName"), "TabName scores.txt"},
        {QStringLiteral("Bell\aLine\r\nEnd"), "BellLineEnd scores.txt"},
        {QStringLiteral("Del") + QChar(0x7f) + QChar(0x85) + QStringLiteral("ta"), "Delta scores.txt"},
    };
    for (const auto& c : cases) {
        HumanPlayer.Name = c.name;
        Pad().ClearAndUpdateText();
        Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
        const QString path = Pad().Save(true);
        EXPECT_EQ(path, AppFolder + QString::fromLatin1(c.file));
        EXPECT_EQ(Read(path), QByteArray("[") + platform::ToCp1252(c.name) + "] [1]  Go\r\n");
        EXPECT_EQ(GetSetting("Pad", HumanPlayer.Name), path);
    }
    // Nothing else was written beside the score files.
    QStringList files = QDir(AppFolder).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, QStringList({"Annette scores.txt", "BellLineEnd scores.txt", "Delta scores.txt", "TabName scores.txt"}));
}

// A log of nobody (a player file that could not be opened leaves the player nameless) is never
// saved: it would make " scores.txt" and take the setting of an empty name.
TEST_F(PadFilesTest, ANamelessLogIsNeverSaved)
{
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        HumanPlayer.Name = name;
        Pad().AddLine(-1, QStringLiteral("Go"), 0, false, true);
        EXPECT_EQ(Pad().Save(false), QString());
        EXPECT_EQ(GetSetting("Pad", name, QStringLiteral("<none>")), QStringLiteral("<none>"));
    }
    UnloadPad();
    EXPECT_TRUE(QDir(AppFolder).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(AskedDialogs().empty());
}

TEST_F(PadFilesTest, AWriteThatCannotLandWhereAskedIsNoSave)
{
    EXPECT_FALSE(platform::WriteFileAtomically(AppFolder + QStringLiteral("cut") + QChar(0) + QStringLiteral("short.txt"), "x"));
    EXPECT_FALSE(QFileInfo::exists(AppFolder + QStringLiteral("cut")));
}

// The pad never empties a score file it has not loaded: a start whose pad was cleared before it
// read the player's file must not wipe the file at the exit; once the file was loaded, or entries
// were made, the pad's log is the player's and is saved as it is.
TEST_F(PadFilesTest, AnEmptyPadIsNeverSavedOverAScoreFileItHasNotLoaded)
{
    const QByteArray twoLines = "[Player 1]  Fifteen two\r\n[Brannock]  Go\r\n";
    const struct {
        const char* what;
        std::function<void()> before;
        QByteArray kept;
    } cases[] = {
        {"cleared, never loaded", [] { Pad().ClearAndUpdateText(); }, twoLines},
        {"another player's log loaded",
         [] {
             HumanPlayer.Name = QStringLiteral("Someone Else");
             Pad().LoadLast();
             HumanPlayer.Name = QStringLiteral("Player 1");
         },
         twoLines},
        {"loaded, then cleared by the player",
         [] {
             Pad().LoadLast();
             Pad().ClearAndUpdateText();
         },
         QByteArray()},
        {"an entry made, then cleared",
         [] {
             Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
             Pad().ClearAndUpdateText();
         },
         QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PadLogOwner.clear();
        Write(ScoreFile(), twoLines);
        platform::SaveSetting("Pad", "Player 1", ScoreFile());
        c.before();
        EXPECT_EQ(Pad().Save(true), ScoreFile());
        EXPECT_EQ(Read(ScoreFile()), c.kept);
        UnloadPad();  // the closing saves too
        EXPECT_EQ(Read(ScoreFile()), c.kept);
    }
}

// A setting that names no file (a new settings folder, a moved folder, a folder or a device in
// its place) loads the file of the usual name, and the exit's save keeps its lines.
TEST_F(PadFilesTest, ASettingThatNamesNoFileLoadsTheScoreFileOfTheUsualName)
{
    const QByteArray twoLines = "[Player 1]  Fifteen two\r\n[Brannock]  Go\r\n";
    const QByteArray otherLines = "[Player 1]  Other log\r\n";
    QDir().mkpath(TestPath(QStringLiteral("a folder")));
    const struct {
        const char* what;
        QString setting;  // "" : no entry
        QStringList entries;
    } cases[] = {
        {"no entry", QString(), {QStringLiteral("[Player 1]  Fifteen two"), QStringLiteral("[Brannock]  Go")}},
        {"a missing file", TestPath(QStringLiteral("moved away.txt")),
         {QStringLiteral("[Player 1]  Fifteen two"), QStringLiteral("[Brannock]  Go")}},
        {"a folder", TestPath(QStringLiteral("a folder")),
         {QStringLiteral("[Player 1]  Fifteen two"), QStringLiteral("[Brannock]  Go")}},
        {"a device", QStringLiteral("/dev/null"),
         {QStringLiteral("[Player 1]  Fifteen two"), QStringLiteral("[Brannock]  Go")}},
        {"another existing file", TestPath(QStringLiteral("other.txt")), {QStringLiteral("[Player 1]  Other log")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PadLogOwner.clear();
        Write(ScoreFile(), twoLines);
        Write(TestPath(QStringLiteral("other.txt")), otherLines);
        platform::DeleteSetting("Pad", "Player 1");
        if (!c.setting.isEmpty()) platform::SaveSetting("Pad", "Player 1", c.setting);
        Pad().LoadLast();
        EXPECT_EQ(Entries(), c.entries);
        UnloadPad();  // the closing saves
        if (c.setting.endsWith(QStringLiteral("other.txt")))
            EXPECT_EQ(Read(TestPath(QStringLiteral("other.txt"))), otherLines);
        else
            EXPECT_EQ(Read(ScoreFile()), twoLines);
        EXPECT_TRUE(QFileInfo(TestPath(QStringLiteral("a folder"))).isDir());
    }
}

// The last-file setting may name a log other than this folder's usual one (a copy of the game
// folder shares the settings; an older save went to a numbered name): the log goes back to the
// file it came from, and the file of the usual name keeps its own log. A log that changes hands
// (the player renamed) goes to the new name's file and leaves the loaded one as it was.
TEST_F(PadFilesTest, ALogIsSavedBackToTheFileItWasLoadedFromAndNoOtherLogIsReplaced)
{
    const QByteArray ownLines = "[Player 1]  Fifteen two\r\n[Brannock]  Go\r\n";
    const QByteArray loadedLines = "[Player 1]  Other log\r\n";
    QDir().mkpath(TestPath(QStringLiteral("copy")));
    const struct {
        const char* what;
        QString loaded;
        QString renamed;  // "" : the player keeps the name
    } cases[] = {
        {"another folder's log", TestPath(QStringLiteral("copy/Player 1 scores.txt")), QString()},
        {"a numbered log of this folder", AppFolder + QStringLiteral("Player 1 scores 1.txt"), QString()},
        {"renamed after the load", TestPath(QStringLiteral("copy/Player 1 scores.txt")), QStringLiteral("Renamed")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HumanPlayer.Name = QStringLiteral("Player 1");
        PadLogOwner.clear();
        Write(ScoreFile(), ownLines);
        Write(c.loaded, loadedLines);
        QFile::remove(AppFolder + QStringLiteral("Renamed scores.txt"));
        platform::SaveSetting("Pad", "Player 1", c.loaded);
        Pad().LoadLast();
        EXPECT_EQ(Entries(), QStringList{QStringLiteral("[Player 1]  Other log")});
        if (!c.renamed.isEmpty()) HumanPlayer.Name = c.renamed;
        Pad().AddLine(-1, QStringLiteral("New line"), 0, false, true);
        UnloadPad();  // the closing saves
        EXPECT_EQ(Read(ScoreFile()), ownLines);
        if (c.renamed.isEmpty()) {
            EXPECT_EQ(Read(c.loaded), loadedLines + "New line\r\n");
            EXPECT_EQ(GetSetting("Pad", "Player 1"), c.loaded);
        } else {
            EXPECT_EQ(Read(c.loaded), loadedLines);
            EXPECT_EQ(Read(AppFolder + QStringLiteral("Renamed scores.txt")), "[Player 1]  Other log\r\nNew line\r\n");
        }
    }
}

// A score file far beyond any real game's log loads its last part only, under a note.
TEST_F(PadFilesTest, AVeryLargeScoreFileLoadsItsLastPartUnderANote)
{
    QByteArray bytes;
    const QByteArray line = "[Player 1]  Fifteen two and a pair is four.\r\n";  // 46 bytes
    const int lines = static_cast<int>(3 * FrmPad::kLongestScoreFileLoad / line.size());
    bytes.reserve(lines * line.size() + 32);
    for (int i = 0; i < lines; ++i) bytes += line;
    bytes += "[Brannock]  The last line\r\n";
    Write(ScoreFile(), bytes);
    platform::SaveSetting("Pad", "Player 1", ScoreFile());
    Pad().LoadLast();

    ASSERT_GT(PadLastIndex, 1);
    EXPECT_EQ(PadEntries.front(), QStringLiteral("This score file is very long: only its last part is shown."));
    EXPECT_EQ(PadEntries.back(), QStringLiteral("[Brannock]  The last line"));
    // Whole lines only, and no more of them than the part holds.
    EXPECT_EQ(PadEntries[1], QStringLiteral("[Player 1]  Fifteen two and a pair is four."));
    EXPECT_LE(static_cast<qint64>(PadLastIndex) * line.size(), FrmPad::kLongestScoreFileLoad + line.size());
    EXPECT_EQ(Pad().vscPad->value(), 100);
}

TEST_F(PadFilesTest, AnEmptyPadSavesAnEmptyFile)
{
    const QString path = Pad().Save(true);
    EXPECT_EQ(Read(path), QByteArray());
    EXPECT_EQ(GetSetting("Pad", "Player 1"), path);
}

TEST_F(PadFilesTest, AReadOnlyOldFileIsReplaced)
{
    Write(ScoreFile(), "old log\r\n");
    QFile::setPermissions(ScoreFile(), QFile::ReadOwner);
    Pad().AddLine(-1, QStringLiteral("new log"), 0, false, true);
    EXPECT_EQ(Pad().Save(true), ScoreFile());
    EXPECT_EQ(Read(ScoreFile()), QByteArray("new log\r\n"));
}

TEST_F(PadFilesTest, SaveReloadAndSaveAgainGiveTheSameFile)
{
    // A log as a reload gives it back: lines of nobody and seat entries without score tags.
    Write(ScoreFile(), "[Player 1]  Nobs for 1\r\n"
                       " \r\n"
                       "Game 2\r\n"
                       "[Brannock]  Thirty-One for 2\r\n");
    platform::SaveSetting("Pad", "Player 1", ScoreFile());
    const QByteArray before = Read(ScoreFile());
    Pad().LoadLast();
    EXPECT_EQ(Pad().Save(true), ScoreFile());
    EXPECT_EQ(Read(ScoreFile()), before);
}

TEST_F(PadFilesTest, AScoreTagComesBackAfterTwoSpacesAndASecondReloadIsStable)
{
    PlaySomeEntries();
    Pad().Save(true);
    Pad().LoadLast();
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("[Player 1]  [24]  2 points for Heels"),
                                      QStringLiteral("[Brannock]  [12]  Fifteen for 2"), QStringLiteral(" "),
                                      QStringLiteral("Second game"), QString::fromUtf8("[Player 1]  Caf\u00e9 count")}));
    EXPECT_EQ(PadEntryColor, (std::vector<int16_t>{0, 1, -1, -1, 0}));
    Pad().Save(true);
    const QByteArray once = Read(ScoreFile());
    const QStringList entriesOnce = Entries();
    Pad().LoadLast();
    EXPECT_EQ(Entries(), entriesOnce);
    Pad().Save(true);
    EXPECT_EQ(Read(ScoreFile()), once);
}

TEST_F(PadFilesTest, ReloadRecognisesTheSeatsByTheirTags)
{
    PlayerSeat = 1;
    Write(ScoreFile(), "[PLAYER 1]   shouted  \r\n"
                       "[Player 1]\r\n"
                       "   \r\n"
                       "[Le Parrain]  Quinze pour 2\r\n"
                       "[brannock] [5]  Go\r\n"
                       "x [Player 1] late tag");  // no line end at the end of the file
    platform::SaveSetting("Pad", "Player 1", ScoreFile());
    Pad().LoadLast();
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("[Player 1]  shouted"), QStringLiteral("[Player 1]   "),
                                      QStringLiteral(" "), QStringLiteral("[Le Parrain]  Quinze pour 2"),
                                      QStringLiteral("[Brannock]  [5]  Go"),
                                      QStringLiteral("[Player 1]  1] late tag")}));
    EXPECT_EQ(PadEntryColor, (std::vector<int16_t>{1, 1, -1, -1, 0, 1}));
}

TEST_F(PadFilesTest, ReloadWithoutAFileLeavesThePadEmpty)
{
    Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
    Pad().LoadLast();  // no setting
    EXPECT_EQ(PadLastIndex, -1);
    platform::SaveSetting("Pad", "Player 1", AppFolder + QStringLiteral("gone.txt"));
    Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
    Pad().LoadLast();
    EXPECT_EQ(PadLastIndex, -1);
    EXPECT_TRUE(AskedDialogs().empty());
}

TEST_F(PadFilesTest, ALongHandEditedFileLoadsWhole)
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i) bytes += "[Player 1]  line\r\n";
    bytes += QByteArray(40000, 'z') + "\r\n";
    Write(ScoreFile(), bytes);
    platform::SaveSetting("Pad", "Player 1", ScoreFile());
    Pad().LoadLast();
    EXPECT_EQ(PadLastIndex, 40000);
    EXPECT_EQ(PadTotalRows, 40001);
    EXPECT_EQ(PadWidestRow, 40000);
    EXPECT_EQ(Pad().vscPad->value(), 100);
}

TEST_F(PadFilesTest, AnOldFileThatCannotBeReplacedIsKeptAndTheNextNumberedNameIsUsed)
{
    // The old file's name leaves no room for the temporary file of its replacement.
    HumanPlayer.Name = QString(238, QLatin1Char('n'));
    const QString oldFile = AppFolder + HumanPlayer.Name + QStringLiteral(" scores.txt");
    Write(oldFile, "old log\r\n");
    Pad().AddLine(-1, QStringLiteral("new log"), 0, false, true);
    const QString path = Pad().Save(true);
    EXPECT_EQ(path, AppFolder + HumanPlayer.Name + QStringLiteral(" scores 1.txt"));
    EXPECT_EQ(Read(path), QByteArray("new log\r\n"));
    EXPECT_EQ(Read(oldFile), QByteArray("old log\r\n"));
    EXPECT_EQ(GetSetting("Pad", HumanPlayer.Name), path);
}

TEST_F(PadFilesTest, AFailedSaveReportsTheFileKeepsTheOldOneAndTheSetting)
{
    // The old file's name leaves no room for the temporary file of its replacement, and the
    // numbered name is too long for the file system.
    HumanPlayer.Name = QString(244, QLatin1Char('n'));
    const QString oldFile = AppFolder + HumanPlayer.Name + QStringLiteral(" scores.txt");
    Write(oldFile, "old log\r\n");
    platform::SaveSetting("Pad", HumanPlayer.Name, oldFile);
    Pad().AddLine(-1, QStringLiteral("new log"), 0, false, true);

    EXPECT_EQ(Pad().Save(true), QString());
    EXPECT_TRUE(AskedDialogs().empty());
    EXPECT_EQ(Pad().Save(false), QString());
    ASSERT_EQ(AskedDialogs().size(), 1u);
    EXPECT_EQ(AskedDialogs()[0].title, QStringLiteral("File Manager"));
    EXPECT_EQ(AskedDialogs()[0].style, platform::vbInformation);
    EXPECT_EQ(AskedDialogs()[0].text, QStringLiteral("Unable to create file:  ") + AppFolder + HumanPlayer.Name +
                                          QStringLiteral(" scores 1.txt"));
    EXPECT_EQ(Read(oldFile), QByteArray("old log\r\n"));
    EXPECT_EQ(GetSetting("Pad", HumanPlayer.Name), oldFile);
}

TEST_F(PadFilesTest, AFolderThatCannotBeWrittenGivesNoPath)
{
    AppFolder = TestPath(QStringLiteral("missing/"));
    platform::SaveSetting("Pad", "Player 1", QStringLiteral("earlier.txt"));
    EXPECT_EQ(Pad().Save(false), QString());
    ASSERT_EQ(AskedDialogs().size(), 1u);
    EXPECT_EQ(AskedDialogs()[0].text, QStringLiteral("Unable to create file:  ") + AppFolder +
                                          QStringLiteral("Player 1 scores.txt"));
    EXPECT_EQ(GetSetting("Pad", "Player 1"), QStringLiteral("earlier.txt"));
}

TEST_F(PadFilesTest, ViewInNotepadOpensTheFileOnlyAfterASuccessfulSave)
{
    Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
    Pad().mnuViewInNotepad->trigger();
    EXPECT_EQ(platform::RecordedShell(), (std::vector<QString>{QStringLiteral("edit ") + ScoreFile()}));

    EXPECT_TRUE(AskedDialogs().empty());

    // No text viewer could be started: the player is told which file it was.
    platform::RecordEditorFailure(true);
    Pad().mnuViewInNotepad->trigger();
    platform::RecordEditorFailure(false);
    ASSERT_EQ(AskedDialogs().size(), 1u);
    EXPECT_EQ(AskedDialogs()[0].text, QStringLiteral("Unable to open file:\r\n\r\n\"") + ScoreFile() + QStringLiteral("\""));
    EXPECT_EQ(AskedDialogs()[0].title, QStringLiteral("File Manager"));
    platform::ClearAskedDialogs();

    platform::ClearRecordedShell();
    AppFolder = TestPath(QStringLiteral("missing/"));
    Pad().mnuViewInNotepad->trigger();
    EXPECT_TRUE(platform::RecordedShell().empty());
    EXPECT_EQ(AskedDialogs().size(), 1u);
}

TEST_F(PadFilesTest, PrintingPutsTheTitleAndDateFirstAndNeverSplitsAnEntry)
{
    platform::SetClockSource([] { return QDateTime(QDate(2024, 3, 7), QTime(12, 0)).toMSecsSinceEpoch(); });
    FrmPad& pad = Pad();
    for (int i = 1; i <= 40; ++i)
        pad.AddLine(i % 2, QStringLiteral("Entry %1 first\r\nEntry %1 second\r\nEntry %1 third").arg(i), 0, false,
                    i == 40);
    pad.mnuFile_Click();
    pad.mnuPrint->trigger();

    const QString text = PdfText(TestPath(QStringLiteral("printout.pdf")));
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    const QString date = QLocale().toString(QDate(2024, 3, 7), QStringLiteral("MMM d, yyyy"));
    const QString titleLine = pages[0].trimmed().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(titleLine.startsWith(date)) << titleLine.toStdString();
    EXPECT_TRUE(titleLine.trimmed().endsWith(QStringLiteral("Brannock"))) << titleLine.toStdString();
    for (int page = 1; page < pages.size(); ++page) {
        // (The text extraction gives runs of blanks back as one.)
        const QString first = pages[page].trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
        EXPECT_EQ(first, QStringLiteral("Cirbbage Scores continued... Page %1").arg(page + 1));
    }
    for (int i = 1; i <= 40; ++i) {
        const QString first = QStringLiteral("Entry %1 first").arg(i);
        const QString third = QStringLiteral("Entry %1 third").arg(i);
        int pageOfFirst = -1;
        int pageOfThird = -1;
        for (int page = 0; page < pages.size(); ++page) {
            if (pages[page].contains(first + QLatin1Char('\n'))) pageOfFirst = page;
            if (pages[page].contains(third + QLatin1Char('\n'))) pageOfThird = page;
        }
        EXPECT_NE(pageOfFirst, -1) << i;
        EXPECT_EQ(pageOfFirst, pageOfThird) << "entry " << i << " is split";
    }
    ASSERT_EQ(AskedDialogs().size(), 1u);
    EXPECT_EQ(AskedDialogs()[0].text, QStringLiteral("Print complete on printout.pdf."));
    EXPECT_EQ(AskedDialogs()[0].title, QStringLiteral("Print Manager"));
    EXPECT_EQ(PadBusy, 0);
}

// The exact colours of each printed page, rendered without smoothing.
std::vector<std::set<QRgb>> PageInks(const QString& pdf, const QString& prefix)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-aa"),
                                         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                         QStringLiteral("-png"), pdf, prefix});
    std::vector<std::set<QRgb>> pages;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return pages;
    QStringList files = QFileInfo(prefix).dir().entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")},
                                                          QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QImage image(QFileInfo(prefix).dir().filePath(file));
        std::set<QRgb> inks;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inks.insert(image.pixel(x, y) & 0xFFFFFF);
        pages.push_back(inks);
    }
    return pages;
}

TEST_F(PadFilesTest, ColourPrintingKeepsTheSeatColourForLinesOfNobodyAcrossPagesAndBlackAndWhiteHasNone)
{
    const QRgb blue = QColor(0, 0, 192).rgb() & 0xFFFFFF;
    const QRgb red = QColor(192, 0, 0).rgb() & 0xFFFFFF;
    frmCrib->lblColor[0]->SetForeColor(platform::RgbValue(0, 0, 192));
    frmCrib->lblColor[1]->SetForeColor(platform::RgbValue(192, 0, 0));
    FrmPad& pad = Pad();
    for (int i = 0; i < 40; ++i) pad.AddLine(0, QStringLiteral("HHHH IIII %1").arg(i), 0, false, false);
    pad.AddLine(1, QStringLiteral("HHHH IIII"), 0, false, false);
    for (int i = 0; i < 200; ++i) pad.AddLine(-1, QStringLiteral("HHHH IIII nobody %1").arg(i), 0, false, false);
    pad.mnuFile_Click();

    pad.mnuPrintColor->trigger();
    std::vector<std::set<QRgb>> pages = PageInks(TestPath(QStringLiteral("printout.pdf")), TestPath(QStringLiteral("colour")));
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages.front().count(blue), 1u);
    EXPECT_EQ(pages.back().count(red), 1u);   // only lines of nobody after the red entry
    EXPECT_EQ(pages.back().count(blue), 0u);

    pad.mnuPrint->trigger();
    pages = PageInks(TestPath(QStringLiteral("printout.pdf")), TestPath(QStringLiteral("bw")));
    ASSERT_GE(pages.size(), 3u);
    for (const auto& inks : pages) {
        EXPECT_EQ(inks.count(blue), 0u);
        EXPECT_EQ(inks.count(red), 0u);
        EXPECT_EQ(inks.count(0), 1u);
    }
}

TEST_F(PadFilesTest, APrintJobThatCannotStartReportsNoCompletion)
{
    platform::PrintToPdf(TestPath(QStringLiteral("no/such/folder/out.pdf")));
    Pad().AddLine(0, QStringLiteral("Go"), 1, false, true);
    Pad().mnuFile_Click();
    Pad().mnuPrintColor->trigger();
    EXPECT_TRUE(AskedDialogs().empty());
    EXPECT_EQ(PadBusy, 0);
}

}  // namespace
