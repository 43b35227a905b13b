#pragma once
// The modal showing of a dialog over its owner window, and the closing of every modal window at
// the end of the program.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace platform {

// Makes Dialog modal and kept above Owner (when there is one). Done before its first showing, so
// that the modal showing needs no second one: a window hidden and shown again at once can lose
// the race with the window manager and stay unmapped.
inline void MakeModalOver(QDialog& dialog, QWidget* owner)
{
    if (owner) {
        dialog.winId();
        if (dialog.windowHandle() && owner->window()->windowHandle())
            dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    dialog.setModal(true);
}

// Shows Dialog modally, centred over Owner (when there is one) and kept above it; returns once
// the dialog is hidden.
inline void ShowModalOver(QDialog& dialog, QWidget* owner)
{
    MakeModalOver(dialog, owner);
    if (owner) {
        const QRect area = owner->window()->frameGeometry();
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    dialog.exec();
}

// Closes every window that is open modally, the topmost first, as its close box closes it (its
// Cancel); a message box that has no Cancel answers as its No, or as its only button. Each modal
// loop returns once the code running under it has returned, so the windows themselves stay.
inline void CloseModalWindows()
{
    std::vector<QPointer<QWidget>> closed;
    while (QWidget* window = QApplication::activeModalWidget()) {
        for (const QPointer<QWidget>& done : closed)
            if (done == window) return;  // it refused to close
        closed.emplace_back(window);
        window->close();
        auto* dialog = qobject_cast<QDialog*>(closed.back().data());
        if (dialog && dialog->isVisible()) dialog->reject();
    }
}

}  // namespace platform
