#pragma once
// A test of the player files: records written and read straight through the codec, beside the
// procedures under test.
#include "RecordSamples.h"
#include "players/Players.h"
#include "players/RecordCodec.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QStringList>

class PlayerFileTest : public GameTest {
protected:
    QString PathOf(const QString& fileName) const { return AppFolder + fileName; }

    // Writes a player file whose records hold these names at numbers 1, 2, ...
    void WritePlayers(const QString& fileName, const QStringList& names)
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < names.size(); ++i) {
            PlayerRecord r;
            r.Name = names[i];
            r.RecordNumber = static_cast<int16_t>(i + 1);
            bytes += Slot(records::EncodePlayerRecord(r), records::kPlayerSlotLength);
        }
        WriteFile(fileName, bytes);
    }
    void WriteFile(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(PathOf(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& fileName) const
    {
        QFile file(PathOf(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Slot(const QByteArray& encoding, int length)
    {
        return encoding + QByteArray(length - encoding.size(), '\0');
    }
    // Record N of a player file as it is on disk (a blank record when it cannot be read).
    PlayerRecord RecordAt(const QString& fileName, int n) const { return RecordIn(ReadFile(fileName), n); }
    // Record N of a player file's bytes (a blank record when it cannot be read).
    static PlayerRecord RecordIn(const QByteArray& bytes, int n)
    {
        PlayerRecord r;
        records::DecodePlayerRecord(bytes.mid((n - 1) * records::kPlayerSlotLength, records::kPlayerSlotLength), r);
        return r;
    }
    ExtensionRecord ExtensionAt(const QString& fileName, int n) const
    {
        ExtensionRecord e;
        records::DecodeExtensionRecord(
            ReadFile(fileName).mid((n - 1) * records::kExtensionSlotLength, records::kExtensionSlotLength), e);
        return e;
    }
    QStringList NamesIn(const QString& fileName) const
    {
        QStringList names;
        const QByteArray bytes = ReadFile(fileName);
        const qsizetype count = bytes.size() / records::kPlayerSlotLength;
        for (int n = 1; n <= count; ++n) names << RecordIn(bytes, n).Name;
        return names;
    }
    // The titles of the message boxes shown so far.
    static QStringList DialogTitles()
    {
        QStringList titles;
        for (const auto& d : platform::AskedDialogs()) titles << d.title;
        return titles;
    }
};
