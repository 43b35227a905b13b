#pragma once
// The scoring pad: a window that logs every scoring event, and saves, reloads and prints the log.
#include <QMainWindow>
#include <QString>

class QMenu;
class QAction;

class FrmPad : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPad(QWidget* parent = nullptr);
    ~FrmPad() override;

    // Appends one entry: UserIndex a seat (0/1) or -1 for nobody; NewLine already translated.
    void AddLine(int UserIndex, const QString& NewLine, int AddToScore = 0, bool HideName = false, bool boolRefresh = true);
    void ClearAndUpdateText();
    void SwitchColors();
    void LoadLast();
    // Writes the log to the player's score file; returns its path ("" when it failed).
    QString Save(bool quiet = false);

    QMenu* mnuFile = nullptr;
    QAction* mnuClear = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintColor = nullptr;
    QAction* mnuViewInNotepad = nullptr;
    QAction* mnuExit = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The pad window, loaded hidden on first use.
FrmPad& Pad();
bool PadLoaded();
// Unloads the pad (its unload saves the log and clears the pad option).
void UnloadPad();
