/*
 * Exercises the file helpers of the platform layer: the program folder, path resolution that
 * matches each existing part without regard to case, writing a file whole or not at all, and
 * conversion between text and Windows code page 1252 bytes. The fixture points the program folder
 * at a test folder, and the path tests build their files under it with spellings that differ from
 * the names they later ask for.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using namespace platform;

class FilesTest : public GameTest {
protected:
    static void Write(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(data);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A missing file reads as "<missing>", which no expected contents equal, so the comparison
        // fails instead of matching empty data.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(FilesTest, ProgramFolderEndsWithASeparator)
{
    EXPECT_EQ(ProgramFolder(), TestPath("app") + "/");
    EXPECT_EQ(AppFolder, ProgramFolder());
    // The build tree is writable, so the real program folder is the program's own.
    SetProgramFolder({});
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + "/");
}

TEST_F(FilesTest, ResolvePathMatchesEveryPartWithoutRegardToCase)
{
    const QString app = ProgramFolder();
    // The folder is made as lower-case "sounds", so asking for "Sounds" can succeed only by
    // ignoring case.
    ASSERT_TRUE(QDir().mkpath(app + "sounds/Party"));
    Write(app + "sounds/click.wav", "RIFF");
    Write(app + "sounds/Party/Party_pair.wav", "RIFF");

    // Backslashes become "/" and each existing part takes its spelling on disk.
    EXPECT_EQ(ResolvePath(app + "Sounds\\Click.WAV"), app + "sounds/click.wav");
    EXPECT_EQ(ResolvePath(app + "SOUNDS\\party\\PARTY_PAIR.wav"), app + "sounds/Party/Party_pair.wav");
    // Parts that do not exist keep their spelling; a trailing separator stays.
    EXPECT_EQ(ResolvePath(app + "Sounds\\Dance\\Dance_pair.wav"), app + "sounds/Dance/Dance_pair.wav");
    EXPECT_EQ(ResolvePath(app + "Sounds\\"), app + "sounds/");
    EXPECT_EQ(ResolvePath(""), "");

    EXPECT_TRUE(FileExists(app + "Sounds\\CLICK.wav"));
    // A name ending in a separator is a folder, so FileExists says no.
    EXPECT_FALSE(FileExists(app + "Sounds\\"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(FolderExists(app + "SOUNDS\\party\\"));
    EXPECT_FALSE(FolderExists(app + "Sounds\\click.wav"));
}

TEST_F(FilesTest, ResolvePathTakesRelativePathsFromTheCurrentFolder)
{
    const QString app = ProgramFolder();
    ASSERT_TRUE(QDir().mkpath(app + "Music"));
    Write(app + "Music/Greensleeves.mid", "MThd");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(app));
    const QString resolved = ResolvePath("music\\GREENSLEEVES.MID");
    const bool exists = FileExists("MUSIC\\greensleeves.mid");
    // The current folder is put back before the checks, so a failed expectation cannot leave it
    // changed for later tests.
    QDir::setCurrent(before);
    // A relative path stays relative and is matched against the current folder.
    EXPECT_EQ(resolved, "Music/Greensleeves.mid");
    EXPECT_TRUE(exists);
}

TEST_F(FilesTest, WriteFileAtomicallyReplacesTheFile)
{
    const QString path = TestPath("cmu.dat");
    Write(path, "old contents");
    QString error;
    EXPECT_TRUE(WriteFileAtomically(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(Read(path), "new");
    // Found without regard to case, like every other file name.
    EXPECT_TRUE(WriteFileAtomically(TestPath("CMU.DAT"), "newer"));
    EXPECT_EQ(Read(path), "newer");
    EXPECT_FALSE(QFileInfo::exists(TestPath("CMU.DAT")));
}

TEST_F(FilesTest, WriteFileAtomicallyFailsAndKeepsWhatWasThere)
{
    // The target is a folder: it and its contents stay.
    const QString folder = TestPath("scores.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    Write(folder + "/inside", "kept");
    QString error;
    // When the target is a folder, writing fails and leaves an error message.
    EXPECT_FALSE(WriteFileAtomically(folder, "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Read(folder + "/inside"), "kept");

    // The folder to write into is a file.
    const QString file = TestPath("plain");
    Write(file, "kept too");
    error.clear();
    // A file standing where the folder should be also makes the write fail.
    EXPECT_FALSE(WriteFileAtomically(file + "/cmu.dat", "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(file), "kept too");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(TestPath(".")).entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
}

TEST(Cp1252, EveryByteRoundTripsAndTheHighBlockMapsToWindowsCharacters)
{
    QByteArray all;
    // All 256 byte values, in order.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = FromCp1252(all);
    // Each byte becomes exactly one character, and converting back gives the same bytes.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1252(text), all);

    EXPECT_EQ(text[0x80], QChar(0x20AC));  // euro
    EXPECT_EQ(text[0x92], QChar(0x2019));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    // Bytes the code page leaves undefined keep their own code point, so they still round-trip.
    EXPECT_EQ(text[0x81], QChar(0x0081));  // undefined: same code point
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    EXPECT_EQ(FromCp1252("caf\xE9 \x80"), QString::fromUtf8("café €"));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ToCp1252(QString::fromUtf8("café €5")), QByteArray("caf\xE9 \x80" "5"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("Ω")), "?");
    // A surrogate pair is one character and so becomes one mark.
    EXPECT_EQ(ToCp1252(QString::fromUtf8("a😀b")), "a?b");  // one mark for a surrogate pair
    EXPECT_EQ(ToCp1252(QString(QChar(0x0080))), "?");      // 0x80 holds the euro
}

}  // namespace
