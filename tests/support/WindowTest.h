#pragma once
// A test with the program's windows: they are loaded as start-up loads them and every window is
// unloaded again at the end of the test.
#include "mainwindow/Forms.h"
#include "mainwindow/frmCrib.h"
#include "support/TestSupport.h"

#include <QApplication>

class WindowTest : public GameTest {
protected:
    void TearDown() override
    {
        forms::UnloadAll();
        UnloadMainWindow();
        QApplication::processEvents();
        GameTest::TearDown();
    }
};
