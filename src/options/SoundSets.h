#pragma once
// The player's sound sets: folders of "Sounds" that hold replacement waves named "Set_wave.wav".
// The set list of the options dialog (with "(Default)" and "(New)" first), the selection text its
// ticks make ("Set; Other"), the sound slots the list of sounds shows, and the safe import of a
// wave file into a set.
#include <QString>
#include <array>

class QListWidget;

// One replaceable sound: the label shown (an English key) and its wave file.
struct SoundSlot {
    const char* label;
    const char* wave;
    int cheer;  // 1..6 for the cheers (the caption carries the number), else 0
};
extern const std::array<SoundSlot, 27> kSoundSlots;

// The list's tag: "Updating" while ticks are set by code, empty otherwise.
QString SoundListTag(const QListWidget& list);
void SetSoundListTag(QListWidget& list, const QString& tag);

// "(Default)", "(New)" and every set folder of "Sounds"; the first entry current.
void LoadSoundSetList(QListWidget& lstCribSounds);
// Ticks the entries the selection text names (letter case aside); "(Default)" when none.
void SelectSoundSets(QListWidget& lstCribSounds, const QString& selection);
// The selection text of the ticks ("(New)" never in it); the first entry's text when none.
QString GetSoundSetSelection(QListWidget& lstCribSounds);

// A selection text as the Apply button compares it: the default sounds alone ("(Default)" in any
// language, the first entry's text, or no text at all) read as "".
QString ComparableSoundSetSelection(const QListWidget& lstCribSounds, const QString& selection);
// The music chosen in the music list: "(none)" for its first entry, whatever language shows it.
QString MusicListChoice(const QListWidget& lstBackgroundMusic);

// The folder of the default waves, with its trailing separator.
QString SoundsFolderPath();
// A folder name made from a player's name for a new set: no separators, "..", ":", ";", control
// characters or leading dots; "Sounds" when nothing is left.
QString CleanSoundSetName(const QString& name);
// The first "Name 01", "Name 02", ... that names no folder of "Sounds" yet.
QString NewSoundSetName(const QString& playerName);
// Whether Folder lies inside "Sounds" (its canonical path, links resolved).
bool IsInsideSoundsFolder(const QString& folder);
// Copies Source over Target without losing Target when the copy fails: the copy goes to a
// temporary name first and then takes Target's place. Error tells why it failed.
bool CopyOverFile(const QString& source, const QString& target, QString* error);
// Whether two paths name the same file (canonical paths, links resolved).
bool SameFile(const QString& a, const QString& b);
