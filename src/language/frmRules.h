#pragma once
// The rules window: a title picture, eight sections of a bold heading over a word-wrapped body,
// an end line and three links to rules pages, all on one tall content picture that scrolls
// inside a viewport. Its File menu prints the rules or closes the window. The texts are chosen in
// the language current when the window is loaded.
#include "language/Scrolling.h"
#include "platform/Widgets.h"

#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <array>

class QAction;
class QMenu;

// A scroll bar and a button placed in twips like every other control.
class RulesScrollBar : public QScrollBar, public platform::Control {
    Q_OBJECT
public:
    RulesScrollBar(Qt::Orientation orientation, QWidget* parent);
};
class RulesButton : public QPushButton, public platform::Control {
    Q_OBJECT
public:
    explicit RulesButton(QWidget* parent);
};

class FrmRules : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmRules(QWidget* parent = nullptr);
    ~FrmRules() override;

    // --- events ---
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void Form_KeyPress(int& KeyAscii);
    void cmdCenter_Click();
    void vscHelp_Change();
    void hscHelp_Change();
    void mnuPrint_Click();

    // Stacks sections 2 to 8, the end line and the links under the first section.
    void ArrangeSections();

    // Inner size of the window under its menu bar, twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // --- controls ---
    QWidget* client = nullptr;
    platform::PictureBox* pctMain = nullptr;  // the viewport
    RulesScrollBar* vscHelp = nullptr;
    RulesScrollBar* hscHelp = nullptr;
    RulesButton* cmdCenter = nullptr;
    platform::PictureBox* pctHelp = nullptr;  // the content
    platform::Image* imgTitle = nullptr;
    // Headings and bodies in stacking order: gratitude, object, deal, start, playing, values,
    // scoring, hands.
    std::array<platform::Label*, 8> lblHeading{};
    std::array<platform::Label*, 8> lblBody{};
    platform::Line* lneEnd = nullptr;
    std::array<platform::Label*, 3> lblLink{};
    QMenu* mnuFile = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExit = nullptr;

    // A body's caption as the labels hold it: paragraphs separated by CR LF.
    QString BodyText(int section) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A key given to the window or to one of its controls, taken once at its first delivery: Esc
    // covers the program, the scrolling keys move the text. True when the key was taken.
    bool TakeKey(const QKeyEvent& press);
    scrolling::ScrollView ReadView() const;
    void WriteView(const scrolling::ScrollView& view);
    void SetUpScrollBars();
    void HoverLink(int index);
    void LeaveLink(int index);
    void ClickLink(int index);
    void SizeBody(platform::Label* body, double width);
    bool loaded_ = false;  // the layout runs once the window has its texts
    bool unloaded_ = false;
};

// The rules window while it is loaded (nullptr otherwise).
FrmRules* RulesWindow();
// The Rules command: loads the window and shows it without waiting, or brings it to the front.
void ShowRulesWindow();
// Unloads the rules window when it is loaded.
void UnloadRulesWindow();
