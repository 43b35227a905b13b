#pragma once
// Message box and input box. In tests they are scripted: answers come from a queue and every
// question is recorded, so no test ever blocks on a modal window.
#include <QString>
#include <vector>

class QWidget;

namespace platform {

// Buttons and icons (combine with +), and the answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = {});
// The text typed, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// The window dialogs belong to (the main window once it exists).
void SetDialogOwner(QWidget* owner);

// --- test seam ---
struct AskedDialog {
    enum Kind { Message, Input } kind;
    QString text;
    QString title;
    int style = 0;
};
void ScriptDialogs(bool on);                  // on: answers come from the queues below
bool DialogsScripted();                       // modal windows of our own then close at once
void PushMsgBoxAnswer(int answer);            // default answer when the queue is empty: vbOK
void PushInputBoxAnswer(const QString& text); // default when empty: ""
const std::vector<AskedDialog>& AskedDialogs();
void ClearAskedDialogs();
void ClearDialogAnswers();                    // drops answers still queued

}  // namespace platform
