#pragma once
// The game's sounds, requested as named events, and the background music.
#include <QString>

// Plays the sound of a named game event (and shows its comment word). Flags go to the wave call.
void PlaySoundEvent(int value, const QString& eventName, long flags);
void StopSound();
void CloseBackgroundMusic();
void PauseBackgroundMusic();
void ResumeBackgroundMusic();
