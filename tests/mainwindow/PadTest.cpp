// The scoring pad's log: the entries as AddLine writes them, their colours on the pad, the seat
// exchange, the scroll bars, the File menu, the window's placement and its closing.
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmPad.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "support/ScrollInputs.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <set>

namespace {

using platform::RgbValue;

// Entries of seat 0 and seat 1 are expected to be drawn in these exact label colours, so the two
// must differ from each other and from black for the pixel checks to tell rows apart.
const uint32_t kSeat0 = RgbValue(0, 0, 192);
const uint32_t kSeat1 = RgbValue(192, 0, 0);
// Ink of an entry of nobody that has no seat entry above it.
const uint32_t kBlack = 0;

// Each test starts with the main window loaded and the pad unloaded, so the first Pad() call
// builds a fresh pad that reads the names, seat and label colours set in SetUp.
class PadTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        LoadMainWindow();
        UnloadPad();  // the main window's load loads the pad with the start language
        // The pad's seat inks come from these two labels of the main window, so they are set
        // before any pad is built.
        frmCrib->lblColor[0]->SetForeColor(kSeat0);
        frmCrib->lblColor[1]->SetForeColor(kSeat1);
        HumanPlayer.Name = QStringLiteral("Player 1");
        ComputerPlayer.Name = QStringLiteral("Brannock");
        // With the player at seat 0, seat 0 entries carry the human's name and seat 1 entries the
        // computer's; one test below turns this around.
        PlayerSeat = 0;
    }

    // Entry and Color read the shared log vectors with at(), which throws on an index past the
    // end, so a missing entry is reported by the test runner instead of reading past the vector.
    static QString Entry(int i) { return PadEntries.at(static_cast<size_t>(i)); }
    static int Color(int i) { return PadEntryColor.at(static_cast<size_t>(i)); }

    // The exact (unblended) ink colours drawn in the pad between two heights, twips of the picture.
    static std::set<uint32_t> InkBetween(FrmPad& pad, double top, double bottom)
    {
        // The canvas is read back as an image, so the checks see what was painted at the current
        // scroll offsets and not just what the log holds.
        const QImage image = pad.pctPad->Canvas().toImage();
        std::set<uint32_t> inks;
        // Twip heights become pixel rows clamped to the image, so a row partly or wholly outside
        // the picture yields only its visible pixels or none.
        const int from = std::max(0, platform::TwipsToPixels(top));
        const int to = std::min(image.height(), platform::TwipsToPixels(bottom));
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.width(); ++x) inks.insert(platform::RgbValue(QColor(image.pixel(x, y))));
        // Smoothed text adds many blended colours to the set; callers only ask whether black or an
        // exact seat ink is present, so the rest is ignored.
        return inks;
    }
    // The inks of the row-th row of the log as drawn now.
    static std::set<uint32_t> RowInk(FrmPad& pad, int row)
    {
        // Row tops are the vertical offset plus whole line heights: with an offset of 60 and a
        // line height of 240 twips, row 2 spans 540 to 780.
        const double top = pad.PadYOffset + row * pad.LineHeight();
        return InkBetween(pad, top, top + pad.LineHeight());
    }
};

TEST_F(PadTest, EntriesCarryNameAndClampedScoreTags)
{
    struct Case {
        int seat;
        int rawScore;
        const char* text;
        int add;
        bool hideName;
        const char* entry;
        int color;
    };
    // The tag shows the raw score plus the points added, clamped to 0..121: 22 + 2 gives 24, 118 +
    // 5 stops at 121, 3 - 5 stops at 0. Zero points drops the score tag but keeps the name,
    // hideName drops both, and seat -1 writes the text alone with colour -1.
    const Case cases[] = {
        {0, 22, "2 points for Heels", 2, false, "[Player 1] [24]  2 points for Heels", 0},
        {0, 118, "Fifteen for 2", 5, false, "[Player 1] [121]  Fifteen for 2", 0},
        {0, 3, "Set back 5", -5, false, "[Player 1] [0]  Set back 5", 0},
        {1, 40, "Go for 1", 1, false, "[Brannock] [41]  Go for 1", 1},
        {1, 40, "No points", 0, false, "[Brannock]  No points", 1},
        {0, 40, "Hand shown", 4, true, "Hand shown", 0},
        {-1, 0, "A line of nobody", 5, false, "A line of nobody", -1},
    };
    FrmPad& pad = Pad();
    int index = 0;
    for (const Case& c : cases) {
        // Seat -1 has no raw score, so none is set for that case.
        if (c.seat >= 0) RawScores[static_cast<size_t>(c.seat)] = static_cast<int16_t>(c.rawScore);
        pad.AddLine(c.seat, QString::fromUtf8(c.text), c.add, c.hideName, true);
        EXPECT_EQ(Entry(index), QString::fromUtf8(c.entry));
        EXPECT_EQ(Color(index), c.color) << c.entry;
        ++index;
    }
    // PadLastIndex is the index of the newest entry, 6 after seven entries, and PadBusy back at 0
    // shows AddLine leaves the pad idle.
    EXPECT_EQ(PadLastIndex, index - 1);
    EXPECT_EQ(PadBusy, 0);
}

TEST_F(PadTest, PlayerInSeatOneIsTaggedWithTheirOwnName)
{
    PlayerSeat = 1;
    // No raw score is set here, so each tag equals the points added.
    Pad().AddLine(1, QStringLiteral("Nobs for 1"), 1, false, true);
    Pad().AddLine(0, QStringLiteral("Pair for 2"), 2, false, true);
    EXPECT_EQ(Entry(0), QStringLiteral("[Player 1] [1]  Nobs for 1"));
    EXPECT_EQ(Entry(1), QStringLiteral("[Brannock] [2]  Pair for 2"));
}

// Every row holds the same text, so only the ink tells them apart.
TEST_F(PadTest, EntriesAreDrawnInTheirSeatColourAndEntriesOfNobodyInTheColourBeforeThem)
{
    FrmPad& pad = Pad();
    pad.AddLine(-1, QStringLiteral("HHH IIII lll"), 0, false, false);  // nobody yet: black
    pad.AddLine(0, QStringLiteral("HHH IIII lll"), 0, false, false);
    pad.AddLine(-1, QStringLiteral("HHH IIII lll"), 0, false, false);
    pad.AddLine(1, QStringLiteral("HHH IIII lll"), 0, false, false);
    pad.AddLine(-1, QStringLiteral("HHH IIII lll"), 0, true, true);
    // Rows 2 and 4 are entries of nobody and take the ink of the seat entry just above them, 0 and
    // 1 in turn.
    const uint32_t expected[] = {kBlack, kSeat0, kSeat0, kSeat1, kSeat1};
    for (int row = 0; row < 5; ++row) {
        const std::set<uint32_t> ink = RowInk(pad, row);
        // Each row must contain its expected ink and neither of the other two, so a row in the
        // wrong colour is caught from both sides.
        for (uint32_t color : {kBlack, kSeat0, kSeat1})
            EXPECT_EQ(ink.count(color), color == expected[row] ? 1u : 0u) << "row " << row << " colour " << color;
    }
}

TEST_F(PadTest, AnEntryEndingWithALineBreakTakesTwoRows)
{
    FrmPad& pad = Pad();
    // The trailing CR LF gives this entry an empty second row, so the next entry lands on row 2
    // and the log has 3 rows.
    pad.AddLine(0, QStringLiteral("New game\r\n"), 0, false, false);
    pad.AddLine(1, QStringLiteral("HHH IIII lll"), 0, false, true);
    EXPECT_EQ(PadTotalRows, 3);
    // Row 1 is that empty row and must hold no seat ink.
    EXPECT_TRUE(RowInk(pad, 1).count(kSeat0) == 0 && RowInk(pad, 1).count(kSeat1) == 0);
    EXPECT_EQ(RowInk(pad, 2).count(kSeat1), 1u);
}

// SwitchColors turns colour 0 into 1 and 1 into 0 and leaves the -1 markers, so two calls bring
// back the first list: {0, -1, 1} becomes {1, -1, 0} and back.
TEST_F(PadTest, SwitchColorsExchangesEverySeatEntryAndKeepsTheMarkers)
{
    FrmPad& pad = Pad();
    pad.AddLine(1, QStringLiteral("only entry"), 0, false, true);
    pad.SwitchColors();
    EXPECT_EQ(Color(0), 0);
    pad.AddLine(-1, QStringLiteral("nobody"), 0, false, true);
    pad.AddLine(1, QStringLiteral("red"), 0, false, true);
    pad.SwitchColors();
    EXPECT_EQ(PadEntryColor, (std::vector<int16_t>{1, -1, 0}));
    pad.SwitchColors();
    EXPECT_EQ(PadEntryColor, (std::vector<int16_t>{0, -1, 1}));
}

TEST_F(PadTest, ClearEmptiesTheLogAndItsCounters)
{
    FrmPad& pad = Pad();
    // With 0 points the score tag is left out, and only the first row carries the name tag, so it
    // is the widest though "ccc" is the longest text.
    pad.AddLine(0, QStringLiteral("a\r\nbb\r\nccc"), 0, false, true);
    EXPECT_EQ(PadTotalRows, 3);
    EXPECT_EQ(PadWidestRow, 13);  // "[Player 1]  a"
    pad.ClearAndUpdateText();
    EXPECT_EQ(PadLastIndex, -1);
    EXPECT_TRUE(PadEntries.empty());
    EXPECT_EQ(PadTotalRows, 0);
    EXPECT_EQ(PadWidestRow, 0);
    // Clearing also disables the vertical bar, with no entries to scroll.
    EXPECT_FALSE(pad.vscPad->isEnabled());
}

TEST_F(PadTest, ScrollBarsFollowTheSizeOfTheLog)
{
    FrmPad& pad = Pad();
    // A 3000 by 1500 twip picture holds far fewer than 40 rows, so the loop below needs the
    // vertical bar.
    pad.pctPad->Move(20, 20, 3000, 1500);
    pad.SetUpScrollBar(true);
    EXPECT_FALSE(pad.vscPad->isEnabled());
    EXPECT_FALSE(pad.hscPad->isEnabled());

    // Only the fortieth call passes true; after it the vertical bar is enabled and expected at
    // 100.
    for (int i = 0; i < 40; ++i) pad.AddLine(i % 2, QStringLiteral("Fifteen two"), 2, false, i == 39);
    EXPECT_TRUE(pad.vscPad->isEnabled());
    EXPECT_EQ(pad.vscPad->value(), 100);
    // At the bottom the last row ends within the picture.
    const double lastRowTop = pad.PadYOffset + 39 * pad.LineHeight();
    // Together these bounds show the bar at 100 puts the last row wholly inside the picture and
    // within three line heights of its bottom, so the log is scrolled to its end and not past it.
    EXPECT_LT(lastRowTop + pad.LineHeight(), pad.pctPad->Height());
    EXPECT_GT(lastRowTop, pad.pctPad->Height() - 3 * pad.LineHeight());

    pad.AddLine(-1, QString(300, QLatin1Char('W')), 0, false, true);
    ASSERT_TRUE(pad.hscPad->isEnabled());
    // The horizontal range is the widest row's width less the picture's width plus 120 twips,
    // rounded half to even.
    EXPECT_EQ(pad.hscPad->maximum(),
              static_cast<int>(platform::RoundHalfEven(300 * pad.CharWidth() - pad.pctPad->Width() + 120)));
    pad.hscPad->setValue(500);
    // A bar value of 500 gives an X offset of -440, so the offset is not the plain negated value;
    // the test fixes this pair.
    EXPECT_FLOAT_EQ(pad.PadXOffset, -440);

    pad.ClearAndUpdateText();
    EXPECT_FALSE(pad.vscPad->isEnabled());
    EXPECT_EQ(pad.vscPad->value(), 0);
    EXPECT_FALSE(pad.hscPad->isEnabled());
    // A cleared log leaves the horizontal bar disabled with a maximum of 1.
    EXPECT_EQ(pad.hscPad->maximum(), 1);
}

// The wheel over the log and the scrolling keys move the log as its scroll bars do, at a small
// and a large window, in both languages; a log that fits moves under none of them. Before, only the
// bars themselves moved it.
TEST_F(PadTest, TheWheelAndTheScrollingKeysMoveTheLogByTheStepsOfItsBars)
{
    frmCrib->show();
    for (const int language : {0, 1}) {
        HumanPlayer.Language = Tagged::int16(language);
        for (const QSize outer : {QSize(320, 240), QSize(900, 700)}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << outer.width() << " x " << outer.height());
            // Each language and size gets a newly loaded pad, so captions and layout come from
            // that load.
            UnloadPad();
            FrmPad& pad = Pad();
            pad.show();
            // The listed size is the outer frame, turned into the client size the widget is
            // resized to.
            pad.resize(platform::ClientSizeFromOuter(outer));
            // Processing events lets the resize lay out the picture and bars before the log is
            // filled.
            QApplication::processEvents();
            for (int i = 0; i < 200; ++i)
                pad.AddLine(i % 2, i % 10 == 0 ? QString(200, QLatin1Char('W')) : QStringLiteral("Fifteen two"), 2, false, i == 199);
            ASSERT_TRUE(pad.vscPad->isEnabled());
            ASSERT_TRUE(pad.hscPad->isEnabled());
            ExpectTheWheelAndKeysMoveTheBarsByTheirSteps(&pad, pad.pctPad, pad.vscPad, pad.hscPad);

            // What the bars show is what the pad draws.
            pad.vscPad->setValue(0);
            const float top = pad.PadYOffset;
            // A negative wheel turn moves down the log, which lowers the drawing offset below its
            // value at the top.
            TurnWheel(pad.pctPad, -1);
            EXPECT_LT(pad.PadYOffset, top);

            pad.ClearAndUpdateText();
            ASSERT_FALSE(pad.vscPad->isEnabled());
            // With the log cleared and both bars disabled, the same helper is expected to find
            // that nothing moves.
            ExpectTheWheelAndKeysMoveTheBarsByTheirSteps(&pad, pad.pctPad, pad.vscPad, pad.hscPad);
        }
    }
}

TEST_F(PadTest, ALogThatFitsExactlyNeedsNoVerticalBar)
{
    FrmPad& pad = Pad();
    for (int i = 0; i < 5; ++i) pad.AddLine(0, QStringLiteral("Pair"), 0, false, false);
    // Five rows take one more line height than their own in the picture; exactly that height
    // leaves the bar off and one twip less turns it on.
    const double contentHeight = (5 + 1) * pad.LineHeight();
    pad.pctPad->Move(20, 20, 3000, contentHeight);
    pad.SetUpScrollBar(true);
    EXPECT_FALSE(pad.vscPad->isEnabled());
    pad.pctPad->Move(20, 20, 3000, contentHeight - 1);
    pad.SetUpScrollBar(true);
    EXPECT_TRUE(pad.vscPad->isEnabled());
}

TEST_F(PadTest, FileMenuOffersClearAndPrintOnlyForAnIdlePadWithEntries)
{
    FrmPad& pad = Pad();
    auto states = [&pad] {
        // mnuFile_Click sets the items' enabled states, so it runs before each read.
        pad.mnuFile_Click();
        return std::vector<bool>{pad.mnuClear->isEnabled(), pad.mnuPrint->isEnabled(), pad.mnuPrintColor->isEnabled(),
                                 pad.mnuViewInNotepad->isEnabled(), pad.mnuExit->isEnabled()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true, true}));
    pad.AddLine(0, QStringLiteral("Go"), 1, false, true);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true}));
    // A PadBusy of -1 also disables Exit, while viewing the log stays available.
    PadBusy = -1;
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, true, false}));
    PadBusy = 0;
    pad.mnuFile_Click();
    pad.mnuClear->trigger();
    EXPECT_EQ(PadLastIndex, -1);
}

TEST_F(PadTest, FirstLoadSitsBesideTheMainWindowAndAStoredPlacementStaysOnTheScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The placement checks count 15 twips per pixel.
    const double screenWidth = screen.width() * 15.0;
    {
        FrmPad& pad = Pad();
        // With nothing stored, the pad opens at half the main window's width at the screen's left
        // edge.
        EXPECT_NEAR(pad.OuterWidth(), frmCrib->OuterWidth() / 2, 15);
        EXPECT_EQ(pad.pos().x(), 0);
        UnloadPad();
    }
    platform::SaveSetting("Pad", "Width", "3000");
    platform::SaveSetting("Pad", "Height", "2400");
    platform::SaveSetting("Pad", "Left", QString::number(screenWidth - 1000));
    platform::SaveSetting("Pad", "Top", "-600");
    FrmPad& pad = Pad();
    // The stored left would put most of the pad off the screen; the pad is expected centred across
    // the screen, half the screen width less half its 3000 twip width, and the negative top is
    // pulled to 0.
    EXPECT_NEAR(pad.pos().x() * 15.0, screenWidth / 2 - 1500, 15);
    EXPECT_EQ(pad.pos().y(), 0);
    EXPECT_NEAR(pad.OuterWidth(), 3000, 15);
}

TEST_F(PadTest, ThePadWearsTheCaptionsOfTheLanguageFromItsLoad)
{
    // Captions are fixed when the pad loads; a new language shows only after UnloadPad and a fresh
    // load.
    HumanPlayer.Language = Tagged::int16(1);
    EXPECT_EQ(Pad().windowTitle(), Translate(QStringLiteral("Score Keeper")));
    EXPECT_EQ(Pad().mnuFile->title(), QStringLiteral("    &Fichier    "));
    UnloadPad();
    HumanPlayer.Language = Tagged::int16(0);
    EXPECT_EQ(Pad().mnuFile->title(), QStringLiteral("    &File    "));
    // A doubled ampersand in Qt action text shows one literal ampersand.
    EXPECT_EQ(Pad().mnuPrint->text(), QStringLiteral("Print B && W"));
}

TEST_F(PadTest, UnreadablePlacementKeepsTheDesignSize)
{
    platform::SaveSetting("Pad", "Width", "wide");
    platform::SaveSetting("Pad", "Height", "3000");
    FrmPad& pad = Pad();
    // An unreadable width falls back to 4965 twips while the readable stored height is still used.
    EXPECT_NEAR(pad.OuterWidth(), 4965, 15);
    EXPECT_NEAR(pad.OuterHeight(), 3000, 15);
}

TEST_F(PadTest, ResizeLaysOutPictureAndBarsAndAWindowTooSmallGrowsBack)
{
    FrmPad& pad = Pad();
    pad.show();
    platform::SetOuterSizeTwips(pad, 6000, 4500);
    QApplication::processEvents();
    // Layout leaves a 20 twip margin and a 255 twip bar thickness out of each inner dimension, and
    // the bars sit right of and below the picture.
    const double w = pad.ScaleWidth() - 20 - 255;
    const double h = pad.ScaleHeight() - 20 - 255;
    EXPECT_DOUBLE_EQ(pad.pctPad->Width(), w);
    EXPECT_DOUBLE_EQ(pad.pctPad->Height(), h);
    EXPECT_DOUBLE_EQ(pad.vscPad->Left(), w + 20);
    EXPECT_DOUBLE_EQ(pad.vscPad->Height(), h);
    EXPECT_DOUBLE_EQ(pad.hscPad->Top(), 20 + h);
    EXPECT_DOUBLE_EQ(pad.hscPad->Width(), w);

    // Shrunk to 10 pixels, the window is expected to grow back far enough to leave the picture a
    // positive width.
    pad.resize(10, pad.height());
    QApplication::processEvents();
    EXPECT_GT(pad.ScaleWidth() - 20 - 255, 0);
}

TEST_F(PadTest, ClosingStoresThePlacementSavesTheLogQuietlyAndKeepsItForTheNextLoad)
{
    HumanPlayer.Game.PadVisible = Tagged::boolean(true);
    FrmPad* pad = &Pad();
    pad->show();
    pad->AddLine(0, QStringLiteral("2 points for Heels"), 2, false, true);
    // The pixel position 45, 60 is stored as 675 and 900 twips, 15 per pixel.
    pad->move(45, 60);
    pad->close();
    QApplication::processEvents();
    EXPECT_FALSE(PadLoaded());
    EXPECT_FALSE(HumanPlayer.Game.PadVisible.toBool());
    EXPECT_EQ(platform::GetSetting("Pad", "Left"), QStringLiteral("675"));
    EXPECT_EQ(platform::GetSetting("Pad", "Top"), QStringLiteral("900"));
    // The log is saved under the player's name in the program folder, its path is stored under
    // that name, and no dialog is asked.
    const QString file = AppFolder + QStringLiteral("Player 1 scores.txt");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(platform::GetSetting("Pad", "Player 1"), file);
    EXPECT_TRUE(platform::AskedDialogs().empty());

    // Pad() here loads a new pad, whose first entry is still the one added before the close;
    // Form_Resize then scrolls to the end, value 100.
    for (int i = 0; i < 60; ++i) Pad().AddLine(1, QStringLiteral("Go"), 1, false, false);
    Pad().Form_Resize();
    EXPECT_EQ(Entry(0), QStringLiteral("[Player 1] [2]  2 points for Heels"));
    EXPECT_EQ(Pad().vscPad->value(), 100);
}

TEST_F(PadTest, EscInThePadCoversTheProgramAndHidesThePad)
{
    frmCrib->show();
    FrmPad& pad = Pad();
    pad.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc sent to the picture is accepted; the pad hides but stays loaded, and the main window
    // takes the listed caption.
    QApplication::sendEvent(pad.pctPad, &esc);
    EXPECT_TRUE(esc.isAccepted());
    EXPECT_FALSE(pad.isVisible());
    EXPECT_TRUE(PadLoaded());
    EXPECT_EQ(frmCrib->windowTitle(), QStringLiteral("My Documents"));
}

TEST_F(PadTest, CountersDoNotOverflowOnAVeryLongLog)
{
    FrmPad& pad = Pad();
    // 40000 one-character entries plus one 40000-character entry take every counter past the
    // 16-bit signed limit of 32767; the counters still reach 40000 and 40001, and the bars keep a
    // positive maximum and page step.
    for (int i = 0; i < 40000; ++i) pad.AddLine(-1, QStringLiteral("x"), 0, false, false);
    pad.AddLine(-1, QString(40000, QLatin1Char('y')), 0, false, true);
    EXPECT_EQ(PadLastIndex, 40000);
    EXPECT_EQ(PadTotalRows, 40001);
    EXPECT_EQ(PadWidestRow, 40000);
    EXPECT_TRUE(pad.vscPad->isEnabled());
    EXPECT_GT(pad.hscPad->maximum(), 0);
    EXPECT_GE(pad.vscPad->pageStep(), 1);
}

}  // namespace
