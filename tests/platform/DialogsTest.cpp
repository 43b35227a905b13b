/*
 * Exercises message and input boxes. While scripted, MsgBox and InputBox take their answers from
 * two separate queues and record every question; an empty queue gives OK or empty text. With
 * scripting turned off the real Qt boxes are shown, and a callback given to WhenModalShown
 * inspects and closes each one while it is open, so the checks can read what the user would see.
 */
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using namespace platform;

using DialogsTest = GameTest;

TEST_F(DialogsTest, ScriptedMessageBoxesAnswerFromTheQueueAndAreRecorded)
{
    PushMsgBoxAnswer(vbYes);
    PushMsgBoxAnswer(vbNo);
    // Answers are used in the order they were pushed.
    EXPECT_EQ(MsgBox("Remove?", vbYesNo + vbQuestion + vbDefaultButton2, "Remove"), vbYes);
    EXPECT_EQ(MsgBox("Sure?", vbYesNo), vbNo);
    // Even a box answered from the empty queue is recorded.
    EXPECT_EQ(MsgBox("Done"), vbOK);  // queue empty

    ASSERT_EQ(AskedDialogs().size(), 3u);
    const AskedDialog& first = AskedDialogs()[0];
    EXPECT_EQ(first.kind, AskedDialog::Message);
    EXPECT_EQ(first.text, "Remove?");
    EXPECT_EQ(first.title, "Remove");
    EXPECT_EQ(first.style, vbYesNo + vbQuestion + vbDefaultButton2);
    // A box asked without a style is recorded as vbOKOnly.
    EXPECT_EQ(AskedDialogs()[2].style, vbOKOnly);
    ClearAskedDialogs();
    EXPECT_TRUE(AskedDialogs().empty());
}

TEST_F(DialogsTest, ScriptedInputBoxesAnswerFromTheirOwnQueue)
{
    PushInputBoxAnswer("Ann");
    // The MsgBox answer is not used by the input boxes; it is still waiting when MsgBox is called
    // third.
    PushMsgBoxAnswer(vbCancel);
    EXPECT_EQ(InputBox("Your name?", "Rename", "Player 1"), "Ann");
    // The input queue is empty by now, so the second input box gives empty text.
    EXPECT_EQ(InputBox("Again?"), "");
    EXPECT_EQ(MsgBox("x", vbOKCancel), vbCancel);
    ASSERT_EQ(AskedDialogs().size(), 3u);
    EXPECT_EQ(AskedDialogs()[0].kind, AskedDialog::Input);
    EXPECT_EQ(AskedDialogs()[0].text, "Your name?");
    EXPECT_EQ(AskedDialogs()[0].title, "Rename");

    PushMsgBoxAnswer(vbNo);
    PushInputBoxAnswer("left over");
    // Both queues are emptied, so the answers pushed just before are never given.
    ClearDialogAnswers();
    EXPECT_EQ(MsgBox("y"), vbOK);
    EXPECT_EQ(InputBox("z"), "");
}

TEST_F(DialogsTest, RealMessageBoxShowsTheButtonsAndGivesTheClassicAnswers)
{
    // With scripting off, MsgBox and InputBox show real modal boxes.
    ScriptDialogs(false);
    QString title, text;
    QList<QAbstractButton*> buttons;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // vbDefaultButton2 on a Yes/No box makes No the default, which Return then presses.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);  // the default button: No
    });
    EXPECT_EQ(MsgBox("A <b>zero</b> hand?", vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    // Without a title the box takes the program's name.
    EXPECT_EQ(title, "Brannock");
    // The text is shown as given, with its markup characters kept.
    EXPECT_EQ(text, "A <b>zero</b> hand?");
    EXPECT_EQ(buttons.size(), 2);

    WhenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // Escape on an OK/Cancel box answers vbCancel.
    EXPECT_EQ(MsgBox("Go on?", vbOKCancel + vbExclamation, "File Manager"), vbCancel);

    WhenModalShown([](QWidget* modal) {
        // Clicking the Retry button maps back to vbRetry.
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(MsgBox("Again?", vbAbortRetryIgnore), vbRetry);
}

TEST_F(DialogsTest, RealInputBoxGivesTheTextOrEmptyWhenCancelled)
{
    ScriptDialogs(false);
    QString title, shownText;
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        shownText = dialog->textValue();
        dialog->setTextValue("Bob");
        dialog->accept();
    });
    // The default text is what the box first shows, and an empty title falls back to the program's
    // name.
    EXPECT_EQ(InputBox("Rename to?", "", "Player 1"), "Bob");
    EXPECT_EQ(title, "Brannock");
    EXPECT_EQ(shownText, "Player 1");

    WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // A rejected input box gives empty text, whatever its default was.
    EXPECT_EQ(InputBox("Rename to?", "Rename", "Player 1"), "");
}

}  // namespace
