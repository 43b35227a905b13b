// A hand from the first click to the lead, driven by clicks as the player gives them: the new
// match, the cut for deal (a tie cuts again), the instant and the animated deal, the discard with
// the computer's marks, the computer's real discard, the cut of the start card with heels, and
// the lead. Cards that matter are chosen by scripting the draws the hand makes, in its order.
#include "game/HandTest.h"
#include "language/Language.h"
#include "options/frmCards.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

class HandFlowTest : public HandTest {
protected:
    // The first click of a new match with the player cutting first.
    void StartMatchPlayerCutsFirst()
    {
        NewGame();
        FirstCutter = 1;  // the start of the game turns it to 0: the player cuts first
        ClickDeck(5);
    }

    // The player's cut for deal of card Player against the computer's card Computer.
    static void CutForDeal(int player, int computer)
    {
        // The player's card; the computer's hand rises (step, place) and takes its card.
        platform::ScriptRandom({CardDraw(player), 0.0, 0.5, CardDraw(computer)});
        ClickDeck(10);
    }

    static platform::Image* Deck(int k) { return frmCrib->imgCard[static_cast<size_t>(k)]; }
    static platform::Image* Table(int k) { return frmCrib->imgPlay[k]; }

    static void ExpectDeckShown(int last)
    {
        for (int k = 1; k <= 51; ++k) {
            EXPECT_EQ(Deck(k)->Visible(), k <= last) << "deck picture " << k;
            EXPECT_EQ(DeckCards[k].Visible != 0, k <= last) << "deck picture " << k;
        }
    }

    static void ExpectDeckPointers(int pointer)
    {
        for (int k = 0; k <= 51; ++k) EXPECT_EQ(Deck(k)->MousePointer(), pointer) << "deck picture " << k;
    }

    static std::vector<int> Sorted(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    // The card numbers of one owner's slots.
    static std::vector<int> NumbersOf(const CardSlots& cards, int owner)
    {
        std::vector<int> numbers;
        for (int slot = 1; slot <= 12; ++slot)
            if (cards[slot].Owner == owner) numbers.push_back(cards[slot].ImageIndex);
        return Sorted(numbers);
    }

    static void ExpectTwelveDifferentCards()
    {
        std::vector<int> numbers = Sorted(TableNumbers());
        EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
        for (const int n : numbers) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 52);
        }
    }

    // The slot of card Number on the table.
    static int SlotOfCard(int number)
    {
        for (int slot = 1; slot <= 12; ++slot)
            if (TableCards[slot].ImageIndex == number) return slot;
        return 0;
    }
};

TEST_F(HandFlowTest, ANewMatchWaitsForTheFirstClickWithTheDeckStackedAndClickable)
{
    GamesWon = {3, 2};
    Scores = {40, 77};
    platform::ScriptRandom({0.75});  // the draw of who cuts first
    NewGame();
    EXPECT_EQ(GameStage, 0);
    EXPECT_EQ(Prompt(), QStringLiteral("Click cards to begin"));
    EXPECT_EQ(frmCrib->lblInfo->Caption(), Translate(QStringLiteral("Click cards to begin")));
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(PegHole1, (std::array<int16_t, 3>{-1, 0, 0}));
    EXPECT_EQ(PegHole2, (std::array<int16_t, 3>{-1, 0, 0}));
    EXPECT_EQ(Dealer, PlayerSeat);
    EXPECT_EQ(FirstCutter, 1);
    EXPECT_FALSE(ComputerPlayer.Name.isEmpty());
    EXPECT_EQ(HumanPlayer.Game.OpponentName, ComputerPlayer.Name);
    EXPECT_TRUE(frmCrib->lblCrib->Tag.isEmpty());
    EXPECT_TRUE(frmCrib->pctCards->Visible());
    EXPECT_FALSE(frmCrib->lnePlay->Visible());
    ExpectDeckShown(51);
    for (int k = 1; k <= 51; ++k) EXPECT_EQ(Deck(k)->MousePointer(), platform::vbCustom) << k;
    for (int k = 1; k <= 13; ++k) {
        EXPECT_FALSE(Table(k)->Visible()) << k;
        EXPECT_EQ(TableCards[k].ImageIndex, -1) << k;
    }

    // A draw in the lower half gives the other side.
    platform::ScriptRandom({0.25});
    NewGame();
    EXPECT_EQ(FirstCutter, 0);
}

TEST_F(HandFlowTest, ATieCutsAgainWithTheSameSideFirstAndTheLowerCardDealsAtOnce)
{
    HumanExtension.NoAnimation = 1;
    StartMatchPlayerCutsFirst();
    EXPECT_EQ(GameStage, 1);
    EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card"));
    ExpectDeckShown(51);
    for (int k = 1; k <= 51; ++k) EXPECT_EQ(Deck(k)->MousePointer(), platform::vbCustom) << k;
    EXPECT_EQ(PadEntries, (std::vector<QString>{QStringLiteral("  New Game\r\n")}));
    EXPECT_EQ(TakeWaves(), (QStringList{"click.wav/3", "shuffle.wav/3"}));
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);

    // Five of Clubs against Five of Hearts: a tie, and the player cuts first again.
    TakePrompts();
    CutForDeal(5, 31);
    EXPECT_TRUE(TakePrompts().contains(Translate(QStringLiteral("We have a tie"))));
    EXPECT_EQ(GameStage, 1);
    EXPECT_EQ(FirstCutter, 0);
    EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card"));
    EXPECT_EQ(PadEntries, (std::vector<QString>{QStringLiteral("  New Game\r\n")}));
    ExpectDeckShown(51);
    const QStringList tieWaves = TakeWaves();
    EXPECT_EQ(tieWaves.mid(0, 2), (QStringList{"click.wav/3", "deal.wav/3"}));

    // Ace against King: the player's card is lower, the player deals.
    CutForDeal(1, 13);
    EXPECT_TRUE(TakePrompts().contains(Translate(QStringLiteral("Player wins"))));
    EXPECT_EQ(Dealer, PlayerSeat);
    EXPECT_EQ(frmCrib->lblCrib->Tag, QStringLiteral("It's Your Crib"));
    EXPECT_EQ(HumanExtension.AlternateCrib, 1);
    EXPECT_EQ(Prompt(), QStringLiteral("Your Cards are Ready"));
    EXPECT_FALSE(frmCrib->lblStars->Visible());

    // The instant deal: the non-dealer's cards in the odd slots, the deck down to 39 pictures.
    EXPECT_EQ(GameStage, 4);
    for (int slot = 1; slot <= 12; ++slot) {
        const bool dealers = slot % 2 == 0;
        EXPECT_EQ(TableCards[slot].Owner, dealers ? Dealer : 1 - Dealer) << slot;
        const bool mine = TableCards[slot].Owner == PlayerSeat;
        EXPECT_EQ(Table(slot)->MousePointer(), mine ? platform::vbCustom : platform::vbArrow) << slot;
        EXPECT_EQ(TableCards[slot].Shown, mine ? TableCards[slot].ImageIndex : 0) << slot;
        EXPECT_TRUE(Table(slot)->Visible()) << slot;
    }
    ExpectTwelveDifferentCards();
    ExpectDeckShown(39);
    EXPECT_FALSE(TakeWaves().contains("deal.wav/2"));
    // The copy of the deal holds the same cards; the player's hand has been sorted since.
    for (int slot = 1; slot <= 12; slot += 2) EXPECT_EQ(DealtCards[slot].ImageIndex, TableCards[slot].ImageIndex) << slot;
    EXPECT_EQ(NumbersOf(DealtCards, PlayerSeat), NumbersOf(TableCards, PlayerSeat));
}

TEST_F(HandFlowTest, ThePlayerDealsDiscardsAndTheComputerCutsHeelsAndLeads)
{
    HumanExtension.NoAnimation = 1;
    StartMatchPlayerCutsFirst();
    // A Two cut against a Queen: the player deals at once, the computer's card first. The
    // computer gets the Fives of Clubs, Diamonds and Hearts, the Jack of Spades, the Two of
    // Diamonds and the Nine of Hearts; the player the four Aces and the Kings of Clubs and Diamonds.
    std::vector<double> draws = {CardDraw(2), 0.0, 0.5, CardDraw(12)};
    for (const int number : {5, 1, 18, 14, 31, 27, 50, 40, 15, 13, 35, 26}) draws.push_back(CardDraw(number));
    platform::ScriptRandom(draws);
    ClickDeck(10);
    ASSERT_EQ(GameStage, 4);
    ASSERT_EQ(Dealer, PlayerSeat);
    ASSERT_EQ(NumbersOf(TableCards, 1 - PlayerSeat), (std::vector<int>{5, 15, 18, 31, 35, 50}));
    const std::vector<int> hand = SlotsOf(PlayerSeat);
    const std::vector<int> computer = SlotsOf(1 - PlayerSeat);
    ASSERT_EQ(hand.size(), 6u);
    ASSERT_EQ(computer.size(), 6u);

    // The first card aside; the computer is seen to lay one card aside, its lowest slot.
    platform::ScriptRandom({0.0});
    ClickTable(hand[0]);
    EXPECT_EQ(GameStage, 5);
    EXPECT_EQ(Prompt(), QStringLiteral("Discard 2 into the crib"));
    EXPECT_EQ(TableCards[hand[0]].Owner, PlayerSeat + 2);
    EXPECT_EQ(SlotsOf(3 - PlayerSeat), (std::vector<int>{computer[0]}));
    EXPECT_EQ(Table(hand[0])->Left(), 50);  // the put-aside card lies left of the crib line
    EXPECT_TRUE(frmCrib->lblReDeal->isHidden());  // re-deals are off

    // Taken back: stage 4 again; the computer's marks only ever grow.
    platform::ScriptRandom({0.99});
    ClickTable(hand[0]);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(TableCards[hand[0]].Owner, PlayerSeat);
    EXPECT_EQ(SlotsOf(3 - PlayerSeat), (std::vector<int>{computer[0], computer[1]}));

    ClickTable(hand[0]);
    ClickTable(hand[1]);
    EXPECT_EQ(GameStage, 6);
    EXPECT_EQ(Prompt(), QStringLiteral("Click your hand to begin"));
    EXPECT_EQ(SlotsOf(PlayerSeat + 2).size(), 2u);

    // A click on the hand confirms. The computer chooses as if it had marked nothing: it keeps
    // the three Fives and the Jack (14 before the cut) and gives the Two and the Nine. It cuts a
    // Jack and the player, the dealer, pegs two for heels before the computer leads.
    const std::vector<int> computerCrib = Sorted({SlotOfCard(15), SlotOfCard(35)});
    const int jack = FreeCardOfRank(11);
    TakePrompts();
    TakeWaves();
    // The confirming click; the hand rises (step, place); the deck is spread (drift, top); the cut.
    platform::ScriptRandom({0.0, 0.0, 0.5, 0.5, 0.5, CardDraw(jack)});
    ClickTable(hand[2]);
    EXPECT_EQ(GameStage, 9);
    EXPECT_EQ(TableCards[hand[2]].Owner, PlayerSeat);  // the confirming card stays in the hand
    std::vector<int> crib = SlotsOf(PlayerSeat + 2);
    EXPECT_EQ(crib, Sorted({hand[0], hand[1], computerCrib[0], computerCrib[1]}));
    for (const int slot : crib) {
        EXPECT_EQ(TableCards[slot].Shown, 0) << slot;
        EXPECT_EQ(Table(slot)->PictureKey(), CardBackPicture(LargeCards == kTrue).cacheKey()) << slot;
    }
    EXPECT_EQ(Table(hand[0])->MousePointer(), platform::vbArrow);
    EXPECT_EQ(Table(hand[1])->MousePointer(), platform::vbArrow);
    EXPECT_TRUE(SlotsOf(3 - PlayerSeat).empty());
    EXPECT_EQ(SlotsOf(1 - PlayerSeat).size(), 4u);

    EXPECT_EQ(TableCards[13].ImageIndex, jack);
    EXPECT_EQ(DeckCards[40].Shown, jack);
    ExpectDeckShown(40);
    EXPECT_EQ(PadEntries.back(), QStringLiteral("[Ann] [2]  ") + Translate(QStringLiteral("2 points for Heels")));
    EXPECT_EQ(PadEntryColor.back(), PlayerSeat);
    EXPECT_EQ(Scores[static_cast<size_t>(PlayerSeat)], 2);
    EXPECT_EQ(Scores[static_cast<size_t>(1 - PlayerSeat)], 0);
    const auto& pegs = PlayerSeat == 0 ? PegHole1 : PegHole2;
    EXPECT_EQ(pegs[0], 2);  // the back peg leaps the front one
    EXPECT_EQ(pegs[1], 0);
    const QStringList waves = TakeWaves();
    EXPECT_TRUE(waves.contains("nobs.wav/2"));
    EXPECT_TRUE(waves.contains("shuffle.wav/3"));
    const QStringList prompts = TakePrompts();
    EXPECT_TRUE(prompts.contains(Translate(QStringLiteral("Computer will select a cut"))));
    EXPECT_TRUE(prompts.contains(Translate(QStringLiteral("Computers Turn"))));

    // The computer, not dealing, has led; the player is to play.
    EXPECT_EQ(PlayTurn, PlayerSeat);
    EXPECT_TRUE(frmCrib->lnePlay->Visible());
    EXPECT_EQ(PlayLineVisible, kTrue);
    EXPECT_TRUE(frmCrib->pctTotal->Visible());
    EXPECT_EQ(RunningTotalVisible, kTrue);
    // Its lead is the one card on the pile, and the count shows that card's value.
    ASSERT_EQ(PileCount, 1);
    EXPECT_EQ(PlayPile[1].Owner, 1 - PlayerSeat);
    EXPECT_EQ(frmCrib->lblTotal->Caption(), QString::number(PlayPile[1].Value));
    EXPECT_FLOAT_EQ(HumanPlayLeft, static_cast<float>(frmCrib->lnePlay->X1() + 200 * XScale));
    EXPECT_GT(ComputerPlayLeft, HumanPlayLeft);
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);
}

TEST_F(HandFlowTest, TheComputerDealsAnimatedAndThePlayerTurnsUpDiscardsCutsAndLeads)
{
    HumanExtension.NoAnimation = 0;
    StartMatchPlayerCutsFirst();
    TakeWaves();
    CutForDeal(13, 1);  // King against Ace: the computer deals
    EXPECT_TRUE(TakePrompts().contains(Translate(QStringLiteral("Computer wins"))));
    const int16_t computerSeat = static_cast<int16_t>(1 - PlayerSeat);
    EXPECT_EQ(Dealer, computerSeat);
    EXPECT_EQ(frmCrib->lblCrib->Tag, QStringLiteral("Computers Crib"));
    EXPECT_EQ(HumanExtension.AlternateCrib, 0);
    EXPECT_EQ(Prompt(), QStringLiteral("Your Cards are Ready"));

    // The animated deal: pairs, the dealer's first; all face down where they fell.
    EXPECT_EQ(GameStage, 3);
    const double half = frmCrib->pctPlay->Height() / 2;
    for (int slot = 1; slot <= 12; ++slot) {
        const bool dealers = ((slot - 1) / 2) % 2 == 0;
        EXPECT_EQ(TableCards[slot].Owner, dealers ? Dealer : 1 - Dealer) << slot;
        EXPECT_EQ(TableCards[slot].Shown, 0) << slot;
        EXPECT_EQ(Table(slot)->PictureKey(), CardBackPicture(LargeCards == kTrue).cacheKey()) << slot;
        EXPECT_TRUE(Table(slot)->Visible()) << slot;
        EXPECT_EQ(DealtCards[slot], TableCards[slot]) << slot;
        const bool mine = !dealers;
        EXPECT_EQ(Table(slot)->MousePointer(), mine ? platform::vbCustom : platform::vbArrow) << slot;
        EXPECT_GE(Table(slot)->Left(), 100) << slot;
        EXPECT_EQ(Table(slot)->Top() >= half, mine) << slot;  // the player's pairs fall in the lower half
    }
    ExpectTwelveDifferentCards();
    ExpectDeckShown(39);
    EXPECT_EQ(TakeWaves().filter("deal.wav/2").size(), 6);

    // A click on the hand turns it up.
    ClickTable(SlotsOf(PlayerSeat)[3]);
    EXPECT_EQ(GameStage, 4);
    EXPECT_EQ(Prompt(), QStringLiteral("Discard 2 into the crib"));
    const std::vector<int> hand = SlotsOf(PlayerSeat);
    for (const int slot : hand) EXPECT_EQ(TableCards[slot].Shown, TableCards[slot].ImageIndex) << slot;

    ClickTable(hand[4]);
    ClickTable(hand[5]);
    ClickTable(hand[0]);
    EXPECT_EQ(GameStage, 8);
    EXPECT_EQ(Prompt(), QStringLiteral("Please Cut the cards"));
    EXPECT_EQ(SlotsOf(Dealer + 2).size(), 4u);
    ExpectDeckPointers(platform::vbCustom);

    // The player cuts a Jack: the computer pegs two for heels, the player leads.
    const int jack = FreeCardOfRank(11);
    TakeWaves();
    platform::ScriptRandom({0.5, 0.5, CardDraw(jack)});  // the deck spread again, then the cut
    ClickDeck(7);
    EXPECT_EQ(GameStage, 9);
    EXPECT_EQ(TableCards[13].ImageIndex, jack);
    ExpectDeckShown(40);
    ExpectDeckPointers(platform::vbArrow);
    EXPECT_EQ(PadEntries.back(), QLatin1Char('[') + Translate(ComputerPlayer.Name) + QStringLiteral("] [2]  ") +
                                     Translate(QStringLiteral("2 points for Heels")));
    EXPECT_EQ(Scores[static_cast<size_t>(computerSeat)], 2);
    // The click, the deck spread again and heels; the pegs' clicks follow.
    EXPECT_EQ(TakeWaves().mid(0, 3), (QStringList{"click.wav/3", "shuffle.wav/3", "nobs.wav/2"}));
    EXPECT_EQ(Prompt(), QStringLiteral("Your Turn"));
    EXPECT_EQ(PlayTurn, PlayerSeat);
    EXPECT_TRUE(frmCrib->lnePlay->Visible());
    EXPECT_EQ(frmCrib->lblTotal->Caption(), QStringLiteral("0"));
    for (int slot = 1; slot <= 12; ++slot) {
        if (TableCards[slot].Owner != PlayerSeat) continue;
        EXPECT_EQ(Table(slot)->MousePointer(), platform::vbCustom) << slot;
    }
}

TEST_F(HandFlowTest, AStartCardOtherThanAJackScoresNothing)
{
    HumanExtension.NoAnimation = 1;
    NewGame();
    Dealer = static_cast<int16_t>(1 - PlayerSeat);
    DealHands();
    GameStage = 8;
    const size_t pad = PadEntries.size();
    TakeWaves();
    platform::ScriptRandom({0.5, 0.5, CardDraw(FreeCardOfRank(5))});
    PlayerCutStartCard(12);
    EXPECT_EQ(TableCards[13].Rank, 5);
    EXPECT_EQ(PadEntries.size(), pad);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{0, 0}));
    EXPECT_FALSE(TakeWaves().contains("nobs.wav/2"));
    ExpectDeckShown(40);
}

TEST_F(HandFlowTest, WhenTheComputersHandStopsOverThePictureThePlayerTookTheOneLeftOfItGoes)
{
    StartMatchPlayerCutsFirst();
    // The player has taken picture 26. At the design size the deck is spread in steps of 60
    // twips (4 pixels) from picture 0 at the strip's left edge: a hand reaching halfway over the
    // deck stops over picture 26.
    frmCrib->imgCard[26]->hide();
    DeckCards[26].Visible = kFalse;
    GameStage = 2;
    platform::ScriptRandom({0.0, 0.5, CardDraw(30)});
    ComputerCutForDeal();
    EXPECT_EQ(GameStage, 3);
    EXPECT_EQ(TableCards[1].ImageIndex, 30);
    EXPECT_TRUE(Table(1)->Visible());
    for (int k = 1; k <= 51; ++k) {
        const bool cut = k == 25 || k == 26;
        EXPECT_EQ(Deck(k)->Visible(), !cut) << k;
        EXPECT_EQ(DeckCards[k].Visible == 0, cut) << k;
    }
}

TEST_F(HandFlowTest, HeelsThatWinTheGameAtThePlayersCutAreCreditedBeforeTheClickReturns)
{
    HumanExtension.NoAnimation = 1;
    NewGame();
    const int computer = 1 - PlayerSeat;
    Dealer = static_cast<int16_t>(computer);
    DealHands();
    Scores[static_cast<size_t>(PlayerSeat)] = 100;  // no skunk: one game
    RawScores[static_cast<size_t>(PlayerSeat)] = 100;
    Scores[static_cast<size_t>(computer)] = 119;
    RawScores[static_cast<size_t>(computer)] = 119;
    BackPegHoles[static_cast<size_t>(computer)] = 110;
    GameStage = 8;
    SetDeckHandPointers();
    FirstCutter = 0;  // the next game turns it to 1: the computer cuts first
    platform::ScriptRandom({0.5, 0.5, CardDraw(FreeCardOfRank(11))});
    ClickDeck(4);
    // The computer reached 121 with heels: its game is counted and the next game has begun
    // with the computer's cut for deal.
    EXPECT_EQ(GamesWon[static_cast<size_t>(computer)], 1);
    EXPECT_EQ(GameWinner, -1);
    EXPECT_EQ(GameStage, 2);
    EXPECT_EQ(Scores, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);
}

}  // namespace
namespace {

// Heels at the player's cut that win the computer its match: the trophy is counted and the next
// match begins at its cut for deal with a log that starts with "New Game"; the hand's play does
// not go on over it.
TEST_F(HandFlowTest, HeelsThatDecideTheMatchLeaveTheNextMatchAtItsCutForDeal)
{
    HumanExtension.NoAnimation = 1;
    NewGame();
    const int computer = 1 - PlayerSeat;
    Dealer = static_cast<int16_t>(computer);
    DealHands();
    GamesWon[static_cast<size_t>(computer)] = 4;
    (computer == 0 ? PegHole1 : PegHole2)[2] = 4;
    Scores[static_cast<size_t>(PlayerSeat)] = 100;
    RawScores[static_cast<size_t>(PlayerSeat)] = 100;
    Scores[static_cast<size_t>(computer)] = 119;
    RawScores[static_cast<size_t>(computer)] = 119;
    BackPegHoles[static_cast<size_t>(computer)] = 110;
    GameStage = 8;
    SetDeckHandPointers();
    FirstCutter = 1;  // the next match turns it to 0: the player cuts first
    platform::ScriptRandom({0.5, 0.5, CardDraw(FreeCardOfRank(11))});
    ClickDeck(4);
    EXPECT_EQ(HumanPlayer.MatchesLost + HumanCounters.MatchesLost, 1);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(GameStage, 1);
    EXPECT_EQ(Prompt(), QStringLiteral("Pick a Card"));  // not the hand's "Your Turn"
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);
    ASSERT_GE(PadLastIndex, 0);
    EXPECT_EQ(PadEntries[0], QStringLiteral("  New Game\r\n"));
}

// The same at the computer's cut: heels that win the player the match after the discard leave
// the next match at its cut for deal, and the computer does not lead in it.
TEST_F(HandFlowTest, HeelsAtTheComputersCutThatDecideTheMatchLeaveTheNextMatchAtItsCutForDeal)
{
    HumanExtension.NoAnimation = 1;
    StartMatchPlayerCutsFirst();
    CutForDeal(2, 12);
    ASSERT_EQ(Dealer, PlayerSeat);
    const std::vector<int> hand = SlotsOf(PlayerSeat);
    ClickTable(hand[0]);
    ClickTable(hand[1]);
    ASSERT_EQ(GameStage, 6);
    GamesWon[static_cast<size_t>(PlayerSeat)] = 4;
    (PlayerSeat == 0 ? PegHole1 : PegHole2)[2] = 4;
    Scores[static_cast<size_t>(PlayerSeat)] = 119;
    RawScores[static_cast<size_t>(PlayerSeat)] = 119;
    BackPegHoles[static_cast<size_t>(PlayerSeat)] = 110;
    Scores[static_cast<size_t>(1 - PlayerSeat)] = 100;
    RawScores[static_cast<size_t>(1 - PlayerSeat)] = 100;
    platform::ScriptRandom({0.0, 0.0, 0.5, 0.5, 0.5, CardDraw(FreeCardOfRank(11))});
    // The player cut first in this match, so the computer cuts first in the next.
    ASSERT_EQ(FirstCutter, 0);
    ClickTable(hand[2]);
    EXPECT_EQ(HumanPlayer.Trophies + HumanCounters.Trophies, 1);
    EXPECT_EQ(GamesWon, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(GameStage, 2);
    EXPECT_EQ(PileCount, 0);
    EXPECT_EQ(InputBusy, 0);
    EXPECT_EQ(GameBusy, 0);
    ASSERT_GE(PadLastIndex, 0);
    EXPECT_EQ(PadEntries[0], QStringLiteral("  New Game\r\n"));
}

}  // namespace
