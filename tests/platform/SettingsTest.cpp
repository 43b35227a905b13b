/*
 * Checks the settings store. Text values are kept by group and key and written to settings.ini
 * under the test folder in INI form. A key holding either kind of slash keeps its own value.
 * Numbers read from the text fall back to a default when the text is no number or lies out of
 * range. A hand-written file chosen with UseSettingsFile is read as plain text.
 */
#include "support/TestSupport.h"

#include <QFile>
#include <QSettings>

namespace {

using namespace platform;

class SettingsTest : public GameTest {};

TEST_F(SettingsTest, ValuesRoundTripAsTextsByGroupAndKey)
{
    // With nothing saved, the given default comes back.
    EXPECT_EQ(GetSetting("User", "Name", "Player 1"), "Player 1");
    SaveSetting("User", "Name", "Ann Marie");
    // The same key in another group is a separate value.
    SaveSetting("Main", "Name", "other");
    EXPECT_EQ(GetSetting("User", "Name", "Player 1"), "Ann Marie");
    EXPECT_EQ(GetSetting("Main", "Name"), "other");

    // Written at once, as text, in the section's group.
    QSettings file(TestPath("settings.ini"), QSettings::IniFormat);
    // A separate QSettings on the same file already sees the value, so SaveSetting wrote it out
    // before returning.
    EXPECT_EQ(file.value("User/Name").toString(), "Ann Marie");

    DeleteSetting("User", "Name");
    EXPECT_EQ(GetSetting("User", "Name", "gone"), "gone");
    // Deleting the key in one group leaves the same key in the other group alone.
    EXPECT_EQ(GetSetting("Main", "Name"), "other");
}

TEST_F(SettingsTest, KeysWithSlashesOrCommasStayOneValue)
{
    // A player's name is used as a key of "Pad"; it may hold either kind of slash.
    SaveSetting("Pad", "A/B", "one");
    SaveSetting("Pad", "A\\B", "two");
    // The commas are stored as part of one text, not as a list.
    SaveSetting("Pad", "Plain", "x, y, z");
    EXPECT_EQ(GetSetting("Pad", "A/B"), "one");
    EXPECT_EQ(GetSetting("Pad", "A\\B"), "two");
    // Neither slashed key left a value under the bare key "A".
    EXPECT_EQ(GetSetting("Pad", "A"), "");
    EXPECT_EQ(GetSetting("Pad", "Plain"), "x, y, z");
}

TEST_F(SettingsTest, NumbersFallBackToTheDefaultWhenTheTextIsNoNumber)
{
    SaveSetting("Form", "Width", "11445");
    // Blanks around a number are accepted, as 7335.5 shows. The trailing letters of "12abc" reject
    // the whole text, and an empty text gives the default.
    SaveSetting("Form", "Height", " 7335.5 ");
    SaveSetting("Form", "Left", "12abc");
    SaveSetting("Form", "Top", "");
    EXPECT_EQ(GetSettingNumber("Form", "Width", 1), 11445);
    EXPECT_EQ(GetSettingNumber("Form", "Height", 1), 7335.5);
    EXPECT_EQ(GetSettingNumber("Form", "Left", 99), 99);
    EXPECT_EQ(GetSettingNumber("Form", "Top", 98), 98);
    EXPECT_EQ(GetSettingNumber("Form", "Missing", 97), 97);
}

// A number read with its range: out of it (however it is written) is as good as absent.
TEST_F(SettingsTest, NumbersOutOfTheirRangeGiveTheDefault)
{
    // The range -100 to 100 is inclusive at both ends. Any text outside it gives the default 7,
    // whether written large, in exponent form, as hex after &H, past double range, or as nan or
    // inf. &H64 is inside the range and reads as 100.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0", 0},       {"100", 100},        {"-100", -100},       {"99.5", 99.5},   {"101", 7},
        {"-101", 7},    {"1e30", 7},         {"-1e30", 7},         {"4e10", 7},      {"99999999", 7},
        {"&H64", 100},  {"&HFFFFFFFFFF", 7}, {"1e400", 7},         {"nan", 7},       {"inf", 7},
    };
    for (const auto& c : cases) {
        SaveSetting("Form", "Width", c.text);
        EXPECT_EQ(GetSettingNumber("Form", "Width", 7, -100, 100), c.expected) << c.text;
    }
}

TEST_F(SettingsTest, HandEditedFileIsReadAsTexts)
{
    const QString path = TestPath("edited.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Colors]\nRed=1, 2\nGreen=true\nBlue=lots\n");
    file.close();
    // Switches the store to the edited file, so the reads below come from it.
    UseSettingsFile(path);
    EXPECT_EQ(GetSetting("Colors", "Red"), "1, 2");
    EXPECT_EQ(GetSetting("Colors", "Green"), "true");
    EXPECT_EQ(GetSettingNumber("Colors", "Blue", 255), 255);
    // "1, 2" reads back fine as text but is no number, so its numeric read falls back to 255.
    EXPECT_EQ(GetSettingNumber("Colors", "Red", 255), 255);
}

}  // namespace
