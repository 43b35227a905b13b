#include "support/TestSupport.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace {

using namespace platform;

class DesktopTest : public GameTest {};

TEST_F(DesktopTest, TheShellRecorderKeepsEveryRequest)
{
    ShellExecute("mailto:someone@example.com");
    OpenInTextEditor("C:\\Brannock Updates.txt");
    ASSERT_EQ(RecordedShell().size(), 2u);
    EXPECT_EQ(RecordedShell()[0], "open mailto:someone@example.com");
    EXPECT_EQ(RecordedShell()[1], "edit C:\\Brannock Updates.txt");
    ClearRecordedShell();
    EXPECT_TRUE(RecordedShell().empty());
}

TEST_F(DesktopTest, PrintingGoesToThePdfFileInTests)
{
    const QString pdf = TestPath("rules.pdf");
    PrintToPdf(pdf);
    const std::unique_ptr<QPrinter> printer = CreatePrinter();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(PrinterDeviceName(*printer), "rules.pdf");
    {
        QPainter painter;
        ASSERT_TRUE(painter.begin(printer.get()));
        painter.drawText(100, 100, "Cribbage Rules");
        painter.end();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    PrintToPdf({});
    EXPECT_NE(CreatePrinter(), nullptr);  // the default printer, or one that prints nowhere
}

TEST_F(DesktopTest, OuterSizesAddTheFrameAllowanceAndRoundHalfEven)
{
    EXPECT_EQ(OuterSizeFromClient({755, 459}), QSize(763, 489));
    EXPECT_EQ(ClientSizeFromOuter({763, 489}), QSize(755, 459));
    EXPECT_EQ(ClientSizeFromOuter({3, 3}), QSize(0, 0));

    QWidget window;
    SetOuterSizeTwips(window, 11445, 7335);  // the design size
    EXPECT_EQ(window.size(), QSize(755, 459));
    EXPECT_EQ(OuterWidthTwips(window), 11445);
    EXPECT_EQ(OuterHeightTwips(window), 7335);

    SetOuterSizeTwips(window, 100.5 * 15, 101.5 * 15);  // half pixels go to the even side
    EXPECT_EQ(window.size(), QSize(100 - kFrameAllowanceX, 102 - kFrameAllowanceY));
}

TEST_F(DesktopTest, TheLeftButtonStateCanBeInjected)
{
    EXPECT_FALSE(IsLeftButtonDown());  // nobody presses a button here
    InjectLeftButton(1);
    EXPECT_TRUE(IsLeftButtonDown());
    InjectLeftButton(0);
    EXPECT_FALSE(IsLeftButtonDown());
    InjectLeftButton(1);
    InjectLeftButton(-1);
    EXPECT_FALSE(IsLeftButtonDown());
}

TEST_F(DesktopTest, ColourBitsComeFromTheWidgetsScreen)
{
    EXPECT_EQ(DisplayColorBits(nullptr), 0);
    QWidget window;
    EXPECT_GE(DisplayColorBits(&window), 16);
}

}  // namespace
