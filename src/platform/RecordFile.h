#pragma once
// Random-access files of fixed-length record slots. Record n (from 1) occupies the bytes from
// (n - 1) x slot length; a slot that lies wholly or partly past the end of the file reads as zero
// bytes, and a write past the end extends the file. The file knows nothing of what a slot holds.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

class RecordFile {
public:
    RecordFile(const QString& path, int slotLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file for reading and writing, creating it when it does not exist.
    bool Open();
    void Close();
    // The system's description of the last failure.
    QString ErrorString() const { return file_.errorString(); }

    // Slots in the file, a partly written last slot included.
    qint64 RecordCount() const;
    // The bytes of slot N (always the slot length; zero bytes past the end of the file). Ok, when
    // given, tells whether the read worked.
    QByteArray Read(qint64 n, bool* ok = nullptr);
    // Writes Bytes at slot N, the rest of the slot filled with zero bytes. Fails, writing nothing,
    // when Bytes is longer than the slot or N is below 1; fails when the system refuses the write
    // (a full disk).
    bool Write(qint64 n, const QByteArray& bytes);

private:
    QFile file_;
    int slotLength_;
};

// Clears the read-only attribute of a file so it can be written; false when there is no such file
// or the attribute cannot be changed.
bool SetNormalAttributes(const QString& path);
// Puts Source in Target's place in one step (Target, if any, is replaced).
bool ReplaceFile(const QString& source, const QString& target);

}  // namespace platform
