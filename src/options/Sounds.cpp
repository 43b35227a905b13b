// The game's sound events, their comment words and waves, the player's sound sets, and the
// background music.
#include "options/Sounds.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "options/SoundSets.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QListWidget>
#include <QStringList>

#include <algorithm>

namespace {

const QString kMusicAlias = QStringLiteral("BackgroundMusic");

// What an event shows and plays: the comment word (English key, "" for none) and the wave ("" for
// none).
struct SoundEventRow {
    QString word;
    QString wave;
};

bool StartUpBusy()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

SoundEventRow LookUpSoundEvent(const QString& name, int value)
{
    const bool french = HumanPlayer.Language.toInt() == 1;
    const auto spoken = [french](const char* english) {
        const QString wave = QString::fromLatin1(english);
        return french ? QStringLiteral("French_") + wave : wave;
    };
    if (name == u"click" || name == u"shuffle" || name == u"deal" || name == u"blip" || name == u"cracker")
        return {{}, name + QStringLiteral(".wav")};
    if (name == u"fives") return {{}, StartUpBusy() ? QString() : QStringLiteral("click.wav")};
    if (name == u"byebye") {
        const bool shortWord = platform::RoundHalfEven(platform::Rnd() * 10) <= 1;
        return {shortWord ? QStringLiteral("Bye-bye!") : QStringLiteral("come back"), spoken("byebye.wav")};
    }
    if (name == u"go") return {QStringLiteral("Go"), value == 1 ? spoken("go.wav") : QString()};
    if (name == u"pair") return {QStringLiteral("Pair"), QStringLiteral("pair.wav")};
    if (name == u"triple") return {QStringLiteral("Triple Pair"), QStringLiteral("pair.wav")};
    if (name == u"quadruple") return {QStringLiteral("Quadruple Pair"), QStringLiteral("pair.wav")};
    if (name == u"straight") return {QStringLiteral("Straight"), QStringLiteral("straight.wav")};
    if (name == u"count") {
        if (value == 15) return {QStringLiteral("Fifteen"), spoken("fifteen.wav")};
        if (value == 31) return {QStringLiteral("Thirty-One"), spoken("thirtyone.wav")};
        return {};
    }
    if (name == u"nobs") return {QStringLiteral("Heels"), QStringLiteral("nobs.wav")};
    if (name == u"start") return {{}, QStringLiteral("nobs.wav")};
    if (name == u"zero") return {QStringLiteral("El  Zero"), QStringLiteral("elzero.wav")};
    // The computer's cheer n is "win(n + 5).wav": it shares the player's sixth cheer as its first.
    if (name == u"cpu_win") return {{}, QStringLiteral("win%1.wav").arg(value + 5)};
    if (name == u"player_win") return {{}, QStringLiteral("win%1.wav").arg(value)};
    return {};
}

// The entry of Folder whose name is Name, letter case aside, of the kind asked: its path, or ""
// when there is none. A name is only ever matched against the folder's own entries, so no name
// (typed or read from a record) can lead out of the folder.
QString FolderEntry(const QString& folder, const QString& name, QDir::Filters kind)
{
    if (name.isEmpty()) return {};
    const QDir dir(platform::ResolvePath(folder));
    const QFileInfoList entries = dir.entryInfoList(kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0) return entry.filePath();
    return {};
}

QString SoundsFolder()
{
    return AppFolder + QStringLiteral("Sounds\\");
}

QString MusicFolder()
{
    return AppFolder + QStringLiteral("Music\\");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Waves

void PlaySoundEvent(int value, const QString& eventName, long flags)
{
    platform::ProcessEvents();
    if (!frmCrib || !frmCrib->isVisible() || frmCrib->WindowState() == 1) return;
    if (SoundBusy) return;
    SoundBusy = kTrue;
    frmCrib->tmeComments->setEnabled(true);

    const QString name = eventName.toLower();
    const SoundEventRow row = LookUpSoundEvent(name, value);
    if (!row.word.isEmpty()) ShowComment(Translate(row.word), 2);
    if (name == u"cpu_win" && HumanExtension.NoOpponentCheer == 1) {
        SoundBusy = kFalse;
        return;
    }
    if (!row.wave.isEmpty() && HumanPlayer.Game.SoundOff == 0 && value > 0) {
        QString folder = SoundsFolder();
        if (!HumanExtension.SoundSetSelection.trimmed().isEmpty())
            folder += PickSoundSetPrefix(HumanExtension.SoundSetSelection, row.wave);
        if (!platform::FileExists(folder + row.wave)) folder = SoundsFolder();
        PlayWaveFile(folder + row.wave, flags);
    }
    SoundBusy = kFalse;
}

void PlayWaveFile(const QString& path, long flags)
{
    if (path.isEmpty() || !platform::FileExists(path)) return;
    platform::PlayWave(platform::ResolvePath(path), flags);
}

void StopSound()
{
    platform::StopWave();
}

QString PickSoundSetPrefix(const QString& selection, const QString& waveName)
{
    QStringList candidates;
    const QStringList pieces = selection.trimmed().split(QLatin1Char(';'));
    for (const QString& piece : pieces) {
        const QString set = piece.trimmed();
        // Only a sound set that is a folder of "Sounds" counts, whatever the record says.
        const QString folder = SoundSetFolder(set);
        if (folder.isEmpty()) continue;
        if (!FolderEntry(folder, set + QLatin1Char('_') + waveName, QDir::Files).isEmpty()) candidates.append(set);
    }
    if (candidates.isEmpty()) return QStringLiteral("\\_");
    qsizetype pick = 0;
    if (candidates.size() > 1) {
        pick = static_cast<qsizetype>(static_cast<double>(candidates.size()) * platform::Rnd());
        pick = std::clamp<qsizetype>(pick, 0, candidates.size() - 1);
    }
    const QString& set = candidates[pick];
    return set + QLatin1Char('\\') + set + QLatin1Char('_');
}

QString SoundSetFolder(const QString& set)
{
    if (set.contains(QLatin1Char('\\')) || set.contains(QLatin1Char('/'))) return {};
    const QString folder = FolderEntry(SoundsFolder(), set, QDir::Dirs);
    return !folder.isEmpty() && IsInsideSoundsFolder(folder) ? folder : QString();
}

// ---------------------------------------------------------------------------------------------
// Music

void PlayBackgroundMusic(const QString& name)
{
    const QString piece = name.trimmed();
    if (MusicOpen == kTrue) {
        // The piece that is open decides, not the stored choice: another player's piece is
        // replaced even when this player's record names the same choice as the options show.
        if (MusicPiece.compare(piece, Qt::CaseInsensitive) == 0) return;
        CloseBackgroundMusic();
    }
    // "(none)", in any language, names no file; nor does any name that is no piece of the folder.
    const QString path = FolderEntry(MusicFolder(), piece + QStringLiteral(".mid"), QDir::Files);
    if (path.isEmpty()) return;

    MusicOpen = kTrue;
    MusicPiece = piece;
    if (frmCrib) frmCrib->tmeMusic->setEnabled(true);
    platform::SendMusicCommand(QStringLiteral("OPEN \"") + path + QStringLiteral("\"  TYPE SEQUENCER ALIAS ") + kMusicAlias);
    platform::ProcessEvents();
    RestartStoppedMusic();
}

void RestartStoppedMusic()
{
    if (MusicOpen != kTrue) return;
    // The reply buffer offers 15 characters.
    const QString mode = platform::SendMusicCommand(QStringLiteral("STATUS ") + kMusicAlias + QStringLiteral(" MODE")).left(15);
    if (mode.left(7).toUpper() == QStringLiteral("STOPPED"))
        platform::SendMusicCommand(QStringLiteral("PLAY ") + kMusicAlias + QStringLiteral(" FROM 0"));
}

void CloseBackgroundMusic()
{
    if (frmCrib) frmCrib->tmeMusic->setEnabled(false);
    if (MusicOpen == kTrue) platform::SendMusicCommand(QStringLiteral("CLOSE ") + kMusicAlias);
    MusicOpen = kFalse;
    MusicPiece.clear();
}

void PauseBackgroundMusic()
{
    if (MusicOpen == kTrue) platform::SendMusicCommand(QStringLiteral("PAUSE ") + kMusicAlias);
}

void ResumeBackgroundMusic()
{
    if (MusicOpen == kTrue) platform::SendMusicCommand(QStringLiteral("PLAY ") + kMusicAlias);
}

void LoadMusicList(QListWidget& lstBackgroundMusic)
{
    lstBackgroundMusic.clear();
    lstBackgroundMusic.addItem(QStringLiteral("(none)"));
    lstBackgroundMusic.setCurrentRow(0);
    const QDir dir(platform::ResolvePath(MusicFolder()));
    const QStringList pieces =
        dir.entryList({QStringLiteral("*.mid")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : pieces) lstBackgroundMusic.addItem(file.left(file.size() - 4));
}
