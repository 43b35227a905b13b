// The show counted by hand on the main window, with a seeded generator and the fast clock: the
// computer's turns on its timer, the player's counts, verdicts and challenges through the real
// widgets, for both dealers, and long runs of whole games that end with one winner each and a pad
// that agrees with the pegs.
#include "game/HandScorer.h"
#include "language/Language.h"
#include "muggins/Muggins.h"
#include "muggins/MugginsRules.h"
#include "muggins/MugginsWidgets.h"
#include "platform/Random.h"
#include "play/PlayTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <random>

using namespace playtest;

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Player: 5H 5D JS 10C; computer: AC 2C 3D 9S; crib: 4H 4S 7C 8D; start 5S.
const std::vector<Card> kPlayer = {{5, H}, {5, D}, {J, S}, {10, C}};
const std::vector<Card> kComputer = {{A, C}, {2, C}, {3, D}, {9, S}};
const std::vector<Card> kCrib = {{4, H}, {4, S}, {7, C}, {8, D}};
const Card kStart = {5, S};

class MugginsShowTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        HumanPlayer.MugginsDuringCount = Tagged::boolean(true);
        HumanExtension.MiscountOdds = 0;
        HumanExtension.NoAnimation = 1;
        // Draws of 0: the computer takes a right claim (its 0.5 % and 2 % challenges need high
        // draws) and its turn runs on its shortest schedule.
        platform::ScriptRandom(std::vector<double>(2000, 0.0));
        Pad().pctPad->Move(0, 0, 60, 60);
    }

    FrmCrib& F() { return *frmCrib; }
    QLineEdit* Box(int slot) { return F().txtMuggins[static_cast<size_t>(slot)]; }
    platform::Label* Score(int slot) { return F().lblScore[static_cast<size_t>(slot)]; }
    bool Shown(QWidget* w) { return !w->isHidden(); }
    bool PairShown(int slot) { return Shown(F().btnAcceptMuggins[static_cast<size_t>(slot)]); }

    // The cards of a laid hand after the play: the hands played face up, the crib face down.
    void LayPlayedHand(int dealer)
    {
        LayCards(dealer, kPlayer, kComputer, kCrib, kStart);
        for (int i = 1; i <= 12; ++i) {
            if (TableCards[i].Owner < 2) {
                TableCards[i].Played = 1;
                ShowTableFace(i);
            } else {
                ShowTableBack(i);
            }
            F().imgPlay[i]->SetMousePointer(platform::vbArrow);
        }
        GameStage = 9;
    }

    // The computer's turn runs on its timer until it has done its part.
    static void RunComputer()
    {
        for (int i = 0; i < 20000 && frmCrib && frmCrib->tmeMuggins->isEnabled(); ++i) QApplication::processEvents();
        ASSERT_FALSE(frmCrib->tmeMuggins->isEnabled()) << "the computer's turn did not end";
    }

    // The player types into a count box and presses Enter, as at the keyboard.
    void TypeCount(int slot, const QString& text)
    {
        QLineEdit* box = Box(slot);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The player deals: the computer is typing its hand count.
    void LeadToComputerTyping()
    {
        ShowHands();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_EQ(MugginsState, 10);
    }

    // The player deals and has just entered the crib count: the computer's verdict runs.
    void LeadToCribVerdict()
    {
        ShowHands();
        RunComputer();
        btnAcceptMuggins_Click(0);
        TypeCount(1, QString::number(Truth(0)));
        RunComputer();
        TypeCount(3, QString::number(Truth(2)));
        ASSERT_EQ(MugginsState, 60);
    }

    static int Truth(int owner) { return CountHandPoints(TableCards, owner); }
    static int Count(const QString& line)
    {
        return static_cast<int>(std::count(PadEntries.begin(), PadEntries.end(), line));
    }
    static int Containing(const QString& piece)
    {
        return static_cast<int>(std::count_if(PadEntries.begin(), PadEntries.end(),
                                              [&piece](const QString& line) { return line.contains(piece); }));
    }
};

TEST_F(MugginsShowTest, ThePlayerDealsAndEveryCountIsAccepted)
{
    LayPlayedHand(0);
    const int computer = Truth(1), hand = Truth(0), crib = Truth(2);
    ShowHands();
    EXPECT_EQ(GameStage, 10);
    EXPECT_EQ(F().lblInfo->Tag, "Computer will count their hand");
    EXPECT_TRUE(Shown(Box(0)));
    EXPECT_TRUE(Box(0)->isReadOnly());
    EXPECT_FALSE(F().btnMuggins[0]->isEnabled()) << "the computer's button takes no click";
    EXPECT_EQ(MugginsBusy, -1);

    RunComputer();
    EXPECT_EQ(MugginsState, 20);
    EXPECT_EQ(Score(0)->Caption(), QString::number(computer)) << "at odds 0 the computer counts right";
    EXPECT_EQ(Scores[1], computer);
    EXPECT_TRUE(PairShown(0));
    EXPECT_TRUE(Shown(Box(1)));
    EXPECT_FALSE(Shown(Box(0)));
    EXPECT_EQ(F().lblInfo->Tag, "Count your hand");
    EXPECT_EQ(MugginsBusy, 0);

    btnAcceptMuggins_Click(0);
    EXPECT_EQ(MugginsState, 30);
    EXPECT_EQ(Count("Ann has accepted Brannock's score" + kBreak), 1);
    EXPECT_FALSE(PairShown(0));
    TypeCount(1, QString::number(hand));
    EXPECT_EQ(MugginsState, 40);
    EXPECT_EQ(Scores[0], hand);
    EXPECT_TRUE(PairShown(1)) << "the computer's verdict shows on pair 1";
    RunComputer();
    EXPECT_EQ(MugginsState, 50);
    EXPECT_EQ(Count("Brannock has accepted Ann's score" + kBreak), 1);
    EXPECT_FALSE(PairShown(1));
    EXPECT_TRUE(Shown(Box(3)));
    for (int i = 9; i <= 12; ++i) EXPECT_EQ(TableCards[i].Shown, TableCards[i].ImageIndex) << "the crib lies face up";

    TypeCount(3, QString::number(crib));
    EXPECT_EQ(MugginsState, 60);
    RunComputer();
    EXPECT_EQ(MugginsState, 0);
    EXPECT_EQ(GameStage, 11);
    EXPECT_EQ(F().lblInfo->Tag, "Click cards when ready");
    EXPECT_EQ(PadEntries.back(), QString(65, QLatin1Char('-')));
    EXPECT_EQ(Scores[0], hand + crib);
    EXPECT_EQ(Scores[1], computer);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(Shown(Box(slot)));
        EXPECT_FALSE(Shown(F().btnMuggins[static_cast<size_t>(slot)]));
        EXPECT_FALSE(PairShown(slot));
    }
    EXPECT_EQ(Containing("Total Points:  "), 3) << "each accepted count lists its hand with the true total";
}

TEST_F(MugginsShowTest, TheComputerDealsCatchesTheOvercountAndTheNextHandStartsAtOnce)
{
    LayPlayedHand(1);
    const int hand = Truth(0), computer = Truth(1), crib = Truth(3);
    ShowHands();
    EXPECT_EQ(F().lblInfo->Tag, "Count your hand");
    EXPECT_TRUE(Shown(Box(1)));
    EXPECT_FALSE(Box(1)->isReadOnly());
    TypeCount(1, QString::number(hand + 3));
    EXPECT_EQ(Scores[0], hand + 3);
    EXPECT_EQ(MugginsState, 20);
    // At odds 0 the computer sees every wrong claim: its verdict shows first, then it types its
    // own figure into the player's box, settles, and counts its own hand.
    EXPECT_TRUE(PairShown(1));
    EXPECT_EQ(MugginsBusy, -1);
    RunComputer();
    EXPECT_EQ(MugginsState, 40);
    EXPECT_TRUE(PairShown(0));
    EXPECT_FALSE(PairShown(1));
    EXPECT_EQ(OvercountsCaught, 1);
    EXPECT_EQ(Scores[0], hand) << "set back to the true count";
    EXPECT_EQ(Scores[1], 3 + computer) << "the computer takes the overcount it found, then its hand";
    EXPECT_EQ(Score(1)->Caption(), QString::number(hand));
    EXPECT_EQ(F().lblScoreMuggins[1]->Caption(), QString::number(hand + 3));
    EXPECT_TRUE(Shown(F().lblScoreMuggins[1]));
    const QString setBack = QStringLiteral("[Ann] [%1]  Ann overcounted and will be set back to %1 points instead of %2\r\n")
                                .arg(hand)
                                .arg(hand + 3);
    EXPECT_EQ(Count(setBack), 1);
    btnAcceptMuggins_Click(0);
    EXPECT_EQ(F().lblInfo->Tag, "Computer will count their Crib");
    RunComputer();
    EXPECT_EQ(MugginsState, 60);
    EXPECT_TRUE(PairShown(2));
    // The end of the show starts the next hand itself, also when it is reached while another
    // input is still being handled.
    InputBusy = kTrue;
    int key = 'a';
    F().Form_KeyPress(key);  // the A key accepts like the button
    EXPECT_EQ(key, 0);
    EXPECT_EQ(InputBusy, kTrue) << "the other input's flag is left as it was";
    InputBusy = kFalse;
    EXPECT_EQ(Scores[1], 3 + computer + crib);
    EXPECT_EQ(MugginsState, 0);
    EXPECT_EQ(GameStage, 12) << "the next hand has started without a click";
    EXPECT_EQ(Dealer, PlayerSeat);
    EXPECT_EQ(PadEntries.back(), QString(65, QLatin1Char('-')));
}

TEST_F(MugginsShowTest, ThePlayerFindsTheComputersMissedPoints)
{
    // At the largest odds with every chance test failing the computer misses points of its hand.
    HumanExtension.MiscountOdds = 4;
    HumanExtension.DifficultyLevel = 1;
    LayPlayedHand(0);
    const int truth = Truth(1);
    const int miscount = MiscountHand(TableCards, 1, CurrentMugginsOdds(), 0);
    ASSERT_LT(miscount, truth);
    ShowHands();
    RunComputer();
    EXPECT_EQ(Score(0)->Caption(), QString::number(miscount));
    EXPECT_EQ(ComputerMistakes, 1);
    btnDeclineMuggins_Click(0);
    EXPECT_EQ(MugginsState, 15);
    EXPECT_FALSE(Shown(Box(1)));
    EXPECT_EQ(Box(0)->text(), QString::number(miscount)) << "the challenge starts from the computer's count";
    TypeCount(0, QString::number(truth));
    EXPECT_EQ(ComputerMistakes, 3);
    EXPECT_EQ(Scores[1], miscount) << "an undercount never touches the counter";
    EXPECT_EQ(Scores[0], truth - miscount);
    EXPECT_EQ(MugginsState, 21);
    EXPECT_TRUE(Shown(Box(1))) << "now the player counts the own hand";
    EXPECT_FALSE(PairShown(0));
}

TEST_F(MugginsShowTest, AWrongChallengeOfARightCountGivesTheCounterItsBonus)
{
    LayPlayedHand(0);
    const int computer = Truth(1);
    ShowHands();
    RunComputer();
    btnDeclineMuggins_Click(0);
    TypeCount(0, QString::number(computer + 2));
    EXPECT_EQ(Count("[Brannock] [" + QString::number(computer + 1) + "]  The score of " + QString::number(computer) +
                    " is correct and Brannock will receive a 1 point bonus"),
              1);
    EXPECT_EQ(Scores[1], computer + 1);
    EXPECT_EQ(MugginsState, 21);
}

TEST_F(MugginsShowTest, AnEmptyBoxAsksAboutAZeroHandAndACountAbove29IsRefused)
{
    LayPlayedHand(1);
    const int hand = Truth(0);
    ASSERT_GT(hand, 2);
    ShowHands();
    platform::PushMsgBoxAnswer(platform::vbNo);
    QTest::keyClick(Box(1), Qt::Key_Return);
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].text, "Are you sure that you have a Zero point hand?");
    EXPECT_EQ(platform::AskedDialogs()[0].title, "Count your hand");
    EXPECT_EQ(MugginsState, 10);
    EXPECT_EQ(MugginsBusy, 0);
    EXPECT_TRUE(Shown(Box(1)));

    QTest::keyClicks(Box(1), "3.#$1");
    EXPECT_EQ(Box(1)->text(), "31") << "only digits reach the box";
    QTest::keyClick(Box(1), Qt::Key_Return);
    EXPECT_EQ(platform::AskedDialogs().back().text, "You may not enter a value above 29.");
    EXPECT_EQ(Box(1)->text(), "31");
    EXPECT_EQ(MugginsBusy, 0);
    EXPECT_EQ(Scores[0], 0);

    Box(1)->clear();
    platform::PushMsgBoxAnswer(platform::vbYes);
    QTest::keyClick(Box(1), Qt::Key_Return);
    EXPECT_EQ(MugginsState, 20);
    EXPECT_EQ(Score(1)->Caption(), "0");
}

TEST_F(MugginsShowTest, EnterInAReadOnlyBoxOrWhileAStepRunsSubmitsNothing)
{
    LayPlayedHand(0);
    ShowHands();
    // The computer's count box: read-only, the computer at work.
    const size_t entries = PadEntries.size();
    QTest::keyClick(Box(0), Qt::Key_Return);
    EXPECT_EQ(PadEntries.size(), entries);
    EXPECT_EQ(MugginsState, 10);
    RunComputer();
    // The player's own count while the computer's verdict runs: Enter and the button do nothing.
    TypeCount(1, QString::number(Truth(0)));
    ASSERT_EQ(MugginsState, 40);
    Box(1)->show();
    Box(1)->setReadOnly(false);
    Box(1)->setText(QStringLiteral("5"));
    const size_t before = PadEntries.size();
    const int16_t score = Scores[0];
    QTest::keyClick(Box(1), Qt::Key_Return);
    btnMuggins_Click(1);
    EXPECT_EQ(PadEntries.size(), before);
    EXPECT_EQ(Scores[0], score) << "a count is pegged once";
    EXPECT_EQ(MugginsState, 40);
}

TEST_F(MugginsShowTest, AGameWonByTheLastCountIsAnnouncedOnce)
{
    HumanPlayer.Game.AllowDoubleSkunks = Tagged::boolean(true);
    for (int dealer : {1, 0}) {
        SCOPED_TRACE(dealer);
        LayPlayedHand(dealer);
        GameWinner = -1;
        HumanCounters = {};
        ComputerCounters = {};
        const int crib = Truth(dealer + 2);
        ASSERT_GT(crib, 0);
        // The dealer stands just short of the crib's points; the other side is far behind.
        Scores[static_cast<size_t>(dealer)] = static_cast<int16_t>(121 - crib);
        Scores[static_cast<size_t>(1 - dealer)] = 100;
        // Both hands are claimed as 0 so only the crib decides.
        for (int i = 1; i <= 12; ++i)
            if (TableCards[i].Owner < 2) TableCards[i].Owner = -1;
        RawScores = Scores;
        BackPegHoles = {-1, -1};
        ShowHands();
        for (int guard = 0; guard < 20 && MugginsState != 0; ++guard) {
            RunComputer();
            if (MugginsState == 0) break;
            if (PairShown(0)) btnAcceptMuggins_Click(0);
            else if (PairShown(2)) btnAcceptMuggins_Click(2);
            else if (Shown(Box(1))) TypeCount(1, QStringLiteral("0"));
            else if (Shown(Box(3))) TypeCount(3, QString::number(crib));
        }
        EXPECT_EQ(GameWinner, dealer);
        const GameCounters& winner = dealer == PlayerSeat ? HumanCounters : ComputerCounters;
        EXPECT_EQ(winner.Wins, 1) << "the game is credited once";
        EXPECT_EQ(HumanCounters.GamesPlayed, 1);
        EXPECT_NE(PadEntries.back(), QString(65, QLatin1Char('-'))) << "no separator after the result";
    }
}

TEST_F(MugginsShowTest, TheComputersChallengeFigureCannotBeTypedOver)
{
    LayPlayedHand(1);
    const int hand = Truth(0);
    ShowHands();
    TypeCount(1, QString::number(hand + 3));
    // The verdict first; then the computer types its own figure into the player's box.
    for (int i = 0; i < 20000 && !(MugginsState == 15 && Box(1)->text() == QString::number(ComputerFigure)); ++i)
        QApplication::processEvents();
    ASSERT_EQ(MugginsState, 15);
    ASSERT_EQ(ComputerFigure, hand);
    EXPECT_TRUE(Box(1)->isReadOnly());
    Box(1)->setFocus();
    QTest::keyClick(Box(1), Qt::Key_Backspace);
    QTest::keyClicks(Box(1), QString::number(hand + 3));
    EXPECT_EQ(Box(1)->text(), QString::number(hand));
    RunComputer();
    EXPECT_EQ(Scores[0], hand) << "the overcount is set back to the computer's figure";
    EXPECT_EQ(Containing("has accepted"), 0);
}

// A new match started from the keyboard (F11) while the computer still has a step of the show
// before it: nothing of the old show reaches the new game.
TEST_F(MugginsShowTest, ANewMatchDuringTheComputersTurnStartsClean)
{
    struct Case {
        const char* name;
        std::function<void()> lead;
    };
    const Case cases[] = {
        {"while the computer types its hand count", [this] { LeadToComputerTyping(); }},
        {"just after the player entered the crib count", [this] { LeadToCribVerdict(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSeat = 0;  // the cases follow one another on the same table
        LayPlayedHand(0);
        c.lead();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(F().tmeMuggins->isEnabled()) << "the computer's turn is under way";
        F().FunctionKey(Qt::Key_F11);
        for (int i = 0; i < 3000; ++i) QApplication::processEvents();
        EXPECT_FALSE(F().tmeMuggins->isEnabled());
        EXPECT_EQ(MugginsState, 0);
        EXPECT_EQ(Scores[0], 0);
        EXPECT_EQ(Scores[1], 0);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_FALSE(Shown(Box(slot))) << slot;
            EXPECT_FALSE(Shown(F().btnMuggins[static_cast<size_t>(slot)])) << slot;
            EXPECT_FALSE(PairShown(slot)) << slot;
            EXPECT_FALSE(Shown(F().btnDeclineMuggins[static_cast<size_t>(slot)])) << slot;
        }
        ASSERT_FALSE(PadEntries.empty());
        EXPECT_EQ(PadEntries[0], QStringLiteral("  New Game\r\n"));
        EXPECT_EQ(Containing("Counts"), 0);
        EXPECT_EQ(Containing("accepted"), 0);
    }
}

TEST_F(MugginsShowTest, TheTwelveButtonPicturesAreDrawnAndTheirWordsFollowTheLanguage)
{
    const QStringList keys = {"Muggins", "MugginsHot", "ComputerMuggins", "ComputerMugginsHot", "Accept", "AcceptHot",
                              "Decline", "DeclineHot", "AcceptCPU", "AcceptHotCPU", "DeclineCPU", "DeclineHotCPU"};
    // Every picture is drawn and differs from the others (the lit and the dim lamps included).
    QSet<QByteArray> looks;
    for (const QString& key : keys) {
        const QImage image = F().imlMuggins.Item(key).toImage();
        ASSERT_FALSE(image.isNull()) << key.toStdString();
        looks.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes())));
    }
    EXPECT_EQ(looks.size(), keys.size());
    // The words on the buttons are drawn in the player's language.
    platform::Image* accept = F().btnAcceptMuggins[0];
    muggins::SetButtonPicture(accept, QStringLiteral("Accept"));
    const QImage english = accept->Picture().toImage();
    HumanPlayer.Language = Tagged::int16(1);
    muggins::SetButtonPicture(accept, QStringLiteral("Accept"));
    const QImage french = accept->Picture().toImage();
    HumanPlayer.Language = Tagged::int16(0);
    muggins::SetButtonPicture(accept, QStringLiteral("Accept"));
    EXPECT_NE(english, french);
    EXPECT_EQ(accept->Picture().toImage(), english);
}

// --- whole games ----------------------------------------------------------------------------

class MugginsGameRunTest : public MugginsShowTest {
protected:
    void SetUp() override
    {
        MugginsShowTest::SetUp();
        platform::ScriptRandom({});
        platform::SeedRandom(4242);
        HumanExtension.MiscountOdds = 2;
        ResetPegs();  // the pegs of a new game
        due_.start(0);
    }
    void TearDown() override
    {
        due_.stop();
        MugginsShowTest::TearDown();
    }


    // The scripted player: counts right four times in five, accepts a right count of the
    // computer, challenges a wrong one with the true count (or a near miss now and then).
    void PlayShowByHand()
    {
        // A count that wins the game still gets its verdict: the show runs on until it ends.
        for (int guard = 0; guard < 100 && MugginsState != 0; ++guard) {
            RunComputer();
            ExpectPegsOnTheirHoles();
            if (HasFatalFailure() || MugginsState == 0) return;
            ASSERT_EQ(MugginsBusy, 0) << "the show waits for the player at state " << MugginsState;
            const int computer = 1 - PlayerSeat;
            if (PairShown(0) || PairShown(2)) {
                const int pair = PairShown(0) ? 0 : 2;
                const int truth = Truth(computer + (pair == 2 ? 2 : 0));
                if (ReadCount(Score(pair)->Caption()) == truth && rng_() % 8 != 0) btnAcceptMuggins_Click(pair);
                else btnDeclineMuggins_Click(pair);
                continue;
            }
            bool typed = false;
            for (int slot = 0; slot < 4 && !typed; ++slot) {
                QLineEdit* box = Box(slot);
                if (!Shown(box) || box->isReadOnly()) continue;
                const int owner = (slot == 0 || slot == 2 ? computer : static_cast<int>(PlayerSeat)) + (slot >= 2 ? 2 : 0);
                int figure = Truth(owner);
                if (rng_() % 5 == 0) figure = std::clamp(figure + static_cast<int>(rng_() % 7) - 3, 0, 29);
                TypeCount(slot, QString::number(figure));
                typed = true;
            }
            ASSERT_TRUE(typed) << "nothing for the player to do at state " << MugginsState;
        }
    }

    void PlayHand(int dealer)
    {
        DealRandomHand(dealer);
        while (GameWinner < 0 && GameStage == 9 && MatchOver == 0) {
            const int slot = FirstPlayableCard();
            ASSERT_NE(slot, 0);
            PlayerPlayCard(static_cast<int16_t>(slot));
            ExpectPegsOnTheirHoles();
        }
        const size_t before = PadEntries.size();
        if (GameStage == 10) PlayShowByHand();
        if (HasFatalFailure()) return;
        ++hands_;
        for (size_t i = before; i < PadEntries.size(); ++i) {
            if (PadEntries[i].contains(QLatin1String("submitted a score of"))) ++challenges_;
            if (PadEntries[i].contains(QLatin1String("has accepted"))) ++accepts_;
        }
        EXPECT_FALSE(frmCrib->tmeMuggins->isEnabled());
        ExpectPegsOnTheirHoles();
        if (MatchOver == 0) {
            for (int seat = 0; seat < 2; ++seat)
                EXPECT_EQ(PadScore(seat), Scores[static_cast<size_t>(seat)]) << "seat " << seat << " after the show";
        }
    }

    int MatchesDecided() const
    {
        return HumanPlayer.Trophies + HumanCounters.Trophies + HumanPlayer.MatchesLost + HumanCounters.MatchesLost;
    }

    // Between scores a seat's back peg stands on the score before its last points and the other
    // peg on its score, whatever a step of the show or a set-back did.
    static void ExpectPegsOnTheirHoles()
    {
        for (int seat = 0; seat < 2; ++seat) {
            const auto s = static_cast<size_t>(seat);
            const auto& holes = seat == 0 ? PegHole1 : PegHole2;
            const auto moving = static_cast<size_t>(MovingPeg[s]);
            EXPECT_EQ(holes[moving], BackPegHoles[s]) << "the back peg of seat " << seat;
            EXPECT_EQ(holes[1 - moving], Scores[s]) << "the front peg of seat " << seat;
        }
    }

    void PlayGame()
    {
        int hands = 0;
        int dealer = 1 - PlayerSeat;
        GameWinner = -1;
        const int decidedBefore = MatchesDecided();
        const int playedBefore = HumanCounters.GamesPlayed;
        while (GameWinner < 0 && MatchOver == 0 && MatchesDecided() == decidedBefore && hands < 60) {
            PlayHand(dealer);
            if (HasFatalFailure()) return;
            dealer = 1 - dealer;
            ++hands;
        }
        ASSERT_TRUE(GameWinner >= 0 || MatchOver != 0 || MatchesDecided() != decidedBefore) << "no winner after " << hands;
        EXPECT_EQ(MugginsState, 0);
        if (MatchOver == 0 && MatchesDecided() == decidedBefore) {
            EXPECT_EQ(GameWinner, Scores[0] > Scores[1] ? 0 : 1);
            EXPECT_NE(Scores[0], Scores[1]);
            EXPECT_GT(HumanCounters.GamesPlayed, playedBefore) << "the game was announced";
            ++games_;
            RecordGameWin(false);
        }
    }

    std::mt19937 rng_{7};
    int hands_ = 0;
    int challenges_ = 0;
    int accepts_ = 0;
    int games_ = 0;

private:
    QTimer due_;
};

TEST_F(MugginsGameRunTest, SeededGamesCountedByHandEachEndWithOneWinnerAndAPadThatAgrees)
{
    HumanPlayer.Game.LongMatch = 1;
    for (int game = 0; game < 100 && !HasFatalFailure(); ++game) {
        SCOPED_TRACE(game);
        const int decided = MatchesDecided();
        HumanExtension.DifficultyLevel = static_cast<int16_t>(game % 3);
        PlayGame();
        if (MatchesDecided() != decided) PlayerSeat = static_cast<int16_t>(1 - PlayerSeat);
    }
    // Every game went through many shows, with counts accepted and counts challenged.
    EXPECT_GT(games_, 50);
    EXPECT_GT(hands_, 100 * 5);
    EXPECT_GT(challenges_, 100);
    EXPECT_GT(accepts_, 100 * 5);
}

// The same games on the shown window with the pegs flying: on every tick of a flight a key or a
// click arrives (the digits, the verdict keys, Enter in the focused box, a press on a table card
// or on the Accept, Decline and Muggins buttons). None of them starts a second score while the
// pegs walk: the pegs keep to their holes after every step.
TEST_F(MugginsGameRunTest, KeysAndClicksDuringThePegWalkScoreNothing)
{
    HumanExtension.NoAnimation = 0;
    HumanPlayer.GameSpeed = Tagged::int16(3);
    frmCrib->show();
    const std::vector<int> keys = {Qt::Key_1, Qt::Key_A, Qt::Key_2, Qt::Key_D, Qt::Key_Return};
    int arrivals = 0;
    QObject::connect(frmCrib->tmePeg, &platform::Timer::tick, frmCrib, [this, &arrivals, &keys] {
        const int n = arrivals++;
        const auto slot = static_cast<size_t>((n / 4) % 4);
        switch (n % 4) {
        case 0: {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : frmCrib, static_cast<Qt::Key>(keys[static_cast<size_t>(n / 4) % keys.size()]));
            break;
        }
        case 1: QTest::mouseClick(F().imgPlay[1 + (n / 4) % 12], Qt::LeftButton); break;
        case 2: QTest::mouseClick(F().btnAcceptMuggins[slot], Qt::LeftButton); break;
        default: QTest::mouseClick(F().btnMuggins[slot], Qt::LeftButton); break;
        }
    });
    for (int game = 0; game < 4 && !HasFatalFailure(); ++game) {
        SCOPED_TRACE(game);
        PlayGame();
    }
    EXPECT_GT(arrivals, 1000);
}

}  // namespace
