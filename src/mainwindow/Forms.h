#pragma once
// The program's loaded windows, in the order they were loaded, so that the exit can unload them
// from the last to the first and the Esc cover can visit them.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace forms {

// Records a loaded window and how to unload it (its own unload routine).
void Loaded(QWidget* window, std::function<void()> unload);
// Forgets a window that has been unloaded.
void Unloaded(QWidget* window);
// The loaded windows, first loaded first.
std::vector<QWidget*> All();
// Runs the unload routine of one window.
void Unload(QWidget* window);
// Unloads every window from the last loaded to the first.
void UnloadAll();
// Unloads the statistics, rules and about windows when they are loaded (the shut-down).
void UnloadStatsRulesAbout();

}  // namespace forms
