// The game's sound events (their comment words, their waves, the French waves, the sound sets and
// the switches that silence them) and the background music, heard through the sound recorder.
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "options/Sounds.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>

namespace {

using platform::RecordedSounds;
using platform::SoundRequest;

// Every wave the event table can name.
const char* const kDefaultWaves[] = {
    "click.wav",  "shuffle.wav", "deal.wav",       "blip.wav",          "cracker.wav",    "byebye.wav",
    "go.wav",     "pair.wav",    "straight.wav",   "fifteen.wav",       "thirtyone.wav",  "nobs.wav",
    "elzero.wav", "French_byebye.wav", "French_go.wav", "French_fifteen.wav", "French_thirtyone.wav"};

// Fixture for the sound event tests: it fills the program folder with empty copies of every wave
// the tests may ask for, shows the main window, and gives helpers that read back what the sound
// recorder kept and what the comment label shows.
class SoundsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each name in the table becomes an empty file under "Sounds/", so a wave the event table
        // picks is found whenever it is asked for.
        for (const char* wave : kDefaultWaves) Touch(QStringLiteral("Sounds/") + QString::fromLatin1(wave));
        // The twelve cheer waves cover both sides: the player's cheers start at win1, and the
        // computer's are shifted up five, so the cases below reach win11 at most.
        for (int n = 1; n <= 12; ++n) Touch(QStringLiteral("Sounds/win%1.wav").arg(n));
        LoadMainWindow().show();
        // Clearing after the window is shown drops whatever the start-up itself asked the recorder
        // for, so each test counts only its own requests.
        platform::ClearRecordedSounds();
    }

    // An empty file of the program folder (the recorder only asks whether a wave exists).
    static void Touch(const QString& relative)
    {
        // AppFolder ends with a separator, so a relative name such as
        // "Sounds/Party/Party_pair.wav" joins straight onto it.
        const QString path = AppFolder + relative;
        // Set folders such as "Sounds/Party" must exist before the file inside can be created.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Opening for writing creates the file with no bytes; an ASSERT here only leaves Touch,
        // and the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    // The waves played, as "folder/file" of the program folder, with their flags.
    static std::vector<std::pair<QString, long>> Waves()
    {
        // Only wave requests are kept; music commands and stop requests are skipped.
        std::vector<std::pair<QString, long>> waves;
        for (const SoundRequest& r : RecordedSounds())
            if (r.kind == SoundRequest::Wave) {
                const QFileInfo file(r.text);
                // The full path is cut to its parent folder and file name, so a default wave reads
                // "Sounds/pair.wav" and a set's wave reads "Party/Party_pair.wav", which is the
                // form the expected values use.
                waves.emplace_back(file.dir().dirName() + QLatin1Char('/') + file.fileName(), r.flags);
            }
        return waves;
    }
    static QString OnlyWave()
    {
        const auto waves = Waves();
        // When there is not exactly one wave, the count is returned as text, e.g. "0 waves", so a
        // failing comparison shows how many were played instead of indexing an empty vector.
        return waves.size() == 1 ? waves[0].first : QStringLiteral("%1 waves").arg(waves.size());
    }
    static QStringList MusicCommands()
    {
        // Music requests are kept in the order they were sent, since the tests compare whole
        // command sequences.
        QStringList commands;
        for (const SoundRequest& r : RecordedSounds())
            if (r.kind == SoundRequest::Music) commands << r.text;
        return commands;
    }
    static QString Word() { return frmCrib->lblComments->Caption(); }
    // Emptying the caption before a request lets an event that shows no word be told apart from a
    // word left over from the case before.
    static void ClearWord() { frmCrib->lblComments->SetCaption({}); }
};

TEST_F(SoundsTest, EachEventShowsItsWordAndPlaysItsWave)
{
    struct Case {
        const char* event;
        int value;
        bool french;
        const char* word;  // English key of the comment word; "" none
        const char* wave;  // "" none
    };
    // The value is the event's number: the running count for Count (15 and 31 speak, 20 does not),
    // 1 or 2 for Go (only 1 plays a wave), and the cheer number for the wins. "PAIR" and "Pair"
    // both reach the pair entry, and "Pair" with value 0 shows the word but plays nothing. French
    // swaps in only the waves that have a French_ copy, so the French pair and cheer keep the
    // ordinary waves.
    const Case cases[] = {
        {"Click", 1, false, "", "Sounds/click.wav"},
        {"Shuffle", 2, false, "", "Sounds/shuffle.wav"},
        {"Deal", 1, false, "", "Sounds/deal.wav"},
        {"Blip", 1, false, "", "Sounds/blip.wav"},
        {"Cracker", 2, false, "", "Sounds/cracker.wav"},
        {"Fives", 1, false, "", "Sounds/click.wav"},
        {"Start", 1, false, "", "Sounds/nobs.wav"},
        {"Nobs", 1, false, "Heels", "Sounds/nobs.wav"},
        {"PAIR", 1, false, "Pair", "Sounds/pair.wav"},
        {"Triple", 1, false, "Triple Pair", "Sounds/pair.wav"},
        {"Quadruple", 1, false, "Quadruple Pair", "Sounds/pair.wav"},
        {"Straight", 1, false, "Straight", "Sounds/straight.wav"},
        {"Zero", 1, false, "El  Zero", "Sounds/elzero.wav"},
        {"Count", 15, false, "Fifteen", "Sounds/fifteen.wav"},
        {"Count", 31, false, "Thirty-One", "Sounds/thirtyone.wav"},
        {"Count", 20, false, "", ""},
        {"Go", 1, false, "Go", "Sounds/go.wav"},
        {"Go", 2, false, "Go", ""},
        {"Player_Win", 1, false, "", "Sounds/win1.wav"},
        {"Player_Win", 6, false, "", "Sounds/win6.wav"},
        // The computer's cheer n is wave n + 5: the player's sixth, then five of its own.
        {"CPU_Win", 1, false, "", "Sounds/win6.wav"},
        {"CPU_Win", 2, false, "", "Sounds/win7.wav"},
        {"CPU_Win", 6, false, "", "Sounds/win11.wav"},
        {"Muggins", 1, false, "", ""},
        {"Pair", 0, false, "Pair", ""},
        {"Count", 15, true, "Fifteen", "Sounds/French_fifteen.wav"},
        {"Count", 31, true, "Thirty-One", "Sounds/French_thirtyone.wav"},
        {"Go", 1, true, "Go", "Sounds/French_go.wav"},
        {"Go", 2, true, "Go", ""},
        {"Pair", 1, true, "Pair", "Sounds/pair.wav"},
        {"Player_Win", 3, true, "", "Sounds/win3.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.value) + (c.french ? " French" : ""));
        // The player's record and the active translation are both switched, so the word and the
        // choice of a French wave follow the same language.
        HumanPlayer.Language = Tagged::int16(c.french ? 1 : 0);
        SetLanguage(c.french ? 1 : 0);
        ClearWord();
        platform::ClearRecordedSounds();
        // The comment timer is turned off before each request; the check further down expects
        // every event, even one that shows no word, to turn it back on.
        frmCrib->tmeComments->setEnabled(false);
        PlaySoundEvent(c.value, QString::fromLatin1(c.event), platform::SND_NODEFAULT);
        // The expected word is the translation of the English key in the current language, or
        // empty when the case names none.
        EXPECT_EQ(Word(), *c.word ? Translate(QString::fromLatin1(c.word)) : QString());
        if (*c.wave) {
            ASSERT_EQ(OnlyWave(), QString::fromLatin1(c.wave));
            // The flags given to PlaySoundEvent reach the wave request unchanged.
            EXPECT_EQ(Waves()[0].second, platform::SND_NODEFAULT);
        } else {
            EXPECT_TRUE(Waves().empty());
        }
        EXPECT_TRUE(frmCrib->tmeComments->isEnabled());
        // Whatever path the event took, the busy flag is back at 0 afterwards.
        EXPECT_EQ(SoundBusy, 0);
    }
}

TEST_F(SoundsTest, TheFarewellSaysByeByeOnlyForSmallDraws)
{
    struct Case {
        double r;
        bool french;
        const char* word;
        const char* wave;
    };
    // The draw is taken as ten times r and rounded, as the note on 0.15 shows: 0.149 gives 1 and
    // still says "Bye-bye!", 0.15 gives 2 and switches to "come back". 0.05 gives 0.5, which
    // rounds to 0 and says "Bye-bye!". Both words play the same farewell wave, the French one in
    // French.
    const Case cases[] = {{0.0, false, "Bye-bye!", "Sounds/byebye.wav"},
                          {0.149, false, "Bye-bye!", "Sounds/byebye.wav"},
                          {0.15, false, "come back", "Sounds/byebye.wav"},  // 1.5 rounds to 2
                          {0.9, false, "come back", "Sounds/byebye.wav"},
                          {0.05, true, "Bye-bye!", "Sounds/French_byebye.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        HumanPlayer.Language = Tagged::int16(c.french ? 1 : 0);
        SetLanguage(c.french ? 1 : 0);
        platform::ClearRecordedSounds();
        // The scripted value is the next random draw PlaySoundEvent takes.
        platform::ScriptRandom({c.r});
        PlaySoundEvent(1, QStringLiteral("ByeBye"), platform::SND_NODEFAULT);
        EXPECT_EQ(Word(), Translate(QString::fromLatin1(c.word)));
        EXPECT_EQ(OnlyWave(), QString::fromLatin1(c.wave));
    }
}

TEST_F(SoundsTest, SwitchesSilenceTheWavesButKeepTheWords)
{
    // The opponent's cheer switch silences only the computer's cheers.
    HumanExtension.NoOpponentCheer = 1;
    // With the switch on, the computer's cheer plays nothing, yet the busy flag is still cleared.
    PlaySoundEvent(2, QStringLiteral("CPU_Win"), platform::SND_NODEFAULT);
    EXPECT_TRUE(Waves().empty());
    EXPECT_EQ(SoundBusy, 0);
    PlaySoundEvent(2, QStringLiteral("Player_Win"), platform::SND_NODEFAULT);
    // The same switch leaves the player's own cheer alone.
    EXPECT_EQ(OnlyWave(), "Sounds/win2.wav");

    // Sound off: the words still show.
    HumanExtension.NoOpponentCheer = 0;
    HumanPlayer.Game.SoundOff = kTrue;
    platform::ClearRecordedSounds();
    // Every event is given 15 and flags 2; each one's word replaces the last, and Count comes
    // last, so "Fifteen" is what remains on the label.
    for (const char* event : {"Pair", "Click", "CPU_Win", "Count"}) PlaySoundEvent(15, QString::fromLatin1(event), 2);
    EXPECT_TRUE(Waves().empty());
    EXPECT_EQ(Word(), "Fifteen");
}

TEST_F(SoundsTest, FivesStaySilentWhileStartUpShowsTheHourglass)
{
    // The wait cursor stands in for the start-up hourglass; a Fives request made while it is set
    // is dropped.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PlaySoundEvent(1, QStringLiteral("Fives"), 19);
    // The cursor is restored before the second request, which must then play normally.
    QApplication::restoreOverrideCursor();
    EXPECT_TRUE(Waves().empty());
    PlaySoundEvent(1, QStringLiteral("Fives"), 19);
    ASSERT_EQ(OnlyWave(), "Sounds/click.wav");
    // Flags 19 pass through to the wave as given.
    EXPECT_EQ(Waves()[0].second, 19);
}

TEST_F(SoundsTest, RequestsAreDroppedWhileTheTableIsOutOfSightOrAnotherIsBeingHandled)
{
    frmCrib->showMinimized();
    QApplication::processEvents();
    // The minimised checks run only when the window reports state 1 after showMinimized and
    // processEvents; otherwise this part is skipped.
    if (frmCrib->WindowState() == 1) {
        PlaySoundEvent(1, QStringLiteral("Pair"), 2);
        EXPECT_TRUE(Word().isEmpty());
        EXPECT_TRUE(Waves().empty());
        EXPECT_EQ(SoundBusy, 0);
    }
    // A hidden window drops the request as a minimised one does: no word and no wave.
    frmCrib->hide();
    PlaySoundEvent(1, QStringLiteral("Pair"), 2);
    EXPECT_TRUE(Word().isEmpty());
    EXPECT_TRUE(Waves().empty());

    frmCrib->showNormal();
    // Events are processed so the window is visible and normal again before the nested request is
    // tried.
    QApplication::processEvents();
    // A request made while the comment word is being shown (the window repaints meanwhile) is
    // dropped, and the first request still ends as usual.
    struct Nested : QObject {
        int requests = 0;
        // The counter rises only for paints seen while SoundBusy is set, because the && stops
        // before requests++ otherwise; only the first such paint makes the nested "Deal" request.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && SoundBusy && requests++ == 0) PlaySoundEvent(1, QStringLiteral("Deal"), 3);
            // Returning false lets the label paint as usual.
            return false;
        }
    } nested;
    // The filter sits on the comment label because showing the word repaints it while the first
    // request is still busy.
    frmCrib->lblComments->installEventFilter(&nested);
    PlaySoundEvent(1, QStringLiteral("Straight"), 2);
    frmCrib->lblComments->removeEventFilter(&nested);
    EXPECT_GE(nested.requests, 1);
    // The nested "Deal" was dropped: only the first request's wave was played.
    EXPECT_EQ(OnlyWave(), "Sounds/straight.wav");
    EXPECT_EQ(Word(), "Straight");
    EXPECT_EQ(SoundBusy, 0);

    // A busy flag left on drops every request untouched.
    SoundBusy = kTrue;
    platform::ClearRecordedSounds();
    PlaySoundEvent(1, QStringLiteral("Click"), 3);
    EXPECT_TRUE(Waves().empty());
    EXPECT_EQ(SoundBusy, kTrue);
}

TEST_F(SoundsTest, SoundSetsReplaceTheWavesTheyHold)
{
    // Party holds its own pair and go waves, Quiet holds only pair, and Empty holds no wave at
    // all.
    Touch("Sounds/Party/Party_pair.wav");
    Touch("Sounds/Party/Party_go.wav");
    Touch("Sounds/Quiet/Quiet_pair.wav");
    Touch("Sounds/Empty/readme.txt");
    // Outside the sounds folder: no selection may reach these.
    Touch("Outside/Outside_pair.wav");
    Touch("Outside_pair.wav");
    Touch("Sounds/Outside_pair.wav");
    // A folder of "Sounds" whose name, read as a path, leads out of it (its wave is found both in it
    // and where the name leads); a link to a folder outside.
    Touch("Sounds/..\\Outside/..\\Outside_pair.wav");
    Touch("Outside/..\\Outside_pair.wav");
    Touch("Outside/Linked_pair.wav");
    // "Sounds/Linked" is a link to the outside folder; choosing "Linked" must still fall back to
    // the default wave.
    ASSERT_TRUE(QFile::link(AppFolder + "Outside", AppFolder + "Sounds/Linked"));

    struct Case {
        const char* selection;
        const char* wave;
    };
    // Set names are trimmed and matched without regard to case. In a ';' list a set lacking the
    // wave is passed over, so "Empty; Quiet" gives Quiet. An empty set, "(Default)", bare
    // separators, a missing name and every name that steps out of "Sounds" all fall back to the
    // default pair wave.
    const Case cases[] = {
        {"Party", "Party/Party_pair.wav"},
        {"  party  ", "Party/Party_pair.wav"},
        {"Empty; Quiet", "Quiet/Quiet_pair.wav"},
        {"Empty", "Sounds/pair.wav"},
        {"(Default)", "Sounds/pair.wav"},
        {";;", "Sounds/pair.wav"},
        {"Missing", "Sounds/pair.wav"},
        {"..\\Outside", "Sounds/pair.wav"},
        {"../Outside", "Sounds/pair.wav"},
        {"..", "Sounds/pair.wav"},
        {".", "Sounds/pair.wav"},
        {"Linked", "Sounds/pair.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        // The selection is padded with spaces to 500 characters, as a fixed-length record field
        // would be, so the trailing blanks must be ignored.
        HumanExtension.SoundSetSelection = QString::fromLatin1(c.selection).leftJustified(500);
        platform::ClearRecordedSounds();
        PlaySoundEvent(1, QStringLiteral("Pair"), 2);
        EXPECT_EQ(OnlyWave(), QString::fromLatin1(c.wave));
    }

    // A set without its own copy of a wave leaves that wave to the default sounds.
    HumanExtension.SoundSetSelection = QStringLiteral("Quiet");
    platform::ClearRecordedSounds();
    // Quiet has no go wave, so the default one plays.
    PlaySoundEvent(1, QStringLiteral("Go"), 2);
    EXPECT_EQ(OnlyWave(), "Sounds/go.wav");

    // Two sets that both hold the wave share the requests about evenly.
    HumanExtension.SoundSetSelection = QStringLiteral("Party; Quiet");
    platform::ClearRecordedSounds();
    for (int i = 0; i < 200; ++i) PlaySoundEvent(1, QStringLiteral("Pair"), 2);
    int party = 0;
    for (const auto& [wave, flags] : Waves()) party += wave == u"Party/Party_pair.wav" ? 1 : 0;
    EXPECT_EQ(Waves().size(), 200u);
    // With 200 requests an even share is 100; the bounds 70 to 130 leave room for the random
    // draws.
    EXPECT_GT(party, 70);
    EXPECT_LT(party, 130);
}

TEST_F(SoundsTest, TheSetPrefixNamesTheChosenSetOrNone)
{
    Touch("Sounds/Party/Party_pair.wav");
    Touch("Sounds/Quiet/Quiet_pair.wav");
    // The prefix is the set folder, a backslash, then the set name and "_", which is put before
    // the wave's name.
    EXPECT_EQ(PickSoundSetPrefix("Party", "pair.wav"), "Party\\Party_");
    // When no chosen set holds the wave, or nothing is chosen, the prefix is the bare "\_".
    EXPECT_EQ(PickSoundSetPrefix("Party", "go.wav"), "\\_");
    EXPECT_EQ(PickSoundSetPrefix("", "pair.wav"), "\\_");
    // With two candidates the draw picks: r below one half the first, from one half the second.
    platform::ScriptRandom({0.49, 0.5});
    // Candidates keep the order of the selection, not of the names, so Quiet, listed first, wins
    // the 0.49 draw.
    EXPECT_EQ(PickSoundSetPrefix("Quiet; Party", "pair.wav"), "Quiet\\Quiet_");
    EXPECT_EQ(PickSoundSetPrefix("Quiet; Party", "pair.wav"), "Party\\Party_");
}

TEST_F(SoundsTest, WaveFilesPlayOnlyWhenTheyExistAndStopSoundSilencesThem)
{
    // The backslashed, upper-case name is resolved to the existing lower-case file, which is why
    // the recorded name reads "pair.wav".
    PlayWaveFile(AppFolder + "Sounds\\PAIR.WAV", 3);
    // A missing file and an empty name record nothing, so the recorder holds only the first wave
    // and the stop.
    PlayWaveFile(AppFolder + "Sounds\\missing.wav", 3);
    PlayWaveFile({}, 3);
    StopSound();
    const auto& sounds = RecordedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(QFileInfo(sounds[0].text).fileName(), "pair.wav");
    EXPECT_EQ(sounds[0].flags, 3);
    EXPECT_EQ(sounds[1].kind, SoundRequest::Stop);
}

// --- background music ---

class MusicTest : public SoundsTest {
protected:
    // Music fixture: the sound fixture plus two pieces in the "Music" folder, and the exact OPEN
    // command expected for a piece.
    void SetUp() override
    {
        SoundsTest::SetUp();
        // Real time: the music timer's 10-second tick stays out of the way unless a test calls it.
        platform::SetFastTime(false);
        Touch("Music/Greensleeves.mid");
        Touch("Music/Amazing Grace.mid");
    }
    static QString Open(const QString& file)
    {
        // The command is compared as exact text, so the quoting and the spacing before TYPE must
        // match what PlayBackgroundMusic sends.
        return "OPEN \"" + QFileInfo(AppFolder + "Music/" + file).absoluteFilePath() +
               "\"  TYPE SEQUENCER ALIAS BackgroundMusic";
    }
};

TEST_F(MusicTest, APieceOpensPlaysPausesResumesAndCloses)
{
    // The blanks around the name are dropped and ".mid" is added. With the recorder's status left
    // at its default, the STATUS query is followed by PLAY FROM 0; the next test sets "playing"
    // first, and then no PLAY follows.
    PlayBackgroundMusic("  Greensleeves  ");
    EXPECT_EQ(MusicCommands(), QStringList({Open("Greensleeves.mid"), "STATUS BackgroundMusic MODE",
                                            "PLAY BackgroundMusic FROM 0"}));
    EXPECT_EQ(MusicOpen, kTrue);
    // An open piece turns on the music timer that checks on it.
    EXPECT_TRUE(frmCrib->tmeMusic->isEnabled());

    platform::ClearRecordedSounds();
    PauseBackgroundMusic();
    ResumeBackgroundMusic();
    CloseBackgroundMusic();
    // Resume is a plain PLAY with no FROM, so playing goes on from where it paused; closing clears
    // MusicOpen and stops the timer.
    EXPECT_EQ(MusicCommands(),
              QStringList({"PAUSE BackgroundMusic", "PLAY BackgroundMusic", "CLOSE BackgroundMusic"}));
    EXPECT_EQ(MusicOpen, 0);
    EXPECT_FALSE(frmCrib->tmeMusic->isEnabled());

    // With nothing open, nothing is sent.
    platform::ClearRecordedSounds();
    PauseBackgroundMusic();
    ResumeBackgroundMusic();
    CloseBackgroundMusic();
    // The timer tick also sends nothing while no piece is open.
    frmCrib->tmeMusic_Timer();
    EXPECT_TRUE(MusicCommands().isEmpty());
}

TEST_F(MusicTest, TheTimerStartsAStoppedPieceAgainAndLeavesAPlayingOrPausedOne)
{
    platform::SetRecordedMusicMode("playing");
    PlayBackgroundMusic("Amazing Grace");
    EXPECT_EQ(MusicCommands(), QStringList({Open("Amazing Grace.mid"), "STATUS BackgroundMusic MODE"}));

    struct Case {
        const char* mode;
        bool restarted;
    };
    // Each tick asks for the status, and only "stopped", in either case, brings a PLAY FROM 0;
    // "playing", "paused" and an empty answer are left alone.
    for (const Case& c : {Case{"playing", false}, Case{"paused", false}, Case{"stopped", true}, Case{"STOPPED", true},
                          Case{"", false}}) {
        SCOPED_TRACE(c.mode);
        platform::SetRecordedMusicMode(c.mode);
        platform::ClearRecordedSounds();
        frmCrib->tmeMusic_Timer();
        QStringList expected{"STATUS BackgroundMusic MODE"};
        if (c.restarted) expected << "PLAY BackgroundMusic FROM 0";
        EXPECT_EQ(MusicCommands(), expected);
    }
}

TEST_F(MusicTest, AnotherChoiceReplacesThePieceThatIsOpen)
{
    // The name comes from the padded 500-character field of the player's record.
    HumanExtension.BackgroundMusicName = QStringLiteral("Greensleeves").leftJustified(500);
    PlayBackgroundMusic(HumanExtension.BackgroundMusicName);

    // Another player is chosen: the record now names that player's piece, and it replaces the
    // one still playing.
    HumanExtension.BackgroundMusicName = QStringLiteral("Amazing Grace").leftJustified(500);
    platform::ClearRecordedSounds();
    PlayBackgroundMusic(HumanExtension.BackgroundMusicName);
    // The open piece is closed before the new one is opened.
    EXPECT_EQ(MusicCommands(), QStringList({"CLOSE BackgroundMusic", Open("Amazing Grace.mid"),
                                            "STATUS BackgroundMusic MODE", "PLAY BackgroundMusic FROM 0"}));

    // The piece already open goes on untouched.
    platform::ClearRecordedSounds();
    // The same piece, named without the padding, is recognised as the open one and nothing is
    // sent.
    PlayBackgroundMusic("Amazing Grace");
    EXPECT_TRUE(MusicCommands().isEmpty());

    // "(none)" closes it; so does a piece whose file has gone.
    PlayBackgroundMusic("(none)");
    EXPECT_EQ(MusicCommands(), QStringList({"CLOSE BackgroundMusic"}));
    EXPECT_EQ(MusicOpen, 0);
    EXPECT_FALSE(frmCrib->tmeMusic->isEnabled());
    PlayBackgroundMusic("Greensleeves");
    ASSERT_TRUE(QFile::remove(AppFolder + "Music/Amazing Grace.mid"));
    platform::ClearRecordedSounds();
    // Asking for a piece whose file is gone closes the one playing and opens nothing.
    PlayBackgroundMusic("Amazing Grace");
    EXPECT_EQ(MusicCommands(), QStringList({"CLOSE BackgroundMusic"}));
    EXPECT_EQ(MusicOpen, 0);
}

TEST_F(MusicTest, OnlyPiecesOfTheMusicFolderAreOpened)
{
    // Outside.mid sits in the program folder above "Music", and Inner.mid in a subfolder of it.
    Touch("Outside.mid");
    Touch("Music/Sub/Inner.mid");
    const QString outside = QFileInfo(AppFolder + "Outside").absoluteFilePath();
    // Parent steps with either separator, an absolute path, a subfolder path, a bare folder name
    // and an empty name all open nothing, even where the file exists, as Sub/Inner does.
    for (const QString& name : {QStringLiteral("../Outside"), QStringLiteral("..\\Outside"), outside,
                                QStringLiteral("Sub/Inner"), QStringLiteral("Sub"), QStringLiteral("")}) {
        SCOPED_TRACE(name.toStdString());
        platform::ClearRecordedSounds();
        PlayBackgroundMusic(name);
        EXPECT_TRUE(MusicCommands().isEmpty());
        EXPECT_EQ(MusicOpen, 0);
    }
    // Letter case aside, a piece of the folder is found.
    PlayBackgroundMusic("GREENSLEEVES");
    // value(0) yields an empty string when nothing was sent, so a failure compares rather than
    // indexing past the end.
    EXPECT_EQ(MusicCommands().value(0), Open("Greensleeves.mid"));
}

TEST_F(MusicTest, TheMusicListOffersNoneAndEveryPiece)
{
    // A text file must be left out, and a piece with an upper-case extension must be listed.
    Touch("Music/notes.txt");
    Touch("Music/Loud.MID");
    QListWidget list;
    // The leftover entry shows that LoadMusicList empties the list before filling it.
    list.addItem("left over");
    LoadMusicList(list);
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
    // "(none)" comes first, then the pieces in name order without their extension; row 0 selects
    // "(none)".
    EXPECT_EQ(entries, QStringList({"(none)", "Amazing Grace", "Greensleeves", "Loud"}));
    EXPECT_EQ(list.currentRow(), 0);

    // With the folder gone, the list holds only "(none)".
    QDir(AppFolder + "Music").removeRecursively();
    LoadMusicList(list);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "(none)");
}

}  // namespace
