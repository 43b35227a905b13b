// The game's sound events until the sound sets and music land: the event's wave is played from
// the program's "Sounds" folder when it is there; no comment words, sound sets or music yet.
#include "common/GameState.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Sound.h"

void PlaySoundEvent(int value, const QString& eventName, long flags)
{
    platform::ProcessEvents();
    if (!frmCrib || !frmCrib->isVisible() || frmCrib->WindowState() == 1 || SoundBusy) return;
    SoundBusy = kTrue;
    if (value > 0 && !HumanPlayer.Game.SoundOff) {
        const QString path = platform::ResolvePath(AppFolder + QStringLiteral("Sounds\\") + eventName + QStringLiteral(".wav"));
        if (platform::FileExists(path)) platform::PlayWave(path, flags);
    }
    SoundBusy = kFalse;
}

void StopSound()
{
    platform::StopWave();
}

void CloseBackgroundMusic()
{
    if (frmCrib) frmCrib->tmeMusic->setEnabled(false);
    if (MusicOpen) platform::SendMusicCommand(QStringLiteral("CLOSE BackgroundMusic"));
    MusicOpen = kFalse;
}

void PauseBackgroundMusic()
{
    if (MusicOpen) platform::SendMusicCommand(QStringLiteral("PAUSE BackgroundMusic"));
}

void ResumeBackgroundMusic()
{
    if (MusicOpen) platform::SendMusicCommand(QStringLiteral("PLAY BackgroundMusic"));
}
