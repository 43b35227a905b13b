// Around the hand: who deals the first hand of a later game by the crib rules, the next hand,
// the end of a match (with its real message and results windows) and the start of the next one,
// the Re-Deal, the deck's spread, and the clicks that do not fit the stage or the pointers.
#include "game/HandTest.h"
#include "language/Language.h"
#include "platform/Random.h"
#include "players/frmScores.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

class GamesAndClicksTest : public HandTest {
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        HumanExtension.NoAnimation = 1;
        NewGame();
    }

    // A game that Winner (a seat) has won and the click that credits it.
    static void WinGameAndClick(int winner)
    {
        Scores[static_cast<size_t>(winner)] = 121;
        Scores[static_cast<size_t>(1 - winner)] = 100;
        GameWinner = static_cast<int16_t>(winner);
        frmCrib->imgPlay[1]->SetMousePointer(platform::vbCustom);
        ClickTable(1);
    }

    static int ComputerSeat() { return 1 - PlayerSeat; }
};

TEST_F(GamesAndClicksTest, CribRulesDecideTheDealerOfEachLaterGame)
{
    struct Game {
        int winner;  // the seat that won the game before: 0 the player, 1 the computer
        bool playerDeals;
        const char* crib;
    };
    struct Rule {
        int16_t rule;
        int16_t alternate;  // the player dealt the game before (1) or not (0)
        std::vector<Game> games;
    };
    const std::vector<Rule> rules = {
        // Alternate the crib after each game, whoever wins.
        {1, 1, {{0, false, "Computers Crib"}, {0, true, "It's Your Crib"}, {1, false, "Computers Crib"}, {1, true, "It's Your Crib"}}},
        // The loser of the game before deals.
        {2, 1, {{0, false, "Computers Crib"}, {1, true, "It's Your Crib"}, {1, true, "It's Your Crib"}, {0, false, "Computers Crib"}}},
    };
    for (const Rule& r : rules) {
        HumanExtension.CribRule = r.rule;
        HumanExtension.AlternateCrib = r.alternate;
        GamesWon = {0, 0};
        int game = 2;
        for (const Game& g : r.games) {
            WinGameAndClick(g.winner == 0 ? PlayerSeat : ComputerSeat());
            SCOPED_TRACE(testing::Message() << "rule " << r.rule << " game " << game++);
            EXPECT_EQ(Dealer, g.playerDeals ? PlayerSeat : ComputerSeat());
            EXPECT_EQ(frmCrib->lblCrib->Tag, QString::fromUtf8(g.crib));
            EXPECT_EQ(HumanExtension.AlternateCrib, g.playerDeals ? 1 : 0);
            EXPECT_EQ(GameStage, 4);  // dealt at once, the computer with its hand first
            EXPECT_EQ(GameWinner, -1);
            EXPECT_EQ(PadEntries, (std::vector<QString>{QStringLiteral("  New Game\r\n")}));
        }
    }
}

TEST_F(GamesAndClicksTest, TheCutForDealDecidesTheFirstGameOfAMatchAndEveryGameUnderTheLowestCardRule)
{
    struct Case {
        int16_t rule;
        std::array<int16_t, 2> gamesWon;
        bool computerCutsFirst;
    };
    for (const Case c : {Case{1, {0, 0}, false}, Case{2, {0, 0}, true}, Case{0, {2, 2}, true}, Case{-1, {1, 0}, false}}) {
        HumanExtension.CribRule = c.rule;
        GamesWon = c.gamesWon;
        FirstCutter = c.computerCutsFirst ? 0 : 1;  // the start of the game turns it
        StartGame(false);
        // The player cuts in stage 1; the computer's cut first makes it stage 2.
        EXPECT_EQ(GameStage, c.computerCutsFirst ? 2 : 1) << c.rule;
        EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card")) << c.rule;
        for (int k = 1; k <= 51; ++k) EXPECT_EQ(frmCrib->imgCard[static_cast<size_t>(k)]->MousePointer(), platform::vbCustom);
        // The computer's card lies in the upper half when it cut first.
        EXPECT_EQ(frmCrib->imgPlay[1]->Visible(), c.computerCutsFirst) << c.rule;
    }
}

TEST_F(GamesAndClicksTest, ThePlayersWithFewerThanFourTrophiesSeeTheRatingHint)
{
    for (const int trophies : {0, 3, 4, 9}) {
        HumanPlayer.Trophies = trophies;
        FirstCutter = 1;  // the player cuts first: the game waits in stage 1
        StartGame(false);
        EXPECT_EQ(frmCrib->lblStars->Visible(), trophies < 4) << trophies;
        if (trophies < 4) {
            EXPECT_EQ(frmCrib->lblStars->Left(), frmCrib->pctStars[1]->Left());
            EXPECT_GE(frmCrib->lblStars->Top(), frmCrib->pctStars[1]->Top() + frmCrib->pctStars[1]->Height() + 20);
        }
    }
}

TEST_F(GamesAndClicksTest, TheNextHandPassesTheDealAndASecondCallDoesNothing)
{
    Dealer = static_cast<int16_t>(ComputerSeat());
    DealHands();
    GameStage = 11;
    frmCrib->lnePlay->show();
    PlayLineVisible = kTrue;
    frmCrib->lblScore[1]->SetCaption(QStringLiteral("12"));
    ClickTable(SlotsOf(PlayerSeat)[0]);
    EXPECT_EQ(GameStage, 12);
    EXPECT_EQ(Dealer, PlayerSeat);
    EXPECT_EQ(Prompt(), QStringLiteral("Deal Cards"));
    EXPECT_EQ(frmCrib->lblCrib->Tag, QStringLiteral("Your Crib"));
    EXPECT_FALSE(frmCrib->lnePlay->Visible());
    EXPECT_EQ(PlayLineVisible, 0);
    EXPECT_TRUE(frmCrib->lblScore[1]->Caption().isEmpty());
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(frmCrib->imgPlay[k]->Visible()) << k;
    for (int k = 1; k <= 51; ++k) EXPECT_EQ(frmCrib->imgCard[static_cast<size_t>(k)]->MousePointer(), platform::vbCustom) << k;

    StartNextHand();  // a second click while the deal is pending
    EXPECT_EQ(Dealer, PlayerSeat);
    EXPECT_EQ(GameStage, 12);

    // The player deals with a click on the deck.
    TakeWaves();
    ClickDeck(20);
    EXPECT_EQ(TakeWaves().front(), QStringLiteral("click.wav/3"));
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(SlotsOf(PlayerSeat).size(), 6u);
    EXPECT_EQ(TableCards[2].Owner, PlayerSeat);  // the dealer's cards in the even slots

    // The next hand goes to the computer, which deals at once.
    GameStage = 11;
    StartNextHand();
    EXPECT_EQ(Dealer, ComputerSeat());
    EXPECT_EQ(frmCrib->lblCrib->Tag, QStringLiteral("Computers Crib"));
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(TableCards[1].Owner, PlayerSeat);
}

TEST_F(GamesAndClicksTest, AfterAWonMatchTheNextMatchStartsCleanAndItsGamesAreCreditedAgain)
{
    GamesWon[static_cast<size_t>(PlayerSeat)] = 4;
    (PlayerSeat == 0 ? PegHole1 : PegHole2)[2] = 4;
    FirstCutter = 1;  // the new match turns it to 0: the player cuts first
    WinGameAndClick(PlayerSeat);
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 1);
    EXPECT_EQ(MatchOver, 0);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(PegHole1[2], 0);
    EXPECT_EQ(PegHole2[2], 0);
    EXPECT_EQ(GameWinner, -1);
    EXPECT_EQ(GameStage, 1);  // the new match waits for the player's cut for deal
    EXPECT_EQ(InputBusy, 0);

    WinGameAndClick(ComputerSeat());
    EXPECT_EQ(GamesWon[static_cast<size_t>(ComputerSeat())], 1);
    EXPECT_EQ((PlayerSeat == 0 ? PegHole2 : PegHole1)[2], 1);
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 1);
}

// A lost match as the player sees it, with real dialogs: the computer's win is told in a message
// box, then the tournament results wait, modal over the table, until their own OK button is
// clicked; only then does the next match begin.
TEST_F(GamesAndClicksTest, AfterAMatchTheResultsWaitOverTheTableUntilTheirOwnButtonClosesThem)
{
    platform::ScriptDialogs(false);
    const QString opponent = ComputerPlayer.Name;
    ComputerPlayer.Trophies = 0;
    GamesWon[static_cast<size_t>(ComputerSeat())] = 4;
    (PlayerSeat == 0 ? PegHole2 : PegHole1)[2] = 4;
    FirstCutter = 1;  // the new match turns it to 0: the player cuts first
    const int shownBefore = FrmScores::ShownCount();

    // What a player sees, answered as a player would once each window is up and active.
    QStringList messages;
    bool resultsShown = false, resultsModal = false, resultsTransient = false, resultsOverTheTable = false;
    bool closedByTheButton = false;
    std::array<int16_t, 2> gamesWhileShown{};
    int unansweredPolls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;  // the match is still being played
        if (!modal->isVisible() || !modal->isActiveWindow()) {
            // A window that never becomes active cannot be answered: end its wait rather than hang
            // the run. Only these polls count, so a slow machine playing the match uses none.
            if (++unansweredPolls > 4000) {
                poll.stop();
                modal->hide();
            }
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal == frmScores && !resultsShown) {
            resultsShown = true;
            resultsModal = frmScores->isModal();
            resultsTransient = frmScores->windowHandle()->transientParent() == frmCrib->windowHandle();
            const QPoint offset = frmScores->geometry().center() - frmCrib->frameGeometry().center();
            resultsOverTheTable = offset.manhattanLength() <= 2;
            gamesWhileShown = GamesWon;
            QTest::mouseClick(frmScores->cmdOk, Qt::LeftButton);
            closedByTheButton = !frmScores->isVisible();
        }
    });
    poll.start(5);
    WinGameAndClick(ComputerSeat());
    poll.stop();

    EXPECT_EQ(messages, QStringList{opponent + QStringLiteral(" is a Mega Super Duper Winner!\n\n") + opponent +
                                    QStringLiteral(" now has 1 Trophy.")});
    EXPECT_EQ(FrmScores::ShownCount(), shownBefore + 1);
    ASSERT_TRUE(resultsShown);
    EXPECT_TRUE(closedByTheButton);
    EXPECT_TRUE(resultsModal);
    EXPECT_TRUE(resultsTransient);
    EXPECT_TRUE(resultsOverTheTable);
    // The results showed the decided match; the next one began after the click.
    EXPECT_EQ(gamesWhileShown[static_cast<size_t>(ComputerSeat())], 5);
    EXPECT_EQ(frmScores, nullptr);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(GameStage, 1);
    EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card"));
}

TEST_F(GamesAndClicksTest, AStageZeroDeckClickForgetsAWinnerLeftFromTheLastMatch)
{
    GameWinner = static_cast<int16_t>(PlayerSeat);
    Scores[static_cast<size_t>(PlayerSeat)] = 121;
    FirstCutter = 0;  // the new match turns it to 1: the computer cuts first
    ClickDeck(3);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(GameStage, 2);
    EXPECT_EQ(GameWinner, -1);
}

TEST_F(GamesAndClicksTest, ClicksThatDoNotFitTheStageOrThePointersChangeNothing)
{
    DealHands();  // stage 4, the player's cards clickable, the deck not
    const std::vector<int> computer = SlotsOf(ComputerSeat());
    const CardSlots table = TableCards;

    // A table card with the arrow: not even a flag changes.
    SkipWait = kFalse;
    int16_t left = 1;
    PlayCardClicked(static_cast<int16_t>(computer[0]), left);
    EXPECT_EQ(SkipWait, 0);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(TableCards, table);

    // Any button on a deck card ends a pause; only the left one is handled, and a deck card with
    // the arrow takes and releases the busy flag and does nothing else.
    for (const int16_t button : {2, 4, 1}) {
        SkipWait = kFalse;
        ClickDeckCard(7, button);
        EXPECT_EQ(SkipWait, kTrue) << button;
        EXPECT_EQ(InputBusy, 0) << button;
        EXPECT_EQ(GameStage, 4) << button;
        EXPECT_EQ(TableCards, table) << button;
    }

    // While a click is handled, another one is turned away.
    InputBusy = kTrue;
    ClickTable(SlotsOf(PlayerSeat)[0]);
    ClickDeckCard(7, 1);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(TableCards, table);
    InputBusy = kFalse;

    // Stages in which a click on a clickable card has nothing to do.
    for (const int16_t stage : {2, 7, 13}) {
        GameStage = stage;
        ClickTable(SlotsOf(PlayerSeat)[0]);
        EXPECT_EQ(GameStage, stage);
        EXPECT_EQ(TableCards, table) << stage;
    }
}

TEST_F(GamesAndClicksTest, ReDealGivesNewCardsOnlyBeforeTheDiscardIsConfirmed)
{
    HumanExtension.AllowReDeal = 1;
    HumanExtension.NoAnimation = 0;  // the cards stay in the slots they are dealt to
    DealHands();
    for (const int16_t stage : {3, 4, 5, 6}) {
        GameStage = stage;
        const std::vector<int> before = TableNumbers();
        ReDeal();
        const std::vector<int> after = TableNumbers();
        // No slot receives its own card again, nor one that a later slot held.
        for (size_t i = 0; i < 12; ++i)
            for (size_t j = i; j < 12; ++j) EXPECT_NE(after[i], before[j]) << "stage " << stage << " slot " << i + 1;
        EXPECT_EQ(GameStage, 3);
    }
    for (const int16_t stage : {7, 8, 9, 11}) {
        GameStage = stage;
        frmCrib->lblReDeal->show();
        const std::vector<int> before = TableNumbers();
        ReDeal();
        EXPECT_EQ(TableNumbers(), before) << stage;
        EXPECT_EQ(GameStage, stage);
        EXPECT_FALSE(frmCrib->lblReDeal->Visible()) << stage;
    }
}

TEST_F(GamesAndClicksTest, TheDeckIsSpreadInStepsThatFitTheCardStrip)
{
    struct Case {
        double stripWidth;
        double step;
    };
    const double card = frmCrib->imgCard[1]->Width();
    ASSERT_EQ(card, 1065);
    // 60 twips; 30 on a strip below 3240 twips; the step that fits 53 steps and a card.
    for (const Case c : {Case{4935, 60}, Case{4300, 60}, Case{3239, 30}, Case{2655, 30}, Case{2000, 18}}) {
        frmCrib->pctCards->SetWidth(c.stripWidth);
        SpreadDeck(51);
        EXPECT_EQ(frmCrib->imgCard[1]->Left(), 2 * c.step) << c.stripWidth;
        EXPECT_EQ(frmCrib->imgCard[51]->Left() - frmCrib->imgCard[50]->Left(), c.step) << c.stripWidth;
        EXPECT_EQ(GameBusy, 0);
    }
}

TEST_F(GamesAndClicksTest, TheCutsResultShowsFourSecondsAtSlowSpeedsTwoAtFastOnesAndAClickEndsIt)
{
    struct Case {
        int speed;
        bool click;
        qint64 milliseconds;
    };
    platform::SetFastTime(false);
    for (const Case c : {Case{0, false, 4000}, Case{1, false, 4000}, Case{2, false, 2000}, Case{4, false, 2000},
                         Case{0, true, 250}}) {
        HumanPlayer.GameSpeed = Tagged::int16(c.speed);
        TableCards[1] = MakeCard(13, -1);  // the computer's King
        TableCards[2] = MakeCard(1, -1);   // the player's Ace
        GameStage = 3;
        InputBusy = kTrue;  // the player's cut is being handled
        // A clock that moves on a quarter of a second at every reading; with a click the player
        // presses a deck card at the first reading of the pause.
        auto now = std::make_shared<qint64>(100000);
        const bool click = c.click;
        platform::SetClockSource([now, click] {
            if (click && *now == 100000) ClickDeckCard(3, 1);
            return *now += 250;
        });
        ResolveCutForDeal();
        platform::SetClockSource({});
        EXPECT_GE(*now - 100000, c.milliseconds) << c.speed << " " << c.click;
        EXPECT_LE(*now - 100000, c.milliseconds + 500) << c.speed << " " << c.click;
        EXPECT_EQ(Dealer, PlayerSeat);
        EXPECT_EQ(Prompt(), QStringLiteral("Your Cards are Ready"));
        InputBusy = kFalse;
    }
}

}  // namespace
