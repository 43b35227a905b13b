// A plain scoring pad until the real one lands: it lists the entries as text, but does not yet
// colour, save, reload or print them.
#include "common/GameState.h"
#include "language/Language.h"
#include "mainwindow/Forms.h"
#include "mainwindow/frmPad.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>

namespace {
// The one pad window that Pad() builds on first use; null until then, and null again once
// UnloadPad or the destructor has run, which is what PadLoaded reports.
FrmPad* padWindow = nullptr;
// The read-only text view set up by the constructor; the entries live only here, so AddLine
// appends to it and ClearAndUpdateText empties it.
QPlainTextEdit* padText = nullptr;
}  // namespace

FrmPad::FrmPad(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPad"));
    setWindowTitle(QStringLiteral("Score Keeper"));
    padText = new QPlainTextEdit(this);
    padText->setReadOnly(true);
    setCentralWidget(padText);
    mnuFile = menuBar()->addMenu(QStringLiteral("    &File    "));
    mnuClear = mnuFile->addAction(QStringLiteral("Clear All"));
    mnuPrint = mnuFile->addAction(QStringLiteral("Print B && W"));
    mnuPrintColor = mnuFile->addAction(QStringLiteral("Print Color"));
    mnuViewInNotepad = mnuFile->addAction(QStringLiteral("View in Notepad"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    connect(mnuClear, &QAction::triggered, this, [this] { ClearAndUpdateText(); });
    // Exit only hides the window: it and its text stay, so the next showing finds the same
    // entries.
    connect(mnuExit, &QAction::triggered, this, [this] { hide(); });
    resize(420, 360);
}

FrmPad::~FrmPad()
{
    // Cleared only when this is the registered pad, so Pad() builds a fresh window on its next
    // call.
    if (padWindow == this) padWindow = nullptr;
}

void FrmPad::AddLine(int UserIndex, const QString& NewLine, int AddToScore, bool HideName, bool)
{
    QString entry;
    // Only seats 0 and 1 get the name prefix; -1 or HideName leaves the prefix empty and NewLine
    // is appended alone. Example: seat 0 with RawScores 110, AddToScore 5 and WinningScore 121
    // gives "[name] [115]  " before the text.
    if (UserIndex >= 0 && UserIndex <= 1 && !HideName) {
        // The seat equal to PlayerSeat is the human; the other seat is the computer, whose name
        // goes through Translate.
        const QString name = UserIndex == PlayerSeat ? HumanPlayer.Name : Translate(ComputerPlayer.Name);
        entry = QStringLiteral("[") + name + QStringLiteral("]");
        if (AddToScore != 0)
            entry += QStringLiteral(" [") +
                     QString::number(std::clamp<int>(RawScores[UserIndex] + AddToScore, 0, WinningScore)) +
                     QStringLiteral("]");
        entry += QStringLiteral("  ");
    }
    // Each call starts a new paragraph, so every entry begins on its own line.
    padText->appendPlainText(entry + NewLine);
}

void FrmPad::ClearAndUpdateText()
{
    padText->clear();
}

void FrmPad::SwitchColors() {}

void FrmPad::LoadLast() {}

QString FrmPad::Save(bool)
{
    return {};
}

void FrmPad::closeEvent(QCloseEvent* e)
{
    // The close box clears the pad option and hides; ignoring the event keeps the window and its
    // entries alive.
    HumanPlayer.Game.PadVisible = Tagged::boolean(false);
    hide();
    e->ignore();
}

FrmPad& Pad()
{
    // Built hidden on first call and registered with forms so that unloading the forms reaches
    // UnloadPad.
    if (!padWindow) {
        padWindow = new FrmPad;
        forms::Loaded(padWindow, [] { UnloadPad(); });
    }
    return *padWindow;
}

bool PadLoaded()
{
    return padWindow != nullptr;
}

void UnloadPad()
{
    if (!padWindow) return;
    // The pointer is cleared before unloading, so PadLoaded is already false while forms::Unloaded
    // runs and the destructor's own check has nothing left to clear.
    FrmPad* window = padWindow;
    padWindow = nullptr;
    forms::Unloaded(window);
    HumanPlayer.Game.PadVisible = Tagged::boolean(false);
    delete window;
}
