// Stored window placements that a crash, a lost monitor or a hand-edited settings file made
// absurd: the main window and the scoring pad still open whole on the screen at a sensible size,
// and what they store at the end opens cleanly next time.
#include "mainwindow/frmPad.h"
#include "platform/Settings.h"
#include "platform/WindowMetrics.h"
#include "support/WindowTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using platform::GetSetting;
using platform::SaveSetting;

// The values found in settings files that broke the placement, and the plainly wrong ones.
const char* const kBadValues[] = {"1e30", "-1e30", "4e10", "99999999", "-99999999", "&HFFFFFFFFFF", "46170",
                                  "0",    "-7335", "nan",  "1e",       "wide",      ""};

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect Frame(const QWidget& window)
{
    return {window.pos(), platform::OuterSizeFromClient(window.size())};
}

// Every stored number that the program writes again is a plain number a next start can use.
void ExpectStoredPlacementIsClean(const QString& section, const QString& context)
{
    for (const char* key : {"Width", "Height", "Left", "Top"}) {
        const QString text = GetSetting(section, QString::fromLatin1(key));
        bool ok = false;
        const double value = text.toDouble(&ok);
        EXPECT_TRUE(ok) << context.toStdString() << " " << key << "=" << text.toStdString();
        EXPECT_LE(std::abs(value), 15.0 * 4000) << context.toStdString() << " " << key;
    }
}

class PlacementTest : public WindowTest {
protected:
    void TearDown() override
    {
        platform::ClearPictureCache();
        WindowTest::TearDown();
    }

    static void Restart()
    {
        forms::UnloadAll();
        UnloadMainWindow();
    }

    static void ForgetPlacements()
    {
        for (const char* section : {"Main", "Form", "Pad"})
            for (const char* key : {"Width", "Height", "Left", "Top", "State"})
                platform::DeleteSetting(QString::fromLatin1(section), QString::fromLatin1(key));
        for (const char* key : {"Language", "Wins"}) platform::DeleteSetting(QStringLiteral("User"), QString::fromLatin1(key));
    }
};

TEST_F(PlacementTest, TheMainWindowOpensWholeOnTheScreenWhateverTheSettingsHold)
{
    const QRect available = Available();
    const std::pair<const char*, const char*> keys[] = {
        {"Form", "Width"}, {"Form", "Height"}, {"Form", "Left"},     {"Form", "Top"},  {"Form", "State"},
        {"Main", "Left"},  {"Main", "Top"},    {"User", "Language"}, {"User", "Wins"},
    };
    for (const auto& [section, key] : keys) {
        for (const char* value : kBadValues) {
            const QString context = QStringLiteral("[%1] %2=%3").arg(section, key, value);
            ForgetPlacements();
            SaveSetting(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value));
            FrmCrib& f = LoadMainWindow();
            const QRect frame = Frame(f);
            EXPECT_TRUE(available.contains(frame)) << context.toStdString();
            // Never smaller than the design and never larger than the screen.
            EXPECT_GE(f.OuterWidth(), 11445 - 15) << context.toStdString();
            EXPECT_GE(f.OuterHeight(), 7335 - 15) << context.toStdString();
            EXPECT_LE(f.OuterWidth(), available.width() * 15.0) << context.toStdString();
            EXPECT_LE(f.OuterHeight(), available.height() * 15.0) << context.toStdString();
            EXPECT_NE(f.WindowState(), 1) << context.toStdString();

            // What the close stores opens at the very same place.
            f.SavePlacement();
            ExpectStoredPlacementIsClean(QStringLiteral("Form"), context);
            Restart();
            EXPECT_EQ(Frame(LoadMainWindow()), frame) << context.toStdString();
            Restart();
        }
    }
}

TEST_F(PlacementTest, TheScoringPadOpensWholeOnTheScreenWhateverTheSettingsHold)
{
    const QRect available = Available();
    LoadMainWindow();
    for (const char* key : {"Width", "Height", "Left", "Top"}) {
        for (const char* value : kBadValues) {
            const QString context = QStringLiteral("[Pad] %1=%2").arg(key, value);
            ForgetPlacements();
            SaveSetting(QStringLiteral("Pad"), QString::fromLatin1(key), QString::fromLatin1(value));
            FrmPad& pad = Pad();
            const QRect frame = Frame(pad);
            EXPECT_TRUE(available.contains(frame)) << context.toStdString();
            EXPECT_GT(pad.pctPad->Width(), 0) << context.toStdString();
            EXPECT_GT(pad.pctPad->Height(), 0) << context.toStdString();

            UnloadPad();  // stores the placement
            ExpectStoredPlacementIsClean(QStringLiteral("Pad"), context);
            EXPECT_EQ(Frame(Pad()), frame) << context.toStdString();
            UnloadPad();
        }
    }
}

// A window stored larger than the screen (a run that saved Height=46170) takes the screen's
// available size, its caption and menus on the screen.
TEST_F(PlacementTest, AWindowLargerThanTheScreenTakesTheScreensAvailableSize)
{
    const QRect available = Available();
    struct Case {
        const char* width;
        const char* height;
        const char* left;
        const char* top;
    };
    for (const Case c : {Case{"11445", "46170", "0", "-20000"}, Case{"60000", "7335", "3000", "300"},
                         Case{"60000", "46170", "90000", "90000"}}) {
        SaveSetting("Form", "Width", c.width);
        SaveSetting("Form", "Height", c.height);
        SaveSetting("Form", "Left", c.left);
        SaveSetting("Form", "Top", c.top);
        SaveSetting("Pad", "Width", c.width);
        SaveSetting("Pad", "Height", c.height);
        SaveSetting("Pad", "Left", c.left);
        SaveSetting("Pad", "Top", c.top);
        for (QWidget* window : {static_cast<QWidget*>(&LoadMainWindow()), static_cast<QWidget*>(&Pad())}) {
            const QRect frame = Frame(*window);
            EXPECT_TRUE(available.contains(frame)) << window->objectName().toStdString() << " " << c.height;
            if (QByteArray(c.height) == "46170") {
                EXPECT_EQ(frame.height(), available.height());
            }
            if (QByteArray(c.width) == "60000") {
                EXPECT_EQ(frame.width(), available.width());
            }
        }
        Restart();
    }
}

// A placement that fits is opened exactly as stored.
TEST_F(PlacementTest, APlacementThatFitsIsKept)
{
    SaveSetting("Pad", "Width", "3000");
    SaveSetting("Pad", "Height", "2400");
    SaveSetting("Pad", "Left", "1500");
    SaveSetting("Pad", "Top", "450");
    LoadMainWindow();
    EXPECT_EQ(Frame(Pad()), QRect(100, 30, 200, 160));
}

}  // namespace
