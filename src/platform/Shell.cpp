#include "platform/Shell.h"

#include "platform/Files.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

bool gRecording = false;
bool gEditorFails = false;
std::vector<QString> gRecorded;

// Web and mail-to addresses go to their handler as they are; anything else is a file.
QUrl TargetUrl(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + trimmed);
    const QUrl url(trimmed);
    // A one-letter scheme is a drive letter ("C:\..."), not an address.
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromLocalFile(QFileInfo(ResolvePath(trimmed)).absoluteFilePath());
}

}  // namespace

void ShellExecute(const QString& target)
{
    if (gRecording) {
        gRecorded.push_back(QStringLiteral("open ") + target);
        return;
    }
    QDesktopServices::openUrl(TargetUrl(target));
}

bool OpenInTextEditor(const QString& path)
{
    if (gRecording) {
        gRecorded.push_back(QStringLiteral("edit ") + path);
        return !gEditorFails;
    }
    // The desktop's handler for a text file is its text editor.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(ResolvePath(path)).absoluteFilePath()));
}

void RecordShell(bool on)
{
    gRecording = on;
}

const std::vector<QString>& RecordedShell()
{
    return gRecorded;
}

void ClearRecordedShell()
{
    gRecorded.clear();
}

void RecordEditorFailure(bool on)
{
    gEditorFails = on;
}

}  // namespace platform
