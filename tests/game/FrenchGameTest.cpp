// A whole game played in French through the player's clicks, with the scoring pad, the rules and
// the about window opened: every text the game asks for in French has a French row.
#include "game/HandTest.h"
#include "language/Language.h"
#include "language/frmAbout.h"
#include "language/frmRules.h"
#include "mainwindow/frmPad.h"

#include <QAction>

namespace {

class FrenchGameTest : public HandTest {
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        HumanExtension.NoAnimation = 1;
        SetLanguage(1);
        RecordMissingFrench(true);
    }
    void TearDown() override
    {
        RecordMissingFrench(false);
        HandTest::TearDown();
    }

    static bool Clickable(const platform::Image* picture)
    {
        return picture && picture->isVisibleTo(frmCrib) && picture->MousePointer() == platform::vbCustom;
    }

    // One click as a player would give it: a card of the hand that may be played (or laid aside,
    // or that confirms), else a card of the deck.
    static bool ClickDeckCard()
    {
        for (int k = 0; k < 52; ++k) {
            if (!Clickable(frmCrib->imgCard[static_cast<size_t>(k)])) continue;
            ClickDeck(k);
            return true;
        }
        return false;
    }

    static bool ClickSomething()
    {
        // The cut waits for the deck.
        if (GameStage == 8 && ClickDeckCard()) return true;
        const int count = frmCrib->lblTotal->Caption().toInt();
        for (int slot = 1; slot <= 12; ++slot) {
            if (!Clickable(frmCrib->imgPlay[slot]) || TableCards[slot].Owner != PlayerSeat) continue;
            if (GameStage == 9 && count + TableCards[slot].Value > 31) continue;
            ClickTable(slot);
            return true;
        }
        for (int slot = 1; slot <= 13; ++slot) {
            if (!Clickable(frmCrib->imgPlay[slot])) continue;
            ClickTable(slot);
            return true;
        }
        return ClickDeckCard();
    }
};

TEST_F(FrenchGameTest, EveryTextOfAFrenchGameHasAFrenchRow)
{
    ComputerPlayer.Name = QStringLiteral("The Godfather");
    NewGame();
    int clicks = 0;
    int idle = 0;
    while (GameWinner < 0 && clicks < 3000 && idle < 50) {
        if (ClickSomething()) {
            ++clicks;
            idle = 0;
        } else {
            ++idle;
        }
        Settle();
    }
    EXPECT_GE(GameWinner, 0) << "the game ended after " << clicks << " clicks; stage " << GameStage << " scores "
                             << Scores[0] << "/" << Scores[1] << " prompt " << Prompt().toStdString();
    ClickSomething();  // the click that credits the game
    Settle();

    // The other windows, in French.
    frmCrib->mnuViewScoringPad->trigger();
    frmCrib->mnuHelp->trigger();
    Settle();
    if (RulesWindow()) RulesWindow()->mnuPrint->trigger();
    {
        FrmAbout about(frmCrib);
        about.Form_Load();
    }
    SetLanguage(0);
    SetLanguage(1);

    QStringList missing;
    for (const QString& key : MissingFrenchKeys()) {
        // Names stand as they are in every language.
        if (key.isEmpty() || key == HumanPlayer.Name || key == ComputerPlayer.Name) continue;
        missing << key;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
