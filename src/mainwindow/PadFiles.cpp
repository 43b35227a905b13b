// The scoring pad's files and printing: the player's score file (saved, reloaded, opened in the
// text editor) and the printed log.
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmPad.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace {

// The text without blanks at either end (only blanks: tabs stay).
QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

// A tagged line without as many leading characters as the tag has, trimmed; one blank when
// nothing is left.
QString AfterTag(const QString& line, qsizetype tagLength)
{
    const QString rest = TrimSpaces(line.mid(tagLength));
    return rest.isEmpty() ? QStringLiteral(" ") : rest;
}

// An old file that is read-only must not stop its replacement.
void MakeWritable(const QString& path)
{
    const QString resolved = platform::ResolvePath(path);
    QFile::setPermissions(resolved, QFile::permissions(resolved) | QFileDevice::WriteOwner);
}

}  // namespace

QString FrmPad::CleanFileName(const QString& text)
{
    QString clean = text;
    for (const QChar c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'}) clean.remove(c);
    // Control characters (a hand-edited name may hold a NUL or a tab) have no place in a file
    // name either: a NUL would cut the name short and make a stray file.
    clean.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return clean;
}

namespace {

// The score file of the current player that exists now: the one the last-file setting names, or
// the one of the usual name; "" when there is none.
QString ExistingScoreFile(const QString& usualPath)
{
    const QString last = platform::GetSetting(QStringLiteral("Pad"), HumanPlayer.Name, {});
    if (!last.isEmpty() && platform::FileExists(last)) return last;
    return platform::FileExists(usualPath) ? usualPath : QString();
}

}  // namespace

QString FrmPad::Save(bool boolQuiteMode)
{
    // A log of nobody has no file: a nameless save would make " scores.txt".
    if (HumanPlayer.Name.trimmed().isEmpty()) return {};
    const QString base = AppFolder + CleanFileName(HumanPlayer.Name);
    QString path = base + QStringLiteral(" scores.txt");
    // A pad that holds nobody's log (the player's file was never loaded into it) has nothing to
    // put in the player's place: the file that is there keeps its log.
    if (PadLastIndex < 0 && PadLogOwner != HumanPlayer.Name) {
        const QString existing = ExistingScoreFile(path);
        if (!existing.isEmpty()) return existing;
    }
    // The log goes back to the file it was loaded from, which the last-file setting may have found
    // in another folder: a file of the usual name that the pad never loaded keeps its own log.
    if (PadLogOwner == HumanPlayer.Name && platform::FileExists(PadLogFile)) path = PadLogFile;

    QByteArray data;
    qsizetype size = 0;
    for (int32_t i = 0; i <= PadLastIndex; ++i) size += PadEntries[static_cast<size_t>(i)].size() + 2;
    data.reserve(size);
    for (int32_t i = 0; i <= PadLastIndex; ++i) {
        data += platform::ToCp1252(PadEntries[static_cast<size_t>(i)]);
        data += "\r\n";
    }

    // The file is replaced in one step, so a failed save never loses the previous log. An old
    // file that cannot be replaced is left alone and the next numbered name is tried.
    for (int n = 1;; ++n) {
        const bool oldFile = platform::FileExists(path);
        if (oldFile) MakeWritable(path);
        // Only a file that is really there counts as saved.
        if (platform::WriteFileAtomically(path, data) && platform::FileExists(path)) {
            platform::SaveSetting(QStringLiteral("Pad"), HumanPlayer.Name, path);
            return path;
        }
        if (!oldFile) break;  // nothing stood in the way: the file cannot be created at all
        path = base + QStringLiteral(" scores ") + QString::number(n) + QStringLiteral(".txt");
    }
    if (!boolQuiteMode)
        platform::MsgBox(Translate(QStringLiteral("Unable to create file")) + QStringLiteral(":  ") + path,
                         platform::vbInformation, Translate(QStringLiteral("File Manager")));
    return {};
}

void FrmPad::LoadLast()
{
    // The file the last-file setting names; when it names no file (no setting, a file moved
    // away, a folder, a device), the file of the usual name, the one a save writes.
    QString path = platform::GetSetting(QStringLiteral("Pad"), HumanPlayer.Name, {});
    if (!platform::FileExists(path)) path = AppFolder + CleanFileName(HumanPlayer.Name) + QStringLiteral(" scores.txt");
    ClearAndUpdateText();
    // The pad holds the player's log from now on, unless something is there that cannot be read:
    // then the empty pad must never be saved over it.
    PadLogOwner = HumanPlayer.Name;
    PadLogFile.clear();
    const QFileInfo info(platform::ResolvePath(path));
    if (!info.exists() && !info.isSymLink()) return;
    if (!info.isFile()) {
        PadLogOwner.clear();
        return;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        PadLogOwner.clear();
        return;
    }
    PadLogFile = path;
    // Of a very long file only the last part is read, from the start of a line.
    const bool cut = file.size() > kLongestScoreFileLoad;
    if (cut) file.seek(file.size() - kLongestScoreFileLoad);
    QByteArray bytes = file.read(kLongestScoreFileLoad);
    file.close();
    if (cut) bytes.remove(0, bytes.indexOf("\r\n") + 2);
    const QString content = platform::FromCp1252(bytes);
    if (cut)
        AddLine(-1, Translate(QStringLiteral("This score file is very long: only its last part is shown.")), 0, true,
                content.isEmpty());
    if (content.isEmpty()) return;

    // Lines end at CR LF; the end of the file right after a line end starts no further line.
    QStringList lines = content.split(QStringLiteral("\r\n"));
    if (content.endsWith(QStringLiteral("\r\n"))) lines.removeLast();

    // Seats come back from the name tags alone; the opponent is looked for by its record name.
    const QString playerTag = QLatin1Char('[') + HumanPlayer.Name + QLatin1Char(']');
    const QString opponentTag = QLatin1Char('[') + ComputerPlayer.Name + QLatin1Char(']');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool last = i == lines.size() - 1;
        if (TrimSpaces(line).isEmpty())
            AddLine(-1, QStringLiteral(" "), 0, true, last);
        else if (line.contains(playerTag, Qt::CaseInsensitive))
            AddLine(PlayerSeat, AfterTag(line, playerTag.size()), 0, false, last);
        else if (line.contains(opponentTag, Qt::CaseInsensitive))
            AddLine(1 - PlayerSeat, AfterTag(line, opponentTag.size()), 0, false, last);
        else
            AddLine(-1, line, 0, false, last);
    }
}

void FrmPad::mnuViewInNotepad_Click()
{
    // Only a file that was written is opened.
    const QString path = Save(false);
    if (path.isEmpty() || platform::OpenInTextEditor(path)) return;
    // No text viewer could be started: say so, as the other failed opens do.
    platform::MsgBox(Translate(QStringLiteral("Unable to open file")) + QStringLiteral(":\r\n\r\n\"") +
                         QDir::toNativeSeparators(platform::ResolvePath(path)) + QStringLiteral("\""),
                     platform::vbInformation, Translate(QStringLiteral("File Manager")));
}

void FrmPad::PrintPad(bool boolColor)
{
    PadBusy = -1;
    std::unique_ptr<QPrinter> printer = platform::CreatePrinter();
    QPainter p;
    bool ok = p.begin(printer.get());
    if (ok) {
        // The pad's font face at the printer's own size.
        QFont font = p.font();
        font.setFamily(PadFont().family());
        font.setItalic(false);
        p.setFont(font);
        p.setPen(Qt::black);
        const double pageWidth = printer->width();
        const double pageHeight = printer->height();
        const double lineHeight = QFontMetricsF(p.font(), printer.get()).height();
        auto printRow = [&p, device = printer.get()](double x, double y, const QString& text) {
            p.drawText(QPointF(x, y + QFontMetricsF(p.font(), device).ascent()), text);
        };

        // Title line: the program's name in the middle, today's date at the left.
        const QString title = QStringLiteral("Brannock");
        printRow((pageWidth - QFontMetricsF(p.font(), printer.get()).horizontalAdvance(title)) / 2, 0, title);
        const QDate today = QDateTime::fromMSecsSinceEpoch(platform::NowMilliseconds()).date();
        printRow(0, 0, QLocale().toString(today, QStringLiteral("MMM d, yyyy")));
        double y = 2 * lineHeight;  // the title line and an empty line
        const double pageBodyTop = y;
        int page = 1;

        QColor color = Qt::black;
        for (int32_t i = 0; i <= PadLastIndex; ++i) {
            const QString& text = PadEntries[static_cast<size_t>(i)];
            const QStringList rows = Rows(text);
            const double height = static_cast<double>(rows.size()) * lineHeight;
            // An entry is never split across pages. One that would not fit even on a fresh page
            // is printed where it is rather than after an empty page.
            if (y + height > pageHeight && y > pageBodyTop) {
                ok = printer->newPage() && ok;
                ++page;
                font.setItalic(true);
                p.setFont(font);
                p.setPen(Qt::black);
                printRow(0, 0, Translate(QStringLiteral("Cirbbage Scores continued...")) + QStringLiteral("   ") +
                                   Translate(QStringLiteral("Page")) + QLatin1Char(' ') + QString::number(page));
                font.setItalic(false);
                p.setFont(font);
                y = 2 * lineHeight;
            }
            // Entries of nobody keep the colour before them; black and white stays black.
            const int16_t seat = PadEntryColor[static_cast<size_t>(i)];
            if (boolColor && seat >= 0) color = platform::ColorFromRgbValue(SeatColor(seat));
            p.setPen(color);
            for (const QString& row : rows) {
                printRow(0, y, row);
                y += lineHeight;
            }
        }
        ok = p.end() && ok;
    }
    ok = ok && printer->printerState() != QPrinter::Error;
    PadBusy = 0;
    if (ok)
        platform::MsgBox(Translate(QStringLiteral("Print complete on")) + QLatin1Char(' ') +
                             platform::PrinterDeviceName(*printer) + QLatin1Char('.'),
                         platform::vbInformation, Translate(QStringLiteral("Print Manager")));
}
