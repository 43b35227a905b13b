#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <array>

namespace platform {

namespace {

QString gProgramFolderOverride;
QString gProgramFolder;  // found once

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Copies a shipped folder and everything below it, leaving files already there alone.
void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) QDir().mkpath(target);
        else if (!QFileInfo::exists(target)) QFile::copy(source, target);
    }
}

QString FindProgramFolder()
{
    const QString programDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (QFileInfo(programDir).isWritable()) return WithSeparator(programDir);

    // An installed copy: the player's files live in the per-user data folder, which gets its own
    // copy of the shipped sounds and music on first start.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir)) return WithSeparator(programDir);
    // The history of changes follows the program: a newer one replaces the copy.
    const QString updates = QStringLiteral("/Brannock Updates.txt");
    const QFileInfo shippedUpdates(programDir + updates);
    const QFileInfo copiedUpdates(dataDir + updates);
    if (shippedUpdates.isFile() && (!copiedUpdates.exists() || copiedUpdates.lastModified() < shippedUpdates.lastModified())) {
        QFile::remove(dataDir + updates);
        QFile::copy(programDir + updates, dataDir + updates);
    }
    for (const QString& folder : {QStringLiteral("Sounds"), QStringLiteral("Music")}) {
        if (QFileInfo::exists(dataDir + u'/' + folder)) continue;
        for (const QString& shipped : {programDir + u'/' + folder, QStringLiteral("/usr/share/brannock/") + folder}) {
            if (QFileInfo(shipped).isDir()) {
                CopyFolder(shipped, dataDir + u'/' + folder);
                break;
            }
        }
    }
    return WithSeparator(dataDir);
}

// The entry of a folder whose name matches without regard to case ("" when none does).
QString MatchEntry(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name)) return name;
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

// Windows-1252 characters of the bytes 0x80..0x9F; 0 marks the five undefined bytes, which
// stand for the same code point.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QString ProgramFolder()
{
    if (!gProgramFolderOverride.isEmpty()) return gProgramFolderOverride;
    if (gProgramFolder.isEmpty()) gProgramFolder = FindProgramFolder();
    return gProgramFolder;
}

void SetProgramFolder(const QString& folder)
{
    gProgramFolderOverride = folder.isEmpty() ? QString() : WithSeparator(QDir::fromNativeSeparators(folder));
}

QString ResolvePath(const QString& path)
{
    QString wanted = path;
    wanted.replace(u'\\', u'/');
    if (wanted.isEmpty()) return wanted;

    const bool absolute = wanted.startsWith(u'/');
    QString resolved = absolute ? QStringLiteral("/") : QString();
    // The folder that `resolved` names, for looking into (relative paths start at the current one).
    const QString base = absolute ? QString() : WithSeparator(QDir::currentPath());
    const QStringList parts = wanted.split(u'/', Qt::SkipEmptyParts);
    bool matching = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString name = part;
        if (matching && part != u'.' && part != QStringLiteral("..")) {
            const QString found = MatchEntry(base + resolved, part);
            if (found.isEmpty()) matching = false;  // nothing below a missing part can exist
            else name = found;
        }
        resolved += name;
        if (i + 1 < parts.size()) resolved += u'/';
    }
    if (wanted.endsWith(u'/') && !resolved.endsWith(u'/')) resolved += u'/';
    return resolved;
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isFile();
}

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isDir();
}

bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText)
{
    const QString target = ResolvePath(path);
    auto fail = [errorText](const QString& why) {
        if (errorText) *errorText = why;
        return false;
    };
    if (QFileInfo(target).isDir()) return fail(QStringLiteral("%1 is a folder").arg(target));
    // A NUL would end the name early at the system's call: the file would land elsewhere.
    if (target.contains(QChar(0))) return fail(QStringLiteral("%1 holds a NUL character").arg(target));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(data) != data.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        file.commit();  // removes the temporary file
        return fail(why);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}

QByteArray ToCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        char byte = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = static_cast<char>(c);
        } else if (c >= 0x80 && c <= 0x9F) {
            if (kCp1252High[c - 0x80] == 0) byte = static_cast<char>(c);
        } else {
            for (size_t i = 0; i < kCp1252High.size(); ++i)
                if (kCp1252High[i] != 0 && kCp1252High[i] == c) byte = static_cast<char>(0x80 + i);
        }
        bytes += byte;
    }
    return bytes;
}

QString FromCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0)
            text += QChar(kCp1252High[byte - 0x80]);
        else
            text += QChar(byte);
    }
    return text;
}

}  // namespace platform
