#pragma once
// The about window: the game's name and version, the maker, a welcome text, a strip of credits
// that scrolls upwards without end, and a contact link that opens a new mail to the maker. Its
// texts take the language current when it is loaded.
#include "platform/Widgets.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
namespace platform {
class Timer;
}

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // --- events ---
    void Form_Load();
    void Form_KeyPress(int& KeyAscii);
    void txtIntro_Change();
    void tmeSpecialThanks_Timer();

    // --- controls ---
    QFrame* Toolbar1 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::Image* Image2 = nullptr;
    platform::Label* lblEMAil = nullptr;
    QGroupBox* Frame1 = nullptr;
    platform::Image* Image3 = nullptr;
    platform::Label* Label1[2] = {nullptr, nullptr};
    platform::Label* lblBy = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Image* Image1 = nullptr;
    QPlainTextEdit* txtIntro = nullptr;
    platform::Label* lblLink = nullptr;
    QPushButton* cmdOk = nullptr;
    platform::PictureBox* pctSpecialThanksContainer = nullptr;
    platform::Label* lblSpecialThanksTitle = nullptr;
    platform::Timer* tmeSpecialThanks = nullptr;
    platform::PictureBox* pctSpecialThanks = nullptr;
    platform::Label* lblSpecialThanks = nullptr;

    // The address the contact link writes to.
    static QString ContactAddress();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void HoverLink();
    void LeaveLink();
    void ClickLink();
    QString welcome_;
};

// The About command: shows the about window modally over the main window.
void ShowAboutWindow();
// The about window while it is shown (nullptr otherwise).
FrmAbout* AboutWindow();
