// The show: the three counts in the order of the rules for either dealer, the score boxes, the
// pad blocks and totals, the statistics, and a game decided in the middle of the show.
#include "game/HandFlow.h"
#include "game/HandScorer.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "play/Pegging.h"
#include "play/PlayTest.h"

#include <QDir>
#include <QFile>
#include <QFrame>

using namespace playtest;

namespace {

// This line of 72 tildes opens the explanation text that OneCountAnnouncedByItsSize hands to
// AnnounceHandCount.
const QString kTildes(72, QLatin1Char('~'));

class ShowTest : public PlayTest {
protected:
    // Every card of a laid hand played face up, as the eighth card leaves the table; the crib
    // lies face down.
    void PlayAllCards()
    {
        // Owners 0 and 1 are the two hands, which are marked played and shown face up; owners 2
        // and 3 are the crib, which stays face down.
        for (int i = 1; i <= 12; ++i) {
            if (TableCards[i].Owner < 2) {
                TableCards[i].Played = 1;
                ShowTableFace(i);
            } else {
                ShowTableBack(i);
            }
            // Every slot gets the arrow pointer, so the pointers the show sets afterwards can be
            // told apart from the ones left here.
            frmCrib->imgPlay[i]->SetMousePointer(platform::vbArrow);
        }
        // Stage 9 is the stage OpenPlay sets for the play, so ShowHands starts from the state the
        // play leaves.
        GameStage = 9;
        frmCrib->pctTotal->SetVisible(true);
        RunningTotalVisible = kTrue;
    }
    static platform::Label* Box(int slot) { return frmCrib->lblScore[static_cast<size_t>(slot)]; }
    // A score box counts as bordered only when its frame shape is QFrame::Box.
    static bool Bordered(int slot) { return Box(slot)->frameShape() == QFrame::Box; }
    // Only the "Counts Hand" and "Counts Crib" headers are kept from the pad, so the list gives
    // the order in which the counts were made.
    static QStringList Headers()
    {
        QStringList headers;
        for (const QString& line : PadEntries)
            if (line.endsWith(QLatin1String("Counts Hand")) || line.endsWith(QLatin1String("Counts Crib"))) headers << line;
        return headers;
    }
};

// Player: 5H 5D JS 10C (20 with the 5 start... counted below); computer: AC 2C 3D 9S; crib:
// 4H 4S 7C 8D; start 5S.
const std::vector<Card> kPlayer = {{5, H}, {5, D}, {J, S}, {10, C}};
const std::vector<Card> kComputer = {{A, C}, {2, C}, {3, D}, {9, S}};
const std::vector<Card> kCrib = {{4, H}, {4, S}, {7, C}, {8, D}};
const Card kStart = {5, S};

TEST_F(ShowTest, TheComputerDealsThePlayerCountsFirst)
{
    // Dealer 1 is the computer, so the player as non-dealer counts first and the crib gets owner 1
    // + 2 = 3.
    LayCards(1, kPlayer, kComputer, kCrib, kStart);
    PlayAllCards();
    // The expected points come from CountHandPoints before ShowHands runs, so the test compares
    // the show against the scorer rather than against fixed numbers.
    const int player = CountHandPoints(TableCards, 0);
    const int computer = CountHandPoints(TableCards, 1);
    const int crib = CountHandPoints(TableCards, 3);
    ShowHands();
    EXPECT_EQ(Headers(), (QStringList{"[Ann]  Counts Hand", "[Brannock]  Counts Hand", "[Brannock]  Counts Crib"}));
    // Box 1 holds the player's hand, box 0 the computer's hand and box 2 the computer's crib; box
    // 3 stays empty when the computer deals.
    EXPECT_EQ(Box(1)->Caption(), QString::number(player));
    EXPECT_EQ(Box(0)->Caption(), QString::number(computer));
    EXPECT_EQ(Box(2)->Caption(), QString::number(crib));
    EXPECT_EQ(Box(3)->Caption(), "");
    EXPECT_EQ(Scores[0], player);
    // The dealer's score is its hand plus its crib.
    EXPECT_EQ(Scores[1], computer + crib);
    // A line of 34 dashes is the last pad entry once all three counts are done.
    EXPECT_EQ(PadEntries.back(), QString(34, QLatin1Char('-')));
    // Stage 11 is reached only after the full show; a game won during the show leaves the stage at
    // 9, as tested below.
    EXPECT_EQ(GameStage, 11);
    EXPECT_EQ(frmCrib->lblInfo->Tag, "Click cards when ready");
    EXPECT_FALSE(frmCrib->pctTotal->isVisibleTo(frmCrib));
    EXPECT_EQ(RunningTotalVisible, 0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(TableCards[i].Shown, TableCards[i].ImageIndex) << "slot " << i << " face up";
        // The player's cards get the custom pointer back for the next click, and every other slot
        // keeps the arrow.
        EXPECT_EQ(frmCrib->imgPlay[i]->MousePointer(), TableCards[i].Owner == 0 ? platform::vbCustom : platform::vbArrow);
    }
    EXPECT_EQ(HumanCounters.HandsCounted, 1);
    EXPECT_EQ(ComputerCounters.HandsCounted, 1);
    EXPECT_EQ(ComputerCounters.CribsCounted, 1);
    EXPECT_EQ(ComputerCounters.CribPoints, crib);
}

TEST_F(ShowTest, ThePlayerDealsTheComputerCountsFirstAndThePlayersCribGoesToBoxThree)
{
    // With dealer 0 the crib gets owner 0 + 2 = 2, and its count goes to box 3 instead of box 2.
    LayCards(0, kPlayer, kComputer, kCrib, kStart);
    PlayAllCards();
    const int player = CountHandPoints(TableCards, 0);
    const int crib = CountHandPoints(TableCards, 2);
    ShowHands();
    EXPECT_EQ(Headers(), (QStringList{"[Brannock]  Counts Hand", "[Ann]  Counts Hand", "[Ann]  Counts Crib"}));
    EXPECT_EQ(Box(1)->Caption(), QString::number(player));
    EXPECT_EQ(Box(3)->Caption(), QString::number(crib));
    EXPECT_EQ(Box(2)->Caption(), "");
    // The player deals here, so the hand and the crib both score to seat 0.
    EXPECT_EQ(Scores[0], player + crib);
    EXPECT_EQ(HumanCounters.CribsCounted, 1);
    EXPECT_EQ(HumanCounters.BestCrib, crib);
    // The player's crib takes the next click as well as the hand.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(frmCrib->imgPlay[i]->MousePointer(), TableCards[i].Owner == 1 ? platform::vbArrow : platform::vbCustom);
}

TEST_F(ShowTest, AGameDecidedInTheShowStopsAfterThatCount)
{
    LayCards(1, kPlayer, kComputer, kCrib, kStart);
    PlayAllCards();
    // From 115 the player's own hand count is enough to reach 121 before the computer counts.
    Scores = {115, 50};
    RawScores = Scores;
    BackPegHoles = {114, 49};
    ShowHands();
    EXPECT_EQ(GameWinner, 0);
    EXPECT_EQ(Scores[0], 121);
    // Only the player's header appears: the computer's hand and the crib are never announced.
    EXPECT_EQ(Headers(), QStringList{"[Ann]  Counts Hand"});
    EXPECT_TRUE(PadEntries.end() != std::find(PadEntries.begin(), PadEntries.end(), "[Ann]  121 Points.\r\n"));
    EXPECT_EQ(Box(0)->Caption(), "");
    EXPECT_EQ(Box(2)->Caption(), "");
    // The stage stays 9, the play stage, since the show never completes.
    EXPECT_EQ(GameStage, 9);
    EXPECT_EQ(ComputerCounters.HandsCounted, 0);
    // The dealer's hand stays face down: it was never counted.
    EXPECT_TRUE(std::find(PadEntries.begin(), PadEntries.end(), QString(34, QLatin1Char('-'))) == PadEntries.end());
}

TEST_F(ShowTest, WithMugginsTheShowIsHandedOverUncounted)
{
    LayCards(1, kPlayer, kComputer, kCrib, kStart);
    PlayAllCards();
    // With muggins on, ShowHands leaves the counting to the player: no header, no points and no
    // boxes filled.
    HumanPlayer.MugginsDuringCount = Tagged::boolean(true);
    // The hand's pegging points, 7, are still moved into the best pegging record and then cleared,
    // even though nothing is counted.
    HumanCounters.HandPeggingPoints = 7;
    ShowHands();
    EXPECT_TRUE(Headers().isEmpty());
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{0, 0}));
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Box(slot)->Caption(), "");
    EXPECT_EQ(HumanCounters.HandPeggingPoints, 0);
    EXPECT_EQ(HumanExtension.BestPointsPegging, 7);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(TableCards[i].Shown, 0) << "the dealer's hand lies face down";
}

TEST_F(ShowTest, TheBestPeggingOfAHandIsRaisedOnlyWhenBeaten)
{
    struct Case {
        int16_t best, hand, after;
    };
    // Each case gives the best so far, the hand's pegging and the best expected after: 4 does not
    // beat 9, 12 does, and 0 against 0 stays 0.
    for (const Case c : {Case{9, 4, 9}, Case{9, 12, 12}, Case{0, 0, 0}}) {
        LayCards(1, kPlayer, kComputer, kCrib, kStart);
        PlayAllCards();
        Scores = {0, 0};
        RawScores = Scores;
        HumanExtension.BestPointsPegging = c.best;
        HumanCounters.HandPeggingPoints = c.hand;
        ComputerCounters.HandPeggingPoints = c.hand;
        ShowHands();
        EXPECT_EQ(HumanExtension.BestPointsPegging, c.after);
        // The computer's record is reset to 0 at the end of each case, so after each show it
        // equals that hand's pegging.
        EXPECT_EQ(ComputerExtension.BestPointsPegging, c.hand);
        EXPECT_EQ(HumanCounters.HandPeggingPoints, 0);
        EXPECT_EQ(ComputerCounters.HandPeggingPoints, 0);
        ComputerExtension.BestPointsPegging = 0;
    }
}

TEST_F(ShowTest, OneCountAnnouncedByItsSize)
{
    struct Case {
        int seat, slot, points, scoreBefore;
        bool bold, border;
        std::vector<QString> totals;  // the lines after the explanation
        SoundCall sound;
        bool over;
    };
    const long sync = platform::SND_NODEFAULT;
    const QString br = QStringLiteral("\r\n");
    const Case cases[] = {
        {0, 1, 0, 40, false, false, {"Zero point Hand." + br}, {1, "Zero", sync}, false},
        {0, 1, 1, 40, false, false, {"One point hand." + br, "[Ann]  41 Points." + br}, {}, false},
        {1, 0, 12, 40, true, false, {"12 Total points in the hand." + br, "[Brannock]  52 Points." + br}, {1, "Blip", sync | platform::SND_ASYNC}, false},
        {0, 3, 16, 40, true, true, {"16 Total points in the hand." + br, "[Ann]  56 Points." + br}, {4, "Player_Win", sync}, false},
        {1, 2, 29, 40, true, true, {"29 Total points in the hand." + br, "[Brannock]  69 Points." + br}, {4, "CPU_Win", sync}, false},
        {0, 1, 8, 115, false, false, {"8 Total points in the hand." + br, "[Ann]  121 Points." + br}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The winner, scores, pegs and counters are reset for each case, so every announcement
        // starts from a game still open.
        GameWinner = -1;
        Scores = {0, 0};
        Scores[static_cast<size_t>(c.seat)] = static_cast<int16_t>(c.scoreBefore);
        RawScores = Scores;
        BackPegHoles = {-1, -1};
        HumanCounters = {};
        ComputerCounters = {};
        TableCards[1].ImageIndex = 1;
        // The same random draw is scripted before the sound check and again before the
        // announcement, so both make the same choice of sound.
        platform::ScriptRandom({0.5});
        EXPECT_EQ(HandCountSound(c.points, c.seat == PlayerSeat), c.sound);
        platform::ScriptRandom({0.5});
        const size_t before = PadEntries.size();
        const QString explanation = kTildes + br + "Points for Hand.";
        // The return value is true only when the count ends the game, as in the last case, where
        // 115 + 8 reaches 121.
        EXPECT_EQ(AnnounceHandCount(static_cast<int16_t>(c.seat), static_cast<int16_t>(c.slot), static_cast<int16_t>(c.points), explanation), c.over);
        const QString name = c.seat == 0 ? "[Ann]  " : "[Brannock]  ";
        QStringList expected = {" ", name + (c.slot >= 2 ? "Counts Crib" : "Counts Hand"), explanation};
        for (const QString& t : c.totals) expected << t;
        // A game won by the count adds its result after the count's lines.
        EXPECT_EQ(PadSince(before).mid(0, c.over ? expected.size() : -1), expected);
        EXPECT_EQ(Box(c.slot)->Caption(), QString::number(c.points));
        EXPECT_TRUE(Box(c.slot)->isVisibleTo(frmCrib));
        EXPECT_EQ(Box(c.slot)->font().bold(), c.bold);
        EXPECT_EQ(Bordered(c.slot), c.border);
        // The score is capped at 121, so the 115 + 8 = 123 case ends at 121.
        EXPECT_EQ(Scores[static_cast<size_t>(c.seat)], std::min(c.scoreBefore + c.points, 121));
        const GameCounters& counters = c.seat == PlayerSeat ? HumanCounters : ComputerCounters;
        // Slots 0 and 1 are hands and slots 2 and 3 are cribs, so the count goes to the hand
        // counters or the crib counters.
        EXPECT_EQ(c.slot < 2 ? counters.HandsCounted : counters.CribsCounted, 1);
        EXPECT_EQ(c.slot < 2 ? counters.HandPoints : counters.CribPoints, c.points);
        EXPECT_EQ(c.slot < 2 ? counters.BestHand : counters.BestCrib, c.points);
    }
    // Without an explanation the header lines are left out.
    GameWinner = -1;
    const size_t before = PadEntries.size();
    // With an empty explanation the first line written is the total itself.
    AnnounceHandCount(0, 1, 2, {});
    EXPECT_EQ(PadSince(before).first(), "2 Total points in the hand.\r\n");
}

}  // namespace
namespace {

// A click on the deck or Enter while the winning peg flies or the winner's cheer plays, even from
// a step that does not hold the input itself, waits: the game keeps its result line, its credit
// and its place, and no next game starts under it.
TEST_F(ShowTest, AClickOrKeyDuringTheWinningFlightOrTheCheerNeverSkipsTheResult)
{
    LayCards(1, kPlayer, kComputer, kCrib, kStart);
    PlayAllCards();
    frmCrib->show();
    // Animation is turned on so the winning peg really flies on the peg timer, giving ticks during
    // which input can arrive.
    HumanExtension.NoAnimation = 0;
    GamesWon = {1, 0};
    Scores = {115, 50};
    RawScores = Scores;
    BackPegHoles = {114, 49};
    // The deck cards take the custom pointer so a click on them would be accepted if nothing held
    // it back.
    for (platform::Image* card : frmCrib->imgCard) card->SetMousePointer(platform::vbCustom);
    QDir().mkpath(AppFolder + QStringLiteral("Sounds"));
    // Empty win1 to win11 sound files are created so the win cheer is requested, which triggers
    // the sound observer below.
    for (int n = 1; n <= 11; ++n) QFile(AppFolder + QStringLiteral("Sounds/win%1.wav").arg(n)).open(QIODevice::WriteOnly);

    int pressed = 0;
    // Each press sends Enter (key code 13) and then a deck click, moving the clicked card along
    // the deck each time.
    const auto press = [&pressed] {
        ++pressed;
        int key = 13;
        frmCrib->Form_KeyPress(key);
        ClickDeckCard(static_cast<int16_t>(10 + pressed % 20), 1);
    };
    // Once the player reaches 121, every peg tick during the flight presses.
    QObject::connect(frmCrib->tmePeg, &platform::Timer::tick, frmCrib, [&press] {
        if (Scores[0] >= 121) press();
    });
    platform::SetSoundRequestObserver([&press](const platform::SoundRequest& r) {
        if (r.text.contains(QStringLiteral("win"))) press();
    });
    // InputBusy is cleared before the show and again after it, so the presses are held back only
    // by the show itself.
    InputBusy = kFalse;
    ShowHands();
    platform::SetSoundRequestObserver({});
    InputBusy = kFalse;

    // At least two presses show that input came both during the flight and during the cheer.
    EXPECT_GE(pressed, 2);
    EXPECT_EQ(GameWinner, 0);
    EXPECT_EQ(GameStage, 9);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{1, 0}));  // credited at the next click, not under the show
    EXPECT_EQ(HumanCounters.Wins, 3);  // a double skunk
    ASSERT_GE(PadLastIndex, 1);
    // The score line sits just before the last pad entry, and the skunk result is the last entry,
    // with nothing written after it.
    EXPECT_EQ(PadEntries[static_cast<size_t>(PadLastIndex) - 1], QStringLiteral("[Ann]  121 Points.\r\n"));
    EXPECT_EQ(PadEntries[static_cast<size_t>(PadLastIndex)], QStringLiteral("[Ann]  Ann has Double Skunked Brannock!!"));
}

}  // namespace
