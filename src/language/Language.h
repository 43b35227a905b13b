#pragma once
// The language of every text and the one lookup every visible text passes through.
#include <QString>

// The text of Key in the current language (HumanPlayer.Language: 0 English, 1 French). The key is
// the English text itself; a key without a translation comes back unchanged. Extra is not read.
QString Translate(const QString& key, const QString& extra = {});

// Stores the language, moves the Language menu's check mark and re-captions the main window and
// the scoring pad.
void SetLanguage(int language);
