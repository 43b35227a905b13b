#pragma once
// A test of the hand's flow: the main window shown at the design size on the first board, the
// sounds the hand plays present in the program folder (so their requests are recorded), and a
// recorder of every prompt the player saw on the card strip.
#include "board/Board.h"
#include "game/Cards.h"
#include "game/Game.h"
#include "mainwindow/Display.h"
#include "mainwindow/frmCrib.h"
#include "mainwindow/frmPad.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/WindowMetrics.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Remembers the text of a label each time it is painted (a repeat of the last text is dropped).
class PaintedTexts : public QObject {
public:
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            const QString text = static_cast<QLabel*>(watched)->text();
            if (!text.isEmpty() && (texts.isEmpty() || texts.back() != text)) texts.push_back(text);
        }
        return false;
    }
};

class HandTest : public WindowTest {
protected:
    // Outer sizes in pixels of the design size.
    static constexpr int kDesignW = 763;
    static constexpr int kDesignH = 489;

    void SetUp() override
    {
        WindowTest::SetUp();
        QDir().mkpath(AppFolder + QStringLiteral("Sounds"));
        for (const char* name : {"click", "shuffle", "deal", "nobs"}) {
            QFile wave(AppFolder + QStringLiteral("Sounds/") + QLatin1String(name) + QStringLiteral(".wav"));
            ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
            wave.write("RIFF");
        }
        ComputerFile = QStringLiteral("cmc.dat");
        ComputerExtensionFile = QStringLiteral("cmc2.dat");
        PlayerColors = {kLightBlue, kLightRed};
        FrmCrib& f = LoadMainWindow();
        SetUpWinPegHoles();
        SetBoard(1);
        ShowAt(kDesignW, kDesignH);
        HumanPlayer.Name = QStringLiteral("Ann");
        f.lblInfo->installEventFilter(&prompts_);
        // The new match and the Re-Deal reseed the generator: from a fixed seed, so every run
        // deals the same cards.
        platform::SetRandomizeSeed(20240601);
    }

    void TearDown() override
    {
        platform::SetRandomizeSeed(-1);
        WindowTest::TearDown();
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    static void ShowAt(int outerW, int outerH)
    {
        frmCrib->resize(platform::ClientSizeFromOuter({outerW, outerH}));
        frmCrib->show();
        Settle();
    }

    // Prompts the player saw since the last call.
    QStringList TakePrompts()
    {
        QStringList seen = prompts_.texts;
        prompts_.texts.clear();
        return seen;
    }

    // Wave requests since the last call, as "name.wav/flags".
    static QStringList TakeWaves()
    {
        QStringList waves;
        for (const platform::SoundRequest& r : platform::RecordedSounds())
            if (r.kind == platform::SoundRequest::Wave)
                waves << QFileInfo(r.text).fileName().toLower() + QLatin1Char('/') + QString::number(r.flags);
        platform::ClearRecordedSounds();
        return waves;
    }

    static QString Prompt() { return frmCrib->lblInfo->Tag; }

    // The uniform draw that makes DrawRandomCard return card Number.
    static double CardDraw(int number) { return (number - 0.5) / 52.0; }

    // A left click on deck picture K and one on table picture K, as the mouse gives them.
    static void ClickDeck(int k) { ClickDeckCard(static_cast<int16_t>(k), 1); }
    static void ClickTable(int k)
    {
        int16_t button = 1;
        SkipWait = kTrue;
        PlayCardClicked(static_cast<int16_t>(k), button);
    }

    // Table slots 1..12 whose card has this owner, in slot order.
    static std::vector<int> SlotsOf(int owner)
    {
        std::vector<int> found;
        for (int slot = 1; slot <= 12; ++slot)
            if (TableCards[slot].Owner == owner) found.push_back(slot);
        return found;
    }

    // The card numbers of slots 1..12.
    static std::vector<int> TableNumbers()
    {
        std::vector<int> numbers;
        for (int slot = 1; slot <= 12; ++slot) numbers.push_back(TableCards[slot].ImageIndex);
        return numbers;
    }

    // A card number that lies on no table slot and has this rank.
    static int FreeCardOfRank(int rank)
    {
        for (int suit = 0; suit < 4; ++suit) {
            const int number = suit * 13 + rank;
            bool taken = false;
            for (int slot = 1; slot <= 13; ++slot) taken = taken || TableCards[slot].ImageIndex == number;
            if (!taken) return number;
        }
        return 0;
    }

private:
    PaintedTexts prompts_;
};
