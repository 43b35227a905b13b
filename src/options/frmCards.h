#pragma once
// The card-deck window: the small modal chooser of the 24 card-back designs on two tabs, and at
// the same time the store of every card picture of the game (the 52 faces in two sizes and the
// 24 backs in two sizes). It is created hidden at start-up and stays loaded, hidden between
// uses, until the exit destroys it.
#include "options/CardArt.h"
#include "platform/Widgets.h"

#include <QDialog>
#include <QPixmap>
#include <array>

class QPushButton;
class QTabBar;
class FrmCrib;

class FrmCards : public QDialog {
    Q_OBJECT
public:
    explicit FrmCards(QWidget* parent = nullptr);
    ~FrmCards() override;

    // --- the picture store ---
    cardart::CardImageList imlCardsLarge{true};   // faces 96 x 135 by card number 1..52
    cardart::CardImageList imlCardsSmall{false};  // faces 71 x 96 by card number 1..52
    // Back designs 0..23: imgTop are the clickable pictures of the chooser (71 x 96), imgTopLarge
    // hidden pictures of the same designs (96 x 135). Their pictures are rendered on first use:
    // read them through BackPicture, which fills both.
    std::array<platform::Image*, cardart::kBackDesigns> imgTopLarge{};
    std::array<platform::Image*, cardart::kBackDesigns> imgTop{};
    // The picture of back design 0..23 in the large or the small size (an empty picture for any
    // other design). The same picture comes back every time.
    QPixmap BackPicture(int design, bool large);

    // --- the chooser ---
    QTabBar* tbsCards = nullptr;
    std::array<platform::PictureBox*, 2> pctCards{};  // page of each tab
    std::array<platform::PictureBox*, cardart::kBackDesigns> pctTop{};  // frame of each design
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;  // captioned "Exit"

    uint32_t BackColor() const { return backColor_; }
    // The selected tab, 1 or 2.
    int SelectedTab() const;

    // Colours and captions; run by the load and before every showing.
    void SetUpCardsForm();

    // --- events ---
    void Form_Load();
    // UnloadMode 0 = the close box, 1 = the program's own unload.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void Form_KeyPress(int& KeyAscii);
    void tbsCards_Click();
    void imgTop_Click(int Index);
    void cmdApply_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Shows the window modally over its owner, centred on it; returns once it is hidden.
    void ShowModal(QWidget* owner);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void createControls();
    void selectTab(int n);
    bool handleKey(QKeyEvent* e);
    uint32_t backColor_ = platform::RgbValue(0, 128, 0);
};

// The one card-deck window (null until it is loaded).
extern FrmCards* frmCards;
// Creates the window hidden when it is not loaded yet, running its load once.
FrmCards& LoadCardsWindow();
// The exit's destruction of the window: stores the selected tab and destroys it.
void UnloadCardsWindow();
// The Card Deck command: hides the main window's card strip, borders the applied design, sets
// the window up, shows it modally over the main window and shows the card strip again.
void ShowCardDeckChooser();

// The pictures every other part of the program shows, in the large or the small set as the
// caller's LargeCards says: the back design in use (CardBack) and the face of card number 1..52.
QPixmap CardBackPicture(bool large);
QPixmap CardFacePicture(int number, bool large);
