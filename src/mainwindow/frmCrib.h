#pragma once
// The main window: the whole table (deck, hands, play area, peg board, score header), the menu
// bar and the eight timers that drive every animation and delayed action. The controls are
// public members named as the game code knows them; control arrays keep their indices.
#include "common/CardInfo.h"
#include "platform/ImageList.h"
#include "platform/Timer.h"
#include "platform/Widgets.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <array>

class QAction;

class FrmCrib : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmCrib(QWidget* parent = nullptr);
    ~FrmCrib() override;

    // --- panels ---
    QWidget* client = nullptr;                 // the client area under the menu bar
    platform::PictureBox* pctTot = nullptr;    // score header
    platform::PictureBox* pctCards = nullptr;  // card strip (the deck)
    platform::PictureBox* pctPlay = nullptr;   // green play area
    platform::PictureBox* pctBoard = nullptr;  // peg board panel

    // --- score header ---
    std::array<platform::Label*, 2> lblColor{};  // seat names in the seat colours
    platform::Image* imgTot = nullptr;           // games-won strip
    std::array<platform::PictureBox*, 2> pctStars{};
    std::array<platform::Image*, 2> imgStars{};
    platform::Label* lblStars = nullptr;
    platform::PictureBox* pctTotal = nullptr;
    platform::Label* lblTotal = nullptr;
    platform::Label* lblReDeal = nullptr;
    platform::Image* imgDisk = nullptr;
    platform::Label* lblSpeedPlay = nullptr;

    // --- pegs: 0 and 1 the scoring pegs on the board, 2 the games peg in the header ---
    std::array<platform::PictureBox*, 3> pctPlayer1{};  // seat 0
    std::array<platform::PictureBox*, 3> pctPlayer2{};  // seat 1
    std::array<platform::Image*, 3> imgPlayer1{};
    std::array<platform::Image*, 3> imgPlayer2{};

    // --- card strip ---
    std::array<platform::Image*, 52> imgCard{};  // deck pictures of DeckCards 0..51
    platform::Label* lblInfo = nullptr;          // status line; Tag holds the English key
    platform::Label* lblCrib = nullptr;          // crib status; Tag holds the English key
    std::array<platform::Label*, 2> lblPoints{};  // scores beside the board
    platform::Label* lblMuggins = nullptr;
    platform::PictureBox* picHandSprite = nullptr;
    platform::PictureBox* picHandMask = nullptr;
    platform::PictureBox* picSaved = nullptr;
    platform::Image* imgHandSprite = nullptr;  // the hand as it shows over the strip

    // --- play area ---
    BoundedArray<platform::Image*, 1, 13> imgPlay{};  // pictures of TableCards 1..13
    std::array<platform::Label*, 5> lblScore{};
    BoundedArray<platform::Label*, 1, 6> lblKeyPress{};
    platform::Label* lblComments = nullptr;
    platform::Label* lblClickHere = nullptr;
    platform::Label* lblReady = nullptr;
    std::array<platform::Label*, 2> lblTrophyCount{};
    std::array<platform::Image*, 2> imgTrophy{};
    std::array<platform::PictureBox*, 8> pctTrophy{};
    std::array<platform::PictureBox*, 8> pctTrophyMask{};
    platform::Line* lneCrib = nullptr;
    platform::Line* lnePlay = nullptr;
    platform::PictureBox* pctWin = nullptr;  // celebration surface
    platform::Label* lblByOdran = nullptr;   // maker link
    std::array<QLineEdit*, 4> txtMuggins{};
    std::array<platform::Label*, 4> lblScoreMuggins{};
    std::array<platform::Image*, 4> btnMuggins{};
    std::array<platform::Image*, 4> btnAcceptMuggins{};
    std::array<platform::Image*, 4> btnDeclineMuggins{};

    // --- peg board ---
    platform::Image* imgBoard = nullptr;

    // --- picture lists ---
    platform::ImageList imlPegs;
    platform::ImageList imlMuggins;

    // --- timers ---
    platform::Timer* tmeHand = nullptr;
    platform::Timer* tmePeg = nullptr;
    platform::Timer* tmeMuggins = nullptr;
    platform::Timer* tmeComments = nullptr;
    platform::Timer* tmeEnd = nullptr;
    platform::Timer* tmeMusic = nullptr;
    platform::Timer* tmeWinner = nullptr;
    platform::Timer* tmeNeedsToResize = nullptr;

    // --- menus ---
    QMenu* mnuFile = nullptr;
    QAction* mnuUserName = nullptr;
    QAction* mnuRenamePlayer = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuConcede = nullptr;
    QMenu* mnuLanguageSelect = nullptr;
    std::array<QAction*, 2> mnuLanguage{};
    QAction* mnuExit = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuPlayerStats = nullptr;
    QAction* mnuViewScoringPad = nullptr;
    QAction* mnuCardDeck = nullptr;
    QMenu* mnuBoard = nullptr;
    BoundedArray<QAction*, 1, 4> mnuBoardType{};
    QAction* mnuOptionsSelect = nullptr;
    QMenu* mnuHelpMain = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuHomePage = nullptr;
    QAction* mnuReviewUpdatesInfo = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuCribTutor = nullptr;

    // The window's spare text: holds the real caption while the Esc cover is on.
    QString Tag;

    // Window state as the game knows it: 0 normal, 1 minimised, 2 maximised.
    int WindowState() const;
    void SetWindowState(int state);
    // Outer size in twips (see platform/WindowMetrics.h).
    double OuterWidth() const;
    double OuterHeight() const;
    // Inner size of the client area under the menu bar, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // --- events of the window ---
    void Form_Load();
    void Form_Resize();
    // The close request; UnloadMode 0 = the user, 1 = the program's own unload, other = the system.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void ShutDown(bool& Cancel, int UnloadMode);
    // Writes the "Form" placement as a close does: size and place of a normal window, the state
    // alone of a maximised one, nothing for a minimised one.
    void SavePlacement();

    // Timer ticks.
    void tmeEnd_Timer();
    void tmeComments_Timer();
    void tmeMusic_Timer();
    void tmeNeedsToResize_Timer();
    void tmeWinner_Timer();

    // The maker link.
    void lblByOdran_Hover();
    void lblByOdran_Leave();
    void lblByOdran_Drop(QObject* source);

    // Set by ExitProgram so the final close goes through as the program's own unload.
    bool Unloading = false;
    // Set once the shut-down has begun: from then on no key, shortcut, menu command or click
    // reaches the table (its menus and shortcuts included).
    bool ShuttingDown = false;
    // True for the table itself, its controls, menus and shortcuts; false for a window over it.
    bool OnTheTable(const QObject* object) const;

    // --- input: keys, mouse and links (frmCribInput.cpp) ---
    // The key table, run before the control with the focus sees the key; KeyAscii is the
    // character code and becomes 0 when the key is swallowed.
    void Form_KeyPress(int& KeyAscii);
    // F4, F11 and F12: the enabling rules of their menu are applied first, so the key acts on
    // the game as it is now.
    void FunctionKey(int key);
    // Buttons as the game numbers them: 1 left, 2 right, 4 middle.
    void imgCard_MouseDown(int Index, int Button);
    void imgCard_MouseUp(int Index, int Button);
    void imgPlay_MouseDown(int Index, int Button);
    void imgPlay_MouseUp(int Index, int Button);
    void imgBoard_MouseUp(int Button);
    void pctCards_Click();
    // The Re-Deal link.
    void lblReDeal_Hover();
    void lblReDeal_Leave();
    void lblReDeal_Drop(QObject* source);
    // Closes the trophy celebration.
    void pctWin_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void createControls();
    void createMenus();
    void createTimers();
    void createPictureLists();
    void connectInput();
    bool linkDragging_ = false;
    bool reDealDragging_ = false;
};

// The hot look of a link (blue and underlined) or its normal look in NormalColor.
void ShowLinkLook(platform::Label* link, bool hot, uint32_t normalColor);

// The maker's home page, in French or in English.
QString MakerHomePage(bool french);

// The one main window (null until it is loaded).
extern FrmCrib* frmCrib;
// Loads the main window hidden when it is not loaded yet, running its load sequence once.
FrmCrib& LoadMainWindow();
// Destroys the main window (the program's end, and tests).
void UnloadMainWindow();
