#pragma once
// Start-up and shut-down of the program, and the pause every timed step uses.
#include <QString>

class QWidget;

// The entry procedure: builds the state, loads the windows and brings the table up.
void Main();
// Saves the player, closes any modal window as its Cancel would and ends the event loop; the
// windows are unloaded once the loop has returned.
void ExitProgram();
// Pauses for whole clock seconds while processing events; ends early during the cut for deal and
// the deal once the player has clicked.
void Wait(int seconds);
// Opens a web address, mail-to address or file with its default handler.
void ShellOpen(const QString& target);
// The text after the last backslash of Path (Path itself when it has none).
QString FileNameFromPath(const QString& path);

// Saves everything the end of the program keeps: the card-deck tab, "User"/"Name", the player's
// and the opponent's records, the main window's and the pad's placement and the pad's log. Every
// path that ends the program runs it, and so does a session checkpoint; it may run any number of
// times, each run saving the state of that moment.
void SaveOnExit();
// The end asked for from outside (a termination signal, the session's end): saves as the exit
// does, without the farewell or the deferred exit, and ends the event loop.
void EndProgramAtOnce();
// Connects the ends that do not come through the main window: termination signals, the session's
// checkpoints and end, and the application's quitting.
void InstallExitPaths();
// Tests: ExitProgram records the end instead of ending the event loop.
bool ProgramEnded();
// Gives up the lock on the player files that Main took (the end of the program does it too).
void UnlockPlayerFiles();
