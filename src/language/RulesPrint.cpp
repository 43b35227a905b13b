#include "language/RulesPrint.h"

#include "language/Language.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Leading and trailing blanks removed; line ends are kept, so an empty paragraph stays one.
QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

QString NormaliseLineEnds(QString text)
{
    text.replace(CRLF, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), CRLF);
    return text;
}

// The longest start of Body's first line that fits Width, at least one character.
qsizetype FittingPrefix(const QString& body, double width, const std::function<double(const QString&)>& textWidth)
{
    qsizetype lineEnd = body.indexOf(CRLF);
    if (lineEnd < 0) lineEnd = body.size();
    qsizetype n = 1;
    while (n < lineEnd && textWidth(body.left(n + 1)) <= width) ++n;
    return n;
}

// One text printed at a place in twips-like device units, with the font metrics it needs.
class Page {
public:
    Page(QPainter& painter, QPrinter& printer) : painter_(painter), printer_(printer) {}

    double ScaleWidth() const { return printer_.width(); }
    double ScaleHeight() const { return printer_.height(); }
    double CurrentX = 0;
    double CurrentY = 0;

    void SetFont(double points, bool bold = false, bool italic = false)
    {
        QFont font(platform::FontFamily(QStringLiteral("Arial")));
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(false);
        painter_.setFont(font);
        metrics_ = std::make_unique<QFontMetricsF>(font, &printer_);
    }
    double TextWidth(const QString& text) const
    {
        double widest = 0;
        for (const QString& line : text.split(CRLF)) widest = std::max(widest, metrics_->horizontalAdvance(line));
        return widest;
    }
    double TextHeight() const { return metrics_->height(); }
    // Prints Text from the print position; each of its lines starts a new line at the left edge.
    void Print(const QString& text)
    {
        const QStringList lines = text.split(CRLF);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            painter_.drawText(QPointF(i == 0 ? CurrentX : 0, CurrentY + metrics_->ascent()), lines[i]);
            CurrentY += metrics_->height();
        }
        CurrentX = 0;
    }
    void Rule()
    {
        QPen pen(Qt::black);
        pen.setWidthF(printer_.resolution() / 96.0);
        painter_.setPen(pen);
        painter_.drawLine(QPointF(0, CurrentY), QPointF(ScaleWidth(), CurrentY));
    }
    void NewPage()
    {
        printer_.newPage();
        CurrentX = 0;
        CurrentY = 0;
    }

private:
    QPainter& painter_;
    QPrinter& printer_;
    std::unique_ptr<QFontMetricsF> metrics_;
};

void PrintSection(Page& page, int16_t& PageNumber, const QString& Heading, QString Body)
{
    page.SetFont(12);
    const double reserve = 2 * page.TextHeight();
    page.SetFont(10);
    const QStringList lines = WrapRulesBody(std::move(Body), page.ScaleWidth(), [&page](const QString& t) { return page.TextWidth(t); });

    // The height the section takes: every printed line counts, also those of an entry that
    // holds several paragraphs, so a section never runs past the bottom of a page it fits on.
    qsizetype printedLines = 0;
    for (const QString& line : lines) printedLines += line.count(CRLF) + 1;
    const double needed = printedLines * page.TextHeight() + reserve;
    if (page.CurrentY + needed > page.ScaleHeight()) {
        page.NewPage();
        ++PageNumber;
        page.SetFont(10);
        const QString header = Translate(QStringLiteral("Page")) + QLatin1Char(' ') + QString::number(PageNumber);
        page.CurrentX = page.ScaleWidth() - page.TextWidth(header);
        page.Print(header);
        page.Rule();
    }
    page.SetFont(12);
    page.Print(QString());
    page.Print(Heading);
    page.SetFont(10);
    for (const QString& line : lines) page.Print(line);
}

}  // namespace

QStringList WrapRulesBody(QString Body, double Width, const std::function<double(const QString&)>& TextWidth)
{
    QStringList lines;
    Body = NormaliseLineEnds(std::move(Body));
    qsizetype lastFit = 0;  // characters up to and with the last space known to fit
    while (!Body.isEmpty()) {
        const qsizetype sp = Body.indexOf(QLatin1Char(' '), lastFit) + 1;
        const qsizetype lf = Body.indexOf(QLatin1Char('\n'), lastFit) + 1;
        if (TextWidth(Body) <= Width) {
            lines << Body;
            Body.clear();
        } else if (lf > 0 && TextWidth(Body.left(lf)) <= Width) {
            lines << Body.left(lf - 2);
            Body = TrimSpaces(Body.mid(lf));
            lastFit = 0;
        } else if (sp > 0 && TextWidth(Body.left(sp)) <= Width) {
            lastFit = sp;  // the next pass looks for the following space
        } else if (lastFit > 0) {
            // Break at the last space that fits; without a further space the rest keeps its blanks.
            lines << Body.left(lastFit);
            Body = sp > 0 ? TrimSpaces(Body.mid(lastFit)) : Body.mid(lastFit);
            lastFit = 0;
        } else {
            // A word wider than the page: cut it where the page ends.
            const qsizetype n = FittingPrefix(Body, Width, TextWidth);
            lines << Body.left(n);
            Body = Body.mid(n);
        }
    }
    return lines;
}

bool PrintRules(const std::array<RulesSection, 8>& Sections, const QString& Title, QString& DeviceName)
{
    if (!platform::PrinterAvailable()) return false;
    const std::unique_ptr<QPrinter> printer = platform::CreatePrinter();
    printer->setDocName(Translate(QStringLiteral("Cribbage Rules")));
    QPainter painter;
    if (!painter.begin(printer.get())) return false;
    Page page(painter, *printer);

    page.SetFont(10, false, true);
    page.CurrentY = 0;
    const QString byline = Translate(QStringLiteral("By")) + QStringLiteral(": Odran Velk");
    page.CurrentX = page.ScaleWidth() - page.TextWidth(byline);
    page.Print(byline);
    page.CurrentY = 0;
    page.SetFont(14, true, false);
    page.CurrentX = page.ScaleWidth() / 2 - page.TextWidth(Title) / 2;
    page.Print(Title);
    page.Rule();

    int16_t pageNumber = 1;
    for (const RulesSection& section : Sections) PrintSection(page, pageNumber, section.Heading, section.Body);
    painter.end();
    DeviceName = platform::PrinterDeviceName(*printer);
    return true;
}
