#pragma once
// The game's sounds, requested as named events, and the background music.
#include <QString>

// Plays the sound of a named game event (and shows its comment word). Flags go to the wave call.
void PlaySoundEvent(int value, const QString& eventName, long flags);
void StopSound();
// Opens and plays the MIDI file Name of the "Music" folder as the background music ("(none)": none).
void PlayBackgroundMusic(const QString& name);
void CloseBackgroundMusic();
void PauseBackgroundMusic();
void ResumeBackgroundMusic();
