#pragma once
// Start-up and shut-down of the program, and the pause every timed step uses.
#include <QString>

class QWidget;

// The entry procedure: builds the state, loads the windows and brings the table up.
void Main();
// Saves the player and ends the program.
void ExitProgram();
// Pauses for whole clock seconds while processing events; ends early during the cut for deal and
// the deal once the player has clicked.
void Wait(int seconds);
// Opens a web address, mail-to address or file with its default handler.
void ShellOpen(const QString& target);
// The text after the last backslash of Path (Path itself when it has none).
QString FileNameFromPath(const QString& path);

// What ExitProgram saves, done at most once per run (also on a close the user did not ask for).
void SaveOnExit();
// Tests: ExitProgram records the end instead of ending the event loop.
bool ProgramEnded();
