#pragma once
// What the players' windows share: the character code of a key as their key handlers see it, and
// the modal showing of a dialog over its owner.
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>

namespace players {

// The character code of a key; 0 for keys that give no character.
inline int KeyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    const QString text = e->text();
    if (text.size() == 1 && text[0].unicode() < 256) return text[0].unicode();
    return 0;
}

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
