#pragma once
// Opening things with the desktop: web and mail-to addresses, files with their default handler,
// and text files in the desktop's text editor. Results are ignored, as the game wants.
#include <QString>
#include <vector>

namespace platform {

void ShellExecute(const QString& target);
// False when no editor could be started.
bool OpenInTextEditor(const QString& path);

// --- test seam ---
void RecordShell(bool on);
const std::vector<QString>& RecordedShell();  // "open <target>" / "edit <path>"
void ClearRecordedShell();
void RecordEditorFailure(bool on);  // on: a recorded editor start fails

}  // namespace platform
