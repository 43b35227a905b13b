#pragma once
// The crib tutor window: the player's six dealt cards split into the four kept (frame "Hand")
// and the two discards (frame "Crib"), the list of every card that could still be cut with the
// points of that hand and the value of that crib, and the averages. A hand card and a crib card
// clicked one after the other change places and the list is worked out again; "Use Selection"
// makes the split on display the player's discard on the table. It works on DealtCards, the copy
// of the deal, and touches the table only through "Use Selection".
#include "game/CribTutor.h"
#include "platform/Widgets.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// A card picture of the tutor that can be marked with a thin border.
class TutorCardImage : public platform::Image {
    Q_OBJECT
public:
    explicit TutorCardImage(QWidget* parent);
    // 1 marked (single-line border), 0 unmarked.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int borderStyle_ = 0;
};

class FrmCribTutor : public QDialog {
    Q_OBJECT
public:
    FrmCribTutor();
    ~FrmCribTutor() override;

    QPushButton* cmdApply = nullptr;  // "Use Selection"
    QPushButton* cmdOk = nullptr;
    platform::Label* lblTitle = nullptr;
    QGroupBox* fraHand = nullptr;
    std::array<TutorCardImage*, 4> imgHand{};  // Tag: the DealtCards slot of the card shown
    platform::Label* lblLoading = nullptr;
    QGroupBox* fraCrib = nullptr;
    std::array<TutorCardImage*, 2> imgCrib{};
    platform::Label* lblNotes = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    platform::Label* lblPossibilities = nullptr;
    QTreeWidget* lsvScenerio = nullptr;
    platform::Label* lblBothAverages = nullptr;
    platform::Label* lblAverage = nullptr;

    // Empties the notes and the list.
    void ClearAll();
    // Gives each column of the list its width for the current headers.
    void SizeColumns();
    // One list row per analysis line and the two averages; the text is consumed. No line at all
    // leaves the averages as they were.
    void LoadScenerios(QString& strScenerios);

    // The list's sort key (column 0..3) and order; the rows are kept in that order.
    int SortKey() const { return sortKey_; }
    bool SortDescending() const { return sortDescending_; }
    // Selects the row that was added first (row number 1) and brings it into view.
    void SelectFirstRow();

    // --- events ---
    void Form_Load();
    void Form_Resize();
    void Form_KeyPress(int& KeyAscii);
    void cmdApply_Click();
    void cmdOk_Click();
    void imgHand_Click(int Index);
    void imgCrib_Click(int Index);
    void lsvScenerio_ColumnClick(int Column);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void createControls();
    void sortRows();
    bool handleKey(QKeyEvent* e);
    int sortKey_ = 0;
    bool sortDescending_ = false;
    bool snapPending_ = false;
};

// The tutor window while it is loaded, null otherwise.
extern FrmCribTutor* frmCribTutor;

// Loads the window afresh (its Load runs) and returns it.
FrmCribTutor& LoadCribTutor();
// Closes and unloads the window when it is loaded; a modal showing ends.
void UnloadCribTutor();

// Puts Seat's kept cards of Cards into imgHand and its discards into imgCrib, each ordered by
// SortHand, every image unmarked and tagged with its slot.
void ShowTutorCards(FrmCribTutor& Tutor, CardSlots& Cards, int Seat);
// Fills the window with the analysis of the split whose discards are slots Discard1 and Discard2.
void EvaluateSelection(CardSlots& Cards, int Seat, int Discard1, int Discard2);
// Exchanges the marked hand card and the marked crib card and works the split out again.
void SwapTutorCards();
// The first table slot 1..12 that holds card number CardNumber, 0 when none does.
int FindCardByImage(int CardNumber);

// The Crib Tutor command of the main window: takes a copy of the deal when there is none, shows
// the window with its notice while the analysis runs, then the analysis modally.
void mnuCribTutor_Click();
