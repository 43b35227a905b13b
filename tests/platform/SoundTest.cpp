/*
 * Checks the sound layer in two modes. While recording, wave and music requests are logged with
 * their flags and text, and nothing plays. In real mode, PlayWave takes the SND_ flags, and
 * StopWave and WavePlaying follow the wave. SendMusicCommand takes text commands on named aliases.
 * TearDown shuts sound down and turns recording back on, so each test starts recording and has to
 * call RecordSounds(false) itself for real playback. The helpers build a tone WAV and a one-note
 * MIDI file in memory for the tests to write out.
 */
#include "support/TestSupport.h"

#include <QDataStream>
#include <QFile>
#include <cmath>

namespace {

using namespace platform;

// A mono 16-bit wave of a tone, `ms` long.
QByteArray ToneWave(int ms)
{
    // 22050 samples a second, 16 bits each, one channel; 50 ms gives 22050 * 50 / 1000 = 1102
    // samples, or 2204 data bytes.
    const int rate = 22050;
    const int samples = rate * ms / 1000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // sample bytes.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // The standard PCM format chunk: size 16, format 1, one channel, the rate, bytes per second
    // (rate * 2), 2 bytes per sample frame and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    // A 440 Hz sine at amplitude 8000, well inside the 16-bit range.
    for (int i = 0; i < samples; ++i) out << qint16(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    return data;
}

// A one-track MIDI file holding one note for about `seconds` (at the default 120 beats a minute).
QByteArray OneNoteMidi(int seconds)
{
    // 30 seconds gives 30 * 2 * 96 = 5760 ticks.
    const int ticks = seconds * 2 * 96;
    QByteArray track;
    track += QByteArray::fromHex("00C000" "00903C64");
    // The delta time is written as two 7-bit groups, high group first with its top bit set: 5760
    // is 45 * 128 + 0, giving 0xAD then 0x00. Two groups only hold values below 16384.
    track += char(0x80 | ((ticks >> 7) & 0x7F));
    track += char(ticks & 0x7F);
    track += QByteArray::fromHex("803C40" "00FF2F00");
    QByteArray data = QByteArray::fromHex("4D546864000000060000000100604D54726B");
    // Appends the track length as four bytes, high byte first, with the top two always zero, so
    // the track must stay under 65536 bytes.
    data += char(0), data += char(0), data += char(track.size() >> 8), data += char(track.size() & 0xFF);
    return data + track;
}

class SoundTest : public GameTest {
protected:
    void TearDown() override
    {
        ShutdownSound();
        // Turns recording back on, so the next test starts from the recorder whatever this one
        // switched to.
        RecordSounds(true);
        GameTest::TearDown();
    }
    QString WriteFile(const QString& name, const QByteArray& data)
    {
        const QString path = TestPath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, since an ASSERT cannot return from a function that gives a
        // value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }
};

TEST_F(SoundTest, TheRecorderTakesTheRequestsAndPlaysNothing)
{
    const QString click = WriteFile("click.wav", ToneWave(50));
    // Recording mode: the request is logged and reported as played.
    EXPECT_TRUE(PlayWave(click, SND_ASYNC | SND_NODEFAULT));
    // The missing file is still logged (sounds[1]), but the call reports failure.
    EXPECT_FALSE(PlayWave(TestPath("missing.wav"), SND_NODEFAULT));
    // An empty path is logged as a stop (sounds[2]); StopWave adds the second stop (sounds[3]).
    EXPECT_TRUE(PlayWave("", 0));
    StopWave();
    EXPECT_FALSE(WavePlaying());
    // The recorder answers status queries with the mode set by SetRecordedMusicMode, "stopped"
    // until it is changed; the command words match without regard to case.
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
    SetRecordedMusicMode("playing");
    EXPECT_EQ(SendMusicCommand("status backgroundmusic mode"), "playing");
    EXPECT_EQ(SendMusicCommand("PLAY BackgroundMusic FROM 0"), "");

    const auto& sounds = RecordedSounds();
    // Seven entries: the two waves, two stops and the three music commands.
    ASSERT_EQ(sounds.size(), 7u);
    EXPECT_EQ(sounds[0].kind, SoundRequest::Wave);
    EXPECT_EQ(sounds[0].text, click);
    EXPECT_EQ(sounds[0].flags, SND_ASYNC | SND_NODEFAULT);
    EXPECT_EQ(sounds[1].flags, SND_NODEFAULT);
    EXPECT_EQ(sounds[2].kind, SoundRequest::Stop);
    EXPECT_EQ(sounds[3].kind, SoundRequest::Stop);
    EXPECT_EQ(sounds[4].kind, SoundRequest::Music);
    EXPECT_EQ(sounds[4].text, "STATUS BackgroundMusic MODE");
    EXPECT_EQ(sounds[6].text, "PLAY BackgroundMusic FROM 0");
    ClearRecordedSounds();
    EXPECT_TRUE(RecordedSounds().empty());
}

TEST_F(SoundTest, WavesPlayWithTheClassicFlags)
{
    // Real playback from here on, so waves actually play.
    RecordSounds(false);
    SetFastTime(false);  // a synchronous wave holds the caller only in real time
    const QString shortWave = WriteFile("click.wav", ToneWave(60));
    const QString longWave = WriteFile("Fives.WAV", ToneWave(3000));

    EXPECT_TRUE(PlayWave(shortWave, SND_NODEFAULT));
    // Without SND_ASYNC the call returns only after the 60 ms wave ends.
    EXPECT_FALSE(WavePlaying());  // finished before the call returned

    // The path differs in letter case from the written "Fives.WAV" and still plays, so file names
    // are matched without regard to case.
    EXPECT_TRUE(PlayWave(TestPath("FIVES.wav"), SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(WavePlaying());
    // SND_NOSTOP keeps the wave that is playing; without it the new wave cuts in.
    EXPECT_FALSE(PlayWave(shortWave, SND_ASYNC | SND_NODEFAULT | SND_NOSTOP));
    EXPECT_TRUE(PlayWave(longWave, SND_ASYNC | SND_NODEFAULT));
    EXPECT_TRUE(WavePlaying());
    EXPECT_TRUE(PlayWave("", 0));  // an empty path stops it
    EXPECT_FALSE(WavePlaying());
    EXPECT_TRUE(PlayWave(longWave, SND_ASYNC));
    StopWave();
    EXPECT_FALSE(WavePlaying());
}

TEST_F(SoundTest, MissingOrDamagedWavesPlayNothing)
{
    RecordSounds(false);
    EXPECT_FALSE(PlayWave(TestPath("missing.wav"), SND_NODEFAULT));
    // The file exists but its contents are no wave, so nothing plays.
    EXPECT_FALSE(PlayWave(WriteFile("broken.wav", "RIFF not really a wave"), SND_ASYNC));
    EXPECT_FALSE(PlayWave(TestPath("."), SND_ASYNC));  // a folder
    EXPECT_FALSE(WavePlaying());
}

TEST_F(SoundTest, MusicCommandsOnAnAliasThatIsNotOpenGiveNoStoppedReply)
{
    RecordSounds(false);
    // In real mode an alias that was never opened gives no "stopped" reply.
    EXPECT_NE(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
    EXPECT_EQ(SendMusicCommand("PLAY BackgroundMusic FROM 0"), "");
    EXPECT_EQ(SendMusicCommand("CLOSE BackgroundMusic"), "");
    // Opening a missing file leaves the alias unopened, as the status after it shows.
    EXPECT_EQ(SendMusicCommand("OPEN \"" + TestPath("none.mid") + "\"  TYPE SEQUENCER ALIAS BackgroundMusic"), "");
    EXPECT_NE(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
    const QString broken = WriteFile("broken.mid", "not a midi file");
    SendMusicCommand("OPEN \"" + broken + "\"  TYPE SEQUENCER ALIAS BackgroundMusic");
    EXPECT_NE(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
    EXPECT_EQ(SendMusicCommand("DANCE BackgroundMusic"), "");
    EXPECT_EQ(SendMusicCommand(""), "");
}

TEST_F(SoundTest, MusicOpensPlaysPausesAndCloses)
{
    RecordSounds(false);
    ASSERT_TRUE(QDir().mkpath(TestPath("My Music")));
    const QString piece = WriteFile("My Music/Tune.mid", OneNoteMidi(30));
    // The directory and file name are given in other letter cases than the ones written.
    SendMusicCommand("OPEN \"" + TestPath("my music/tune.MID") + "\"  TYPE SEQUENCER ALIAS BackgroundMusic");
    const QString opened = SendMusicCommand("STATUS BackgroundMusic MODE");
    // An empty status means the open failed, which is taken as this system having no MIDI
    // playback.
    if (opened.isEmpty()) GTEST_SKIP() << "this system cannot play MIDI files";

    EXPECT_EQ(opened, "stopped");
    SendMusicCommand("PLAY BackgroundMusic FROM 0");
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "playing");
    SendMusicCommand("PAUSE BackgroundMusic");
    EXPECT_EQ(SendMusicCommand("status backgroundmusic mode"), "paused");
    SendMusicCommand("PLAY BackgroundMusic");  // resumes
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "playing");
    SendMusicCommand("pause BackgroundMusic");
    SendMusicCommand("RESUME BackgroundMusic");
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "playing");
    SendMusicCommand("STOP BackgroundMusic");
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "stopped");
    SendMusicCommand("CLOSE BackgroundMusic");
    // A closed alias gives an empty reply, like one never opened.
    EXPECT_EQ(SendMusicCommand("STATUS BackgroundMusic MODE"), "");

    // Without quotes a path may still hold blanks; CLOSE ALL closes every alias.
    SendMusicCommand("open " + piece + " type sequencer alias Other");
    EXPECT_EQ(SendMusicCommand("STATUS other MODE"), "stopped");
    SendMusicCommand("CLOSE ALL");
    EXPECT_EQ(SendMusicCommand("STATUS Other MODE"), "");
}

}  // namespace
