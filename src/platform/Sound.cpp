#include "platform/Sound.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Termination.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace platform {

namespace {

bool gRecording = false;
std::vector<SoundRequest> gRecorded;
std::function<void(const SoundRequest&)> gObserver;
QString gRecordedMusicMode = QStringLiteral("stopped");

enum class Audio { NotTried, Open, Unavailable };
Audio gAudio = Audio::NotTried;

constexpr int kWaveChannel = 0;
Mix_Chunk* gWave = nullptr;  // the wave on the wave channel (kept until the next one)

enum class MusicMode { Stopped, Playing, Paused };
struct OpenMusic {
    Mix_Music* music = nullptr;
    MusicMode mode = MusicMode::Stopped;
};
std::map<QString, OpenMusic> gMusic;  // by alias in lower case
QString gMusicOwner;                   // the alias that has the music stream, if any

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
bool gMidiReady = false;

bool TryOpenDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

#ifdef Q_OS_LINUX
// ALSA reports every device it cannot find on the terminal; a machine without a sound card is
// no error for the game, which then plays silently.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // The sound library is already loaded with the mixer; without it there is nothing to quiet.
    if (auto set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) set(&QuietAlsaError);
}
#else
void QuietAlsa() {}
#endif

// Opens the audio device on first use. Without a sound card SDL's silent "dummy" driver is used,
// so waves and music still keep their timing; when even that fails, sound does nothing. The MIDI
// synthesiser and its sound font wait for the first piece of music (MusicReady).
bool AudioReady()
{
    if (gAudio != Audio::NotTried) return gAudio == Audio::Open;
    gAudio = Audio::Unavailable;
    QuietAlsa();
    bool open = TryOpenDevice();
    if (!open) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = TryOpenDevice();
    }
    if (!open) return false;
    Mix_AllocateChannels(1);
    gAudio = Audio::Open;
    return true;
}

// MIDI is rendered with the General MIDI sound font when the system has it; the synthesiser is
// started for the first piece of music only, so start-up does not wait for it.
void MusicReady()
{
    if (gMidiReady) return;
    gMidiReady = true;
    if (!std::getenv("SDL_SOUNDFONTS") && QFileInfo::exists(QString::fromLatin1(kSoundFont)))
        setenv("SDL_SOUNDFONTS", kSoundFont, 0);
    Mix_Init(MIX_INIT_MID);
}

// How long a loaded wave plays, in milliseconds.
int WaveLengthMs(const Mix_Chunk* chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame <= 0) return 0;
    return static_cast<int>(static_cast<qint64>(chunk->alen) / bytesPerFrame * 1000 / frequency);
}

// The longest a synchronous wave holds the caller. The game's own waves are far shorter; a long
// wave of a user's sound set plays on while the game goes on.
constexpr qint64 kLongestSynchronousWaitMs = 3000;
qint64 gLongestSynchronousWaitMs = kLongestSynchronousWaitMs;

// Holds the caller until the wave has played, at most its length and kLongestSynchronousWaitMs,
// and not at all once the program has been asked to end (its exit must not wait behind a sound).
void WaitForWave()
{
    const qint64 length = std::min<qint64>(WaveLengthMs(gWave) + 100, gLongestSynchronousWaitMs);
    const qint64 deadline = NowMilliseconds() + length;
    while (Mix_Playing(kWaveChannel) && NowMilliseconds() < deadline && !TerminationRequested()) QThread::msleep(5);
}

void FreeWave()
{
    if (gAudio == Audio::Open) Mix_HaltChannel(kWaveChannel);
    if (gWave) Mix_FreeChunk(gWave);
    gWave = nullptr;
}

// --- music command strings ---

OpenMusic* FindMusic(const QString& alias)
{
    const auto it = gMusic.find(alias.toLower());
    return it == gMusic.end() ? nullptr : &it->second;
}

// A piece that played to its end is stopped.
MusicMode CurrentMode(const QString& alias, OpenMusic& music)
{
    if (music.mode == MusicMode::Playing && (gMusicOwner != alias.toLower() || !Mix_PlayingMusic()))
        music.mode = MusicMode::Stopped;
    return music.mode;
}

void HaltIfOwner(const QString& alias)
{
    if (gMusicOwner == alias.toLower()) {
        Mix_HaltMusic();
        gMusicOwner.clear();
    }
}

void CloseMusic(const QString& alias)
{
    OpenMusic* music = FindMusic(alias);
    if (!music) return;
    HaltIfOwner(alias);
    Mix_FreeMusic(music->music);
    gMusic.erase(alias.toLower());
}

bool LooksLikeMidi(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(12);
    return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}

// "OPEN <path> [TYPE <type>] [ALIAS <alias>]"; the path may be in double quotes.
QString OpenCommand(const QString& arguments)
{
    QString rest = arguments.trimmed();
    QString path;
    if (rest.startsWith(u'"')) {
        const qsizetype close = rest.indexOf(u'"', 1);
        if (close < 0) return {};
        path = rest.mid(1, close - 1);
        rest = rest.mid(close + 1);
    } else {
        static const QRegularExpression keyword(QStringLiteral("\\s+(TYPE|ALIAS)(\\s|$)"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = keyword.match(rest);
        path = m.hasMatch() ? rest.left(m.capturedStart()) : rest;
        rest = m.hasMatch() ? rest.mid(m.capturedStart()) : QString();
    }
    QString alias = path;
    const QStringList words = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (words[i].compare(QStringLiteral("ALIAS"), Qt::CaseInsensitive) == 0) alias = words[i + 1];
    if (path.isEmpty() || FindMusic(alias) || !AudioReady()) return {};
    const QString file = ResolvePath(path);
    if (!QFileInfo(file).isFile()) return {};
    MusicReady();
    Mix_Music* music = Mix_LoadMUS(QFile::encodeName(file).constData());
    if (!music) return {};
    // The MIDI players accept any file and only fail once it plays: test the header here.
    if (Mix_GetMusicType(music) == MUS_MID && !LooksLikeMidi(file)) {
        Mix_FreeMusic(music);
        return {};
    }
    gMusic[alias.toLower()] = OpenMusic{music, MusicMode::Stopped};
    return {};
}

QString PlayCommand(const QString& alias, const QStringList& options)
{
    OpenMusic* music = FindMusic(alias);
    if (!music) return {};
    qint64 fromMs = -1;
    for (qsizetype i = 0; i + 1 < options.size(); ++i)
        if (options[i].compare(QStringLiteral("FROM"), Qt::CaseInsensitive) == 0) fromMs = options[i + 1].toLongLong();
    const MusicMode mode = CurrentMode(alias, *music);
    if (fromMs < 0 && mode == MusicMode::Paused) {
        Mix_ResumeMusic();
        music->mode = MusicMode::Playing;
        return {};
    }
    if (fromMs < 0 && mode == MusicMode::Playing) return {};
    if (!gMusicOwner.isEmpty()) {
        Mix_HaltMusic();
        if (OpenMusic* other = FindMusic(gMusicOwner)) other->mode = MusicMode::Stopped;
    }
    gMusicOwner.clear();
    if (Mix_PlayMusic(music->music, 1) != 0) return {};
    if (fromMs > 0) Mix_SetMusicPosition(static_cast<double>(fromMs) / 1000.0);
    gMusicOwner = alias.toLower();
    music->mode = MusicMode::Playing;
    return {};
}

QString StatusCommand(const QString& alias, const QStringList& options)
{
    OpenMusic* music = FindMusic(alias);
    if (!music || options.isEmpty() || options[0].compare(QStringLiteral("MODE"), Qt::CaseInsensitive) != 0)
        return {};
    switch (CurrentMode(alias, *music)) {
    case MusicMode::Playing: return QStringLiteral("playing");
    case MusicMode::Paused: return QStringLiteral("paused");
    case MusicMode::Stopped: break;
    }
    return QStringLiteral("stopped");
}

QString RealMusicCommand(const QString& command)
{
    const QString trimmed = command.trimmed();
    const qsizetype space = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString verb = (space < 0 ? trimmed : trimmed.left(space)).toUpper();
    const QString arguments = space < 0 ? QString() : trimmed.mid(space + 1);
    if (verb == QStringLiteral("OPEN")) return OpenCommand(arguments);

    QStringList words = arguments.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    const QString alias = words.takeFirst();
    if (verb == QStringLiteral("CLOSE")) {
        if (alias.compare(QStringLiteral("ALL"), Qt::CaseInsensitive) == 0) {
            while (!gMusic.empty()) CloseMusic(gMusic.begin()->first);
        } else {
            CloseMusic(alias);
        }
        return {};
    }
    if (verb == QStringLiteral("STATUS")) return StatusCommand(alias, words);
    if (verb == QStringLiteral("PLAY")) return PlayCommand(alias, words);

    OpenMusic* music = FindMusic(alias);
    if (!music) return {};
    const MusicMode mode = CurrentMode(alias, *music);
    if (verb == QStringLiteral("PAUSE") && mode == MusicMode::Playing) {
        Mix_PauseMusic();
        music->mode = MusicMode::Paused;
    } else if (verb == QStringLiteral("RESUME") && mode == MusicMode::Paused) {
        Mix_ResumeMusic();
        music->mode = MusicMode::Playing;
    } else if (verb == QStringLiteral("STOP")) {
        HaltIfOwner(alias);
        music->mode = MusicMode::Stopped;
    }
    return {};
}

}  // namespace

bool PlayWave(const QString& path, long flags)
{
    if (path.isEmpty()) {
        StopWave();
        return true;
    }
    if (gRecording) {
        gRecorded.push_back({SoundRequest::Wave, path, flags});
        if (gObserver) gObserver(gRecorded.back());
        return FileExists(path);
    }
    if (!AudioReady()) return false;
    if ((flags & SND_NOSTOP) && WavePlaying()) return false;

    const QString file = ResolvePath(path);
    if (!QFileInfo(file).isFile()) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(file).constData());
    if (!chunk) return false;
    FreeWave();
    gWave = chunk;
    if (Mix_PlayChannel(kWaveChannel, gWave, 0) < 0) return false;

    if (!(flags & SND_ASYNC) && !FastTime()) WaitForWave();
    return true;
}

bool WaveDecodes(const QString& path, QString* why)
{
    const QByteArray file = QFile::encodeName(ResolvePath(path));
    if (AudioReady()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.constData())) {
            Mix_FreeChunk(chunk);
            return true;
        }
    } else {
        // Without an audio device the mixer loads nothing; SDL reads the wave on its own.
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(file.constData(), &spec, &samples, &length)) {
            SDL_FreeWAV(samples);
            return true;
        }
    }
    if (why) *why = QString::fromUtf8(SDL_GetError());
    return false;
}

void StopWave()
{
    if (gRecording) {
        gRecorded.push_back({SoundRequest::Stop, {}, 0});
        return;
    }
    if (gAudio == Audio::Open) Mix_HaltChannel(kWaveChannel);
}

bool WavePlaying()
{
    if (gRecording || gAudio != Audio::Open) return false;
    return Mix_Playing(kWaveChannel) != 0;
}

QString SendMusicCommand(const QString& command)
{
    if (gRecording) {
        gRecorded.push_back({SoundRequest::Music, command, 0});
        static const QRegularExpression status(QStringLiteral("^\\s*STATUS\\s+\\S+\\s+MODE\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption);
        return status.match(command).hasMatch() ? gRecordedMusicMode : QString();
    }
    return RealMusicCommand(command);
}

void ShutdownSound()
{
    if (gAudio != Audio::Open) return;
    while (!gMusic.empty()) CloseMusic(gMusic.begin()->first);
    FreeWave();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gAudio = Audio::NotTried;
    gMidiReady = false;
}

void SetLongestSynchronousWait(qint64 ms)
{
    gLongestSynchronousWaitMs = ms > 0 ? ms : kLongestSynchronousWaitMs;
}

void RecordSounds(bool on)
{
    gRecording = on;
}

const std::vector<SoundRequest>& RecordedSounds()
{
    return gRecorded;
}

void ClearRecordedSounds()
{
    gRecorded.clear();
}

void SetSoundRequestObserver(std::function<void(const SoundRequest&)> observer)
{
    gObserver = std::move(observer);
}

void SetRecordedMusicMode(const QString& mode)
{
    gRecordedMusicMode = mode;
}

}  // namespace platform
