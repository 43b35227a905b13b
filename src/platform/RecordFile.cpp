/*
 * Backs RecordFile with a QFile over the resolved path, where slot n starts at byte (n - 1) ×
 * slotLength. Read fills short slots with zero bytes; Write pads to a full slot and flushes. Two
 * helpers for file attributes and replacement follow.
 */
#include "platform/RecordFile.h"

#include "platform/Files.h"

#include <QFileInfo>
#include <cstdio>

namespace platform {

RecordFile::RecordFile(const QString& path, int slotLength) : file_(ResolvePath(path)), slotLength_(slotLength) {}

RecordFile::~RecordFile()
{
    Close();
}

bool RecordFile::Open()
{
    if (file_.isOpen()) return true;
    // A directory cannot hold slots, so it is refused before any open is tried.
    if (QFileInfo(file_.fileName()).isDir()) return false;
    return file_.open(QIODevice::ReadWrite);
}

void RecordFile::Close()
{
    if (file_.isOpen()) file_.close();
}

qint64 RecordFile::RecordCount() const
{
    if (!file_.isOpen()) return 0;
    // Rounds up: with a slot length of 10, a 25-byte file counts 3 slots.
    return (file_.size() + slotLength_ - 1) / slotLength_;
}

QByteArray RecordFile::Read(qint64 n, bool* ok)
{
    // Starts out zeroed, so any bytes the read does not reach (past the end) stay zero.
    QByteArray bytes(slotLength_, '\0');
    bool fine = file_.isOpen() && n >= 1;
    if (fine && file_.seek((n - 1) * slotLength_)) {
        const qint64 got = file_.read(bytes.data(), slotLength_);
        fine = got >= 0;
    } else if (fine && (n - 1) * slotLength_ < file_.size()) {
        fine = false;  // the slot is there but cannot be reached
    }
    if (ok) *ok = fine;
    return bytes;
}

bool RecordFile::Write(qint64 n, const QByteArray& bytes)
{
    if (!file_.isOpen() || n < 1 || bytes.size() > slotLength_) return false;
    QByteArray slot = bytes;
    // With a slot of 10 and 4 bytes, 6 zero bytes follow, so a shorter record overwrites all of
    // the old one.
    slot.append(QByteArray(slotLength_ - bytes.size(), '\0'));
    if (!file_.seek((n - 1) * slotLength_)) return false;
    if (file_.write(slot) != slot.size()) return false;
    return file_.flush();
}

bool SetNormalAttributes(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (!QFileInfo(resolved).isFile()) return false;
    QFile file(resolved);
    // Adds owner read and write to the existing permissions and keeps all the others.
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

bool ReplaceFile(const QString& source, const QString& target)
{
    const QString from = ResolvePath(source);
    const QString to = ResolvePath(target);
    // The C library rename comes first, because where the system allows it, it replaces the target
    // in one step.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    // Systems whose rename does not replace: remove the target first.
    if (QFileInfo::exists(to) && !QFile::remove(to)) return false;
    return QFile::rename(from, to);
}

}  // namespace platform
