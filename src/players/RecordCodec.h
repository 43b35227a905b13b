#pragma once
// The byte layout of the player files: a record to the bytes of its slot and back. Pure code, no
// file and no window; the record files (platform/RecordFile.h) move the bytes.
//
// Little-endian throughout, members in declaration order with nothing in between. A text is an
// int16 length and that many Windows-1252 bytes; a fixed text is exactly its width, filled with
// spaces; a tagged value is its int16 type code and the value the code calls for.
#include "common/Records.h"

#include <QByteArray>
#include <QString>

namespace records {

constexpr int kPlayerSlotLength = 4080;
constexpr int kExtensionSlotLength = 12204;
constexpr int kListTextWidth = 500;  // width of every fixed text of the extension record

// The encoding of a player record; longer than its slot when its texts do not fit, and then it
// must not be written.
QByteArray EncodePlayerRecord(const PlayerRecord& record);
// Decodes the bytes of a slot (bytes past the encoding are ignored). Fails, leaving Record as it
// was, when a text length is negative or a text or tagged value runs past the end of the bytes,
// or a tagged value carries an unknown type code.
bool DecodePlayerRecord(const QByteArray& bytes, PlayerRecord& record);

// Always exactly kExtensionSlotLength bytes; fixed texts are cut or filled to their width.
QByteArray EncodeExtensionRecord(const ExtensionRecord& record);
// Fails, leaving Record as it was, when the bytes are shorter than the record.
bool DecodeExtensionRecord(const QByteArray& bytes, ExtensionRecord& record);

// A text held to a fixed width: cut to Width characters or filled up with spaces.
QString FixedText(const QString& text, int width = kListTextWidth);

// Whether an unfinished game can be put back on the table: every seat, stage, card, pile count,
// peg hole, count and position in range. A record that fails must not touch the table.
bool SavedGameIsValid(const GameBlock& game);

}  // namespace records
