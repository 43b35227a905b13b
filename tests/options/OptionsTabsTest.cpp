// The Preferences dialog's own tabs: the colour preview with its presets and custom colour, the
// sound sets and their list of sounds, the import of a wave into a set, and the names of the
// computer opponents with the names that are refused.
#include "language/Language.h"
#include "options/OpponentNames.h"
#include "options/OptionsTestSupport.h"
#include "options/SoundSets.h"
#include "platform/RecordFile.h"
#include "players/PlayerData.h"
#include "players/RecordCodec.h"

#include <QAbstractFileIconProvider>
#include <QCheckBox>
#include <QDataStream>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

using platform::GetSetting;

// ---------------------------------------------------------------------------------------------
// Colours

TEST_F(OptionsTest, ThirtySixPresetSwatchesInTheirGrid)
{
    FrmOptions& f = Open();
    struct Swatch {
        int index;
        double left, top;
        uint32_t colour;  // red + 256 green + 65536 blue
    };
    // Six columns and six rows, listed in reading order: Left runs 120, 600, 1080, 1560, 2040,
    // 2520 (steps of 480) and Top runs 180 to 1980 (steps of 360). Indices 1 to 29 fill the first
    // five columns row by row, 30 to 35 fill the sixth column, and 36 sits at the top left.
    const Swatch swatches[] = {
        {36, 120, 180, 0x000000}, {1, 600, 180, 0xC0C0C0},   {2, 1080, 180, 0xE0E0E0},  {3, 1560, 180, 0xFFFFFF},
        {4, 2040, 180, 0x000080}, {30, 2520, 180, 0x0000C0}, {5, 120, 540, 0x0000FF},   {6, 600, 540, 0x8080FF},
        {7, 1080, 540, 0xC0C0FF}, {8, 1560, 540, 0x0040C0},  {9, 2040, 540, 0x0080FF},  {31, 2520, 540, 0x00C0C0},
        {10, 120, 900, 0x80C0FF}, {11, 600, 900, 0x008080},  {12, 1080, 900, 0x00FFFF}, {13, 1560, 900, 0xC0FFFF},
        {14, 2040, 900, 0x008000}, {32, 2520, 900, 0x698E6B}, {15, 120, 1260, 0x00C000}, {16, 600, 1260, 0x00FF00},
        {17, 1080, 1260, 0xC0FFC0}, {18, 1560, 1260, 0x808000}, {19, 2040, 1260, 0xC0C000}, {33, 2520, 1260, 0xCC9966},
        {20, 120, 1620, 0xFFFFC0}, {21, 600, 1620, 0x800000}, {22, 1080, 1620, 0xC00000}, {23, 1560, 1620, 0xFF0000},
        {24, 2040, 1620, 0xFF8080}, {34, 2520, 1620, 0xCC9999}, {25, 120, 1980, 0xFFC0C0}, {26, 600, 1980, 0x800080},
        {27, 1080, 1980, 0x8941E0}, {28, 1560, 1980, 0xC000C0}, {29, 2040, 1980, 0xB69F5A}, {35, 2520, 1980, 0x996666},
    };
    // Each swatch is checked three ways: its painted colour, the kPresetColors entry with the same
    // index, and its place in the grid. The table, the widgets and the layout must therefore agree
    // on one numbering.
    for (const Swatch& s : swatches) {
        SCOPED_TRACE(s.index);
        // Index 0 is left out because it is the custom swatch mixed from the three bars, so the
        // presets run from 1 to 36.
        const platform::PictureBox* swatch = f.pctColor[static_cast<size_t>(s.index)];
        EXPECT_EQ(swatch->BackColor(), s.colour);
        EXPECT_EQ(kPresetColors[static_cast<size_t>(s.index)], s.colour);
        // Left and Top are compared as doubles, with the exact values of the grid.
        EXPECT_DOUBLE_EQ(swatch->Left(), s.left);
        EXPECT_DOUBLE_EQ(swatch->Top(), s.top);
    }
}

TEST_F(OptionsTest, ASwatchColoursTheChosenPartOfThePreviewOnly)
{
    FrmOptions& f = Open();
    f.optColorFont->click();
    f.pctColor_Click(12);
    // Swatch 12 holds 0x00FFFF in the grid above, so the font preview takes exactly that preset
    // value.
    EXPECT_EQ(f.lblComments->ForeColor(), 0x00FFFFu);
    f.optColorLines->click();
    f.pctColor_Click(23);
    // With Lines chosen, swatch 23 (0xFF0000 in the grid) paints only the preview's line and
    // leaves the font as it was.
    EXPECT_EQ(f.lneCrib->BorderColor(), 0xFF0000u);
    f.optColorBackground->click();
    f.pctColor_Click(36);
    // Swatch 36 is the top-left preset, 0x000000.
    EXPECT_EQ(f.pctSelection->BackColor(), 0x000000u);
    EXPECT_EQ(frmCrib->pctPlay->BackColor(), 0x008000u);  // the table waits for Apply

    // Defaults put the preview back without re-testing Apply; Ok applies it all the same.
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.cmdDefaultColors->click();
    EXPECT_EQ(f.pctSelection->BackColor(), 0x008000u);
    EXPECT_EQ(f.lblComments->ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(f.lneCrib->BorderColor(), 0x00C0C0u);
    // Apply is still enabled here only because the swatch clicks above already enabled it.
    EXPECT_TRUE(f.cmdApply->isEnabled());

    // Background is still the chosen part, so swatch 21 (0x800000) paints the preview background.
    // Ok then carries the whole preview to the table, including the font and line colours that
    // Defaults restored.
    f.pctColor_Click(21);
    f.cmdOk->click();
    EXPECT_EQ(frmCrib->pctPlay->BackColor(), 0x800000u);
    EXPECT_EQ(frmCrib->lblComments->ForeColor(), 0xFFFFFFu);
    // The table's line takes the default line colour of the preview, 0x00C0C0.
    EXPECT_EQ(frmCrib->lnePlay->BorderColor(), 0x00C0C0u);
}

TEST_F(OptionsTest, BoldShowsTheStrongOrTheLightScoreColours)
{
    // The seat is fixed so that each score label has a known colour in the expectations below.
    PlayerSeat = 0;
    FrmOptions& f = Open();
    // Two clicks check both ways from the state the dialog opens in: the strong colours first,
    // then the light ones.
    f.chkBold->click();
    EXPECT_EQ(f.lblScore[0]->ForeColor(), 0x000080u);  // dark red
    EXPECT_EQ(f.lblScore[1]->ForeColor(), 0x800000u);  // dark blue
    f.chkBold->click();
    // The light values are the same as preset swatches 6 (0x8080FF) and 24 (0xFF8080) of the grid.
    EXPECT_EQ(f.lblScore[0]->ForeColor(), 0x8080FFu);
    EXPECT_EQ(f.lblScore[1]->ForeColor(), 0xFF8080u);
}

TEST_F(OptionsTest, TheCustomColourBoxesReadTheirNumbers)
{
    FrmOptions& f = Open();
    const struct {
        const char* typed;
        const char* shown;
        int value;
    } cases[] = {{"300", "255", 255}, {"-5", "0", 0}, {"12x", "12x", 12}, {"2.5", "2.5", 2},
                 {"3.5", "3.5", 4},   {"abc", "abc", 0}, {" 77", " 77", 77}, {"0", "0", 0}};
    // From the cases: numbers past 0 to 255 are rewritten in the box ("300" becomes "255", "-5"
    // becomes "0"). Text with other characters stays as typed, and its value comes from the
    // leading number ("12x" gives 12, " 77" gives 77, "abc" gives 0). Halves round to the even
    // neighbour (2.5 gives 2, 3.5 gives 4).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typing "1" first makes each case a real change of text, so the box's handler runs
        // whatever the previous case left in it.
        f.txtRed->setText(QStringLiteral("1"));
        f.txtRed->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtRed->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.hscRed->value(), c.value);
        // Green and blue are still 255 at this point; only red follows the typed value into the
        // custom swatch 0.
        EXPECT_EQ(f.pctColor[0]->BackColor(), platform::RgbValue(c.value, 255, 255));
    }
    // A bar moved (or dragged) shows its value in its box and mixes the colour at once.
    f.hscGreen->setValue(40);
    EXPECT_EQ(f.txtGreen->text(), QStringLiteral("40"));
    // Red is 0 from the last case typed, green is 40 from the bar and blue is still 255.
    EXPECT_EQ(f.pctColor[0]->BackColor(), platform::RgbValue(0, 40, 255));
    // The preview takes the mix only when the custom swatch is clicked.
    EXPECT_EQ(f.pctSelection->BackColor(), 0x008000u);
    f.pctColor_Click(0);
    EXPECT_EQ(f.pctSelection->BackColor(), platform::RgbValue(0, 40, 255));

    // Kept by Cancel too, and read again at the next opening.
    f.txtBlue->setText(QStringLiteral("9z"));
    // The three boxes are saved under Colors as raw text even though the dialog is cancelled.
    f.cmdCancel->click();
    FinishOptionsDialog();
    EXPECT_EQ(GetSetting("Colors", "Red"), QStringLiteral("0"));
    EXPECT_EQ(GetSetting("Colors", "Green"), QStringLiteral("40"));
    // The setting holds the typed text "9z" rather than the number 9. The number is read from that
    // text again on the next opening.
    EXPECT_EQ(GetSetting("Colors", "Blue"), QStringLiteral("9z"));
    FrmOptions& g = Open();
    EXPECT_EQ(g.txtBlue->text(), QStringLiteral("9z"));
    EXPECT_EQ(g.hscBlue->value(), 9);
    // The reopened bars mix red 0, green 40 and blue 9 into the custom swatch.
    EXPECT_EQ(g.pctColor[0]->BackColor(), platform::RgbValue(0, 40, 9));
}

// ---------------------------------------------------------------------------------------------
// Sound sets

QStringList Rows(const QListWidget& list)
{
    // Collects the visible text of every row in list order, so a whole list can be compared with
    // one QStringList.
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
}

TEST_F(OptionsTest, TheSoundListOfASetThatHoldsOneWave)
{
    FrmOptions& f = Open();
    // Two fixed rows come first, then one row for each sound set, here only Party.
    EXPECT_EQ(Rows(*f.lstCribSounds), (QStringList{"(Default)", "(New)", "Party"}));
    // A new player's empty selection ticks the defaults.
    EXPECT_EQ(f.lstCribSounds->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(GetSoundSetSelection(*f.lstCribSounds), QStringLiteral("(Default)"));
    // "(Default)" current: every default wave that exists, marked.
    const QString go = Translate("English go");  // "go": the English list names the spoken waves plainly
    // A trailing " *" marks a row whose wave the current set supplies; under (Default) every
    // existing default wave is marked.
    EXPECT_EQ(Rows(*f.lsvSounds),
              (QStringList{"click *", "pair *", go + " *", "French go *", "User Cheer 1 *", "Other Cheer 1 *"}));
    // Row 2 is Party. Only its pair wave exists in the set, so only pair keeps the mark, and the
    // other rows play the default waves unmarked.
    f.lstCribSounds->setCurrentRow(2);
    EXPECT_EQ(Rows(*f.lsvSounds),
              (QStringList{"click", "pair *", go, "French go", "User Cheer 1", "Other Cheer 1"}));
    // A row's UserRole holds the path it plays. Both paths go through ResolvePath, so the spelling
    // of the folder does not affect the comparison.
    EXPECT_EQ(platform::ResolvePath(f.lsvSounds->item(1)->data(Qt::UserRole).toString()),
              platform::ResolvePath(AppFolder + QStringLiteral("Sounds/Party/Party_pair.wav")));
    // Clearing the recorded sounds makes the two clicks below the first two entries.
    platform::ClearRecordedSounds();
    f.lsvSounds_ItemClick(f.lsvSounds->item(1));
    f.lsvSounds_ItemClick(f.lsvSounds->item(0));
    ASSERT_EQ(platform::RecordedSounds().size(), 2u);
    EXPECT_TRUE(platform::RecordedSounds()[0].text.endsWith(QStringLiteral("Party_pair.wav")));
    EXPECT_EQ(platform::RecordedSounds()[0].flags, 3);
    // The unmarked click row plays the default click wave straight from the Sounds folder.
    EXPECT_TRUE(platform::RecordedSounds()[1].text.endsWith(QStringLiteral("Sounds/click.wav")));
    // "(New)" current: the defaults, unmarked.
    f.lstCribSounds->setCurrentRow(1);
    EXPECT_EQ(Rows(*f.lsvSounds), (QStringList{"click", "pair", go, "French go", "User Cheer 1", "Other Cheer 1"}));
}

// A folder whose name would be read as a path out of "Sounds", or a link to a folder outside, is
// no sound set: it is not offered, so none of its waves is listed or played.
TEST_F(OptionsTest, AFolderThatLeadsOutOfTheSoundsFolderIsNoSet)
{
    // The folder's name holds backslash and dot-dot parts. Its wave is named, like the others,
    // after the folder name, an underscore and the slot.
    Touch(QStringLiteral("Sounds/Party\\..\\..\\Outside/Party\\..\\..\\Outside_pair.wav"));
    Touch(QStringLiteral("Outside/Linked_pair.wav"));
    // A link inside Sounds points at a folder outside it, which holds a matching Linked_pair.wav.
    ASSERT_TRUE(QFile::link(AppFolder + QStringLiteral("Outside"), AppFolder + QStringLiteral("Sounds/Linked")));
    // Both names are also stored as the player's selection, so they must be refused when the
    // stored text is read, not only when folders are listed.
    HumanExtension.SoundSetSelection = QStringLiteral("Party\\..\\..\\Outside; Linked");
    FrmOptions& f = Open();
    EXPECT_EQ(Rows(*f.lstCribSounds), (QStringList{"(Default)", "(New)", "Party"}));
    // Neither stored name survives, so the selection falls back to (Default).
    EXPECT_EQ(GetSoundSetSelection(*f.lstCribSounds), QStringLiteral("(Default)"));
}

TEST_F(OptionsTest, TheSelectionTextFollowsTheTicks)
{
    // A second set, Jazz, lets the cases select two sets at once.
    Touch(QStringLiteral("Sounds/Jazz/Jazz_go.wav"));
    const struct {
        const char* stored;
        const char* selection;
    } cases[] = {{"", "(Default)"},       {"party", "Party"},          {"JAZZ ; party", "Jazz; Party"},
                 {"Party;Party", "Party"}, {"Gone", "(Default)"},     {"(default); Jazz", "(Default); Jazz"}};
    // From the cases: names match the folders whatever their case and are shown in the folders'
    // spelling, the separator becomes "; ", duplicates collapse to one, unknown names are dropped,
    // and nothing left means (Default).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        HumanExtension.SoundSetSelection = QString::fromLatin1(c.stored);
        FrmOptions& f = Open();
        EXPECT_EQ(GetSoundSetSelection(*f.lstCribSounds), QString::fromLatin1(c.selection));
        // Normalising the stored text on opening is not a change, so Apply stays disabled even for
        // "JAZZ ; party".
        EXPECT_FALSE(f.cmdApply->isEnabled());
        FinishOptionsDialog();
    }
    // Ticking "(New)" never puts it into the selection; Apply stores what the ticks say.
    HumanExtension.SoundSetSelection.clear();
    FrmOptions& f = Open();
    // Row 1 is (New). With Jazz present, Party is row 3.
    f.lstCribSounds->item(1)->setCheckState(Qt::Checked);
    f.lstCribSounds->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.cmdApply->click();
    // (Default) is still ticked from the empty selection. The stored text joins it and Party with
    // "; ", and (New) is left out.
    EXPECT_EQ(HumanExtension.SoundSetSelection, QStringLiteral("(Default); Party"));
    // After Apply, the label on the Sounds tab shows the same text that was stored.
    EXPECT_EQ(f.lblSoundDirSelection->Caption(), QStringLiteral("(Default); Party"));
}

// A short wave that plays: 8-bit mono PCM, its samples all Sample (so two waves can be told apart).
QByteArray PlayableWave(char sample)
{
    // Sixty-four equal samples, so the RIFF size written below is 36 + 64 = 100.
    const QByteArray samples(64, sample);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // WAV fields are little-endian, so the byte order must be set before any integer is written.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of WAVE, the 24-byte fmt chunk and the 8-byte
    // data header make 36, plus the samples.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes: PCM format 1, one channel, 8000 samples a second, 8000 bytes a
    // second, block align 1 and 8 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    // The samples follow the data header directly, so the whole file is 44 + 64 = 108 bytes.
    out.writeRawData(samples.constData(), static_cast<int>(samples.size()));
    return bytes;
}

// Opens the browser for sound row Row, in the folder Folder, with File chosen.
void BrowseTo(FrmOptions& f, int row, const QString& folder, const QString& file)
{
    // Tab index 3 is the Sounds tab, the fourth caption, which holds the sound rows and the
    // browser.
    f.tbsOptions->setCurrentIndex(3);
    f.lsvSounds->setCurrentRow(row);
    // Double-clicking the current row opens the browser for it. Dir1_Change then points the
    // browser at the folder as if the player had picked it.
    f.lsvSounds_DblClick();
    f.Dir1_Change(folder);
    const auto found = f.File1->findItems(file, Qt::MatchExactly);
    // An ASSERT in a void helper returns only from the helper, so the caller goes on and later
    // checks fail as well.
    ASSERT_EQ(found.size(), 1);
    f.File1->setCurrentItem(found.front());
}

#ifdef __linux__
// The folder tree tells an entry's kind from the folder listing alone: it never opens a file to
// read its type, since a special file (a kernel file in /proc) can block its reader for ever.
TEST_F(OptionsTest, TheFolderTreeNeverOpensAFileOfTheFoldersItShows)
{
    const QString folder = AppFolder + QStringLiteral("Browse");
    Touch(QStringLiteral("Browse/picture"), QByteArray("\x89PNG\r\n\x1a\n", 8));  // only its content tells its type
    Touch(QStringLiteral("Browse/Inner/x.wav"));
    // The browser starts in the folder saved under this setting, so the tree lists the watched
    // folder as soon as the dialog opens.
    platform::SaveSetting(QStringLiteral("Main"), QStringLiteral("Sound Path"), folder);
    // The descriptor is non-blocking, so the read loop below ends when no event is left instead of
    // waiting.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // IN_OPEN on a folder reports each open of an entry inside it, and each event names the entry.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN), 0);

    FrmOptions& f = Open();
    auto* model = qobject_cast<QFileSystemModel*>(f.Dir1->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->filter() & QDir::Files);  // folders only
    // What the model asks of each entry it lists, on its own thread and on the dialog's.
    const QFileInfo picture(folder + QStringLiteral("/picture"));
    // The file whose kind only its content tells must get the same type text as a plain .wav. The
    // icon calls here run on the dialog's thread, so their opens would show up below.
    EXPECT_EQ(model->iconProvider()->type(picture), model->iconProvider()->type(QFileInfo(folder + "/Inner/x.wav")));
    model->iconProvider()->icon(picture);

    QStringList opened;
    // alignas lets the buffer be cast to inotify_event without misalignment.
    alignas(inotify_event) char buffer[4096];
    // Reads until no events are left; one read may return several events.
    for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            // Events on the watched folder itself have len 0, and subfolders carry IN_ISDIR, so
            // only files that were opened are collected.
            if (event->len > 0 && !(event->mask & IN_ISDIR)) opened << QFile::decodeName(event->name);
            // Each event is followed by its name, len bytes including padding, so the next event
            // starts right after it.
            p += sizeof(inotify_event) + event->len;
        }
    close(watch);
    // An empty list means neither the tree nor the provider calls above opened any file in the
    // folder.
    EXPECT_EQ(opened, QStringList());
}
#endif

TEST_F(OptionsTest, AnImportFromTheDefaultsMakesTheNextNumberedSetOfThePlayer)
{
    // An existing Ann 01 folder means the import must take the next number, 02.
    QDir().mkpath(AppFolder + QStringLiteral("Sounds/Ann 01"));
    QTemporaryDir source;
    QFile wave(source.filePath(QStringLiteral("Applause.WAV")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(PlayableWave('a'));
    wave.close();
    // A file that is not a wave sits in the source, and the file list must leave it out.
    QFile(source.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);

    FrmOptions& f = Open();
    f.chkShowTotals->click();  // Apply enabled before the import, and so after it
    ASSERT_EQ(f.lsvSounds->item(1)->text(), QStringLiteral("pair *"));
    f.lsvSounds->setCurrentRow(1);
    // Row 1 is pair, marked because (Default) is the current set.
    f.lsvSounds_DblClick();
    EXPECT_EQ(f.lblSearch->Caption(), QStringLiteral("Load Sound for \"pair\""));
    EXPECT_EQ(f.BrowserOpen, 1);
    // Apply is hidden while the browser is open and comes back once Ok has imported.
    EXPECT_TRUE(f.cmdApply->isHidden());
    f.Dir1_Change(source.path());
    EXPECT_EQ(Rows(*f.File1), QStringList{"Applause.WAV"});  // wave files only, any letter case
    // Test File stays disabled until a file row is chosen.
    EXPECT_FALSE(f.cmdTestFile->isEnabled());
    f.File1->setCurrentRow(0);
    EXPECT_TRUE(f.cmdTestFile->isEnabled());
    f.cmdTestFile->click();
    // Test File plays the chosen file, so the last recorded sound names Applause.WAV.
    EXPECT_TRUE(platform::RecordedSounds().back().text.endsWith(QStringLiteral("Applause.WAV")));

    f.cmdOk->click();
    EXPECT_FALSE(f.IsUnloaded());  // Ok imported; the dialog stays open
    EXPECT_EQ(f.BrowserOpen, 0);
    EXPECT_FALSE(f.cmdApply->isHidden());
    EXPECT_TRUE(f.cmdApply->isEnabled());
    // The new set is named after the player with number 02. Its wave is named after the set, an
    // underscore and the slot: Ann 02 + _ + pair.
    const QString target = AppFolder + QStringLiteral("Sounds/Ann 02/Ann 02_pair.wav");
    EXPECT_EQ(Contents(target), PlayableWave('a'));
    EXPECT_EQ(Contents(AppFolder + QStringLiteral("Sounds/pair.wav")), QByteArray("RIFF"));  // the default stays
    EXPECT_EQ(f.lstCribSounds->currentItem()->text(), QStringLiteral("Ann 02"));
    // The new set becomes the current one but is left unticked.
    EXPECT_EQ(f.lstCribSounds->currentItem()->checkState(), Qt::Unchecked);
    // Its pair row is marked and plays the imported copy, while click, which has no wave in the
    // set, is unmarked.
    EXPECT_EQ(f.lsvSounds->item(1)->text(), QStringLiteral("pair *"));
    EXPECT_EQ(platform::ResolvePath(f.lsvSounds->item(1)->data(Qt::UserRole).toString()), target);
    EXPECT_EQ(f.lsvSounds->item(0)->text(), QStringLiteral("click"));
    // After the import no file stays chosen in the browser.
    EXPECT_EQ(f.File1->currentRow(), -1);
    // The folder the file came from is saved with a trailing slash.
    EXPECT_EQ(GetSetting("Main", "Sound Path"), source.path() + QLatin1Char('/'));
    // The next opening's browser starts there.
    f.cmdCancel->click();
    FinishOptionsDialog();
    FrmOptions& g = Open();
    EXPECT_EQ(g.File1Path(), source.path() + QLatin1Char('/'));
}

TEST_F(OptionsTest, AnImportIntoASetReplacesItsFileForTheRowsOwnSlot)
{
    // A set named "French": its "French go" import is the French go wave, not the English one.
    Touch(QStringLiteral("Sounds/French/French_French_go.wav"), "old");
    QTemporaryDir source;
    QFile wave(source.filePath(QStringLiteral("allez.wav")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(PlayableWave('n'));
    wave.close();
    FrmOptions& f = Open();
    const auto french = f.lstCribSounds->findItems(QStringLiteral("French"), Qt::MatchExactly);
    ASSERT_EQ(french.size(), 1);
    f.lstCribSounds->setCurrentItem(french.front());
    ASSERT_EQ(f.lstCribSounds->currentItem()->text(), QStringLiteral("French"));
    // Row 3 is French go, marked because the set holds its file.
    ASSERT_EQ(f.lsvSounds->item(3)->text(), QStringLiteral("French go *"));
    BrowseTo(f, 3, source.path(), QStringLiteral("allez.wav"));
    f.cmdOk->click();
    EXPECT_EQ(Contents(AppFolder + QStringLiteral("Sounds/French/French_French_go.wav")), PlayableWave('n'));
    // The set name plus the plain go slot would give French_go.wav. That name's absence shows the
    // new file was written only for the French go slot.
    EXPECT_FALSE(QFileInfo::exists(AppFolder + QStringLiteral("Sounds/French/French_go.wav")));
    // The set holds one file, so the old one was replaced rather than kept beside the new one.
    EXPECT_EQ(QDir(AppFolder + QStringLiteral("Sounds/French")).entryList(QDir::Files).size(), 1);

    // Choosing the very file the set already plays for the slot leaves it in place.
    BrowseTo(f, 3, AppFolder + QStringLiteral("Sounds/French"), QStringLiteral("French_French_go.wav"));
    f.cmdOk->click();
    EXPECT_EQ(Contents(AppFolder + QStringLiteral("Sounds/French/French_French_go.wav")), PlayableWave('n'));
    // Importing the set's own file shows no message.
    EXPECT_TRUE(platform::AskedDialogs().empty());
}

TEST_F(OptionsTest, AFailedImportKeepsTheOldFileAndRowAndSaysSo)
{
    // Party gets a click wave of its own with known bytes, so any overwrite would show.
    Touch(QStringLiteral("Sounds/Party/Party_click.wav"), "old click");
    QTemporaryDir source;
    QFile wave(source.filePath(QStringLiteral("gone.wav")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    // The file is made empty and removed before Ok, so the browser lists it but the copy finds it
    // gone.
    wave.close();
    FrmOptions& f = Open();
    f.lstCribSounds->setCurrentRow(2);
    BrowseTo(f, 0, source.path(), QStringLiteral("gone.wav"));
    QFile::remove(source.filePath(QStringLiteral("gone.wav")));  // vanishes before Ok
    f.cmdOk->click();
    // The old file keeps its bytes after the failed copy.
    EXPECT_EQ(Contents(AppFolder + QStringLiteral("Sounds/Party/Party_click.wav")), QByteArray("old click"));
    // The row stays marked and still points at the set's own click wave.
    EXPECT_EQ(f.lsvSounds->item(0)->text(), QStringLiteral("click *"));
    EXPECT_TRUE(f.lsvSounds->item(0)->data(Qt::UserRole).toString().endsWith(QStringLiteral("Party_click.wav")));
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_TRUE(platform::AskedDialogs()[0].text.startsWith(
        Translate("The sound could not be copied into the sound set; the set keeps the sound it had.")));
    // Hidden files are counted too, so nothing besides the click and pair waves may be left in the
    // set.
    EXPECT_EQ(QDir(AppFolder + QStringLiteral("Sounds/Party")).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Test File on a file that has gone: the message, and the button stays disabled.
    BrowseTo(f, 0, AppFolder + QStringLiteral("Sounds/Party"), QStringLiteral("Party_click.wav"));
    // The file is removed after it has been chosen, so Test File meets a missing file.
    QFile::remove(AppFolder + QStringLiteral("Sounds/Party/Party_click.wav"));
    f.cmdTestFile->click();
    EXPECT_FALSE(f.cmdTestFile->isEnabled());
    ASSERT_EQ(platform::AskedDialogs().size(), 2u);
    // The second message has its own title.
    EXPECT_EQ(platform::AskedDialogs()[1].title, Translate("Can Not Open"));
    // Cancel closes only the browser; a second Cancel closes the dialog.
    f.cmdCancel->click();
    EXPECT_EQ(f.BrowserOpen, 0);
    EXPECT_FALSE(f.IsUnloaded());
    f.cmdCancel->click();
    EXPECT_TRUE(f.IsUnloaded());
}

TEST_F(OptionsTest, AFileThatDoesNotPlayIsRefusedAndTheSlotKeepsItsSoundAndRow)
{
    QTemporaryDir source;
    const struct {
        const char* file;
        QByteArray bytes;
    } files[] = {{"notwave.wav", "This is a text file, not a sound.\n"},
                 {"empty.wav", {}},
                 {"cut.wav", PlayableWave('x').left(20)},
                 {"header.wav", QByteArrayLiteral("RIFF\x24\0\0\0WAVEfmt ")}};
    // Four files carry a .wav name but cannot play: text, an empty file, a valid wave cut to 20
    // bytes, and a header that stops after the fmt tag.
    for (const auto& file : files) {
        QFile out(source.filePath(QString::fromLatin1(file.file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Each QFile closes as its loop turn ends, so the bytes are on disk before the browser
        // lists them.
        out.write(file.bytes);
    }
    // The folders in Sounds are recorded before any import, to show that no new set is made even
    // from (Default).
    const QStringList setsBefore = QDir(AppFolder + QStringLiteral("Sounds")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    FrmOptions& f = Open();
    // Into a set of the player's own (its click row without a wave of the set, its pair row with
    // one) and from the defaults, where an import would make a new set.
    for (const int set : {2, 0}) {
        f.lstCribSounds->setCurrentRow(set);
        const QString setName = f.lstCribSounds->currentItem()->text();
        for (const int row : {0, 1}) {
            for (const auto& file : files) {
                SCOPED_TRACE((setName + QLatin1Char(' ') + QString::number(row) + QLatin1Char(' ') + QLatin1String(file.file)).toStdString());
                const QString caption = f.lsvSounds->item(row)->text();
                const QString path = f.lsvSounds->item(row)->data(Qt::UserRole).toString();
                // Each attempt must raise exactly one message, so the list is cleared before each
                // one.
                platform::ClearAskedDialogs();
                BrowseTo(f, row, source.path(), QString::fromLatin1(file.file));
                f.cmdOk->click();
                ASSERT_EQ(platform::AskedDialogs().size(), 1u);
                const QString message = platform::AskedDialogs()[0].text;
                // The message starts with the translated sentence and a blank line, then names the
                // file.
                EXPECT_TRUE(message.startsWith(
                    Translate("The file is not a sound the game can play; the set keeps the sound it had.") + "\n\n"))
                    << message.toStdString();
                EXPECT_TRUE(message.contains(QLatin1String(file.file)));
                // The current set, the row's caption and its path are all unchanged, so a refused
                // import from (Default) leaves (Default) current.
                EXPECT_EQ(f.lstCribSounds->currentItem()->text(), setName);
                EXPECT_EQ(f.lsvSounds->item(row)->text(), caption);
                EXPECT_EQ(f.lsvSounds->item(row)->data(Qt::UserRole).toString(), path);
            }
        }
    }
    // Party still holds only its pair wave, with its original bytes.
    EXPECT_EQ(QDir(AppFolder + QStringLiteral("Sounds/Party")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Party_pair.wav"});
    EXPECT_EQ(Contents(AppFolder + QStringLiteral("Sounds/Party/Party_pair.wav")), QByteArray("RIFF"));
    EXPECT_EQ(QDir(AppFolder + QStringLiteral("Sounds")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), setsBefore);
}

TEST_F(OptionsTest, ANewSetNameIsCleanedAndStaysInsideTheSoundsFolder)
{
    const struct {
        const char* name;
        const char* clean;
    } cases[] = {{"Ann", "Ann"},           {"../../etc", "etc"},   {"a;b", "ab"},          {"C:\\Temp\\x", "CTempx"},
                 {"\x01" "Bo\tb", "Bob"},  {"...", "Sounds"},      {".hidden", "hidden"},  {"Zoë", "Zoë"},
                 {"a..b", "a.b"},          {"  ", "Sounds"}};
    // From the cases: slashes, backslashes, colons, semicolons and control characters are dropped,
    // runs of dots shrink to one, leading dots go, and blank or empty results become Sounds.
    // Letters outside ASCII stay.
    for (const auto& c : cases) EXPECT_EQ(CleanSoundSetName(QString::fromUtf8(c.name)), QString::fromUtf8(c.clean)) << c.name;

    // Cleaning "../x;y" drops the slash and semicolon to give "..xy", shrinks the dots to ".xy"
    // and drops the leading one, leaving xy, so the first set is xy 01.
    HumanPlayer.Name = QStringLiteral("../x;y");
    QTemporaryDir source;
    QFile wave(source.filePath(QStringLiteral("a.wav")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(PlayableWave('a'));
    wave.close();
    FrmOptions& f = Open();
    // Row 1 is pair and (Default) is current, so Ok makes a new numbered set.
    BrowseTo(f, 1, source.path(), QStringLiteral("a.wav"));
    f.cmdOk->click();
    EXPECT_TRUE(QFileInfo::exists(AppFolder + QStringLiteral("Sounds/xy 01/xy 01_pair.wav")));
    EXPECT_TRUE(IsInsideSoundsFolder(AppFolder + QStringLiteral("Sounds/xy 01")));
    EXPECT_FALSE(IsInsideSoundsFolder(AppFolder + QStringLiteral("Sounds/..")));
}

// ---------------------------------------------------------------------------------------------
// Opponents' names

QString StoredName(int slot)
{
    // Reads one slot of the opponents' roster. A marker text stands in for the name when the file
    // or the slot cannot be read, so a failing check shows which.
    platform::RecordFile file(players::PlayerFilePath(QStringLiteral("cmc.dat")), records::kPlayerSlotLength);
    if (!file.Open()) return QStringLiteral("<no file>");
    PlayerRecord record;
    if (!players::ReadPlayerSlot(file, slot, record)) return QStringLiteral("<unreadable>");
    return record.Name;
}

TEST_F(OptionsTest, OpponentNamesAreLoadedAndRenamedAtTheirSlots)
{
    FrmOptions& f = Open();
    // Box k shows slot k + 1: its default name and the label Player k + 1.
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(f.txtComputerPlayer[static_cast<size_t>(k)]->isEnabled()) << k;
        EXPECT_EQ(f.txtComputerPlayer[static_cast<size_t>(k)]->text(), DefaultOpponentName(k + 1));
        EXPECT_EQ(f.lblComputerPlayers[static_cast<size_t>(k)]->Caption(), QStringLiteral("Player %1").arg(k + 1));
    }
    EXPECT_FALSE(f.cmdApply->isEnabled());

    f.txtComputerPlayer[2]->setText(QStringLiteral("  Don Vito  "));  // The Godfather
    f.txtComputerPlayer[0]->setText(QStringLiteral("Big Boss"));       // the current opponent
    f.txtComputerPlayer[4]->setText(QStringLiteral("   "));            // blank: not stored
    f.cmdApply->click();
    // Names are stored trimmed, and the box shows the trimmed name too.
    EXPECT_EQ(StoredName(3), QStringLiteral("Don Vito"));
    EXPECT_EQ(f.txtComputerPlayer[2]->text(), QStringLiteral("Don Vito"));
    EXPECT_EQ(StoredName(1), QStringLiteral("Big Boss"));
    // Slot 1 is the opponent in play, so its new name reaches the opponent, the player's game
    // record and the table's label for the other seat.
    EXPECT_EQ(ComputerPlayer.Name, QStringLiteral("Big Boss"));
    EXPECT_EQ(HumanPlayer.Game.OpponentName, QStringLiteral("Big Boss"));
    // 1 - PlayerSeat is the opponent's seat; seat 0 gives label 1.
    EXPECT_EQ(frmCrib->lblColor[static_cast<size_t>(1 - PlayerSeat)]->Caption(), QStringLiteral("Big Boss"));
    // Slot 5 keeps Velourian because the blank box is not stored.
    EXPECT_EQ(StoredName(5), QStringLiteral("Velourian"));
    EXPECT_TRUE(f.cmdApply->isEnabled());  // the blank box still differs from its name
    EXPECT_TRUE(platform::AskedDialogs().empty());
}

TEST_F(OptionsTest, OpponentNamesThatWouldClashAreRefused)
{
    FrmOptions& f = Open();
    const struct {
        int box;
        const char* typed;
        const char* message;
    } cases[] = {{3, "velourian", "is already the name of another computer opponent"},
                 {5, "DON", nullptr},
                 {6, "don", "is already the name of another computer opponent"},
                 {7, "Computers Turn", "cannot be the name of a computer opponent"},
                 {8, "player wins", "cannot be the name of a computer opponent"}};
    // Every box is filled before one Apply. velourian clashes with slot 5's Velourian whatever the
    // case, and don is refused because it matches DON, which is accepted for box 5.
    for (const auto& c : cases) f.txtComputerPlayer[static_cast<size_t>(c.box)]->setText(QString::fromLatin1(c.typed));
    f.cmdApply->click();
    // Four refusals give one message each, in box order.
    ASSERT_EQ(platform::AskedDialogs().size(), 4u);
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.message) {
            EXPECT_EQ(StoredName(c.box + 1), QString::fromLatin1(c.typed));
            continue;
        }
        EXPECT_EQ(StoredName(c.box + 1), DefaultOpponentName(c.box + 1));  // the file keeps the old name
        // Each message is the typed name, a space, the translated reason and a full stop.
        EXPECT_EQ(platform::AskedDialogs()[asked++].text,
                  QString::fromLatin1(c.typed) + QStringLiteral(" ") + Translate(QString::fromLatin1(c.message)) + ".");
        // A refused name stays in its box, where the player can correct it.
        EXPECT_EQ(f.txtComputerPlayer[static_cast<size_t>(c.box)]->text(), QString::fromLatin1(c.typed));
    }
    EXPECT_TRUE(f.cmdApply->isEnabled());  // refused names still differ
    // An empty result means no problem: Brannock at index 0 of a list holding only itself is not a
    // clash.
    EXPECT_EQ(OpponentNameProblem(QStringLiteral("Brannock"), 0, {QStringLiteral("Brannock")}), QString());
}

TEST_F(OptionsTest, OpponentNamesTheFilesCannotHoldOrThePlayerHasAreRefused)
{
    FrmOptions& f = Open();
    const struct {
        int box;
        const char* typed;  // UTF-8
        QString message;
    } cases[] = {
        {1, "Доктор Зло", Translate("A name may not hold the character %1.").arg(QStringLiteral("Д"))},
        {2, "Доктор Зла", Translate("A name may not hold the character %1.").arg(QStringLiteral("Д"))},
        {3, "Dr \U0001F600", Translate("A name may not hold the character %1.").arg(QStringLiteral("\U0001F600"))},
        {4, "ANN", QStringLiteral("ANN ") + Translate("is the name of the current player") + "."},
        {5, "Zoë Ærø", {}},  // the files' own characters
    };
    // The Cyrillic names, the emoji and ANN are refused. Each character message names the first
    // character the files cannot hold, and ANN matches the player Ann whatever the case.
    for (const auto& c : cases) f.txtComputerPlayer[static_cast<size_t>(c.box)]->setText(QString::fromUtf8(c.typed));
    f.cmdApply->click();
    QStringList asked;
    for (const auto& d : platform::AskedDialogs()) asked << d.text;
    QStringList expected;
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // Only refused names add an expected message, in box order, so the whole list of messages
        // must match exactly.
        if (!c.message.isEmpty()) expected << c.message;
        EXPECT_EQ(StoredName(c.box + 1), c.message.isEmpty() ? typed : DefaultOpponentName(c.box + 1));
        EXPECT_EQ(f.txtComputerPlayer[static_cast<size_t>(c.box)]->text(), typed);
    }
    EXPECT_EQ(asked, expected);
}

TEST_F(OptionsTest, ARenamedRecordGoesBackToItsOwnSlotWhateverNumberItCarries)
{
    {
        platform::RecordFile file(players::PlayerFilePath(QStringLiteral("cmc.dat")), records::kPlayerSlotLength);
        ASSERT_TRUE(file.Open());
        PlayerRecord record;
        ASSERT_TRUE(players::ReadPlayerSlot(file, 6, record));
        record.RecordNumber = 9;  // a damaged number
        // The record is written back to slot 6 itself, so the slot and the number inside the
        // record disagree.
        ASSERT_TRUE(players::WritePlayerSlot(file, 6, record));
    }
    FrmOptions& f = Open();
    // Box 5 is slot 6.
    f.txtComputerPlayer[5]->setText(QStringLiteral("Doc"));
    f.cmdOk->click();
    EXPECT_EQ(StoredName(6), QStringLiteral("Doc"));
    // Slot 9 keeps Turkey Man, because the rename goes to the slot the record was read from, not
    // to the number it carries.
    EXPECT_EQ(StoredName(9), QStringLiteral("Turkey Man"));
}

TEST_F(OptionsTest, AShortOrMissingRosterLeavesTheEmptyBoxesClosed)
{
    // An opening makes the roster when it is missing, as the end of this test checks, so the file
    // exists to be cut.
    FrmOptions* f = &Open();
    FinishOptionsDialog();
    {
        QFile roster(players::PlayerFilePath(QStringLiteral("cmc.dat")));
        // The file is cut to three slots' length, so only slots 1 to 3 hold records.
        ASSERT_TRUE(roster.resize(3L * records::kPlayerSlotLength));
    }
    f = &Open();
    // Boxes for slots past the end of the file open disabled.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(f->txtComputerPlayer[static_cast<size_t>(k)]->isEnabled(), k < 3) << k;
    // The labels of those slots are greyed with 192, 192, 192.
    EXPECT_EQ(f->lblComputerPlayers[5]->ForeColor(), platform::RgbValue(192, 192, 192));
    FinishOptionsDialog();
    QFile::remove(players::PlayerFilePath(QStringLiteral("cmc.dat")));
    f = &Open();
    for (auto* box : f->txtComputerPlayer) EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(players::PlayerFilePath(QStringLiteral("cmc.dat"))));  // made, empty
}

}  // namespace
