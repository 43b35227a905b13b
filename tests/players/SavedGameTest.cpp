// The unfinished game: the table captured into the player's record, written, read back and put
// back on the table, at several stages of a hand; and records that must not reach the table.
#include "PlayerFileTest.h"
#include "board/Board.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "support/WindowTest.h"

#include <QLineEdit>
#include <random>

namespace {

// Each save and each reload in these tests passes both files, so a reload always reads the pair
// that the last SaveHuman wrote.
const QString kUsers = QStringLiteral("cmu.dat");
const QString kUserExtensions = QStringLiteral("cmu2.dat");

// Everything of the table a player can see or the game goes on from.
struct Table {
    // Both card arrays keep the game's own index bounds, so the defaulted equality compares them
    // slot by slot, including slots that are unused and cleared.
    BoundedArray<CardInfo, 1, 8> playPile;
    BoundedArray<CardInfo, 1, 13> tableCards;
    // Snapshot appends these in a fixed order: the scalars first, then the two-seat arrays, then
    // the peg arrays, then each deck card's Shown and Visible. kCardBackAt depends on that order.
    std::vector<int> numbers;  // the process-wide numbers, in one list
    std::vector<float> places;  // positions and steps
    std::vector<QString> texts;
    // Each picture adds three entries here: pointer, visibility, and whether it shows its saved
    // card. Each score label also adds three: visible, bold, framed. The play line and the
    // running-total picture come last.
    std::vector<int> controls;  // pointers, visibility, fonts and borders of the controls
    std::vector<uint32_t> colors;  // the play area's, the comments' and the lines' (an option)
    // A single differing value anywhere fails this. The tests also compare the fields one by one
    // so that a failure shows which part differs.
    bool operator==(const Table&) const = default;
};

// Whether a card picture shows what its saved Shown says.
bool ShowsCard(const platform::Image* picture, int shown)
{
    // A Shown of 0 means the card is face down, so the expected picture is the current back. Any
    // other value is looked up as a face. Both use the size that LargeCards selects.
    const QPixmap expected = shown != 0 ? CardFacePicture(shown, LargeCards != 0) : CardBackPicture(LargeCards != 0);
    // Equal Qt cache keys mean the image holds the same pixmap data the call returned, so a
    // separately drawn but identical picture would not match.
    return picture->PictureKey() == expected.cacheKey();
}

// CardBack is the seventeenth scalar in Snapshot's initializer list, counting PileCount as 0,
// hence 16. Adding a value before it in Snapshot shifts this index.
constexpr size_t kCardBackAt = 16;  // where the snapshot's numbers hold CardBack

// Reads the game globals and frmCrib's controls into one Table, always in the same order so two
// snapshots compare position by position. It dereferences frmCrib, so the main window must already
// be loaded.
Table Snapshot()
{
    Table t;
    t.playPile = PlayPile;
    t.tableCards = TableCards;
    t.numbers = {PileCount, PlayTurn, GameWinner, Dealer, GameStage, FirstCutter, SpareLong, SpareLongs[0], SpareLongs[1],
                 HandSpriteX, HandSpriteY, HandSpriteMode, PlayerSeat, MugginsState, PlayLineVisible,
                 RunningTotalVisible, CardBack};
    for (const auto* seat : {&GamesWon, &Scores, &RawScores, &BackPegHoles, &MovingPeg})
        t.numbers.insert(t.numbers.end(), seat->begin(), seat->end());
    for (const auto* pegs : {&PegHole1, &PegHole2, &PegTicks1, &PegTicks2})
        t.numbers.insert(t.numbers.end(), pegs->begin(), pegs->end());
    // Each deck card adds two entries, Shown then Visible.
    for (const CardInfo& card : DeckCards) t.numbers.insert(t.numbers.end(), {card.Shown, card.Visible});
    t.places = {ComputerPlayLeft, HumanPlayLeft, HandSpriteVelocity[0], HandSpriteVelocity[1]};
    for (const auto* points : {&PegPos1, &PegPos2, &PegStep1, &PegStep2})
        for (const PegPoint& p : *points) t.places.insert(t.places.end(), {p.X, p.Y});
    FrmCrib& f = *frmCrib;
    // Positions go to places as floats; booleans become 0 or 1 in the int list of controls.
    auto image = [&t](const platform::Image* picture, int shown) {
        t.places.insert(t.places.end(), {static_cast<float>(picture->Left()), static_cast<float>(picture->Top())});
        t.controls.insert(t.controls.end(), {picture->MousePointer(), picture->Visible(), ShowsCard(picture, shown)});
    };
    // Deck pictures are indexed 0..51 and table pictures 1..12, matching the index ranges of
    // DeckCards and TableCards.
    for (int k = 0; k <= 51; ++k) image(f.imgCard[static_cast<size_t>(k)], DeckCards[k].Shown);
    for (int k = 1; k <= 12; ++k) image(f.imgPlay[k], TableCards[k].Shown);
    // Tags are kept alongside captions, so a restore must bring back both.
    t.texts = {f.lblCrib->Tag, f.lblCrib->Caption(), f.lblInfo->Tag, f.lblInfo->Caption(), f.lblTotal->Caption(),
               f.lblPoints[0]->Caption(), f.lblPoints[1]->Caption()};
    for (const platform::Label* score : {f.lblScore[0], f.lblScore[1], f.lblScore[2], f.lblScore[3]}) {
        t.texts.push_back(score->Caption());
        t.controls.insert(t.controls.end(), {score->Visible(), score->font().bold(), score->frameStyle() != QFrame::NoFrame});
    }
    t.controls.insert(t.controls.end(), {f.lnePlay->Visible(), f.pctTotal->Visible()});
    // LayTable draws all three colors at random, so a restore that skipped them would show here.
    t.colors = {f.pctPlay->BackColor(), f.lblComments->ForeColor(), f.lneCrib->BorderColor()};
    return t;
}

// The fixture plays a human who saves on exit against the computer opponent on board 1, so
// RestorePlayerState has a game to bring back.
class SavedGameTest : public PlayerFileTest {
protected:
    void SetUp() override
    {
        PlayerFileTest::SetUp();
        // Snapshot and LayTable use frmCrib, and one test uses frmCards, so both windows load
        // before any test body runs.
        LoadMainWindow();
        LoadCardsWindow();
        SetBoard(1);
        ComputerPlayer.Name = QStringLiteral("Brannock");
        ComputerPlayer.RecordNumber = 1;
        HumanPlayer.Name = QStringLiteral("Ann");
        HumanPlayer.Game.OpponentName = QStringLiteral("Brannock");
        HumanPlayer.Game.SaveOnExit = kTrue;
        HumanPlayer.Game.BoardOption = Tagged::int16(1);
        HumanPlayer.MugginsDuringCount = Tagged::boolean(false);
    }
    void TearDown() override
    {
        // Forms go first, then the main window. Pending events are then run before the base
        // fixture cleans up its files.
        forms::UnloadAll();
        UnloadMainWindow();
        QApplication::processEvents();
        PlayerFileTest::TearDown();
    }

    // A table of the given stage, every value drawn from Seed.
    static void LayTable(unsigned seed, int16_t stage)
    {
        // A fixed seed makes each table reproducible. seed + 100 gives a different table under the
        // same stage rules.
        std::mt19937 rng(seed);
        // Both ends are inclusive and the result is narrowed to int16_t; for example, pick(0, 1)
        // yields 0 or 1.
        auto pick = [&rng](int low, int high) { return static_cast<int16_t>(std::uniform_int_distribution<int>(low, high)(rng)); };
        FrmCrib& f = *frmCrib;
        GameStage = stage;
        PlayerSeat = pick(0, 1);
        Dealer = pick(0, 1);
        FirstCutter = pick(0, 1);
        CardBack = pick(0, 23);
        SpareLong = pick(1, 999);
        // One value is positive and one negative, so swapping them on restore would be caught.
        SpareLongs = {pick(1, 9), pick(-9, -1)};
        HandSpriteX = pick(0, 600), HandSpriteY = pick(0, 90), HandSpriteMode = pick(0, 1);
        // Halves and quarters such as -9/2 = -4.5 are exact in float, so the restored values can
        // be compared with ==.
        HandSpriteVelocity = {pick(-9, 9) / 2.0f, pick(-9, 9) / 4.0f};
        for (int k = 1; k <= 13; ++k) {
            const int16_t number = pick(1, 52);
            const int16_t shown = pick(0, 1) ? number : int16_t{0};
            // For card numbers 1..52 the suit is (number-1)/13+1 and the rank is (number-1)%13+1;
            // for example, 27 gives suit 3, rank 1. Cards 1-6 get 0, cards 7-12 get 1 and card 13
            // gets -1 from (k-1)/6. Visibility is 0 or -1.
            TableCards[k] = {static_cast<int16_t>((number - 1) / 13 + 1), 5, number, static_cast<int16_t>((number - 1) % 13 + 1),
                             pick(0, 1), static_cast<int16_t>(k <= 12 ? (k - 1) / 6 : -1), static_cast<int16_t>(-pick(0, 1)), shown};
            // Only twelve play pictures exist, so the thirteenth card has none.
            if (k <= 12) {
                platform::Image* picture = f.imgPlay[k];
                picture->SetPicture(shown ? CardFacePicture(shown, LargeCards != 0) : CardBackPicture(LargeCards != 0));
                picture->Move(pick(0, 8000), pick(0, 3000));
                picture->SetMousePointer(pick(0, 1) ? 99 : 1);
                picture->SetVisible(TableCards[k].Visible != 0);
            }
        }
        for (int k = 0; k <= 51; ++k) {
            // A deck card's Shown is independent of its slot: about half are 0 (face down) and the
            // rest are any face from 1 to 52.
            DeckCards[k].Shown = pick(0, 1) ? pick(1, 52) : int16_t{0};
            DeckCards[k].Visible = static_cast<int16_t>(-pick(0, 1));
            platform::Image* picture = f.imgCard[static_cast<size_t>(k)];
            picture->SetPicture(DeckCards[k].Shown ? CardFacePicture(DeckCards[k].Shown, LargeCards != 0)
                                                   : CardBackPicture(LargeCards != 0));
            picture->Move(pick(0, 9000), pick(0, 500));
            picture->SetMousePointer(pick(0, 1) ? 99 : 1);
            picture->SetVisible(DeckCards[k].Visible != 0);
        }
        // Only the play stage, 9, has a pile, of 1..7 cards copied from the first table cards. The
        // remaining slots are cleared so leftovers from an earlier LayTable cannot match by
        // accident.
        PileCount = stage == 9 ? pick(1, 7) : int16_t{0};
        for (int k = 1; k <= 8; ++k) PlayPile[k] = k <= PileCount ? TableCards[k] : CardInfo{};
        PlayTurn = pick(0, 1);
        ComputerPlayLeft = pick(3000, 6000), HumanPlayLeft = pick(3000, 6000);
        GameWinner = -1;
        for (size_t s = 0; s < 2; ++s) {
            GamesWon[s] = pick(0, 4);
            Scores[s] = pick(0, 120);
            // Raw scores mirror the scores.
            RawScores[s] = Scores[s];
            BackPegHoles[s] = pick(-1, 100);
            MovingPeg[s] = pick(0, 1);
        }
        for (size_t i = 0; i < 3; ++i) {
            // The first two holes range over -1..121 and the third over -1..10. The third is then
            // overwritten with each seat's games won so it agrees with GamesWon.
            PegHole1[i] = pick(-1, i < 2 ? 121 : 10), PegHole2[i] = pick(-1, i < 2 ? 121 : 10);
            if (i == 2) PegHole1[i] = GamesWon[0], PegHole2[i] = GamesWon[1];
            PegPos1[i] = {float(pick(0, 6000)), float(pick(0, 2000))}, PegPos2[i] = {float(pick(0, 6000)), 7.5f};
            // Steps are quarters and eighths, which are exact in float.
            PegStep1[i] = {pick(-20, 20) / 4.0f, 1}, PegStep2[i] = {0.5f, pick(-20, 20) / 8.0f};
            PegTicks1[i] = pick(-1, 30), PegTicks2[i] = pick(-1, 30);
        }
        // State 20 exists only in the show stage, 10; the manual-counting test depends on this.
        MugginsState = stage == 10 ? int16_t{20} : int16_t{0};
        // The discard stage, 5, gets its own prompt, and the caption mirrors the tag.
        f.lblInfo->Tag = stage == 5 ? QStringLiteral("Select two cards for the crib") : QStringLiteral("Click cards to begin");
        f.lblInfo->SetCaption(f.lblInfo->Tag);
        // The crib label depends on whether the dealer is the player's seat.
        f.lblCrib->Tag = Dealer == PlayerSeat ? QStringLiteral("Your Crib") : QStringLiteral("Opponent's Crib");
        f.lblCrib->SetCaption(f.lblCrib->Tag);
        // The play line and the running total are visible only in stage 9, and the running total
        // follows the play line.
        PlayLineVisible = stage == 9 ? kTrue : kFalse;
        f.lnePlay->SetVisible(PlayLineVisible != 0);
        RunningTotalVisible = PlayLineVisible;
        f.pctTotal->SetVisible(RunningTotalVisible != 0);
        f.lblTotal->SetCaption(QString::number(pick(0, 31)));
        for (size_t i = 0; i < 4; ++i) {
            platform::Label* score = f.lblScore[i];
            // Score captions exist only in stage 10, and there each label is visible half the
            // time.
            score->SetCaption(stage == 10 ? QString::number(pick(0, 29)) : QString());
            score->SetVisible(stage == 10 && pick(0, 1));
            QFont font = score->font();
            font.setBold(pick(0, 1));
            score->setFont(font);
            score->SetBorder(pick(0, 1));
        }
        // The point labels are blanked here; the round-trip test fills them in after laying the
        // table.
        for (platform::Label* points : f.lblPoints) points->SetCaption({});
        f.pctPlay->SetBackColor(platform::RgbValue(0, pick(64, 160), 0));
        f.lblComments->SetForeColor(platform::RgbValue(pick(200, 255), 255, 255));
        f.lneCrib->SetBorderColor(platform::RgbValue(255, pick(200, 255), 0));
    }

    void SaveHuman()
    {
        // The tests read HumanPlayer.Game right after this call, so the save also leaves the
        // captured table in the in-memory record.
        SavePlayerRecord(HumanPlayer, HumanCounters, HumanExtension, kUsers, kUserExtensions, false, false);
    }
    // The player's record read back from the file, as the start-up reads it.
    void ReloadHuman()
    {
        // This overwrites the in-memory player, counters and extension from the files, so anything
        // changed after SaveHuman is discarded.
        LoadOrCreatePlayer(HumanPlayer, HumanCounters, HumanExtension, {}, kUsers, kUserExtensions);
    }
};

TEST_F(SavedGameTest, AGameLeftInTheDiscardThePlayOrTheShowComesBackAsItWas)
{
    struct Case {
        const char* stage;
        int16_t gameStage;
        unsigned seed;
    };
    // Covers the discard, play and show stages with distinct seeds. Play appears twice because
    // only it has a pile and a play line.
    const Case cases[] = {{"mid-discard", 5, 11}, {"mid-play", 9, 12}, {"during the show", 10, 13}, {"play, other seed", 9, 14}};
    for (const Case& c : cases) {
        LayTable(c.seed, c.gameStage);
        // The point labels show the scores of the table that comes back.
        for (int seat = 0; seat < 2; ++seat)
            frmCrib->lblPoints[static_cast<size_t>(seat)]->SetCaption(Scores[static_cast<size_t>(seat)] >= 1 ? QString::number(Scores[static_cast<size_t>(seat)]) : QString());
        const Table saved = Snapshot();
        SaveHuman();
        // Stage 9 moves to 5 and the others move to 9, so the stage-dependent labels, pile and
        // lines always differ from the saved ones.
        LayTable(c.seed + 100, c.gameStage == 9 ? 5 : 9);  // the table moves on meanwhile
        // Reading back from the file shows the game came from disk rather than from memory the
        // save left behind.
        ReloadHuman();
        ASSERT_EQ(HumanPlayer.Name, QStringLiteral("Ann"));
        RestorePlayerState(HumanPlayer);
        const Table restored = Snapshot();
        // The card arrays are checked as booleans, so a failure names only the stage, not the card
        // that differs.
        EXPECT_TRUE(restored.playPile == saved.playPile) << c.stage;
        EXPECT_TRUE(restored.tableCards == saved.tableCards) << c.stage;
        EXPECT_EQ(restored.numbers, saved.numbers) << c.stage;
        EXPECT_EQ(restored.places, saved.places) << c.stage;
        EXPECT_EQ(restored.texts, saved.texts) << c.stage;
        EXPECT_EQ(restored.controls, saved.controls) << c.stage;
        EXPECT_EQ(restored.colors, saved.colors) << c.stage;
        EXPECT_EQ(HumanPlayer.Game.OpponentName, QStringLiteral("Brannock"));
    }
}

TEST_F(SavedGameTest, ARecordWithAGameOutOfRangeGetsItsOptionsAndLeavesTheTableAlone)
{
    struct Case {
        const char* what;
        void (*damage)(GameBlock&);
    };
    // Each case pushes one saved value past the ranges LayTable uses: a face beyond 52, a seat
    // beyond 1, a pile over 8, a hole beyond 121, or a stage outside 5, 9 and 10.
    const Case cases[] = {
        {"card picture 99", [](GameBlock& g) { g.PlayImages[4].Shown = 99; }},
        {"seat 3", [](GameBlock& g) { g.PlayerSeat = 3; }},
        {"pile count 9", [](GameBlock& g) { g.PileCount = 9; }},
        {"peg hole 200", [](GameBlock& g) { g.PegHole1[0] = 200; }},
        {"stage 20", [](GameBlock& g) { g.GameStage = 20; }},
    };
    for (const Case& c : cases) {
        LayTable(21, 9);
        SaveHuman();
        HumanPlayer.Game.SaveOnExit = kFalse;
        c.damage(HumanPlayer.Game);
        // A different table is laid after the damage, so a restore that went through would change
        // it.
        LayTable(22, 5);
        // The seat and the record's card back are made to match the table, so applying the options
        // cannot change these slots of the snapshot.
        PlayerSeat = 0;
        HumanPlayer.Game.CardBack = CardBack;
        const Table before = Snapshot();
        // The picture is shown here so that its being hidden after the restore proves the options
        // were applied.
        frmCrib->imgDisk->SetVisible(true);
        RestorePlayerState(HumanPlayer);
        Table after = Snapshot();
        EXPECT_FALSE(frmCrib->imgDisk->Visible()) << c.what;  // the options are applied
        // The saved options carry the colors of the seed-21 table, which differ from the seed-22
        // table's. They are then copied back so the whole-table check covers everything else.
        EXPECT_NE(after.colors, before.colors) << c.what;
        after.colors = before.colors;
        EXPECT_EQ(HumanPlayer.Game.OpponentName, QString()) << c.what;  // so a new game starts
        EXPECT_EQ(after.numbers, before.numbers) << c.what;
        EXPECT_EQ(after.places, before.places) << c.what;
        EXPECT_EQ(after.texts, before.texts) << c.what;
        EXPECT_TRUE(after == before) << c.what;
        // The restore cleared the opponent name; it and SaveOnExit are reset so the next case
        // saves a live game again.
        HumanPlayer.Game.OpponentName = QStringLiteral("Brannock");
        HumanPlayer.Game.SaveOnExit = kTrue;
    }
}

TEST_F(SavedGameTest, ARecordWithoutAnOpponentAppliesItsOptionsBroughtIntoRange)
{
    LayTable(31, 9);
    const Table before = Snapshot();
    struct Case {
        Tagged language;
        int16_t cardBack;
        Tagged board;
        int16_t backAfter;
        int boardAfter;
    };
    // Card backs -3 and 24 come back as 0, while 23 stays. Boards 0 and 5 become 1, while 3 stays.
    // Each language value, whether a number or a text, ends as int16 0.
    const Case cases[] = {
        {Tagged::int16(7), -3, Tagged::int16(0), 0, 1},
        {Tagged::int16(-1), 24, Tagged::int16(5), 0, 1},
        {Tagged::string(QStringLiteral("\rBrannock=1")), 23, Tagged::int16(3), 23, 3},
    };
    for (const Case& c : cases) {
        // With no opponent, only the options are applied.
        HumanPlayer.Game.OpponentName.clear();
        HumanPlayer.Language = c.language;
        HumanPlayer.Game.CardBack = c.cardBack;
        HumanPlayer.Game.BoardOption = c.board;
        RestorePlayerState(HumanPlayer);
        EXPECT_EQ(HumanPlayer.Language, Tagged::int16(0));
        EXPECT_EQ(CardBack, c.backAfter);
        EXPECT_EQ(HumanPlayer.Game.BoardOption.toInt(), c.boardAfter);
        EXPECT_EQ(CurrentBoard, c.boardAfter);
    }
    Table after = Snapshot();
    // The card back changes with the cases (the last sets it to 23), so that slot is copied
    // across. Every other number and place must be as laid.
    after.numbers[kCardBackAt] = before.numbers[kCardBackAt];
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_EQ(after.places, before.places);
}

TEST_F(SavedGameTest, SixGamesWonInAFiveGameMatchResumeAsATenGameMatch)
{
    LayTable(41, 9);
    // Six wins for the first seat, with its third hole set to match. The test expects the restore
    // to raise LongMatch from 0 to 1.
    GamesWon = {6, 2};
    PegHole1[2] = 6;
    SaveHuman();
    HumanPlayer.Game.LongMatch = 0;
    RestorePlayerState(HumanPlayer);
    EXPECT_EQ(HumanPlayer.Game.LongMatch, 1);
}

TEST_F(SavedGameTest, AManualCountingShowGoesOnOnlyWhenThePlayerCounts)
{
    for (bool counting : {false, true}) {
        LayTable(51, 10);
        SaveHuman();
        // The option is changed after the save, so the restore takes it from the in-memory record.
        HumanPlayer.MugginsDuringCount = Tagged::boolean(counting);
        // These are cleared so the expected 20 and 10 can only come from the restored game.
        GameStage = 0;
        MugginsState = 0;
        RestorePlayerState(HumanPlayer);
        // The show's step for state 20 is set up again: the dealer's hand is counted, in the
        // player's box when the player deals and in the computer's when it deals.
        EXPECT_EQ(MugginsState, 20);
        EXPECT_EQ(GameStage, 10);
        EXPECT_EQ(frmCrib->lblMuggins->Visible(), counting);
        // The dealer equal to PlayerSeat means the player deals, so box 1 is expected to be
        // visible; otherwise box 0 is.
        const size_t countingBox = Dealer == PlayerSeat ? 1 : 0;
        // isVisibleTo checks visibility relative to the form, so it holds even when the window
        // itself is not shown.
        EXPECT_EQ(frmCrib->txtMuggins[countingBox]->isVisibleTo(frmCrib), counting);
        // The muggins timer is stopped and the boxes hidden so the next pass starts without the
        // show step running.
        frmCrib->tmeMuggins->setEnabled(false);
        for (QLineEdit* box : frmCrib->txtMuggins) box->hide();
    }
}

TEST_F(SavedGameTest, ADeckCardSavedFaceDownShowsTheCurrentBackInTheLargeSet)
{
    LayTable(61, 9);
    DeckCards[7].Shown = 0;
    SaveHuman();
    LargeCards = kTrue;
    HumanPlayer.Game.CardBack = 12;
    RestorePlayerState(HumanPlayer);
    // The face-down card takes the back from the record (12) in the large set chosen after the
    // save, not the picture it had when saved.
    EXPECT_EQ(frmCrib->imgCard[7]->PictureKey(), frmCards->BackPicture(12, true).cacheKey());
}

TEST_F(SavedGameTest, TablePicturesStackFromLeftToRightWithTheHigherIndexOnTopOfATie)
{
    LayTable(71, 9);
    // Picture k sits at x = 1000 × (12 − k): picture 1 is at 11000 and picture 12 at 0, so a lower
    // index lies further right.
    for (int k = 1; k <= 12; ++k) frmCrib->imgPlay[k]->Move(1000.0 * (12 - k), 100);
    // Picture 5 now shares picture 6's left of 6000, making a tie.
    frmCrib->imgPlay[5]->SetLeft(frmCrib->imgPlay[6]->Left());
    SaveHuman();
    RestorePlayerState(HumanPlayer);
    // Children are listed bottom first.
    const QObjectList order = frmCrib->imgPlay[1]->parentWidget()->children();
    auto place = [&order](int k) { return order.indexOf(frmCrib->imgPlay[k]); };
    // The pair 5 and 6 is skipped because they tie; that pair is checked after the loop, where the
    // higher index must be on top.
    for (int k = 2; k <= 12; ++k)
        if (k != 6) {
            EXPECT_GT(place(k - 1), place(k)) << k;  // further right is above
        }
    EXPECT_GT(place(6), place(5));
}

TEST_F(SavedGameTest, WithoutSaveOnExitTheCaptureKeepsOnlyTheLookOfTheTable)
{
    LayTable(81, 9);
    HumanPlayer.Game.SaveOnExit = kFalse;
    // A stage of 3 marks the record so the test can see whether the capture overwrote it.
    HumanPlayer.Game.GameStage = 3;
    CaptureGameState(HumanPlayer);
    EXPECT_EQ(HumanPlayer.Game.PlayerSeat, PlayerSeat);
    EXPECT_EQ(HumanPlayer.Game.CardBack, CardBack);
    EXPECT_EQ(HumanPlayer.Game.BackgroundColor, Tagged::int32(frmCrib->pctPlay->BackColor()));
    EXPECT_EQ(HumanPlayer.Game.GameStage, 3);  // the table is not captured
    // The table cards were never copied from the laid table, so they differ.
    EXPECT_NE(HumanPlayer.Game.TableCards, TableCards);
    // Nor is anything while another opponent is the player's.
    HumanPlayer.Game.SaveOnExit = kTrue;
    // A name other than the computer player's, with saving on, still leaves the marker stage in
    // place.
    HumanPlayer.Game.OpponentName = QStringLiteral("King Nobs");
    CaptureGameState(HumanPlayer);
    EXPECT_EQ(HumanPlayer.Game.GameStage, 3);
}

}  // namespace
