// Printing the rules: the word wrap as a table over a measure of one unit a character, and whole
// documents printed to a PDF file and read back: the header of the first page, the page headers
// of the next ones, sections that never split, a word wider than the page and a lone line feed.
#include "language/Language.h"
#include "language/RulesPrint.h"
#include "language/RulesText.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>

namespace {

// Paragraph break the wrap cases write their bodies with, and the separator CharWidth splits on
// when it measures.
const QString CRLF = QStringLiteral("\r\n");

// Measures text at one unit a character and takes its longest CRLF-separated line, so "aaa bbb" +
// CRLF + "cc" measures 7 and a width of 7 holds exactly seven characters.
double CharWidth(const QString& text)
{
    double widest = 0;
    for (const QString& line : text.split(CRLF)) widest = std::max<double>(widest, line.size());
    return widest;
}

// One wrap expectation: a body, a page width in CharWidth units and the lines expected back;
// `what` names the case in a failure message.
struct WrapCase {
    const char* what;
    QString body;
    double width;
    QStringList lines;
};

TEST(RulesWrapTest, BodiesAreWrappedAtSpacesAndParagraphs)
{
    // Traced at width 7: "aaa bbb ccc" measures 11, so the first line breaks after "aaa " and
    // keeps the space; the rest "bbb ccc" measures 7 and fits whole. At width 4, "abcdefghij kl"
    // is cut into "abcd" and "efgh"; then "ij kl" measures 5, so it breaks into "ij " and "kl".
    const std::vector<WrapCase> cases = {
        {"fits whole", "aaa bbb", 7, {"aaa bbb"}},
        {"a line keeps the space it breaks at", "aaa bbb ccc", 7, {"aaa ", "bbb ccc"}},
        {"a fitting rest of paragraphs is one entry", "aaa bbb" + CRLF + "cc", 7, {"aaa bbb" + CRLF + "cc"}},
        {"a paragraph break inside the rest", "aaa bbb" + CRLF + "cc", 6, {"aaa ", "bbb" + CRLF + "cc"}},
        {"a paragraph that fits ends at its line end, the next loses its leading spaces",
         "aaaaaa" + CRLF + "  bb cc", 6, {"aaaaaa", "bb cc"}},
        {"an empty paragraph stays an empty line", "aaaaaa" + CRLF + CRLF + "bbbbbbb", 6, {"aaaaaa", "", "bbbbbb", "b"}},
        {"a lone line feed is a line end", "aaaa bbbb\ncc", 5, {"aaaa ", "bbbb" + CRLF + "cc"}},
        {"a lone carriage return too", "aaaa bbbb\rcc", 5, {"aaaa ", "bbbb" + CRLF + "cc"}},
        {"a word wider than the page, followed by more, is cut where the page ends", "abcdefghij kl", 4,
         {"abcd", "efgh", "ij ", "kl"}},
        {"a last word wider than the page is cut as well", "ab cdefghij", 4, {"ab ", "cdef", "ghij"}},
        {"a wide word that ends a paragraph", "abcdefgh" + CRLF + "ij", 4, {"abcd", "efgh" + CRLF + "ij"}},
        {"empty body", "", 10, {}},
    };
    // Every case runs even after one fails, and the message names the failing case.
    for (const WrapCase& c : cases) EXPECT_EQ(WrapRulesBody(c.body, c.width, CharWidth), c.lines) << c.what;
}

// At width 1 every word has to be cut to single characters. Spaces, CR and LF are removed on both
// sides before comparing, because the wrap may drop leading spaces and turn a lone line end into
// CRLF. The loop checks that no other character is lost or repeated.
TEST(RulesWrapTest, EveryLineTakenShortensTheBody)
{
    // However narrow the page, the wrap ends and loses no character.
    const QString body = QStringLiteral("Supercalifragilistic  words\r\n\r\nand a paragraph   with  blanks \nend");
    for (double width : {1.0, 2.0, 3.0, 7.0, 40.0}) {
        const QStringList lines = WrapRulesBody(body, width, CharWidth);
        QString letters;
        for (const QString& line : lines) letters += line;
        letters.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        QString expected = body;
        expected.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        EXPECT_EQ(letters, expected) << width;
    }
}

// Fixture whose helper reads back the printout.pdf file that PrintRules writes under the test
// path.
class RulesPrintTest : public GameTest {
protected:
    // The pages of the printed PDF as text, in reading order.
    QStringList PrintedPages() const
    {
        // Runs pdftotext on the PDF with "-" as its output, so the text comes back on standard
        // output.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {TestPath(QStringLiteral("printout.pdf")), QStringLiteral("-")});
        // A timeout of 30 seconds or a non-zero exit gives one marker page, so the checks that
        // follow fail with a readable message.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) return {QStringLiteral("<pdftotext failed>")};
        // pdftotext ends each page with a form feed, so the last piece is blank and the loop that
        // follows drops it.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        while (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }
};

TEST_F(RulesPrintTest, TheFirstPageCarriesTheBylineAndTitleAndTheNextOnesTheirNumbers)
{
    // Eight sections of forty numbered lines: several pages.
    std::array<RulesSection, 8> sections;
    // Eight sections of forty lines each are long enough to fill at least three pages.
    for (int s = 0; s < 8; ++s) {
        QStringList lines;
        for (int k = 1; k <= 40; ++k) lines << QStringLiteral("Line %1.%2 of the section").arg(s + 1).arg(k);
        sections[static_cast<size_t>(s)] = {QStringLiteral("Section %1").arg(s + 1), lines.join(CRLF)};
    }
    // Preset so the test can see PrintRules overwrite it with the output's name on success.
    QString device = QStringLiteral("unchanged");
    ASSERT_TRUE(PrintRules(sections, QStringLiteral("Brannock Cribbage"), device));
    EXPECT_EQ(device, QStringLiteral("printout.pdf"));

    const QStringList pages = PrintedPages();
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("By: Odran Velk")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Brannock Cribbage")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Page ")));
    // Page numbers count from 1, so index 1 must start with "Page 2".
    for (int n = 1; n < pages.size(); ++n)
        EXPECT_TRUE(pages[n].trimmed().startsWith(QStringLiteral("Page %1").arg(n + 1))) << pages[n].left(40).toStdString();

    // No section is split: its heading and every one of its lines stand on one page.
    for (int s = 1; s <= 8; ++s) {
        // Holds the last page whose text has the heading as a whole line, or -1 if no page has it.
        int headingPage = -1;
        for (int n = 0; n < pages.size(); ++n)
            if (pages[n].contains(QStringLiteral("Section %1\n").arg(s))) headingPage = n;
        ASSERT_GE(headingPage, 0) << s;
        for (int k = 1; k <= 40; ++k)
            EXPECT_TRUE(pages[headingPage].contains(QStringLiteral("Line %1.%2 ").arg(s).arg(k))) << s << "." << k;
    }
}

TEST_F(RulesPrintTest, AWordWiderThanThePageAndALoneLineFeedArePrintedWhole)
{
    std::array<RulesSection, 8> sections;
    // 300 W characters with no space, far wider than a printed line, so the wrap has to cut the
    // word.
    const QString wide(300, QLatin1Char('W'));
    sections[0] = {QStringLiteral("Wide"), QStringLiteral("before ") + wide + QStringLiteral(" after\nnext line")};
    QString device;
    ASSERT_TRUE(PrintRules(sections, QStringLiteral("Title"), device));
    const QString text = PrintedPages().join(QLatin1Char('\n'));
    // The count is 301 because the heading "Wide" adds one W.
    EXPECT_EQ(text.count(QLatin1Char('W')), 300 + 1) << "the wide word, cut into lines, loses no letter (and the heading's W)";
    EXPECT_TRUE(text.contains(QStringLiteral("after\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nnext line")));
}

TEST_F(RulesPrintTest, TheRulesPrintInTheirLanguageWithTheFrenchByline)
{
    // French is chosen both on the player and through RulesSections(true); the byline is expected
    // to read "Par:".
    HumanPlayer.Language = Tagged::int16(1);
    QString device;
    ASSERT_TRUE(PrintRules(RulesSections(true), QStringLiteral("Brannock"), device));
    const QStringList pages = PrintedPages();
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Par: Odran Velk")));
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("Combinaisons de points")));
}

TEST_F(RulesPrintTest, WithoutAPrinterNothingIsPrinted)
{
    // The old PDF is removed first so that its absence afterwards shows nothing was written;
    // device must keep its preset value.
    platform::SimulateNoPrinter(true);
    QFile::remove(TestPath(QStringLiteral("printout.pdf")));
    QString device = QStringLiteral("unchanged");
    EXPECT_FALSE(PrintRules(RulesSections(false), QStringLiteral("Brannock"), device));
    EXPECT_EQ(device, QStringLiteral("unchanged"));
    EXPECT_FALSE(QFile::exists(TestPath(QStringLiteral("printout.pdf"))));
}

}  // namespace
