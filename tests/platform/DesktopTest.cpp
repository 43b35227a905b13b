/*
 * Exercises the desktop services of the platform layer: the recorder of shell requests, printing
 * into a PDF file, converting between client and outer window sizes in pixels and twips, fitting a
 * frame onto a screen, an injected left-button state, and the colour depth of a widget's screen.
 * The size checks rely on 15 twips to a pixel and on halves rounding to the even side, and the
 * screen checks build their expectations from the primary screen's available area.
 */
#include "support/TestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QWidget>
#include <limits>

namespace {

using namespace platform;

class DesktopTest : public GameTest {};

TEST_F(DesktopTest, TheShellRecorderKeepsEveryRequest)
{
    // Each request is kept as a verb and its target: "open" for ShellExecute and "edit" for
    // OpenInTextEditor, in the order they were made.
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
    // PrintToPdf sets the file that the next printer from CreatePrinter writes into.
    PrintToPdf(pdf);
    const std::unique_ptr<QPrinter> printer = CreatePrinter();
    ASSERT_NE(printer, nullptr);
    // The device name is only the file's name, not its folder.
    EXPECT_EQ(PrinterDeviceName(*printer), "rules.pdf");
    {
        QPainter painter;
        ASSERT_TRUE(painter.begin(printer.get()));
        painter.drawText(100, 100, "Cribbage Rules");
        // Ending the painter finishes the page, so the file can be read at once.
        painter.end();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    // An empty path turns the PDF redirection off again.
    PrintToPdf({});
    EXPECT_NE(CreatePrinter(), nullptr);  // the default printer, or one that prints nowhere
}

TEST_F(DesktopTest, OuterSizesAddTheFrameAllowanceAndRoundHalfEven)
{
    // The frame adds 8 pixels across and 30 down: 755 by 459 inside is 763 by 489 outside.
    EXPECT_EQ(OuterSizeFromClient({755, 459}), QSize(763, 489));
    EXPECT_EQ(ClientSizeFromOuter({763, 489}), QSize(755, 459));
    // An outer size smaller than the frame gives zero, never a negative client size.
    EXPECT_EQ(ClientSizeFromOuter({3, 3}), QSize(0, 0));

    QWidget window;
    // At 15 twips a pixel, 11445 by 7335 is 763 by 489 outside, which leaves 755 by 459 inside,
    // and reading back gives the same twips.
    SetOuterSizeTwips(window, 11445, 7335);  // the design size
    EXPECT_EQ(window.size(), QSize(755, 459));
    EXPECT_EQ(OuterWidthTwips(window), 11445);
    EXPECT_EQ(OuterHeightTwips(window), 7335);

    // 100.5 pixels rounds down to the even 100, and 101.5 rounds up to 102.
    SetOuterSizeTwips(window, 100.5 * 15, 101.5 * 15);  // half pixels go to the even side
    EXPECT_EQ(window.size(), QSize(100 - kFrameAllowanceX, 102 - kFrameAllowanceY));
}

TEST_F(DesktopTest, OuterSizesOfAbsurdWindowsDoNotOverflow)
{
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Taking the frame from the least int would go below it, and adding it to the most would go
    // above; both ends are held instead.
    EXPECT_EQ(ClientSizeFromOuter({least, least}), QSize(0, 0));
    EXPECT_EQ(OuterSizeFromClient({most, most}), QSize(most, most));
}

// A frame is moved, and shrunk when it must be, into the available area of the screen it
// overlaps most (the primary screen when it overlaps none).
TEST_F(DesktopTest, FramesAreFittedWhollyOntoAScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = area.width();
    const int h = area.height();
    const struct {
        QRect frame;
        QRect fitted;
    } cases[] = {
        {QRect(10, 20, 300, 200), QRect(10, 20, 300, 200)},            // fits: kept
        {QRect(w - 100, 20, 300, 200), QRect(w - 300, 20, 300, 200)},  // over the right edge
        {QRect(-150, -80, 300, 200), QRect(0, 0, 300, 200)},           // over the top left corner
        {QRect(10, 20, 300, 3 * h), QRect(10, 0, 300, h)},             // taller than the screen
        {QRect(-5 * w, 7 * h, 4 * w, 4 * h), QRect(0, 0, w, h)},       // off every screen and huge
    };
    for (const auto& c : cases) {
        // The cases are written from the origin and moved onto the screen's available area, which
        // need not start at 0,0.
        const QRect expected = c.fitted.translated(area.topLeft());
        EXPECT_EQ(FitFrameOnScreen(c.frame.translated(area.topLeft())), expected)
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width() << "x" << c.frame.height();
    }

    QWidget window;
    // Twips far beyond any screen are held at the int range rather than overflowing, then fitted,
    // leaving the window covering the whole available area.
    PlaceWindowTwips(window, -1e30, 1e30, 1e30, 1e30);
    EXPECT_EQ(QRect(window.pos(), OuterSizeFromClient(window.size())), area);
}

TEST_F(DesktopTest, TheLeftButtonStateCanBeInjected)
{
    EXPECT_FALSE(IsLeftButtonDown());  // nobody presses a button here
    // Once a state is injected, IsLeftButtonDown reports it in place of the real mouse.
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
    // Without a widget there is no screen to ask, and 0 is returned.
    EXPECT_EQ(DisplayColorBits(nullptr), 0);
    QWidget window;
    EXPECT_GE(DisplayColorBits(&window), 16);
}

}  // namespace
