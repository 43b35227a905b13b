#pragma once
// The scoring pad: a window beside the table that logs every scoring event in the seat colours,
// scrolls, and saves, reloads and prints the log. The log itself (PadEntries, PadEntryColor, ...)
// lives in the game state, so it outlives the window.
#include "platform/Widgets.h"

#include <QFont>
#include <QMainWindow>
#include <QScrollBar>
#include <QString>
#include <QStringList>

class QMenu;
class QAction;

// A scroll bar placed in twips like every other control.
class PadScrollBar : public QScrollBar, public platform::Control {
    Q_OBJECT
public:
    PadScrollBar(Qt::Orientation orientation, QWidget* parent);
};

class FrmPad : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmPad(QWidget* parent = nullptr);
    ~FrmPad() override;

    // Empties the pad and redraws it.
    void ClearAndUpdateText();
    // Appends one entry: UserIndex a seat (0/1) or -1 for nobody; NewLine already translated, rows
    // separated by CR LF. A seat entry gets "[name]", then " [score]" when AddToScore is not 0
    // (the seat's score after those points, held in 0..WinningScore), then two spaces. HideName
    // writes NewLine alone. boolRefresh redraws the pad scrolled to its end.
    void AddLine(int UserIndex, const QString& NewLine, int AddToScore = 0, bool HideName = false, bool boolRefresh = true);
    // Sets both scroll bars from the size of the log and redraws.
    void SetUpScrollBar(bool ScrollToBottom);
    // Redraws the visible part of the log.
    void DrawMe();
    // Exchanges the seats of all seat entries (the players changed seats).
    void SwitchColors();
    // Writes the log to the player's score file (the file it was loaded from, while that is
    // there) and returns its path ("" when it could not be written; then the old file and the
    // last-file setting stay as they were). An empty log is never written over a score file the
    // pad has not loaded: that file stays and its path comes back.
    QString Save(bool boolQuiteMode = false);
    // Replaces the log by the lines of the player's last score file. Of a file larger than
    // kLongestScoreFileLoad only the last part is loaded, under a note that says so.
    void LoadLast();
    static constexpr qint64 kLongestScoreFileLoad = 2 * 1024 * 1024;

    // --- events ---
    void Form_Load();
    void Form_Resize();
    // The closing (Exit or the close box): placement, a quiet save, the pad option off.
    void Form_Unload();
    // Writes the window's size and place to the "Pad" settings, unless it is minimised.
    void SavePlacement();
    // Every key reaches this first; the pad has no key commands of its own.
    void Form_KeyDown(int& KeyCode);
    // The File menu enables its items as it opens.
    void mnuFile_Click();
    void mnuViewInNotepad_Click();

    // --- controls ---
    QWidget* client = nullptr;  // the client area under the menu bar
    platform::PictureBox* pctPad = nullptr;
    PadScrollBar* vscPad = nullptr;
    PadScrollBar* hscPad = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuClear = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintColor = nullptr;
    QAction* mnuViewInNotepad = nullptr;
    QAction* mnuExit = nullptr;

    // Drawing origin of the log in the picture, twips.
    float PadXOffset = 0;
    float PadYOffset = 0;

    // Outer size of the window and inner size of its client area, twips.
    double OuterWidth() const;
    double OuterHeight() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    // The font of the log: the name and size of the main window's status line.
    QFont PadFont() const;
    // Text measures of that font in twips: the height and the width of "X".
    double LineHeight() const;
    double CharWidth() const;

    // The rows of an entry: its text cut at each line feed, without the line-break characters.
    static QStringList Rows(const QString& text);
    // Text colour of seat 0 or 1: the colour of the main window's name label of that seat.
    static uint32_t SeatColor(int seat);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A key given to the pad or to one of its controls, taken once at its first delivery: Esc
    // covers the program, the scrolling keys move the log. True when the key was taken.
    bool TakeKey(const QKeyEvent& press);
    void PrintPad(bool boolColor);
    static QString CleanFileName(const QString& text);
    double ContentHeight() const;
    double ContentWidth() const;
    static int64_t CountRows(const QString& text);
    static int64_t LongestRowLength(const QString& text);
};

// The pad window, loaded hidden on first use.
FrmPad& Pad();
bool PadLoaded();
// Unloads the pad (its unload saves the log and clears the pad option); the log stays.
void UnloadPad();
// Shows the pad when Wanted (the player's pad option) and hides it otherwise. While the table is
// minimised (the Esc cover among others) the pad stays hidden: it comes back with the table.
void ShowPadAsChosen(bool wanted);
