// The sounds and music the program ships (the build tree's "Sounds" and "Music" folders): every
// wave the game's events name is there, short, mono and not clipped, and the real player (SDL with
// its silent driver) loads every wave and every piece.
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace platform;

QString ShippedFolder(const char* name)
{
    // The test programs live in "tests" of the build tree, beside the program's folders.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QString::fromLatin1(name)).absolutePath();
}

QStringList FilesOf(const QString& folder, const QString& pattern)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) files << folder + '/' + name;
    return files;
}

struct WaveFacts {
    bool pcm16 = false;
    int channels = 0;
    int rate = 0;
    double seconds = 0;
    int peak = 0;
};

WaveFacts ReadWave(const QString& path)
{
    WaveFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return facts;
    const QByteArray data = file.readAll();
    if (!data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") return facts;
    qsizetype at = 12;
    int format = 0, bits = 0;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        QDataStream header(data.mid(at + 4, 4));
        header.setByteOrder(QDataStream::LittleEndian);
        quint32 size = 0;
        header >> size;
        const QByteArray body = data.mid(at + 8, size);
        QDataStream in(body);
        in.setByteOrder(QDataStream::LittleEndian);
        if (id == "fmt ") {
            quint16 tag = 0, channels = 0, align = 0, sampleBits = 0;
            quint32 rate = 0, bytesPerSecond = 0;
            in >> tag >> channels >> rate >> bytesPerSecond >> align >> sampleBits;
            format = tag, bits = sampleBits, facts.channels = channels, facts.rate = static_cast<int>(rate);
        } else if (id == "data" && format == 1 && bits == 16 && facts.channels > 0 && facts.rate > 0) {
            facts.pcm16 = true;
            const qsizetype samples = body.size() / 2;
            facts.seconds = static_cast<double>(samples) / facts.channels / facts.rate;
            for (qsizetype i = 0; i < samples; ++i) {
                qint16 s = 0;
                in >> s;
                facts.peak = std::max(facts.peak, std::abs(static_cast<int>(s)));
            }
        }
        at += 8 + size + (size & 1);
    }
    return facts;
}

class ShippedSoundsTest : public GameTest {
protected:
    void TearDown() override
    {
        ShutdownSound();
        RecordSounds(true);
        GameTest::TearDown();
    }
};

TEST_F(ShippedSoundsTest, EveryWaveTheEventsNameIsShortClearAndNotClipped)
{
    QStringList names = {"click.wav",    "shuffle.wav", "deal.wav",          "blip.wav",         "cracker.wav",
                         "byebye.wav",   "go.wav",      "pair.wav",          "straight.wav",     "fifteen.wav",
                         "thirtyone.wav", "nobs.wav",   "elzero.wav",        "French_byebye.wav", "French_go.wav",
                         "French_fifteen.wav", "French_thirtyone.wav"};
    for (int n = 1; n <= 11; ++n) names << QStringLiteral("win%1.wav").arg(n);
    const QString folder = ShippedFolder("Sounds");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder + '/' + name;
        ASSERT_TRUE(QFileInfo(path).isFile());
        const WaveFacts facts = ReadWave(path);
        EXPECT_TRUE(facts.pcm16);
        EXPECT_EQ(facts.channels, 1);
        EXPECT_GT(facts.seconds, 0.005);
        EXPECT_LT(facts.seconds, 1.6);  // the synchronous ones hold the game while they play
        EXPECT_LT(facts.peak, 32000);    // no clipping
        EXPECT_GT(facts.peak, 8000);     // and loud enough to be heard
        EXPECT_LT(QFileInfo(path).size(), 120 * 1024);
    }
}

TEST_F(ShippedSoundsTest, TheRealPlayerLoadsEveryShippedWaveAndPiece)
{
    RecordSounds(false);
    const QStringList waves = FilesOf(ShippedFolder("Sounds"), QStringLiteral("*.wav"));
    ASSERT_GE(waves.size(), 28);  // the words, the effects and eleven cheers
    for (const QString& wave : waves) {
        SCOPED_TRACE(wave.toStdString());
        EXPECT_TRUE(PlayWave(wave, SND_ASYNC | SND_NODEFAULT));
        StopWave();
    }
    const QStringList pieces = FilesOf(ShippedFolder("Music"), QStringLiteral("*.mid"));
    ASSERT_GE(pieces.size(), 1);
    for (const QString& piece : pieces) {
        SCOPED_TRACE(piece.toStdString());
        SendMusicCommand("OPEN \"" + piece + "\"  TYPE SEQUENCER ALIAS BackgroundMusic");
        EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
        SendMusicCommand("PLAY BackgroundMusic FROM 0");
        EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "playing");
        SendMusicCommand("CLOSE BackgroundMusic");
    }
}

// On a machine without a sound card (as here, unless the test machine has one) the sound library
// complained on the terminal at every start; the game plays silently and says nothing.
TEST_F(ShippedSoundsTest, WithoutASoundCardTheGamePlaysSilentlyAndPrintsNothing)
{
    RecordSounds(false);
    ShutdownSound();
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "alsa");
    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int saved = dup(2);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(static_cast<int>(captured.handle()), 2), 0);
    PlayWave(ShippedFolder("Sounds") + "/click.wav", SND_ASYNC | SND_NODEFAULT);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    ShutdownSound();
    if (driver.isNull())
        qunsetenv("SDL_AUDIODRIVER");
    else
        qputenv("SDL_AUDIODRIVER", driver);
    captured.seek(0);
    EXPECT_FALSE(captured.readAll().contains("ALSA"));
}

}  // namespace
