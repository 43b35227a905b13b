#pragma once
// The modal showing of a dialog over its owner window.
#include <QDialog>
#include <QWindow>

namespace platform {

// Shows Dialog modally, centred over Owner (when there is one) and kept above it; returns once
// the dialog is hidden.
inline void ShowModalOver(QDialog& dialog, QWidget* owner)
{
    if (owner) {
        dialog.winId();
        if (dialog.windowHandle() && owner->window()->windowHandle())
            dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
        const QRect area = owner->window()->frameGeometry();
        dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    dialog.setModal(true);
    dialog.exec();
}

}  // namespace platform
