/*
 * Keeps a registry of loaded windows in load order, each with its unload routine. Entries hold
 * QPointer, so a destroyed window reads as null and is pruned before each listing or unload.
 * Loading a window again drops its old entry and appends it, moving it to the end.
 */
#include "mainwindow/Forms.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {

struct Entry {
    QPointer<QWidget> window;
    std::function<void()> unload;
};

std::vector<Entry>& Registry()
{
    static std::vector<Entry> entries;
    return entries;
}

void Prune()
{
    auto& entries = Registry();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.window.isNull(); }),
                  entries.end());
}

}  // namespace

void Loaded(QWidget* window, std::function<void()> unload)
{
    // Drops any earlier entry for the same window, so each window appears at most once.
    Unloaded(window);
    Registry().push_back({window, std::move(unload)});
}

void Unloaded(QWidget* window)
{
    auto& entries = Registry();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [window](const Entry& e) { return e.window.isNull() || e.window == window; }),
                  entries.end());
}

std::vector<QWidget*> All()
{
    Prune();
    std::vector<QWidget*> windows;
    for (const Entry& e : Registry()) windows.push_back(e.window);
    return windows;
}

void Unload(QWidget* window)
{
    Prune();
    for (const Entry& e : Registry()) {
        if (e.window == window) {
            // The routine may also call Unloaded and erase this entry, so the copy keeps it
            // callable.
            auto unload = e.unload;  // the routine may change the registry
            if (unload) unload();
            // The window is forgotten even when its routine did not do so; an unknown window does
            // nothing.
            Unloaded(window);
            return;
        }
    }
}

void UnloadAll()
{
    for (;;) {
        Prune();
        if (Registry().empty()) return;
        // Each pass removes the last entry, so the loop ends once the registry is empty.
        Unload(Registry().back().window);
    }
}

void UnloadStatsRulesAbout()
{
    for (QWidget* window : All()) {
        const QString name = window->objectName();
        if (name == QLatin1String("frmStats") || name == QLatin1String("frmRules") || name == QLatin1String("frmAbout"))
            Unload(window);
    }
}

}  // namespace forms
