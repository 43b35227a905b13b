#pragma once
// The player selection window of New/Load Player: every human player with wins, losses and win
// ratio; the name typed or picked is handed to the caller in NewName ("" = no choice).
#include "platform/Widgets.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

class FrmUsers : public QDialog {
    Q_OBJECT
public:
    explicit FrmUsers(QWidget* parent = nullptr);

    QString NewName;

    QLineEdit* txtUserName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QListWidget* lstNames = nullptr;
    platform::Label* lblPlayerName = nullptr;
    platform::Label* lblPlayerList = nullptr;
    platform::Label* lblWins = nullptr;
    platform::Label* lblLosses = nullptr;
    platform::Label* lblRatio = nullptr;
    QPushButton* cmdRemove = nullptr;

    void Form_Load();
    // UnloadMode 0 = the close box or Esc, 1 = the caller's unload.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void Form_KeyPress(int& KeyAscii);
    void txtUserName_Change();
    void lstNames_Click();
    void lstNames_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdRemove_Click();

    // Shows the window modally over Owner; returns once it has hidden itself.
    void ShowModal(QWidget* owner);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Removes the player of list row Row from the player file after asking; true when removed.
    bool RemovePlayerFromList(int row);
    // The full name of the player of list row Row ("" when there is none).
    QString FullNameOf(int row) const;
    std::vector<QString> FullNames;
    bool SyncingList = false;
};

// The window while it is loaded (null otherwise).
extern FrmUsers* frmUsers;
// Loads the window (running its load step) when it is not loaded yet.
FrmUsers& LoadUsersWindow();
// Hides the window while it is shown; destroys it once it is hidden.
void UnloadUsersWindow();
