// The crib tutor window on a real deal: opened with F4 while the player discards and after the
// discard, the best split with its 46 rows and averages, exchanges of a hand card and a crib
// card, sorting by each column, "Use Selection" on the table, the keys, a deal without six cards
// and the size limits.
#include "game/HandTest.h"
#include "game/frmCribTutor.h"
#include "language/Language.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

class CribTutorWindowTest : public HandTest {
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        HumanExtension.NoAnimation = 1;
    }

    void TearDown() override
    {
        poll_.stop();
        HandTest::TearDown();
    }

    // A new match dealt to stage 4: the player deals after cutting an Ace against a Queen, or the
    // computer deals after the player cut the Queen.
    void DealTo(bool playerDeals)
    {
        NewGame();
        FirstCutter = 1;
        ClickDeck(5);
        platform::ScriptRandom({CardDraw(playerDeals ? 1 : 12), 0.0, 0.5, CardDraw(playerDeals ? 25 : 14)});
        ClickDeck(10);
        ASSERT_EQ(GameStage, 4);
        ASSERT_EQ(Dealer == PlayerSeat, playerDeals);
    }

    // Opens the tutor with F4 and runs Body once it is shown modally; the tutor is closed with
    // Ok afterwards unless Body closed it. False when the tutor was never shown.
    bool WithTutor(const std::function<void(FrmCribTutor&)>& body)
    {
        bool shown = false;
        poll_.setInterval(0);
        poll_.disconnect();
        QObject::connect(&poll_, &QTimer::timeout, [this, &shown, &body] {
            FrmCribTutor* t = frmCribTutor;
            if (!t || !t->isVisible() || !t->lblLoading->isHidden()) return;
            poll_.stop();
            shown = true;
            body(*t);
            if (frmCribTutor) frmCribTutor->cmdOk_Click();
        });
        poll_.start();
        frmCrib->FunctionKey(Qt::Key_F4);
        poll_.stop();
        return shown;
    }

    // The list as it stands: each row's four cells.
    static std::vector<QStringList> Cells(const FrmCribTutor& t)
    {
        std::vector<QStringList> rows;
        for (int i = 0; i < t.lsvScenerio->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = t.lsvScenerio->topLevelItem(i);
            rows.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
        }
        return rows;
    }

    // Gives the six cards of a deal at stage 4, on the table and in the copy of the deal, the
    // numbers kPlayerSix (the player's) and kComputerSix; each keeps its slot, owner and face.
    static void DealFivesAndJack()
    {
        const std::array<int, 6> computerSix = {1, 14, 27, 40, 13, 26};
        size_t mine = 0, theirs = 0;
        for (int slot = 1; slot <= 12; ++slot) {
            CardInfo& card = TableCards[slot];
            const CardInfo dealt = MakeCard(card.Owner == PlayerSeat ? kPlayerSix[mine++] : computerSix[theirs++], card.Owner);
            card.Suit = dealt.Suit;
            card.Value = dealt.Value;
            card.Rank = dealt.Rank;
            card.ImageIndex = dealt.ImageIndex;
            if (card.Shown != 0) card.Shown = dealt.ImageIndex;
            DealtCards[slot] = card;
        }
    }

    // The 46 rows of a split of kPlayerSix worked out by hand: a row for each card not among the
    // six, in card number order, with the hand's and the crib's points for a cut of each rank
    // (index 1 Ace to 13 King); the Jack of Spades stays in the hand, so a Spade cut adds one.
    static std::vector<QStringList> ExpectedCells(const std::array<int, 14>& hand, const std::array<int, 14>& crib, int cribSign)
    {
        std::vector<QStringList> cells;
        for (int number = 1; number <= 52; ++number) {
            if (std::find(kPlayerSix.begin(), kPlayerSix.end(), number) != kPlayerSix.end()) continue;
            const CardInfo cut = MakeCard(number, -1);
            const auto rank = static_cast<size_t>(cut.Rank);
            cells.push_back({NumberCell(static_cast<int>(cells.size()) + 1), RankName(cut.Rank, false) + " of " + SuitName(cut.Suit) + " ",
                             NumberCell(hand[rank] + (cut.Suit == 4 ? 1 : 0)), NumberCell(cribSign * crib[rank])});
        }
        return cells;
    }

    // Five of Clubs, Five of Diamonds, Five of Hearts, Jack of Spades, Two of Clubs, Nine of Hearts.
    static constexpr std::array<int, 6> kPlayerSix = {5, 18, 31, 50, 2, 35};
    // Five, Five, Five, Jack kept: 14 alone (three fifteens of a Five and the Jack, 5 + 5 + 5, a
    // pair royal); a Five cut makes the 28 (four of a kind and eight fifteens), a ten-card three
    // fifteens more (20) and a Jack its pair as well (22).
    static constexpr std::array<int, 14> kFivesAndJack = {0, 14, 14, 14, 14, 28, 14, 14, 14, 14, 20, 22, 20, 20};
    // Two and Nine in the crib: a Four (2 + 9 + 4) or a Six (9 + 6) makes a fifteen, a Two or a
    // Nine a pair.
    static constexpr std::array<int, 14> kTwoAndNine = {0, 0, 2, 0, 2, 0, 2, 0, 0, 2, 0, 0, 0, 0};

    static std::vector<int> Tags(const FrmCribTutor& t, bool hand)
    {
        std::vector<int> found;
        if (hand)
            for (const TutorCardImage* image : t.imgHand) found.push_back(image->Tag.toInt());
        else
            for (const TutorCardImage* image : t.imgCrib) found.push_back(image->Tag.toInt());
        return found;
    }

    // The slots of DealtCards with this owner, in slot order.
    static std::vector<int> DealtSlotsOf(int owner)
    {
        std::vector<int> found;
        for (int slot = 1; slot <= 12; ++slot)
            if (DealtCards[slot].Owner == owner) found.push_back(slot);
        return found;
    }

    static int Marked(const FrmCribTutor& t)
    {
        int marked = 0;
        for (const TutorCardImage* image : t.imgHand) marked += image->BorderStyle();
        for (const TutorCardImage* image : t.imgCrib) marked += image->BorderStyle();
        return marked;
    }

    // In the order the table's hand sorting gives: high ranks first.
    static bool SortedByRank(const std::vector<int>& found)
    {
        for (size_t i = 1; i < found.size(); ++i)
            if (DealtCards[found[i - 1]].Rank < DealtCards[found[i]].Rank) return false;
        return true;
    }

    static QString Notes(const FrmCribTutor& t) { return t.txtNotes->toPlainText(); }

    static QString Lf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

private:
    QTimer poll_;
};

TEST_F(CribTutorWindowTest, F4WhileDiscardingShowsTheBestSplitWithEveryStartCardAndTheAverages)
{
    for (const bool playerDeals : {true, false}) {
        SCOPED_TRACE(playerDeals ? "dealer" : "non-dealer");
        DealTo(playerDeals);
        DealFivesAndJack();
        const CardSlots table = TableCards;

        ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
            EXPECT_EQ(t.windowTitle(), "Crib Tutor");
            EXPECT_EQ(t.lblTitle->Caption(), "Suggested Hand Selection");
            EXPECT_TRUE(t.cmdApply->isEnabled());
            EXPECT_EQ(Notes(t), Lf(SuggestionNote(GameStage, QStringLiteral("Use Selection"))));
            EXPECT_TRUE(Notes(t).endsWith("Click 'Use Selection' to set your hand"));

            // The split shown is the best one, sorted in each frame, and DealtCards holds it.
            const std::vector<int> hand = Tags(t, true), crib = Tags(t, false);
            EXPECT_EQ(hand, DealtSlotsOf(PlayerSeat));
            EXPECT_EQ(crib, DealtSlotsOf(PlayerSeat + 2));
            EXPECT_TRUE(SortedByRank(hand));
            EXPECT_TRUE(SortedByRank(crib));
            EXPECT_EQ(Marked(t), 0);
            for (const TutorCardImage* image : t.imgHand) EXPECT_TRUE(image->Visible());
            for (const TutorCardImage* image : t.imgCrib) EXPECT_TRUE(image->Visible());

            // 46 rows numbered " 1" to "46", the opponent's cards among the start cards.
            const std::vector<QStringList> cells = Cells(t);
            ASSERT_EQ(cells.size(), 46u);
            EXPECT_EQ(cells.front()[0], " 1");
            EXPECT_EQ(cells.back()[0], "46");
            // The best split lays the Nine of Hearts and the Two of Clubs aside.
            ASSERT_EQ(crib.size(), 2u);
            EXPECT_EQ(DealtCards[crib[0]].ImageIndex, 35);
            EXPECT_EQ(DealtCards[crib[1]].ImageIndex, 2);
            EXPECT_EQ(cells, ExpectedCells(kFivesAndJack, kTwoAndNine, playerDeals ? 1 : -1));
            int opponents = 0;
            for (const QStringList& row : cells) {
                for (int slot = 1; slot <= 12; ++slot) {
                    const CardInfo& card = DealtCards[slot];
                    if (card.Owner == 1 - PlayerSeat &&
                        row[1] == RankName(card.Rank, false) + " of " + SuitName(card.Suit) + " ")
                        ++opponents;
                }
                if (!playerDeals) {
                    EXPECT_TRUE(row[3].startsWith(" -") || row[3] == " 0") << row[3].toStdString();
                }
            }
            EXPECT_EQ(opponents, 6);
            // Over the 46 cuts the hand makes 14 x 30 + 28 + 20 x 12 + 22 x 3 + 12 for the Spades
            // = 766 and the crib 2 x (3 + 4 + 4 + 3) = 28: 16.65 and 0.61, together 794 or 738.
            EXPECT_EQ(t.lblBothAverages->Caption(),
                      playerDeals ? "Hand Avg. = 16.7       Crib Avg. = 0.6" : "Hand Avg. = 16.7       Crib Avg. = -0.6");
            EXPECT_EQ(t.lblAverage->Caption(), playerDeals ? "Average = 17" : "Average = 16");
            ASSERT_NE(t.lsvScenerio->currentItem(), nullptr);
            EXPECT_EQ(t.lsvScenerio->currentItem()->text(0), " 1");
        }));
        EXPECT_EQ(frmCribTutor, nullptr);
        EXPECT_EQ(TableCards, table);  // looking changes nothing on the table
        EXPECT_EQ(GameStage, 4);
    }
}

TEST_F(CribTutorWindowTest, AnExchangeMovesTheCardsReSortsBothFramesAndWorksTheSplitOut)
{
    DealTo(false);
    DealFivesAndJack();
    const CardSlots table = TableCards;
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
        const std::vector<int> crib = Tags(t, false);  // Nine of Hearts, Two of Clubs
        // Two hand cards clicked in turn: only the second stays marked.
        t.imgHand_Click(0);
        QTest::mouseClick(t.imgHand[2], Qt::LeftButton);
        EXPECT_EQ(t.imgHand[0]->BorderStyle(), 0);
        EXPECT_EQ(t.imgHand[2]->BorderStyle(), 1);
        const CardInfo leaving = DealtCards[t.imgHand[2]->Tag.toInt()];
        const CardInfo arriving = DealtCards[crib[1]];
        const CardInfo staying = DealtCards[crib[0]];

        QTest::mouseClick(t.imgCrib[1], Qt::LeftButton);

        EXPECT_EQ(Marked(t), 0);
        EXPECT_EQ(t.lblTitle->Caption(), "User Selection");
        EXPECT_EQ(Notes(t), Lf(Translate(QStringLiteral("The following selection is selected by the user"))));
        EXPECT_TRUE(t.cmdApply->isEnabled());
        const std::vector<int> hand = Tags(t, true), newCrib = Tags(t, false);
        EXPECT_EQ(hand, DealtSlotsOf(PlayerSeat));
        EXPECT_EQ(newCrib, DealtSlotsOf(PlayerSeat + 2));
        EXPECT_TRUE(SortedByRank(hand));
        EXPECT_TRUE(SortedByRank(newCrib));
        std::vector<int> cribNumbers, handNumbers;
        for (int slot : newCrib) cribNumbers.push_back(DealtCards[slot].ImageIndex);
        for (int slot : hand) handNumbers.push_back(DealtCards[slot].ImageIndex);
        EXPECT_NE(std::find(cribNumbers.begin(), cribNumbers.end(), leaving.ImageIndex), cribNumbers.end());
        EXPECT_NE(std::find(cribNumbers.begin(), cribNumbers.end(), staying.ImageIndex), cribNumbers.end());
        EXPECT_NE(std::find(handNumbers.begin(), handNumbers.end(), arriving.ImageIndex), handNumbers.end());
        // A Five for the Two: Jack, Five, Five, Two make 6 alone (two fifteens of a Five and the
        // Jack, the pair); a Three adds J + 2 + 3 and 5 + 5 + 2 + 3 (10), a Five two fifteens
        // and the pair royal (14), an Eight 5 + 2 + 8 twice (10), a ten-card each Five (10), a
        // Jack also its pair (12), a Two its pair (8). Nine and Five in the crib: an Ace
        // (9 + 5 + 1), a Six (9 + 6) or a ten-card (5 + 10) makes a fifteen, a Five or a Nine a
        // pair.
        const std::array<int, 14> jackFivesTwo = {0, 6, 8, 10, 6, 14, 6, 6, 10, 6, 10, 12, 10, 10};
        const std::array<int, 14> nineAndFive = {0, 2, 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 2, 2};
        EXPECT_EQ(Cells(t), ExpectedCells(jackFivesTwo, nineAndFive, -1));
        // The hand makes 388 + 12 for the Spades = 400 over the 46 cuts, the crib 54:
        // (400 - 54) / 46 = 7.52.
        EXPECT_EQ(t.lblAverage->Caption(), "Average = 8");
        EXPECT_EQ(t.lsvScenerio->currentItem()->text(0), " 1");
    }));
    // The split made in the tutor stays in the copy of the deal; the table is untouched.
    EXPECT_EQ(DealtSlotsOf(PlayerSeat).size(), 4u);
    EXPECT_EQ(TableCards, table);

    // The next opening weighs the six again and shows the best split, whatever was left: the
    // Nine and the Two aside again.
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
        EXPECT_EQ(t.lblTitle->Caption(), "Suggested Hand Selection");
        std::vector<int> numbers;
        for (int slot : Tags(t, false)) numbers.push_back(DealtCards[slot].ImageIndex);
        EXPECT_EQ(numbers, (std::vector<int>{35, 2}));
    }));
}

TEST_F(CribTutorWindowTest, EachColumnSortsBothWaysByItsValuesWhileTheCellsKeepTheirTexts)
{
    DealTo(false);  // the non-dealer's crib column holds negatives
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
        const std::vector<QStringList> original = Cells(t);
        auto values = [&](int column) {
            std::vector<int> v;
            for (int i = 0; i < t.lsvScenerio->topLevelItemCount(); ++i)
                v.push_back(t.lsvScenerio->topLevelItem(i)->data(column, Qt::UserRole).toInt());
            return v;
        };
        auto texts = [&](int column) {
            QStringList v;
            for (int i = 0; i < t.lsvScenerio->topLevelItemCount(); ++i) v << t.lsvScenerio->topLevelItem(i)->text(column);
            return v;
        };
        auto ascending = [](std::vector<int> v) { return std::is_sorted(v.begin(), v.end()); };
        auto descending = [](std::vector<int> v) { return std::is_sorted(v.rbegin(), v.rend()); };

        // "Points for Hand": ascending, then again for descending.
        t.lsvScenerio->header()->sectionClicked(2);
        EXPECT_EQ(t.SortKey(), 2);
        EXPECT_TRUE(ascending(values(2)));
        t.lsvScenerio_ColumnClick(2);
        EXPECT_TRUE(t.SortDescending());
        EXPECT_TRUE(descending(values(2)));

        // "Start Card" takes the reversed order: names by their text, Z first.
        t.lsvScenerio_ColumnClick(1);
        QStringList names = texts(1);
        QStringList reversed = names;
        std::sort(reversed.begin(), reversed.end(), [](const QString& a, const QString& b) { return QString::compare(a, b) > 0; });
        EXPECT_EQ(names, reversed);

        // "Crib Value" with its negatives: descending from 0 down, then ascending, -5 before -2.
        t.lsvScenerio_ColumnClick(3);
        EXPECT_TRUE(descending(values(3)));
        t.lsvScenerio_ColumnClick(3);
        const std::vector<int> crib = values(3);
        EXPECT_TRUE(ascending(crib));
        EXPECT_LT(crib.front(), crib.back());
        EXPECT_LT(crib.front(), 0);

        // The row number, ascending: "46" after " 9", the order of the analysis again.
        t.lsvScenerio_ColumnClick(0);
        EXPECT_FALSE(t.SortDescending());
        EXPECT_EQ(Cells(t), original);

        // Every row keeps the texts it was given.
        std::vector<QStringList> now = Cells(t);
        EXPECT_EQ(now.size(), 46u);
        for (const QStringList& row : now) EXPECT_TRUE(std::find(original.begin(), original.end(), row) != original.end());
    }));
}

TEST_F(CribTutorWindowTest, UseSelectionPutsTheTutorsTwoCardsAsideAndAsksForTheConfirmingClick)
{
    for (const bool playerDeals : {true, false}) {
        SCOPED_TRACE(playerDeals ? "dealer" : "non-dealer");
        DealTo(playerDeals);
        // One card already put aside by hand, the highest of the hand: it comes back first.
        const std::vector<int> hand = SlotsOf(PlayerSeat);
        platform::ScriptRandom({0.0});
        ClickTable(hand.back());
        ASSERT_EQ(GameStage, 5);

        std::vector<int> tutorCrib;
        ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
            // An exchange first: the shown split is the one used.
            t.imgHand_Click(3);
            t.imgCrib_Click(0);
            for (int slot : Tags(t, false)) tutorCrib.push_back(DealtCards[slot].ImageIndex);
            t.cmdApply->click();
            EXPECT_EQ(frmCribTutor, nullptr);
        }));
        EXPECT_EQ(GameStage, 6);
        EXPECT_EQ(Prompt(), QStringLiteral("Click your hand to begin"));
        std::vector<int> aside;
        for (int slot : SlotsOf(PlayerSeat + 2)) aside.push_back(TableCards[slot].ImageIndex);
        std::sort(aside.begin(), aside.end());
        std::sort(tutorCrib.begin(), tutorCrib.end());
        EXPECT_EQ(aside, tutorCrib);
        EXPECT_EQ(SlotsOf(PlayerSeat).size(), 4u);
    }
}

TEST_F(CribTutorWindowTest, EnterUsesTheSelectionWhileDiscardingAndOnlyClosesAfterwards)
{
    DealTo(true);
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) { QTest::keyClick(t.lsvScenerio, Qt::Key_Return); }));
    EXPECT_EQ(GameStage, 6);

    // Confirmed: the computer cuts and leads; the tutor is still offered with the deal kept.
    ClickTable(SlotsOf(PlayerSeat).front());
    ASSERT_GE(GameStage, 8);
    const CardSlots table = TableCards;
    const int stage = GameStage;
    frmCrib->mnuCribTutor->setEnabled(false);
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
        EXPECT_FALSE(t.cmdApply->isEnabled());
        EXPECT_EQ(Notes(t), Lf(SuggestionNote(GameStage, t.cmdApply->text())));
        EXPECT_FALSE(Notes(t).contains("Use Selection"));
        // Exchanges still work on the copy of the deal.
        t.imgCrib_Click(1);
        t.imgHand_Click(1);
        EXPECT_EQ(t.lblTitle->Caption(), "User Selection");
        QTest::keyClick(&t, Qt::Key_Return);
        EXPECT_EQ(frmCribTutor, nullptr);
    }));
    EXPECT_EQ(TableCards, table);
    EXPECT_EQ(GameStage, stage);
}

// The tutor is shown while the analysis runs and then runs its modal loop: it is one showing, modal
// from the start. A window hidden and shown again at once can stay unmapped under a window
// manager, with the table refusing every click.
TEST_F(CribTutorWindowTest, TheTutorIsShownOnceAndModalFromItsFirstShowing)
{
    struct Showings : QObject {
        int shown = 0, hidden = 0;
        bool modalAtFirst = false;
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (!qobject_cast<FrmCribTutor*>(watched)) return false;
            if (e->type() == QEvent::Show && shown++ == 0) modalAtFirst = static_cast<QWidget*>(watched)->isModal();
            if (e->type() == QEvent::Hide) ++hidden;
            return false;
        }
    };
    for (const bool discarding : {true, false}) {
        SCOPED_TRACE(discarding ? "while discarding" : "during the play");
        DealTo(true);
        if (!discarding) {
            ASSERT_TRUE(WithTutor([](FrmCribTutor& t) { t.cmdApply_Click(); }));
            ClickTable(SlotsOf(PlayerSeat).front());
            ASSERT_GE(GameStage, 8);
        }
        Showings showings;
        qApp->installEventFilter(&showings);
        ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) {
            EXPECT_EQ(QApplication::activeModalWidget(), &t);
            EXPECT_EQ(showings.shown, 1);
            EXPECT_EQ(showings.hidden, 0);
            EXPECT_TRUE(showings.modalAtFirst);
        }));
        qApp->removeEventFilter(&showings);
    }
}

TEST_F(CribTutorWindowTest, EscapeHidesTheTutorWithTheRestOfTheProgram)
{
    DealTo(true);
    ASSERT_TRUE(WithTutor([&](FrmCribTutor& t) { QTest::keyClick(t.lsvScenerio, Qt::Key_Escape); }));
    EXPECT_EQ(frmCribTutor, nullptr);
    EXPECT_EQ(frmCrib->windowTitle(), "My Documents");
    EXPECT_EQ(GameStage, 4);
}

// The player did not deal and the crib is complete: the copy taken now holds only four of the
// player's cards, and a key pressed before any deal finds no cards at all.
TEST_F(CribTutorWindowTest, WithoutTheSixDealtCardsTheTutorSaysSoAndChangesNothing)
{
    DealTo(false);
    for (int slot : SlotsOf(PlayerSeat)) {
        if (TableCards[slot].Owner == PlayerSeat) {
            ClickTable(slot);
            if (GameStage == 6) break;
        }
    }
    ClickTable(SlotsOf(PlayerSeat).front());
    ASSERT_EQ(GameStage, 8);
    DealtCards = {};  // as a restored game leaves it
    const CardSlots table = TableCards;

    platform::ClearAskedDialogs();
    mnuCribTutor_Click();  // as a key pressed when the menu's state was left from the discard
    ASSERT_EQ(platform::AskedDialogs().size(), 1u);
    EXPECT_EQ(platform::AskedDialogs()[0].title, "Crib Tutor");
    EXPECT_EQ(frmCribTutor, nullptr);
    EXPECT_EQ(TableCards, table);
    CardSlots copy;
    for (int slot = 1; slot <= 12; ++slot) copy[slot] = table[slot];
    EXPECT_EQ(DealtCards, copy);  // the copy of the table, its owners as they were
    EXPECT_EQ(GameStage, 8);
}

TEST_F(CribTutorWindowTest, EveryHeaderShowsWholeWithTheSortArrowOnItInBothLanguages)
{
    for (int language : {0, 1}) {
        SetLanguage(language);
        FrmCribTutor& t = LoadCribTutor();
        t.show();
        Settle();
        QHeaderView* header = t.lsvScenerio->header();
        for (int c = 1; c < 4; ++c) {
            header->setSortIndicator(c, Qt::DescendingOrder);
            SCOPED_TRACE(t.lsvScenerio->headerItem()->text(c).toStdString());
            // The header's own measure of its text, margins and arrow.
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
        }
        // A design width with room to spare stays as designed.
        EXPECT_EQ(header->sectionSize(1), platform::TwipsToPixels(2500));
        UnloadCribTutor();
    }
    SetLanguage(0);
}

TEST_F(CribTutorWindowTest, TheWindowSnapsBackToItsSmallestSizeAndTheListFillsTheRest)
{
    FrmCribTutor& t = LoadCribTutor();
    t.show();
    Settle();
    t.resize(200, 150);
    Settle();
    EXPECT_GE(platform::OuterWidthTwips(t), 7675 - 15);
    EXPECT_GE(platform::OuterHeightTwips(t), 4000 - 15);

    t.resize(800, 600);
    Settle();
    const QRect list = t.lsvScenerio->geometry();
    const QRect ok = t.cmdOk->geometry();
    EXPECT_EQ(list.width(), 800);
    EXPECT_NEAR(ok.x() + ok.width(), 800 - 200 / 15.0, 1.0);
    EXPECT_NEAR(ok.y() + ok.height(), 600 - 80 / 15.0, 1.0);
    EXPECT_NEAR(list.y() + list.height(), ok.y() - 40 / 15.0, 1.0);
    EXPECT_EQ(t.lblAverage->Top(), platform::WidgetTwips(t.cmdOk).y());
    UnloadCribTutor();
    EXPECT_EQ(frmCribTutor, nullptr);
}

}  // namespace
