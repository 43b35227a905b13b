#pragma once
// The program folder and the file system as the game sees it: names match without regard to
// letter case, "\" separates folders, texts in files are Windows-1252.
#include <QByteArray>
#include <QString>

namespace platform {

// The program's folder with a trailing separator. Where the program's own folder cannot be
// written (an installed copy) it is the per-user data folder, into which the shipped "Sounds"
// and "Music" folders are copied on first start.
QString ProgramFolder();
// Tests point the program folder at a folder of their own (empty: back to the real one).
void SetProgramFolder(const QString& folder);

// Turns a path of the game ("Sounds\\click.wav", "sounds/Click.WAV") into the path of the
// existing file or folder, matching each part without regard to case; parts that do not exist
// keep their spelling. "\" becomes the platform separator.
QString ResolvePath(const QString& path);
bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// Replaces a file without ever losing the old one: the data goes to a temporary file that then
// takes the file's place in one step. Returns false (old file intact) when it fails.
bool WriteFileAtomically(const QString& path, const QByteArray& data, QString* errorText = nullptr);

// Windows-1252 text.
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);

}  // namespace platform
