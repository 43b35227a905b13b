#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs, the edit menus of text boxes)
// follow the player's language.

namespace platform {

// French: Qt's French translations from the system's Qt translations folder; otherwise Qt's own
// English. Windows already open re-caption themselves at once. Without the translation files Qt's
// texts stay English.
void UseFrenchQtTexts(bool on);

}  // namespace platform
