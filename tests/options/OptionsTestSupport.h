#pragma once
// The Preferences dialog over a main window on the Classic board, with a few default waves, a
// sound set "Party" that holds only its own pair wave, one piece of music and the roster of the
// ten computer opponents.
#include "board/Board.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "options/frmOptions.h"
#include "players/Players.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class OptionsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const char* wave : {"pair.wav", "click.wav", "go.wav", "French_go.wav", "win1.wav", "win7.wav"})
            Touch(QStringLiteral("Sounds/") + QLatin1String(wave));
        Touch(QStringLiteral("Sounds/Party/Party_pair.wav"));
        Touch(QStringLiteral("Music/Tune.mid"));
        PlayerColors = {kLightBlue, kLightRed};
        FrmCrib& f = LoadMainWindow();
        SetUpWinPegHoles();
        SetBoard(2);
        f.pctPlay->SetBackColor(0x008000);
        f.lblComments->SetForeColor(0xFFFFFF);
        f.lneCrib->SetBorderColor(0x00C0C0);

        HumanPlayer.Name = QStringLiteral("Ann");
        HumanPlayer.Language = Tagged::int16(0);
        HumanPlayer.ShowMyStars = Tagged::boolean(false);
        HumanPlayer.GameSpeed = Tagged::int16(1);
        HumanPlayer.ShowScoreBesideBoard = Tagged::boolean(false);
        HumanPlayer.MugginsDuringCount = Tagged::boolean(false);
        HumanPlayer.Game.PadVisible = Tagged::boolean(false);
        HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(false);
        HumanPlayer.Game.BoldScoreColors = Tagged::boolean(false);
        HumanPlayer.Game.BoardOption = Tagged::int16(2);
        HumanExtension.MiscountOdds = 2;
        HumanExtension.BackgroundMusicName = QStringLiteral("(none)");
        ComputerPlayer.Name = ComputerOpponentName(1);  // also writes the roster file
        ComputerPlayer.RecordNumber = 1;
    }

    void TearDown() override
    {
        FinishOptionsDialog();
        WindowTest::TearDown();
    }

    // The dialog as the menu opens it, shown (not modally, so the test goes on).
    static FrmOptions& Open()
    {
        FrmOptions& f = OpenOptionsDialog();
        f.show();
        return f;
    }

    // A small file of the program folder.
    static void Touch(const QString& relative, const QByteArray& content = "RIFF")
    {
        const QString path = AppFolder + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
