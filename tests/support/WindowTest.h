#pragma once
// A test with the program's windows: they are loaded as start-up loads them and every window is
// unloaded again at the end of the test.
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

class WindowTest : public GameTest {
protected:
    // Window on screen and active, so that keys and shortcuts reach it as a player's do.
    static void ShowActive(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        forms::UnloadAll();
        UnloadMainWindow();
        QApplication::processEvents();
        GameTest::TearDown();
    }
};
