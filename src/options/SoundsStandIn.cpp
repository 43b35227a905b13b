// The game's sound events until the sound sets and music land: the few events the table uses so
// far play their wave from the program's "Sounds" folder; no comment words, sound sets or music yet.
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
        const QString name = eventName.toLower();
        QString wave;
        if (name == QLatin1String("start") || name == QLatin1String("nobs")) wave = QStringLiteral("nobs.wav");
        else if (name == QLatin1String("fives")) wave = QStringLiteral("click.wav");
        else if (name == QLatin1String("byebye") || name == QLatin1String("click") || name == QLatin1String("shuffle") ||
                 name == QLatin1String("deal"))
            wave = name + QStringLiteral(".wav");
        const QString path = platform::ResolvePath(AppFolder + QStringLiteral("sounds\\") + wave);
        if (!wave.isEmpty() && platform::FileExists(path)) platform::PlayWave(path, flags);
    }
    SoundBusy = kFalse;
}

void StopSound()
{
    platform::StopWave();
}

// No music yet.
void PlayBackgroundMusic(const QString&) {}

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
