/*
 * Shows message and input boxes over the owner window set by SetDialogOwner. Once ScriptDialogs is
 * on, it instead records each question in gAsked and answers it from two queues filled by the Push
 * functions. The style word of a message box packs three fields: its low three bits pick the
 * buttons, bits 4 to 6 the icon, and bits 8 and 9 the default button.
 */
#include "platform/Dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <deque>

namespace platform {

namespace {

QPointer<QWidget> gOwner;
bool gScripted = false;
std::deque<int> gMsgBoxAnswers;
std::deque<QString> gInputAnswers;
std::vector<AskedDialog> gAsked;

QString DialogTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Brannock") : title;
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The order of each list counts: MsgBox picks the default button by its index and falls back on
// its last entry when the box is closed without Cancel.
std::vector<ButtonAnswer> ButtonsOf(int style)
{
    switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon IconOf(int style)
{
    // For vbYesNo + vbQuestion = 36, 36 & 0x70 = 32 gives the question icon.
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    if (gScripted) {
        gAsked.push_back({AskedDialog::Message, text, title, style});
        // An empty queue answers vbOK whatever buttons the style asks for.
        if (gMsgBoxAnswers.empty()) return vbOK;
        const int answer = gMsgBoxAnswers.front();
        gMsgBoxAnswers.pop_front();
        return answer;
    }

    QMessageBox box(IconOf(style), DialogTitle(title), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                    QMessageBox::NoButton, gOwner);
    box.setTextFormat(Qt::PlainText);  // names and file paths are never markup
    const std::vector<ButtonAnswer> buttons = ButtonsOf(style);
    for (const ButtonAnswer& b : buttons) box.addButton(b.button);
    // vbDefaultButton2 = 256 gives index 1, the second button; an index past the buttons falls
    // back to the first.
    const size_t defaultIndex = static_cast<size_t>((style >> 8) & 3);
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].button);
    const int clicked = box.exec();
    for (const ButtonAnswer& b : buttons)
        if (clicked == b.button) return b.answer;
    // Closed without a button: the answer Esc would give.
    for (const ButtonAnswer& b : buttons)
        if (b.answer == vbCancel) return vbCancel;
    // With no Cancel button, a single button gives its own answer, otherwise the last one, as vbNo
    // for vbYesNo.
    return buttons.size() == 1 ? buttons.front().answer : buttons.back().answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (gScripted) {
        gAsked.push_back({AskedDialog::Input, prompt, title, 0});
        if (gInputAnswers.empty()) return {};
        const QString answer = gInputAnswers.front();
        gInputAnswers.pop_front();
        return answer;
    }
    bool ok = false;
    const QString text =
        QInputDialog::getText(gOwner, DialogTitle(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled box gives the empty string, so it reads the same as an accepted empty text.
    return ok ? text : QString();
}

void SetDialogOwner(QWidget* owner)
{
    gOwner = owner;
}

void ScriptDialogs(bool on)
{
    gScripted = on;
}

bool DialogsScripted()
{
    return gScripted;
}

void PushMsgBoxAnswer(int answer)
{
    gMsgBoxAnswers.push_back(answer);
}

void PushInputBoxAnswer(const QString& text)
{
    gInputAnswers.push_back(text);
}

const std::vector<AskedDialog>& AskedDialogs()
{
    return gAsked;
}

void ClearAskedDialogs()
{
    gAsked.clear();
}

void ClearDialogAnswers()
{
    gMsgBoxAnswers.clear();
    gInputAnswers.clear();
}

}  // namespace platform
