// Opening the Preferences dialog: the dialog is made, filled from the option values as a player's
// own changes would set its controls (so every control's handler brings its display in line),
// the options that may not change mid-game are locked, and after it has closed the scoring pad
// follows the options.
#include "common/GameState.h"
#include "game/Startup.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "options/OpponentNames.h"
#include "options/SoundSets.h"
#include "options/frmOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

void FillPlayerTab(FrmOptions& f)
{
    f.tbsOptions->setTabText(0, HumanPlayer.Name);
    f.chkSaveOnExit->setChecked(HumanPlayer.Game.SaveOnExit == kTrue);
    f.chkShowMyStars->setChecked(HumanPlayer.ShowMyStars.toBool());
    f.optLanguage[HumanPlayer.Language.toInt() == 1 ? 1 : 0]->setChecked(true);
    f.chkTrophyDisplayMode->setChecked(HumanExtension.TrophyDisplayMode != 1);
    f.chkViewScoringPad->setChecked(HumanPlayer.Game.PadVisible.toBool());
    f.chkShowTotals->setChecked(HumanPlayer.ShowScoreBesideBoard.toBool());
    const int level = HumanExtension.DifficultyLevel;
    f.optDifficultyLevel[level == 1 || level == 2 ? static_cast<size_t>(level) : 0]->setChecked(true);
    f.chkQuiteOpponent->setChecked(HumanExtension.NoOpponentCheer == 1);
    f.chkKeyPressShortcuts->setChecked(HumanExtension.ShowKeyShortcuts == 1);
    f.sldSpeed->setValue(HumanPlayer.GameSpeed.toInt());
    f.chkNoAnimation->setChecked(HumanExtension.NoAnimation != 0);
    f.chkStretchCards->setChecked(StretchCards == kTrue);
    f.chkHideCardsPlayed->setChecked(TurnOverPlayed == kTrue);

    SelectSoundSets(*f.lstCribSounds, HumanExtension.SoundSetSelection);
    const QString selection = GetSoundSetSelection(*f.lstCribSounds);
    f.lblSoundDirSelection->SetCaption(selection);
    f.lblSoundDirSelection->setToolTip(selection);
    f.LoadSounds();

    // The stored music names an entry of the list afterwards, also when the dialog is cancelled.
    const QString music = HumanExtension.BackgroundMusicName.trimmed();
    int row = -1;
    for (int i = 0; i < f.lstBackgroundMusic->count() && row < 0; ++i)
        if (f.lstBackgroundMusic->item(i)->text().compare(music, Qt::CaseInsensitive) == 0) row = i;
    f.lstBackgroundMusic->setCurrentRow(row < 0 ? 0 : row);
    HumanExtension.BackgroundMusicName = MusicListChoice(*f.lstBackgroundMusic);
    const QListWidgetItem* entry = f.lstBackgroundMusic->currentItem();
    f.lblBackgroundMusicSelection->SetCaption(entry ? entry->text().trimmed() : HumanExtension.BackgroundMusicName);
}

void FillRulesTab(FrmOptions& f)
{
    f.optWins[HumanPlayer.Game.LongMatch == 1 ? 1 : 0]->setChecked(true);
    f.chkAllowDoubleSkunks->setChecked(HumanPlayer.Game.AllowDoubleSkunks.toBool());
    f.chkMugginsHand->setChecked(HumanPlayer.MugginsDuringCount.toBool());
    // Odds out of the slider's range are repaired in the record at once.
    if (HumanExtension.MiscountOdds > f.sldMuggins->maximum() || HumanExtension.MiscountOdds < 0) HumanExtension.MiscountOdds = 2;
    f.sldMuggins->setValue(HumanExtension.MiscountOdds);
    // Without muggins during the count the odds cannot be set.
    f.sldMuggins->setEnabled(f.chkMugginsHand->isChecked());
    const int rule = HumanExtension.CribRule;
    if (rule >= 0 && rule <= 2) f.optCribSelection[static_cast<size_t>(rule)]->setChecked(true);
    f.chkAllowReDeal->setChecked(HumanExtension.AllowReDeal == 1);
}

void FillCustomizeTab(FrmOptions& f)
{
    f.chkSound->setChecked(HumanPlayer.Game.SoundOff != kTrue);
    f.chkSound_Click();  // the speaker and the lists show the state even when the box kept its value
    if (PlayerSeat == 0 || PlayerSeat == 1) f.optColor[static_cast<size_t>(PlayerSeat)]->setChecked(true);
    const int board = HumanPlayer.Game.BoardOption.toInt();
    if (board >= 1 && board <= 4) f.optBoard[static_cast<size_t>(board - 1)]->setChecked(true);
}

void LockMidGameOptions(FrmOptions& f)
{
    if (GamesWon[0] > 4 || GamesWon[1] > 4) f.optWins[0]->setEnabled(false);
    if (Scores[0] + Scores[1] > 0) f.chkAllowDoubleSkunks->setEnabled(false);
    f.chkMugginsHand->setEnabled(GameStage < 10 || GameStage > 11);
}

FrmOptions& OpenOptionsDialog()
{
    if (frmOptions) return *frmOptions;
    if (!frmCrib) LoadMainWindow();
    auto* f = new FrmOptions(frmCrib);
    frmOptions = f;
    // The Esc cover and the end of the program close it like Cancel.
    forms::Loaded(f, [f] { f->Unload(); });
    f->Form_Load();
    FillPlayerTab(*f);
    FillRulesTab(*f);
    FillCustomizeTab(*f);
    FillColorsTab(*f);
    LoadOpponentNames(*f);
    LockMidGameOptions(*f);
    f->cmdApply->setEnabled(false);
    return *f;
}

void FinishOptionsDialog()
{
    FrmOptions* f = frmOptions;
    if (!f) return;
    f->Unload();
    // A dialog closed by the end of the program shows nothing again.
    if (!ProgramEnded()) ShowPadAsChosen(HumanPlayer.Game.PadVisible.toBool());
    forms::Unloaded(f);
    frmOptions = nullptr;
    delete f;
}

void ShowOptionsDialog()
{
    if (frmOptions) return;  // already open
    FrmOptions& f = OpenOptionsDialog();
    f.ShowModal(frmCrib);
    FinishOptionsDialog();
}
