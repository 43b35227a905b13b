// Files of fixed-length record slots.
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

namespace {

using platform::RecordFile;

class RecordFileTest : public GameTest {
protected:
    // Reads the whole file under the test folder. A file that cannot be opened gives "<missing>",
    // which no expected contents in these tests equal.
    QByteArray Contents(const QString& name) const
    {
        QFile file(TestPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(RecordFileTest, SlotsPastTheEndReadAsZeroBytesAndAWritePastTheEndExtendsTheFile)
{
    // Each slot is 8 bytes long and slots are counted from 1: slot 3 covers bytes 16 to 23, which
    // is why writing it makes the count 3.
    RecordFile file(TestPath("slots.dat"), 8);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.RecordCount(), 0);
    EXPECT_TRUE(file.Write(3, "abc"));
    EXPECT_EQ(file.RecordCount(), 3);
    bool ok = false;
    // A short record is padded with zero bytes to the slot length: "abc" comes back as 3 letters
    // and 5 zeros.
    EXPECT_EQ(file.Read(3, &ok), QByteArray("abc") + QByteArray(5, '\0'));
    EXPECT_TRUE(ok);
    EXPECT_EQ(file.Read(1), QByteArray(8, '\0'));  // skipped over
    // Slot 9 lies past the end, yet the read still reports success and gives a slot of zeros.
    EXPECT_EQ(file.Read(9, &ok), QByteArray(8, '\0'));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(file.Write(1, "12345678"));
    EXPECT_FALSE(file.Write(2, "123456789"));  // longer than its slot: nothing written
    // Slot 0 is below the first slot, so this write is refused.
    EXPECT_FALSE(file.Write(0, "x"));
    file.Close();
    // The file ends at slot 3: the refused writes added nothing, and slot 2 holds the zeros left
    // when slot 3 was written.
    EXPECT_EQ(Contents("slots.dat"), QByteArray("12345678") + QByteArray(8, '\0') + "abc" + QByteArray(5, '\0'));
}

TEST_F(RecordFileTest, APartlyWrittenLastSlotCountsAndReadsFilledWithZeroBytes)
{
    QFile raw(TestPath("short.dat"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write("0123456789");
    raw.close();
    RecordFile file(TestPath("short.dat"), 8);
    ASSERT_TRUE(file.Open());
    // 10 bytes fill one 8-byte slot and 2 bytes of a second, so the partial slot counts: 10 / 8
    // rounded up is 2.
    EXPECT_EQ(file.RecordCount(), 2);
    EXPECT_EQ(file.Read(2), QByteArray("89") + QByteArray(6, '\0'));
}

TEST_F(RecordFileTest, AReadOnlyFileIsMadeWritableAndAFolderCannotBeOpened)
{
    QFile raw(TestPath("locked.dat"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.close();
    raw.setPermissions(QFileDevice::ReadOwner);
    // The owner-read-only file gets its write permission back. A missing path gives false instead.
    EXPECT_TRUE(platform::SetNormalAttributes(TestPath("locked.dat")));
    EXPECT_TRUE(QFileInfo(TestPath("locked.dat")).isWritable());
    EXPECT_FALSE(platform::SetNormalAttributes(TestPath("missing.dat")));

    ASSERT_TRUE(QDir().mkpath(TestPath("folder.dat")));
    RecordFile folder(TestPath("folder.dat"), 8);
    EXPECT_FALSE(folder.Open());
}

TEST_F(RecordFileTest, AReplacementTakesTheTargetsPlaceInOneStep)
{
    // Each QFile closes when it leaves the loop body, so both files are complete on disk before
    // the replacement.
    for (const char* name : {"new.dat", "old.dat"}) {
        QFile raw(TestPath(name));
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write(name);
    }
    EXPECT_TRUE(platform::ReplaceFile(TestPath("new.dat"), TestPath("old.dat")));
    EXPECT_EQ(Contents("old.dat"), QByteArray("new.dat"));
    // The source is gone after the move, not copied.
    EXPECT_FALSE(QFileInfo::exists(TestPath("new.dat")));
}

}  // namespace
