#pragma once
// Wave sounds and MIDI music. Wave playback keeps the three flag values of the game's sound
// calls; music is driven by the command strings the game sends ("OPEN ... ALIAS BackgroundMusic",
// "PLAY BackgroundMusic FROM 0", "STATUS BackgroundMusic MODE", "PAUSE", "CLOSE"). Works without a
// sound device. In tests a recorder takes the requests instead.
#include <QString>
#include <functional>
#include <vector>

namespace platform {

constexpr long SND_SYNC = 0x0000;
constexpr long SND_ASYNC = 0x0001;
constexpr long SND_NODEFAULT = 0x0002;
constexpr long SND_NOSTOP = 0x0010;

// Plays a wave file. Without SND_ASYNC it returns when the sound has finished, but after a few
// seconds at most and at once when the program is asked to end (in fast mode at once, the wave
// playing on in every case); with SND_NOSTOP a sound already playing is kept and the new one
// skipped (returns false). An empty path stops the wave being played. A missing or unreadable
// file plays nothing and returns false; so does everything when no audio device can be opened.
bool PlayWave(const QString& path, long flags);
void StopWave();
bool WavePlaying();
// Whether a wave file decodes into a sound PlayWave can play; when it does not, Why gets the
// decoder's reason. The file is only read, never played (in tests too).
bool WaveDecodes(const QString& path, QString* why);

// Sends a music command string; the reply text (for STATUS), "" otherwise. Unknown aliases or
// commands give an error reply that is not "stopped".
QString SendMusicCommand(const QString& command);

// Closes the audio device (program end).
void ShutdownSound();

// --- test seam ---
struct SoundRequest {
    enum Kind { Wave, Stop, Music } kind;
    QString text;  // wave path or music command
    long flags = 0;
};
void RecordSounds(bool on);  // on: nothing is played, requests are recorded
const std::vector<SoundRequest>& RecordedSounds();
void ClearRecordedSounds();
// Runs at each recorded wave request, while the caller waits for it (empty: none).
void SetSoundRequestObserver(std::function<void(const SoundRequest&)> observer);
// The longest a synchronous wave may hold its caller, in milliseconds (3000 unless a test says
// otherwise; 0 or less restores that).
void SetLongestSynchronousWait(qint64 ms);
// The reply the recorder gives to "STATUS ... MODE" (default "stopped").
void SetRecordedMusicMode(const QString& mode);

}  // namespace platform
