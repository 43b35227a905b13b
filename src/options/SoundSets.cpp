// The sound sets of the Sounds tab: the list of sets and its ticks, the list of sounds of the
// current set, and the browser that copies a wave file into a set.
#include "options/SoundSets.h"

#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/frmCrib.h"
#include "game/Startup.h"
#include "options/Sounds.h"
#include "options/frmOptions.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/Settings.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTreeView>

// Each slot has a caption, the wave file name that plays for it, and a cheer number. A cheer
// number above 0 is appended to the caption by AddSoundItem, giving for example "User Cheer 3".
// Rows store their slot index, so an import finds the wave file name here.
const std::array<SoundSlot, 27> kSoundSlots = {{
    {"blip", "blip.wav", 0},
    {"fireworks", "cracker.wav", 0},
    {"el zero", "elzero.wav", 0},
    {"click", "click.wav", 0},
    {"pair", "pair.wav", 0},
    {"straight", "straight.wav", 0},
    {"nobs", "nobs.wav", 0},
    {"English go", "go.wav", 0},
    {"English fifteen", "fifteen.wav", 0},
    {"English thirtyone", "thirtyone.wav", 0},
    {"English byebye", "byebye.wav", 0},
    {"French go", "French_go.wav", 0},
    {"French fifteen", "French_fifteen.wav", 0},
    {"French thirtyone", "French_thirtyone.wav", 0},
    {"French byebye", "French_byebye.wav", 0},
    {"User Cheer", "win1.wav", 1},
    {"User Cheer", "win2.wav", 2},
    {"User Cheer", "win3.wav", 3},
    {"User Cheer", "win4.wav", 4},
    {"User Cheer", "win5.wav", 5},
    {"User Cheer", "win6.wav", 6},
    {"Other Cheer", "win7.wav", 1},
    {"Other Cheer", "win8.wav", 2},
    {"Other Cheer", "win9.wav", 3},
    {"Other Cheer", "win10.wav", 4},
    {"Other Cheer", "win11.wav", 5},
    {"Other Cheer", "win12.wav", 6},
}};

namespace {

// The sound list can lack rows for slots with no file. Each row therefore carries its slot, and
// the file it plays.
constexpr int kPathRole = Qt::UserRole;      // a sound row's file
constexpr int kSlotRole = Qt::UserRole + 1;  // a sound row's slot in kSoundSlots
// The dynamic property acts as a busy mark on the sets list. While SelectSoundSets is ticking
// entries it is "Updating", and lstCribSounds_Click ignores clicks.
const char* const kTagProperty = "Tag";

// Entries are appended at the end, tickable and unticked.
QListWidgetItem* NewSetEntry(QListWidget& list, const QString& text)
{
    auto* item = new QListWidgetItem(text, &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

QString WithSeparator(const QString& folder)
{
    // Folders are joined to file names with '/', so one is added when missing.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString SoundListTag(const QListWidget& list)
{
    // An empty string means the list is idle.
    return list.property(kTagProperty).toString();
}

void SetSoundListTag(QListWidget& list, const QString& tag)
{
    list.setProperty(kTagProperty, tag);
}

QString SoundsFolderPath()
{
    return AppFolder + QStringLiteral("Sounds\\");
}

void LoadSoundSetList(QListWidget& lstCribSounds)
{
    // Signals are blocked so that clearing and refilling the list fires no click handlers and no
    // reload of the sounds.
    const QSignalBlocker quiet(&lstCribSounds);
    lstCribSounds.clear();
    // Rows 0 and 1 are always "(Default)" and "(New)" in the current language. Real sets start at
    // row 2, which ImportSoundFile relies on.
    NewSetEntry(lstCribSounds, QStringLiteral("(") + Translate(QStringLiteral("Default")) + QStringLiteral(")"));
    NewSetEntry(lstCribSounds, QStringLiteral("(") + Translate(QStringLiteral("New")) + QStringLiteral(")"));
    // Plain folders only: hidden ones (a leading dot) and files are no sound sets.
    const QDir dir(platform::ResolvePath(SoundsFolderPath()));
    const QStringList sets = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& set : sets)
        if (!SoundSetFolder(set).isEmpty()) NewSetEntry(lstCribSounds, set);
    lstCribSounds.setCurrentRow(0);
}

void SelectSoundSets(QListWidget& lstCribSounds, const QString& selection)
{
    // With an empty list, an untranslated "(Default)" entry is added so that row 0 always exists
    // for the fallback below.
    if (lstCribSounds.count() == 0) {
        NewSetEntry(lstCribSounds, QStringLiteral("(Default)"));
        lstCribSounds.setCurrentRow(0);
    }
    // Ticking an entry can fire the list's handlers. The busy mark makes lstCribSounds_Click
    // return while this runs.
    SetSoundListTag(lstCribSounds, QStringLiteral("Updating"));
    // The comparison is case-blind. For example, "(Default); Jo 01" yields the pieces "(default)"
    // and "jo 01", and each ticks the first entry whose lower-cased text equals it. Pieces
    // matching no entry are dropped. Earlier ticks are not cleared.
    QString rest = selection.toLower().trimmed();
    bool ticked = false;
    while (!rest.isEmpty()) {
        const qsizetype cut = rest.indexOf(QLatin1Char(';'));
        const QString piece = (cut < 0 ? rest : rest.left(cut)).trimmed();
        rest = cut < 0 ? QString() : rest.mid(cut + 1);
        for (int i = 0; i < lstCribSounds.count(); ++i) {
            QListWidgetItem* entry = lstCribSounds.item(i);
            if (entry->text().toLower() == piece) {
                entry->setCheckState(Qt::Checked);
                ticked = true;
                break;
            }
        }
    }
    // If nothing matched, row 0 is ticked and made current.
    if (!ticked) {
        lstCribSounds.setCurrentRow(0);
        lstCribSounds.item(0)->setCheckState(Qt::Checked);
    }
    SetSoundListTag(lstCribSounds, QString());
}

QString GetSoundSetSelection(QListWidget& lstCribSounds)
{
    QStringList ticked;
    for (int i = 0; i < lstCribSounds.count(); ++i) {
        const QListWidgetItem* entry = lstCribSounds.item(i);
        // The "(New)" entry (second, in every language) names no set.
        if (entry->checkState() == Qt::Checked && i != 1 && entry->text() != QLatin1String("(New)"))
            ticked.append(entry->text());
    }
    // With nothing ticked, the first entry's text stands for the selection.
    if (!ticked.isEmpty()) return ticked.join(QStringLiteral("; "));
    if (lstCribSounds.count() == 0) {
        const QSignalBlocker quiet(&lstCribSounds);
        NewSetEntry(lstCribSounds, QStringLiteral("(Default)"));
    }
    return lstCribSounds.item(0)->text();
}

QString ComparableSoundSetSelection(const QListWidget& lstCribSounds, const QString& selection)
{
    const QString text = selection.trimmed();
    // The default set compares equal under any of its names. An empty string, the untranslated
    // "(Default)" and row 0's translated caption all become "".
    if (text.isEmpty() || text == QLatin1String("(Default)")) return {};
    if (lstCribSounds.count() > 0 && text == lstCribSounds.item(0)->text()) return {};
    return text;
}

QString MusicListChoice(const QListWidget& lstBackgroundMusic)
{
    const int row = lstBackgroundMusic.currentRow();
    // Row 0 and no current row (-1) both mean no music.
    if (row <= 0) return QStringLiteral("(none)");
    return lstBackgroundMusic.item(row)->text();
}

QString CleanSoundSetName(const QString& name)
{
    QString clean;
    for (const QChar c : name) {
        // Control characters and the path and list separators are dropped. Semicolons are dropped
        // because they separate set names in a selection.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) continue;
        if (QStringLiteral("/\\:;*?\"<>|").contains(c)) continue;
        clean.append(c);
    }
    while (clean.contains(QStringLiteral(".."))) clean.replace(QStringLiteral(".."), QStringLiteral("."));
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char(' '))) clean.remove(0, 1);
    clean = clean.left(40).trimmed();
    return clean.isEmpty() ? QStringLiteral("Sounds") : clean;
}

QString NewSoundSetName(const QString& playerName)
{
    const QString base = CleanSoundSetName(playerName);
    for (int n = 1; n <= 999; ++n) {
        // The number has at least two digits: "Jo 01", "Jo 09", "Jo 100". The first one whose
        // folder does not exist is returned.
        const QString name = base + QLatin1Char(' ') + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        if (!platform::FolderExists(SoundsFolderPath() + name)) return name;
    }
    // All 999 names are taken. ImportSoundFile treats "" as a failure to make the folder.
    return {};
}

bool IsInsideSoundsFolder(const QString& folder)
{
    const QString sounds = QFileInfo(platform::ResolvePath(SoundsFolderPath())).canonicalFilePath();
    const QString inner = QFileInfo(platform::ResolvePath(folder)).canonicalFilePath();
    // Canonical paths resolve links and "..", and are empty for paths that do not exist, so a
    // folder not yet made is never inside. The added '/' rejects the Sounds folder itself and
    // siblings such as "Sounds2".
    return !sounds.isEmpty() && !inner.isEmpty() && inner.startsWith(sounds + QLatin1Char('/'));
}

bool SameFile(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    // A missing first file gives an empty path and so false, even if the second is also missing.
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

bool CopyOverFile(const QString& source, const QString& target, QString* error)
{
    QString temporary;
    {
        // A free name beside the target: the copy is whole before it takes the target's place.
        QTemporaryFile reserve(QFileInfo(target).absolutePath() + QStringLiteral("/.import-XXXXXX.wav"));
        if (!reserve.open()) {
            if (error) *error = reserve.errorString();
            return false;
        }
        // Leaving the block closes and removes the reserved file, keeping only its unique name.
        temporary = reserve.fileName();
    }
    // QFile::copy fails when its target exists, so the name is made free again.
    QFile::remove(temporary);
    QFile in(source);
    if (!in.copy(temporary)) {
        if (error) *error = in.errorString();
        QFile::remove(temporary);
        return false;
    }
    // The target changes only once the copy is complete. On any failure the partial copy is
    // removed and the target is left as it was.
    if (!platform::ReplaceFile(temporary, target)) {
        if (error) *error = QStringLiteral("%1 could not be replaced").arg(QDir::toNativeSeparators(target));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The list of sounds and the browser (members of the Preferences dialog)

namespace {

// Adds a row for a slot when a file plays for it: the set's own file (marked " *") or the
// default one.
void AddSoundItem(QListWidget& list, int slot, const QString& prefix, const QString& setFolder,
                  const QString& defaultFolder)
{
    // Example: set "Jo 01" and slot 4 give the file "…/Jo 01/Jo 01_pair.wav". Failing that, the
    // default "pair.wav" in the Sounds folder is used.
    const SoundSlot& s = kSoundSlots[static_cast<size_t>(slot)];
    QString caption = Translate(QString::fromLatin1(s.label));
    if (s.cheer > 0) caption += QLatin1Char(' ') + QString::number(s.cheer);
    const QString wave = QString::fromLatin1(s.wave);
    QString path = setFolder + prefix + wave;
    if (platform::FileExists(path)) {
        caption += QStringLiteral(" *");
    } else {
        path = defaultFolder + wave;
        // Neither file exists, so the slot gets no row.
        if (!platform::FileExists(path)) return;
    }
    auto* row = new QListWidgetItem(caption, &list);
    row->setData(kPathRole, path);
    row->setData(kSlotRole, slot);
}

}  // namespace

void FrmOptions::LoadSounds()
{
    const QString sounds = SoundsFolderPath();
    QString folder = sounds;
    QString prefix;
    const int current = lstCribSounds->currentRow();
    // Row 0, or no current row, lists only the Sounds folder's files, with no prefix.
    if (current > 0) {
        const QString set = lstCribSounds->item(current)->text();
        prefix = set + QLatin1Char('_');
        const QString setFolder = SoundSetFolder(set);
        if (!setFolder.isEmpty()) folder = WithSeparator(setFolder);
    }
    lsvSounds->clear();
    for (int slot = 0; slot < static_cast<int>(kSoundSlots.size()); ++slot)
        AddSoundItem(*lsvSounds, slot, prefix, folder, sounds);
}

void FrmOptions::lstCribSounds_Click()
{
    // Ticks made by SelectSoundSets do not reload the list.
    if (!SoundListTag(*lstCribSounds).isEmpty()) return;
    LoadSounds();
    UpdateApplyButton();
}

void FrmOptions::lsvSounds_ItemClick(QListWidgetItem* row)
{
    if (row) PlayWaveFile(row->data(kPathRole).toString(), 3);
}

void FrmOptions::lsvSounds_DblClick()
{
    const QListWidgetItem* row = lsvSounds->currentItem();
    // Double-clicking empty space opens nothing.
    if (!row || !row->isSelected()) return;
    fraSearch->raise();
    QString caption = row->text();
    // The " *" mark is stripped so the prompt names only the sound.
    caption.remove(QLatin1Char('*'));
    lblSearch->SetCaption(Translate(QStringLiteral("Load Sound for")) + QStringLiteral(" \"") + caption.trimmed() +
                          QStringLiteral("\""));
    cmdTestFile->setEnabled(File1->currentRow() >= 0);
    // Apply stays hidden while browsing; CloseSoundBrowser shows it again.
    cmdApply->hide();
    fraSearch->show();
    // While this is 1, Test plays the chosen file.
    BrowserOpen = 1;
}

void FrmOptions::Dir1_Change(const QString& folder)
{
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    // A folder that cannot be read leaves the file list as it was.
    if (!dir.exists() || !dir.isReadable()) return;
    // The folder is remembered with its separator, so cmdTestFile_Click and ImportSoundFile only
    // append the file name.
    file1Path_ = WithSeparator(dir.absolutePath());
    File1->clear();
    const QStringList waves = dir.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1->addItems(waves);
    // No file is chosen after a change of folder, so Test stays disabled until one is clicked.
    File1->setCurrentRow(-1);
    cmdTestFile->setEnabled(File1->currentRow() >= 0);
}

void FrmOptions::File1_Click()
{
    cmdTestFile->setEnabled(File1->currentRow() >= 0);
}

void FrmOptions::File1_DblClick()
{
    if (cmdTestFile->isEnabled()) cmdTestFile_Click();
}

void FrmOptions::cmdTestFile_Click()
{
    // Test stays disabled when no file is chosen or the file has gone. It is enabled again only
    // after a successful play.
    cmdTestFile->setEnabled(false);
    const QListWidgetItem* file = File1->currentItem();
    if (!file || File1->currentRow() < 0) return;
    const QString path = file1Path_ + file->text();
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(Translate(QStringLiteral("The Following file is now missing:")) + QStringLiteral("\n") +
                             QDir::toNativeSeparators(path),
                         platform::vbInformation, Translate(QStringLiteral("Can Not Open")));
        return;
    }
    if (BrowserOpen == 1) PlayWaveFile(path, 3);
    cmdTestFile->setEnabled(true);
}

void FrmOptions::ImportSoundFile()
{
    const QListWidgetItem* file = File1->currentItem();
    if (!file || File1->currentRow() < 0) return;
    const QString sourceFolder = file1Path_;
    const QString source = sourceFolder + file->text();
    // The slot decides the wave, whatever the name of the file that plays for it now.
    const QListWidgetItem* chosen = lsvSounds->currentItem();
    if (!chosen) return;
    const int slot = chosen->data(kSlotRole).toInt();
    if (slot < 0 || slot >= static_cast<int>(kSoundSlots.size())) return;
    const QString wave = QString::fromLatin1(kSoundSlots[static_cast<size_t>(slot)].wave);
    // A file that would play nothing is refused before any set is made or file copied (one that
    // has gone is reported by the copy).
    if (QString why; QFileInfo(source).isFile() && !platform::WaveDecodes(source, &why)) {
        platform::MsgBox(Translate(QStringLiteral("The file is not a sound the game can play; the set keeps the sound it had.")) +
                             QStringLiteral("\n\n") + QDir::toNativeSeparators(source) + QStringLiteral("\n") + why,
                         platform::vbExclamation, QStringLiteral("Brannock"));
        return;
    }

    const int current = lstCribSounds->currentRow();
    // Only rows 2 and up are real sets; "(Default)" and "(New)" never receive files.
    QString set = current >= 2 ? lstCribSounds->item(current)->text() : QString();
    QString setFolder = set.isEmpty() ? QString() : platform::ResolvePath(SoundsFolderPath() + set);
    if (set.isEmpty() || !QFileInfo(setFolder).isDir() || !IsInsideSoundsFolder(setFolder)) {
        // "(Default)", "(New)" or a set whose folder has gone: a new set of the player's own.
        set = NewSoundSetName(HumanPlayer.Name);
        const QString sounds = platform::ResolvePath(SoundsFolderPath());
        // mkdir below fails if the folder already exists, so the new set cannot land in an
        // existing folder.
        QDir().mkpath(sounds);
        setFolder = WithSeparator(sounds) + set;
        if (set.isEmpty() || !QDir().mkdir(setFolder) || !IsInsideSoundsFolder(setFolder)) {
            platform::MsgBox(Translate(QStringLiteral("The folder for a new sound set could not be made:")) +
                                 QStringLiteral("\n") + QDir::toNativeSeparators(setFolder),
                             platform::vbExclamation, QStringLiteral("Brannock"));
            return;
        }
        QListWidgetItem* entry = NewSetEntry(*lstCribSounds, set);
        lstCribSounds->setCurrentItem(entry);  // rebuilds the sound list for the new set
    }

    // The set's file for this slot is "<set>_<wave>", the name AddSoundItem looks for.
    const QString target = platform::ResolvePath(WithSeparator(setFolder) + set + QLatin1Char('_') + wave);
    // Choosing the set's own file skips the copy and still marks the row.
    if (!SameFile(source, target)) {
        QString why;
        if (!CopyOverFile(source, target, &why)) {
            platform::MsgBox(Translate(QStringLiteral("The sound could not be copied into the sound set; the set keeps the sound it had.")) +
                                 QStringLiteral("\n\n") + QDir::toNativeSeparators(source) + QStringLiteral("\n") + why,
                             platform::vbExclamation, QStringLiteral("Brannock"));
            return;
        }
    }
    // Only the first row for the slot is updated, and it gets its mark and new file. A slot with
    // no row is left without one.
    for (int i = 0; i < lsvSounds->count(); ++i) {
        QListWidgetItem* row = lsvSounds->item(i);
        if (row->data(kSlotRole).toInt() != slot) continue;
        QString caption = row->text();
        caption.remove(QLatin1Char('*'));
        row->setText(caption.trimmed() + QStringLiteral(" *"));
        row->setData(kPathRole, target);
        lsvSounds->setCurrentItem(row);
        break;
    }
    File1->setCurrentRow(-1);
    // The source folder is remembered only once the import has succeeded.
    platform::SaveSetting(QStringLiteral("Main"), QStringLiteral("Sound Path"), sourceFolder);
}

void FrmOptions::CloseSoundBrowser()
{
    fraSearch->hide();
    cmdApply->show();
    StopSound();
    // This undoes lsvSounds_DblClick and also stops any sound still playing.
    BrowserOpen = 0;
}

void FrmOptions::lblDownloadSounds_Click()
{
    QString page = MakerHomePage(HumanPlayer.Language.toInt() == 1);
    // The home page for the player's language is turned into the sounds page by swapping the page
    // name.
    page.replace(QStringLiteral("default.asp"), QStringLiteral("sounds.asp"));
    ShellOpen(page);
}
