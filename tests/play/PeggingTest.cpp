// Pegging a card in the play: one table of what a card scores on the pile it lands on, with the
// pad lines, the points and the sounds it asks for, and what happens to the count and the turn.
#include "play/Pegging.h"
#include "play/PlayTest.h"
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

using namespace playtest;

// Checks pegging through one parameterized table: each PegCase lays a pile, a card and the held
// cards on the table, then plays the card and compares the points, pad lines, sounds, count and
// turn with the row. LayCase fills TableCards, PlayPile, the count label and PlayTurn.
// ScoringSounds then predicts the sounds by running ScorePlayedCard and NextTurn on copies, so the
// real play still starts from the laid table. The second test reuses one row with the scores
// raised to 115 to check how a game-winning card ends its pad lines. The PrintTo overloads make
// test failures show sounds and cases readably.
inline void PrintTo(const SoundCall& s, std::ostream* out)
{
    *out << s.Value << " " << s.EventName.toStdString();
}

namespace {

enum Side { Player, Computer };

// A card with the side that plays or played it; the seat is chosen only in LayCase.
struct Pegged {
    Card card;
    Side side;
};

struct PegCase {
    const char* name;
    std::vector<Pegged> pile;  // cards played before, oldest first
    // Shown on the count label before the card; if it plus the card's value passes 31, the card is
    // refused.
    int countBefore;
    Pegged card;  // the card played now
    std::vector<Card> playerHolds;
    std::vector<Card> computerHolds;
    int points;                  // pegging points of the card's side
    std::vector<QString> lines;  // the pad lines of the card, in order
    std::vector<SoundCall> sounds;  // what the scoring asks for besides the click and the deal
    // Neither this nor turnAfter is checked when the pile already holds seven cards, because the
    // show follows at once.
    int countAfter;
    Side turnAfter;
};

// Lets test output name a failing case instead of dumping its fields.
void PrintTo(const PegCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every expected sound carries this flag, so the comparison with the recorded calls includes it.
const long kSync = platform::SND_NODEFAULT;
SoundCall Snd(int value, const char* name)
{
    return {value, QString::fromLatin1(name), kSync};
}
std::vector<SoundCall> Times(int n, const SoundCall& s)
{
    return std::vector<SoundCall>(static_cast<size_t>(n), s);
}
// Takes its first list by value so it can append to it and return it without touching the caller's
// list.
std::vector<SoundCall> Join(std::vector<SoundCall> a, const std::vector<SoundCall>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pad line prefixes: the rows' player cards write under N and the computer's cards under B.
const QString N = QStringLiteral("[Ann] ");
const QString B = QStringLiteral("[Brannock] ");

// In the rows, a run of n cards expects n - 2 "Straight" sounds, a triple pair 2 "Triple" and a
// quadruple pair 3 "Quadruple". A go row makes every held card too big: in "go", 20 + 9 = 29, and
// 5 or 8 would pass 31, so the computer scores 1 and the count drops to 0.
const std::vector<PegCase> kCases = {
    {"pair", {{{5, H}, Player}}, 5, {{5, C}, Computer}, {{A, S}}, {}, 2,
     {B + "[2]  2 points for a pair."}, {Snd(1, "Pair")}, 10, Player},
    {"pair royal", {{{7, H}, Computer}, {{7, S}, Player}}, 14, {{7, C}, Computer}, {{A, S}}, {}, 6,
     {B + "[6]  6 points for a triple pair."}, Times(2, Snd(1, "Triple")), 21, Player},
    {"double pair royal", {{{3, H}, Player}, {{3, S}, Computer}, {{3, D}, Player}}, 9, {{3, C}, Computer}, {{A, S}}, {}, 12,
     {B + "[12]  12 points for a quadruple pair."}, Times(3, Snd(1, "Quadruple")), 12, Player},
    {"fifteen", {{{9, H}, Player}}, 9, {{6, C}, Computer}, {{A, S}}, {}, 2,
     {B + "[2]  2 points for Fifteen."}, {Snd(15, "Count")}, 15, Player},
    {"fifteen and a pair on one card", {{{A, H}, Computer}, {{7, S}, Player}}, 8, {{7, D}, Computer}, {{A, S}}, {}, 4,
     {B + "[2]  2 points for a pair.", B + "[4]  2 points for Fifteen."}, {Snd(1, "Pair"), Snd(15, "Count")}, 15, Player},
    {"run of three in order", {{{2, H}, Computer}, {{3, S}, Player}}, 5, {{4, C}, Computer}, {{A, S}}, {}, 3,
     {B + "[3]  3 points for a straight."}, {Snd(1, "Straight")}, 9, Player},
    {"run completed out of order, with the fifteen", {{{4, H}, Player}, {{6, S}, Computer}}, 10, {{5, D}, Computer}, {{A, S}}, {}, 5,
     {B + "[2]  2 points for Fifteen.", B + "[5]  3 points for a straight."}, {Snd(15, "Count"), Snd(1, "Straight")}, 15, Player},
    {"run of four in any order", {{{5, H}, Player}, {{3, S}, Computer}, {{6, D}, Player}}, 14, {{4, C}, Computer}, {{A, S}}, {}, 4,
     {B + "[4]  4 points for a straight."}, Times(2, Snd(1, "Straight")), 18, Player},
    {"run of five on fifteen", {{{3, H}, Player}, {{5, S}, Computer}, {{A, D}, Player}, {{2, C}, Player}}, 11, {{4, D}, Computer}, {{A, S}}, {}, 7,
     {B + "[2]  2 points for Fifteen.", B + "[7]  5 points for a straight."}, Join({Snd(15, "Count")}, Times(3, Snd(1, "Straight"))), 15, Player},
    {"run of six", {{{7, H}, Player}, {{3, S}, Computer}, {{5, D}, Player}, {{2, C}, Computer}, {{6, H}, Player}}, 23, {{4, C}, Computer}, {{A, S}}, {}, 6,
     {B + "[6]  6 points for a straight."}, Times(4, Snd(1, "Straight")), 27, Player},
    {"run of seven and the go", {{{A, H}, Player}, {{7, S}, Computer}, {{3, D}, Player}, {{5, C}, Computer}, {{2, H}, Player}, {{6, S}, Computer}}, 24,
     {{4, C}, Computer}, {{9, H}}, {}, 8,
     {B + "[7]  7 points for a straight.", B + "[8]  1 point for a Go."}, Join(Times(5, Snd(1, "Straight")), {Snd(2, "Go")}), 0, Player},
    {"pair royal and the go", {{{K, H}, Computer}, {{4, S}, Player}, {{4, D}, Computer}}, 18, {{4, C}, Player}, {{10, S}}, {}, 7,
     {N + "[6]  6 points for a triple pair.", N + "[7]  1 point for a Go."}, Join(Times(2, Snd(1, "Triple")), {Snd(2, "Go")}), 0, Player},
    {"ten, jack, queen is a run", {{{Q, H}, Player}, {{10, S}, Computer}}, 20, {{J, D}, Computer}, {{A, S}}, {}, 3,
     {B + "[3]  3 points for a straight."}, {Snd(1, "Straight")}, 30, Player},
    {"a pair breaks the run", {{{4, H}, Player}, {{5, S}, Computer}, {{5, D}, Player}}, 14, {{6, C}, Computer}, {{A, S}}, {}, 0,
     {}, {}, 20, Player},
    {"no run: the last three are 9, 4, 5", {{{3, H}, Player}, {{9, S}, Computer}, {{4, D}, Player}}, 16, {{5, C}, Computer}, {{A, S}}, {}, 0,
     {}, {}, 21, Player},
    {"a ten and a king are no pair", {{{10, H}, Player}}, 10, {{K, C}, Computer}, {{A, S}}, {}, 0, {}, {}, 20, Player},
    {"no run across a go", {{{9, H}, Player}, {{K, S}, Computer}, {{Q, D}, Player}, {{10, H}, Player}}, 10, {{J, C}, Computer}, {{A, S}}, {}, 0,
     {}, {}, 20, Player},
    {"no pair across a go", {{{K, H}, Player}, {{Q, S}, Computer}, {{3, D}, Player}, {{5, C}, Player}}, 0, {{5, H}, Computer}, {{A, S}}, {}, 0,
     {}, {}, 5, Player},
    {"thirty-one", {{{K, H}, Player}, {{Q, S}, Computer}, {{5, D}, Player}}, 25, {{6, C}, Computer}, {{A, S}}, {{2, C}}, 2,
     {B + "[2]  2 points for Thirty-One."}, {Snd(31, "Count")}, 0, Player},
    {"go", {{{K, H}, Player}, {{Q, S}, Computer}}, 20, {{9, C}, Computer}, {{5, S}}, {{8, C}}, 1,
     {B + "[1]  1 point for a Go."}, {Snd(2, "Go")}, 0, Player},
    {"last card", {{{K, H}, Player}, {{Q, S}, Computer}, {{9, D}, Player}, {{2, S}, Computer}, {{8, H}, Player}, {{3, C}, Computer}, {{A, H}, Player}}, 14,
     {{6, S}, Computer}, {}, {}, 1, {B + "[1]  1 point for a Go."}, {}, 20, Computer},
    {"last card at thirty-one", {{{K, H}, Player}, {{Q, S}, Computer}, {{9, D}, Player}, {{5, S}, Computer}, {{8, H}, Player}, {{3, C}, Computer}, {{7, H}, Player}}, 23,
     {{8, S}, Computer}, {}, {}, 2, {B + "[2]  2 points for Thirty-One."}, {Snd(31, "Count")}, 31, Computer},
    {"refused: the card would go over 31", {{{K, H}, Computer}, {{5, D}, Player}, {{K, S}, Computer}}, 25, {{7, C}, Player}, {}, {{2, C}}, 0,
     {}, {}, 25, Player},
};

// Serves both the parameterized test and the TEST_F that picks one row by name.
class PeggingTest : public PlayTest, public ::testing::WithParamInterface<PegCase> {
protected:
    // Lays the case out: the pile's cards played, the card and the held cards in hand, the count
    // label at the count before the card.
    int LayCase(const PegCase& c)
    {
        // Empties all thirteen slots with ownerless cards so nothing from the fixture counts as
        // held.
        for (int i = 1; i <= 13; ++i) TableCards[i] = MakeCard(0, -1);
        ClearPlaySequence();
        int slot = 1;
        auto owner = [&](Side s) { return s == Player ? PlayerSeat : Computer(); };
        // Pile cards fill slots from 1, oldest first, marked played and appended to PlayPile in
        // the same order the scoring reads them.
        for (const Pegged& p : c.pile) {
            TableCards[slot] = MakeCard(p.card.Number(), owner(p.side));
            TableCards[slot].Played = 1;
            PlayPile[++PileCount] = TableCards[slot];
            ++slot;
        }
        // The card takes the first slot after the pile: three pile cards put it in slot 4 and the
        // held cards from slot 5. Slot 13 is kept for the King of diamonds below, so the pile, the
        // card and the holds must fit in twelve slots.
        const int cardSlot = slot++;
        TableCards[cardSlot] = MakeCard(c.card.card.Number(), owner(c.card.side));
        for (const Card& h : c.playerHolds) TableCards[slot++] = MakeCard(h.Number(), PlayerSeat);
        for (const Card& h : c.computerHolds) TableCards[slot++] = MakeCard(h.Number(), Computer());
        TableCards[13] = MakeCard(Card{K, D}.Number(), -1);
        // Only the player's unplayed cards get the custom pointer; played cards and the computer's
        // get the arrow.
        for (int i = 1; i <= 12; ++i)
            frmCrib->imgPlay[i]->SetMousePointer(TableCards[i].Owner == PlayerSeat && !TableCards[i].Played ? platform::vbCustom
                                                                                                              : platform::vbArrow);
        GameStage = 9;
        frmCrib->lblTotal->SetCaption(QString::number(c.countBefore));
        // The turn goes to the side about to play, the state the play calls expect.
        PlayTurn = static_cast<int16_t>(owner(c.card.side));
        return cardSlot;
    }

    // The sounds the scoring rules ask for on this table, besides the click and the deal.
    static std::vector<SoundCall> ScoringSounds(int cardSlot, int countBefore)
    {
        // Copies, so working out the expected sounds does not change the table and pile that the
        // real play uses.
        PileSlots pile = PlayPile;
        CardSlots table = TableCards;
        const int n = PileCount + 1;
        pile[n] = table[cardSlot];
        table[cardSlot].Played = 1;
        const PegScore score = ScorePlayedCard(pile, n, countBefore);
        std::vector<SoundCall> sounds;
        for (const PegEvent& e : score.Events) sounds.insert(sounds.end(), e.Sounds.begin(), e.Sounds.end());
        // NextTurn runs only while cards remain; the eighth card goes on to the show and adds no
        // turn sounds.
        if (n < 8) {
            const TurnDecision turn = NextTurn(table, pile, n, score.Count, table[cardSlot].Owner, PlayerSeat);
            sounds.insert(sounds.end(), turn.Sounds.begin(), turn.Sounds.end());
        }
        return sounds;
    }
};

TEST_P(PeggingTest, TheCardPegsItsPointsWithItsPadLinesAndSounds)
{
    {
        const PegCase& c = GetParam();
        const int slot = LayCase(c);
        // Over 31, e.g. 25 + 7 = 32 in the refused row: nothing is laid, so the predicted scoring
        // sounds would not apply.
        const bool refused = c.countBefore + TableCards[slot].Value > 31;
        if (!refused) {
            EXPECT_EQ(ScoringSounds(slot, c.countBefore), c.sounds);
        }
        const size_t padBefore = PadEntries.size();
        const int side = TableCards[slot].Owner;
        // The count shown while the thirty-one line is the last on the pad and its sound plays
        // (sounds play only while the window is shown).
        const bool thirtyOne = std::find(c.sounds.begin(), c.sounds.end(), Snd(31, "Count")) != c.sounds.end();
        // Only rows that expect the thirty-one sound show the window and create an empty
        // thirtyone.wav under AppFolder's Sounds folder.
        if (thirtyOne) {
            frmCrib->show();
            QDir().mkpath(AppFolder + QStringLiteral("Sounds"));
            QFile wave(AppFolder + QStringLiteral("Sounds/thirtyone.wav"));
            ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
        }
        QString countAtThirtyOne;
        // Records the count label once, at the first sound request made while the pad's last line
        // is the Thirty-One line.
        platform::SetSoundRequestObserver([&countAtThirtyOne](const platform::SoundRequest&) {
            if (PadLastIndex >= 0 && PadEntries[static_cast<size_t>(PadLastIndex)].contains(QStringLiteral("Thirty-One")) &&
                countAtThirtyOne.isEmpty())
                countAtThirtyOne = frmCrib->lblTotal->Caption();
        });

        if (c.card.side == Player) PlayerPlayCard(static_cast<int16_t>(slot));
        else PlayCard(static_cast<int16_t>(slot));
        // Removed before the local string it writes into goes out of scope.
        platform::SetSoundRequestObserver({});
        if (thirtyOne) {
            EXPECT_EQ(countAtThirtyOne, QStringLiteral("31"));
        }

        const GameCounters& counters = side == PlayerSeat ? HumanCounters : ComputerCounters;
        const GameCounters& other = side == PlayerSeat ? ComputerCounters : HumanCounters;
        EXPECT_EQ(counters.PeggingPoints, c.points);
        EXPECT_EQ(other.PeggingPointsLost, c.points);
        // Hand points are checked only when this card does not end the play, since the show
        // follows the last card.
        if (c.pile.size() < 7) {
            EXPECT_EQ(counters.HandPeggingPoints, c.points);
        }
        const QStringList written = PadSince(padBefore);
        // Checked with at least, not equal, before indexing: after the last card the show writes
        // more lines. The exact count is checked once that case has returned.
        ASSERT_GE(written.size(), static_cast<qsizetype>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(written[static_cast<qsizetype>(i)], c.lines[i]);
        const bool lastCard = c.pile.size() == 7;
        if (lastCard) {
            // The show follows the last card within the same call.
            EXPECT_EQ(PileCount, 0);
            EXPECT_NE(GameStage, 9);
            return;
        }
        EXPECT_EQ(written.size(), static_cast<qsizetype>(c.lines.size()));
        // The side's score equals the row's points, so each case starts that side at zero.
        EXPECT_EQ(Scores[static_cast<size_t>(side)], c.points);
        // Each event is pegged as it is written: the back peg stands on the score of the event
        // before the last.
        if (c.lines.size() >= 2) {
            // For "pair royal and the go" the lines are tagged [6] and [7], so the back peg stands
            // at 6.
            const QRegularExpression tag(QStringLiteral("\\] \\[(\\d+)\\]"));
            EXPECT_EQ(BackPegHoles[static_cast<size_t>(side)], tag.match(c.lines[c.lines.size() - 2]).captured(1).toInt());
        }
        EXPECT_EQ(playtable::RunningCount(), c.countAfter);
        EXPECT_EQ(PlayTurn, c.turnAfter == Player ? PlayerSeat : Computer());
        // A refused card stays unplayed and leaves the pile length as it was.
        EXPECT_EQ(TableCards[slot].Played, refused ? 0 : 1);
        EXPECT_EQ(PileCount, static_cast<int>(c.pile.size()) + (refused ? 0 : 1));
        if (refused) {
            EXPECT_EQ(frmCrib->lblInfo->Tag, "That card will go over 31");
        } else if (c.turnAfter == Player) {
            EXPECT_EQ(frmCrib->lblInfo->Tag, "Your Turn");
        }
    }
}

// The same card at 115: its pair royal wins the game, and the go it would also make is neither
// written nor scored.
TEST_F(PeggingTest, AnEventThatWinsTheGameIsTheCardsLastLine)
{
    const PegCase& c = kCases[static_cast<size_t>(
        std::find_if(kCases.begin(), kCases.end(), [](const PegCase& k) { return std::string(k.name) == "pair royal and the go"; }) -
        kCases.begin())];
    const int slot = LayCase(c);
    // At 115 the pair royal's 6 points reach 121, so the game ends before the go is scored.
    Scores = {115, 100};
    RawScores = Scores;
    BackPegHoles = {110, 96};
    // With MovingPeg 0, hole 1 (115) is the front peg and hole 0 (110) the back. After the card,
    // hole 0 jumps to 121 and 115 becomes the back peg.
    PegHole1 = {110, 115, 0};
    MovingPeg = {0, 0};
    const size_t padBefore = PadEntries.size();
    PlayerPlayCard(static_cast<int16_t>(slot));
    EXPECT_EQ(GameWinner, PlayerSeat);
    const QStringList written = PadSince(padBefore);
    ASSERT_EQ(written.size(), 2) << written.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(written[0], N + "[121]  6 points for a triple pair.");
    // The line after the winning one is the player's name followed by the info label's caption.
    EXPECT_EQ(written[1], "[Ann]  " + frmCrib->lblInfo->Caption()) << "the result follows the winning line";
    EXPECT_EQ(RawScores[0], 121);
    EXPECT_EQ(HumanCounters.PeggingPoints, 6);
    EXPECT_EQ((std::pair{PegHole1[0], PegHole1[1]}), (std::pair<int16_t, int16_t>{121, 115}));
}

// Keeps only letters and digits, since gtest parameter names allow no spaces: "pair royal and the
// go" becomes "pairroyalandthego".
std::string CaseName(const ::testing::TestParamInfo<PegCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

// One test instance for each row of kCases, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, PeggingTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
