/*
 * Gathers what the player-file procedures share: each file's path under AppFolder, the name of its
 * extension file, the roster test, slot reads and writes that pass bytes through the record codec,
 * and the two "Data Manager" message boxes.
 */
#include "players/PlayerData.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "platform/Dialogs.h"
#include "players/Players.h"
#include "players/RecordCodec.h"

namespace players {

QString PlayerFilePath(const QString& fileName)
{
    return AppFolder + fileName;
}

QString ExtensionFileFor(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The "2" goes before the last dot, so "a.b.dat" gives "a.b2.dat"; a name without a dot gets
    // it at the end ("cmu" gives "cmu2").
    return dot < 0 ? fileName + QLatin1Char('2') : fileName.left(dot) + QLatin1Char('2') + fileName.mid(dot);
}

bool IsRosterFile(const QString& fileName)
{
    // The emptiness check keeps an empty ComputerFile from matching an empty file name.
    return fileName.compare(QLatin1String("cmc.dat"), Qt::CaseInsensitive) == 0 ||
           fileName.compare(QLatin1String("cmo.dat"), Qt::CaseInsensitive) == 0 ||
           (!ComputerFile.isEmpty() && fileName.compare(ComputerFile, Qt::CaseInsensitive) == 0);
}

bool ReadPlayerSlot(platform::RecordFile& file, qint64 n, PlayerRecord& record)
{
    bool ok = false;
    const QByteArray bytes = file.Read(n, &ok);
    // Decoding runs only after a successful read.
    return ok && records::DecodePlayerRecord(bytes, record);
}

bool WritePlayerSlot(platform::RecordFile& file, qint64 n, const PlayerRecord& record)
{
    return file.Write(n, records::EncodePlayerRecord(record));
}

bool ReadExtensionSlot(platform::RecordFile& file, qint64 n, ExtensionRecord& record)
{
    bool ok = false;
    const QByteArray bytes = file.Read(n, &ok);
    return ok && records::DecodeExtensionRecord(bytes, record);
}

bool WriteExtensionSlot(platform::RecordFile& file, qint64 n, const ExtensionRecord& record)
{
    return file.Write(n, records::EncodeExtensionRecord(record));
}

void ShowDataManagerMessage(const QString& key, const QString& why)
{
    platform::MsgBox(Translate(key) + QStringLiteral(".\r\n") + why, platform::vbInformation,
                     Translate(QStringLiteral("Data Manager")));
}

void ShowDamagedRecordMessage(const QString& text, const QString& keptCopy)
{
    QString message = text;
    // Without a kept copy the message is the text alone.
    if (!keptCopy.isEmpty())
        message += QStringLiteral("\r\n") + Translate(QStringLiteral("The file as it was is kept as %1.")).arg(keptCopy);
    platform::MsgBox(message, platform::vbExclamation, Translate(QStringLiteral("Data Manager")));
}

PlayerRecord DefaultRosterRecord(int slot)
{
    PlayerRecord record;
    // Outside slots 1..10 the default name is empty.
    record.Name = DefaultOpponentName(slot);
    record.RecordNumber = static_cast<int16_t>(slot);
    return record;
}

}  // namespace players
