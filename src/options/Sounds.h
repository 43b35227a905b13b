#pragma once
// The game's sounds, requested as named events, and the background music.
#include <QString>

class QListWidget;

// Plays the sound of a named game event and shows its comment word. Flags go to the wave call:
// 2 synchronous, 3 asynchronous, 19 asynchronous unless a wave is still playing.
void PlaySoundEvent(int value, const QString& eventName, long flags);
// Plays one wave file when it exists; the sound-file preview calls it too.
void PlayWaveFile(const QString& path, long flags);
// Silences the wave being played.
void StopSound();
// The folder-and-name prefix of one of the selected sound sets ("Set; Other") that holds its own
// copy of WaveName, chosen at random among those that do ("Set\Set_"); "\_" when none does.
QString PickSoundSetPrefix(const QString& selection, const QString& waveName);
// The folder of the sound set Set, a folder of "Sounds" of that name (letter case aside), or ""
// when there is none. A name with a "\" or "/" is no set (it would be read as a path), nor is a
// folder that lies outside "Sounds" once its links are followed.
QString SoundSetFolder(const QString& set);

// The background music: a MIDI file of the "Music" folder, by name without ".mid", looped by the
// main window's music timer. "(none)" or a name that is no file of that folder means silence.
void PlayBackgroundMusic(const QString& name);
void CloseBackgroundMusic();
void PauseBackgroundMusic();
void ResumeBackgroundMusic();
// The music timer's tick: a piece that has ended starts again from its beginning.
void RestartStoppedMusic();
// Fills the options dialog's music list: "(none)" first and current, then every piece.
void LoadMusicList(QListWidget& lstBackgroundMusic);
