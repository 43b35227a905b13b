#pragma once
// The Preferences dialog: seven tabs of player options (player, rules, table, sounds, music, the
// computer opponents' names and the play-area colours). It is made afresh for every opening and
// destroyed when it closes; the main window changes only when the player presses Apply or Ok,
// except the language, which switches at once and is put back unless Apply or Ok accepts it.
#include "platform/Widgets.h"

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabBar;
class QTreeView;
class QFileSystemModel;
class QAbstractFileIconProvider;

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptions(QWidget* parent = nullptr);
    ~FrmOptions() override;

    // The language as it was at the opening or at the last Apply: what a close puts back.
    int LanguageAtOpen = 0;
    // 1 while the sound-file browser lies over the pages.
    int BrowserOpen = 0;

    // --- the frame of the dialog ---
    QTabBar* tbsOptions = nullptr;
    std::array<QFrame*, 7> fraOptions{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

    // --- Player tab ---
    QCheckBox* chkSaveOnExit = nullptr;
    QCheckBox* chkShowMyStars = nullptr;
    QCheckBox* chkViewScoringPad = nullptr;
    platform::Image* imgSave = nullptr;
    platform::Image* imgStars = nullptr;
    platform::Image* imgViewScoringPad = nullptr;
    platform::Label* lblLanguage = nullptr;
    std::array<QRadioButton*, 2> optLanguage{};
    QGroupBox* fraDifficultyLevel = nullptr;
    std::array<QRadioButton*, 3> optDifficultyLevel{};
    QGroupBox* fraSpeedPlay = nullptr;
    QSlider* sldSpeed = nullptr;
    platform::Label* lblNormal = nullptr;
    platform::Label* lblMedium = nullptr;
    platform::Label* lblFast = nullptr;
    QCheckBox* chkNoAnimation = nullptr;
    QCheckBox* chkStretchCards = nullptr;
    QCheckBox* chkTrophyDisplayMode = nullptr;

    // --- Rules tab ---
    platform::Label* lblWin = nullptr;
    std::array<QRadioButton*, 2> optWins{};
    QCheckBox* chkAllowDoubleSkunks = nullptr;
    QFrame* fraAllowDoubleSkunks = nullptr;
    platform::Label* lblCurrentDoubleSkunks = nullptr;
    platform::Label* lblAllowDoubleSkunks = nullptr;
    QCheckBox* chkAllowReDeal = nullptr;
    QCheckBox* chkMugginsHand = nullptr;
    QSlider* sldMuggins = nullptr;
    std::array<platform::Label*, 4> lblMugginsMistake{};
    std::array<QRadioButton*, 3> optCribSelection{};

    // --- Customize tab ---
    QCheckBox* chkHideCardsPlayed = nullptr;
    QCheckBox* chkShowTotals = nullptr;
    QCheckBox* chkKeyPressShortcuts = nullptr;
    std::array<platform::Label*, 5> lblKeyPress{};  // 0 the hint, 1..4 sample key labels
    QCheckBox* chkQuiteOpponent = nullptr;
    platform::Label* lblColor = nullptr;
    std::array<QRadioButton*, 2> optColor{};
    platform::Label* lblBoard = nullptr;
    std::array<QRadioButton*, 4> optBoard{};
    platform::PictureBox* pctBoard = nullptr;
    platform::Image* imgBoard = nullptr;

    // --- Sounds tab ---
    QCheckBox* chkSound = nullptr;
    std::array<platform::Image*, 2> imgSound{};  // 0 silent speaker, 1 sounding speaker
    platform::Label* lblCribbageSoundSelection = nullptr;
    QListWidget* lstCribSounds = nullptr;
    // Its "Tag" property is "Updating" while code sets the ticks (see SoundSets.h).
    platform::Label* lblSoundsDblClick = nullptr;
    QListWidget* lsvSounds = nullptr;
    platform::Label* lblSoundStar = nullptr;
    platform::Label* lblSoundCurrentSelection = nullptr;
    platform::Label* lblSoundDirSelection = nullptr;
    platform::Label* lblDownloadSounds = nullptr;

    // --- the sound-file browser over the pages ---
    QFrame* fraSearch = nullptr;
    platform::Label* lblSearch = nullptr;
    QTreeView* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* cmdTestFile = nullptr;
    // The folder the file list shows (with a trailing separator).
    QString File1Path() const { return file1Path_; }

    // --- Music tab ---
    platform::Label* lblBackgroundMusic = nullptr;
    QListWidget* lstBackgroundMusic = nullptr;
    platform::Label* lblBackgroundMusicCurrent = nullptr;
    platform::Label* lblBackgroundMusicSelection = nullptr;

    // --- Computer Opponents tab ---
    std::array<QLineEdit*, 10> txtComputerPlayer{};
    std::array<QString, 10> txtComputerPlayerTag{};  // the names as read or last written
    std::array<platform::Label*, 10> lblComputerPlayers{};

    // --- Colors tab ---
    QGroupBox* fraSelection = nullptr;
    platform::PictureBox* pctSelection = nullptr;
    platform::Label* lblComments = nullptr;
    platform::Line* lneCrib = nullptr;
    std::array<platform::Label*, 2> lblScore{};
    QGroupBox* fraSet = nullptr;
    QRadioButton* optColorBackground = nullptr;
    QRadioButton* optColorFont = nullptr;
    QRadioButton* optColorLines = nullptr;
    std::array<platform::PictureBox*, 37> pctColor{};  // 0 the custom colour, 1..36 presets
    platform::Label* lblRed = nullptr;
    platform::Label* lblGreen = nullptr;
    platform::Label* lblBlue = nullptr;
    QScrollBar* hscRed = nullptr;
    QScrollBar* hscGreen = nullptr;
    QScrollBar* hscBlue = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;
    QCheckBox* chkBold = nullptr;
    QPushButton* cmdDefaultColors = nullptr;

    // The selected tab, 1..7.
    int SelectedTab() const;
    void SelectTab(int tab);

    // --- procedures of the dialog ---
    void Form_Load();
    void Form_Resize();
    void SetOptionsCaptions();
    void UpdateApplyButton();
    bool PlayerTabChanged() const;
    bool RulesTabChanged() const;
    bool CustomizeTabChanged() const;
    bool OpponentNamesChanged() const;
    bool ColorsChanged() const;
    void ApplyOptions();
    void LoadSounds();

    // --- events ---
    void Form_KeyPress(int& KeyAscii);
    // Runs once, whatever closes the dialog: stores the tab and the custom colour and puts back a
    // language that was not accepted.
    void Form_QueryUnload();
    void cmdApply_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void tbsOptions_Click();
    void chkAllowDoubleSkunks_Click();
    void chkKeyPressShortcuts_Click();
    void chkMugginsHand_Click();
    void chkSaveOnExit_Click();
    void chkShowMyStars_Click();
    void chkViewScoringPad_Click();
    void chkSound_Click();
    void optBoard_Click(int Index);
    void optLanguage_Click(int Index);
    // Colors tab.
    void optColorTarget_Click(QRadioButton* target);
    void pctColor_Click(int Index);
    void chkBold_Click();
    void cmdDefaultColors_Click();
    void SyncCustomColor();
    // Sounds tab and the browser.
    void lstCribSounds_Click();
    void lsvSounds_ItemClick(QListWidgetItem* row);
    void lsvSounds_DblClick();
    void Dir1_Change(const QString& folder);
    void File1_Click();
    void File1_DblClick();
    void cmdTestFile_Click();
    void ImportSoundFile();
    void CloseSoundBrowser();
    void lblDownloadSounds_Click();

    // Closes the dialog (the Ok, Cancel, Esc and close-box road): Form_QueryUnload, then the
    // modal call returns. True once it has run.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }
    // Shows the dialog modally over its owner; returns once it is closed.
    void ShowModal(QWidget* owner);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override;

private:
    void createControls();
    void createPlayerTab(QFrame* page);
    void createRulesTab(QFrame* page);
    void createCustomizeTab(QFrame* page);
    void createSoundsTab(QFrame* page);
    void createMusicTab(QFrame* page);
    void createComputerTab(QFrame* page);
    void createColorsTab(QFrame* page);
    void createBrowser();
    void connectControls();
    bool handleKey(QKeyEvent* e);
    void placeMarkers();

    bool unloaded_ = false;
    bool syncingColor_ = false;
    QString file1Path_;
    QFileSystemModel* dirModel_ = nullptr;
    std::unique_ptr<QAbstractFileIconProvider> folderIcons_;
};

// The open dialog (null while it is closed).
extern FrmOptions* frmOptions;

// The Preferences command: opens the dialog filled from the option values, waits until it is
// closed, then shows or hides the scoring pad as the options say.
void ShowOptionsDialog();
// The same in steps, for callers that drive the dialog themselves: the loaded and filled dialog,
// not yet shown; and the end, once it has been closed (or to close it).
FrmOptions& OpenOptionsDialog();
void FinishOptionsDialog();

// The fill procedures, one per tab that holds most of their controls.
void FillPlayerTab(FrmOptions& f);
void FillRulesTab(FrmOptions& f);
void FillCustomizeTab(FrmOptions& f);
void FillColorsTab(FrmOptions& f);
// Options that may not change in the middle of a game or match.
void LockMidGameOptions(FrmOptions& f);

// The 36 preset colours of the Colors tab, swatch 1..36 (index 0 unused).
extern const std::array<uint32_t, 37> kPresetColors;
