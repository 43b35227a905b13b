#pragma once
// What the players' windows share: the character code of a key as their key handlers see it, and
// the modal showing of a dialog over its owner.
#include "platform/Keys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QWindow>

namespace players {

// The character code of a key, as every window reads it.
using platform::KeyAsciiOf;

// Shows a dialog modally, centred over Owner (when there is one); returns once it is hidden.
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

}  // namespace players
