// The rows of played cards laid out again: the gaps between series, the closed-up step, the
// finished series turned over, and the faces kept in the card records.
#include "game/HandFlow.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"
#include "play/PlayTest.h"

using namespace playtest;

namespace {

class PlayedRowsTest : public PlayTest {
protected:
    // Cards played in this order (player's card first, then alternating unless a side is given),
    // each face up where PlayCard put it, the count label at Count.
    void LayPlayed(const std::vector<std::pair<Card, int>>& played, int count)
    {
        for (int i = 1; i <= 13; ++i) TableCards[i] = MakeCard(0, -1);
        ClearPlaySequence();
        int slot = 1;
        for (const auto& [card, seat] : played) {
            TableCards[slot] = MakeCard(card.Number(), seat);
            TableCards[slot].Played = 1;
            ShowTableFace(slot);
            frmCrib->imgPlay[slot]->Move(12345, 777);
            PlayPile[++PileCount] = TableCards[slot];
            ++slot;
        }
        TableCards[13] = MakeCard(Card{A, S}.Number(), -1);
        GameStage = 9;
        frmCrib->lblTotal->SetCaption(QString::number(count));
    }
    static double Start() { return frmCrib->lnePlay->X1() + XScale * 200; }
    static double Step()
    {
        const int width = LargeCards == kTrue ? LoadCardsWindow().imlCardsLarge.ImageWidth() : LoadCardsWindow().imlCardsSmall.ImageWidth();
        return platform::RoundHalfEven(15.0 * width / 3);
    }
    static double Left(int slot) { return frmCrib->imgPlay[slot]->Left(); }
};

// 10, 10, 10 (go), King, 10, 10 (go), 5: the player's cards are the first, third, fifth and
// seventh.
const std::vector<std::pair<Card, int>> kTwoGos = {{{10, H}, 0}, {{10, S}, 1}, {{10, D}, 0}, {{K, C}, 1},
                                                  {{10, C}, 0}, {{J, S}, 1}, {{5, H}, 0}};

TEST_F(PlayedRowsTest, EachSeriesStartsAfterAGapInBothRows)
{
    LayPlayed(kTwoGos, 5);
    ArrangePlayedCards();
    const double x = Start();
    const double s = Step();
    const double expected[] = {x, x, x + s, x + 2 * s, x + 3 * s, x + 3 * s, x + 5 * s};
    for (int slot = 1; slot <= 7; ++slot) EXPECT_DOUBLE_EQ(Left(slot), platform::RoundHalfEven(expected[slot - 1])) << slot;
    EXPECT_DOUBLE_EQ(HumanPlayLeft, x + 6 * s);
    EXPECT_DOUBLE_EQ(ComputerPlayLeft, x + 5 * s);  // the last gap widens both rows
    // The cards that open a series keep their place in height; the others go to their row.
    const double h = frmCrib->pctPlay->Height();
    EXPECT_DOUBLE_EQ(frmCrib->imgPlay[1]->Top(), platform::RoundHalfEven(h * 3 / 4 - frmCrib->imgPlay[1]->Height() / 2));
    EXPECT_DOUBLE_EQ(frmCrib->imgPlay[2]->Top(), platform::RoundHalfEven(h / 4 - frmCrib->imgPlay[2]->Height() / 2));
    EXPECT_DOUBLE_EQ(frmCrib->imgPlay[4]->Top(), 777);
    EXPECT_DOUBLE_EQ(frmCrib->imgPlay[7]->Top(), 777);
}

TEST_F(PlayedRowsTest, ACountOfThirtyOneIsFollowedByAGap)
{
    LayPlayed({{{10, H}, 0}, {{10, S}, 1}, {{10, D}, 0}, {{A, C}, 1}, {{5, H}, 0}}, 5);
    ArrangePlayedCards();
    const double x = Start();
    const double s = Step();
    EXPECT_DOUBLE_EQ(Left(5), platform::RoundHalfEven(x + 3 * s));
}

TEST_F(PlayedRowsTest, TurnedOverSeriesLieFaceDownAndTheRecordsSaySo)
{
    struct Case {
        const char* name;
        int cards;
        int count;
        bool turnOver;
        std::vector<int> faceUp;  // slots showing their face afterwards
    };
    const Case cases[] = {
        {"a count has just ended: every card down", 6, 0, true, {}},
        {"during a series: the finished ones down", 7, 5, true, {7}},
        {"option off: every card up", 7, 5, false, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Card, int>> played(kTwoGos.begin(), kTwoGos.begin() + c.cards);
        LayPlayed(played, c.count);
        TurnOverPlayed = c.turnOver ? kTrue : kFalse;
        ArrangePlayedCards();
        for (int slot = 1; slot <= c.cards; ++slot) {
            const bool up = std::find(c.faceUp.begin(), c.faceUp.end(), slot) != c.faceUp.end();
            const QPixmap expected = up ? CardFacePicture(TableCards[slot].ImageIndex, LargeCards == kTrue) : CardBackPicture(LargeCards == kTrue);
            EXPECT_EQ(frmCrib->imgPlay[slot]->PictureKey(), expected.cacheKey()) << c.name << ", slot " << slot;
            EXPECT_EQ(TableCards[slot].Shown, up ? TableCards[slot].ImageIndex : 0) << c.name << ", slot " << slot;
        }
    }
}

TEST_F(PlayedRowsTest, ACardThatOpensASeriesKeepsItsPictureWithTheOptionOff)
{
    LayPlayed(kTwoGos, 5);
    ShowTableBack(4);
    TurnOverPlayed = kFalse;
    ArrangePlayedCards();
    EXPECT_EQ(TableCards[4].Shown, 0);
    EXPECT_EQ(TableCards[5].Shown, TableCards[5].ImageIndex);
}

TEST_F(PlayedRowsTest, NothingChangesOutsideThePlayAndAnEmptyPileOnlyResetsTheRows)
{
    LayPlayed(kTwoGos, 5);
    GameStage = 11;
    HumanPlayLeft = ComputerPlayLeft = 99;
    ArrangePlayedCards();
    EXPECT_EQ(Left(1), 12345);
    EXPECT_EQ(HumanPlayLeft, 99);

    LayPlayed({}, 0);
    ArrangePlayedCards();
    EXPECT_DOUBLE_EQ(HumanPlayLeft, static_cast<float>(Start()));
    EXPECT_DOUBLE_EQ(ComputerPlayLeft, static_cast<float>(Start()));
}

}  // namespace
