#pragma once
// The tournament results window: the player's finished match, the four simulated matches of the
// computer opponents with everyone's trophies, today's date and the trophy leaders.
#include "players/Tournament.h"
#include "platform/Widgets.h"

#include <QDialog>
#include <array>

class QPushButton;

class FrmScores : public QDialog {
    Q_OBJECT
public:
    explicit FrmScores(QWidget* parent = nullptr);

    platform::Label* lblWorldAction = nullptr;
    std::array<platform::Image*, 2> Image1{};
    std::array<platform::Line*, 3> Line1{};
    std::array<platform::Line*, 3> Line2{};
    std::array<platform::Label*, 10> lblPlayer{};  // 0..4 left column, 5..9 right column
    std::array<platform::Label*, 10> lblScore{};
    platform::Label* lblTrophyLeader = nullptr;
    platform::Label* lblLeader = nullptr;
    platform::PictureBox* pctConfirm = nullptr;
    platform::Label* lblInfo = nullptr;
    platform::Label* lblDate = nullptr;
    QPushButton* cmdOk = nullptr;
    platform::Label* lblRed = nullptr;
    platform::Label* lblDenotes = nullptr;

    // Captions, the date line and the re-alignment of the labels the captions moved.
    void Form_Load();
    void Form_KeyPress(int& KeyAscii);
    void cmdOk_Click();

    // Row K (0 the player's match, 1..4 the simulated ones) and the leader text; rows past Pairs
    // stay empty. The window's height follows the leader text.
    void ShowRound(const std::array<tournament::TournamentRow, 5>& rows, int pairs, const QString& leaderText);
    void SetRow(int k, const tournament::TournamentRow& row);
    // Shows the window modally over Owner; returns once it has been closed.
    void ShowModal(QWidget* owner);
    bool Showing() const { return showing_; }
    // How many times a results window has been shown (tests).
    static int ShownCount() { return shownCount_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool showing_ = false;
    static int shownCount_;
};

// The window while it is loaded (null otherwise).
extern FrmScores* frmScores;
// Loads the window (running its load step) when it is not loaded yet.
FrmScores& LoadScoresWindow();
// Closes the window; it is destroyed at once unless its modal showing is still running, which then
// ends and leaves the destruction to the shower.
void UnloadScoresWindow();
// Today's date as the window shows it in the player's language.
QString ScoresDateText(const QDate& date);
