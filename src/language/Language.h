#pragma once
// The language of every text and the one lookup every visible text passes through.
#include <QString>
#include <QStringList>

// The text of Key in the current language (HumanPlayer.Language: 0 English, 1 French). The key is
// the English text itself; a key without a translation comes back unchanged. Extra is not read.
QString Translate(const QString& key, const QString& extra = {});

// Stores the language, switches Qt's own texts (dialog buttons) to it, moves the Language menu's
// check mark and re-captions the main window and the scoring pad.
void SetLanguage(int language);

// The opponent's name as the composed messages show it: the French dictionary's rendering of a
// roster name in French, else the name itself, followed by " (Pone)" when the player bears the
// same name. A name that is itself one of the message keys is shown as the plain name here, so a
// message never composes itself again.
QString OpponentDisplayName();

// --- test seam: the keys that a French lookup asked for and the French dictionary lacks ---
void RecordMissingFrench(bool on);
QStringList MissingFrenchKeys();  // sorted, each once
