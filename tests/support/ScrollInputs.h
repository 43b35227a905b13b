#pragma once
// The wheel and the scrolling keys a player gives over a view that scrolls by bars of its own, and
// the check that each moves the bars by the bars' own steps, as every scrolled view of the desktop
// does.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

// Notches of the wheel over Over as the window system delivers them, so that a control that does
// not take the wheel hands it on to its parents: up (positive) or down, or sideways (negative to
// the right).
inline void TurnWheel(QWidget* over, int notches, bool sideways = false)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    const QPoint turn = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), turn, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent as the window system sends it (QCoreApplication::sendEvent would make it the program's own).
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(over, &wheel);
}

// From the middle of both bars' ranges, each scrolling key given over Over and to the Window, and
// each notch of the wheel over Over, must move its bar by the bar's own step: a line for the
// arrows, a page for Page Up and Page Down, the ends for Home and End, and for one notch of the
// wheel the lines the desktop scrolls at a time, at most a page. A hidden or disabled bar stays.
inline void ExpectTheWheelAndKeysMoveTheBarsByTheirSteps(QWidget* window, QWidget* over, QScrollBar* vertical,
                                                         QScrollBar* horizontal)
{
    const auto usable = [](const QScrollBar* bar) { return !bar->isHidden() && bar->isEnabled(); };
    const auto middle = [](const QScrollBar* bar) { return (bar->minimum() + bar->maximum()) / 2; };
    const auto wheelStep = [](const QScrollBar* bar) {
        return std::min(QApplication::wheelScrollLines() * bar->singleStep(), bar->pageStep());
    };
    struct Case {
        const char* what;
        bool isKey;                          // given over the view and to the window; the wheel only over the view
        std::function<void(QWidget*)> give;  // to the widget it is given to
        QScrollBar* bar;
        int move;  // from the middle; INT_MIN and INT_MAX for the ends
    };
    const auto key = [](Qt::Key k) { return [k](QWidget* to) { QTest::keyClick(to, k); }; };
    const Case cases[] = {
        {"Down", true, key(Qt::Key_Down), vertical, vertical->singleStep()},
        {"Up", true, key(Qt::Key_Up), vertical, -vertical->singleStep()},
        {"Page Down", true, key(Qt::Key_PageDown), vertical, vertical->pageStep()},
        {"Page Up", true, key(Qt::Key_PageUp), vertical, -vertical->pageStep()},
        {"End", true, key(Qt::Key_End), vertical, INT_MAX},
        {"Home", true, key(Qt::Key_Home), vertical, INT_MIN},
        {"Right", true, key(Qt::Key_Right), horizontal, horizontal->singleStep()},
        {"Left", true, key(Qt::Key_Left), horizontal, -horizontal->singleStep()},
        {"the wheel down", false, [](QWidget* to) { TurnWheel(to, -1); }, vertical, wheelStep(vertical)},
        {"the wheel up", false, [](QWidget* to) { TurnWheel(to, 1); }, vertical, -wheelStep(vertical)},
        {"the wheel to the right", false, [](QWidget* to) { TurnWheel(to, -1, true); }, horizontal, wheelStep(horizontal)},
        {"the wheel to the left", false, [](QWidget* to) { TurnWheel(to, 1, true); }, horizontal, -wheelStep(horizontal)},
    };
    for (const Case& c : cases) {
        for (QWidget* to : c.isKey ? std::vector<QWidget*>{over, window} : std::vector<QWidget*>{over}) {
            SCOPED_TRACE(testing::Message() << c.what << (to == window ? " to the window" : " over the view"));
            for (QScrollBar* bar : {vertical, horizontal}) bar->setValue(middle(bar));
            const int start = middle(c.bar);
            const int expected = !usable(c.bar)        ? start
                                 : c.move == INT_MAX   ? c.bar->maximum()
                                 : c.move == INT_MIN   ? c.bar->minimum()
                                                       : std::clamp(start + c.move, c.bar->minimum(), c.bar->maximum());
            c.give(to);
            EXPECT_EQ(c.bar->value(), expected);
            QScrollBar* other = c.bar == vertical ? horizontal : vertical;
            EXPECT_EQ(other->value(), middle(other)) << "the other bar stays";
        }
    }
}
