#pragma once
// The character code of a key as the windows' key handlers see it: Esc 27, Enter 13, Backspace 8,
// a printable Latin-1 character its own code, and 0 for keys that give no character.
#include <QKeyEvent>

namespace platform {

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

}  // namespace platform
