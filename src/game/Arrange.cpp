// The table's arrangement: the two hands in their rows, the crib fanned left of the crib line,
// the player's hand in sorted order, the keyboard-shortcut labels over the player's cards and
// the Re-Deal link.
#include "common/GameState.h"
#include "game/Game.h"
#include "game/HandFlow.h"
#include "mainwindow/frmCrib.h"
#include "options/frmCards.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

// Orders by rank, then by suit when the ranks are equal: two 5s of suits 3 and 1 give the suit-3
// card as the greater.
bool Greater(const CardInfo& a, const CardInfo& b)
{
    return a.Rank > b.Rank || (a.Rank == b.Rank && a.Suit > b.Suit);
}

// After an exchange the picture of slot Slot shows the face of the card the slot now holds.
void ShowExchangedFace(CardSlots& cards, int slot)
{
    CardInfo& card = cards[slot];
    // Empty slots (-1) and unset ones (0) have no face, so their picture and Shown stay as they
    // are.
    if (card.ImageIndex < 1 || card.ImageIndex > 52) return;
    if (frmCrib && frmCrib->imgPlay[slot]) {
        platform::Image* picture = frmCrib->imgPlay[slot];
        const QPixmap face = CardFacePicture(card.ImageIndex, LargeCards == kTrue);
        // The cache-key test skips the set and the repaint when the picture already shows this
        // face.
        if (!face.isNull() && picture->PictureKey() != face.cacheKey()) {
            picture->SetPicture(face);
            picture->repaint();
        }
    }
    // Shown is recorded even with no window, so the record matches the slot's card.
    card.Shown = card.ImageIndex;
}

// The player's unplayed owned (and the crib picks with IncludeSelected), in slot order.
std::vector<int> PlayerSlots(bool includeSelected)
{
    std::vector<int> owned;
    // Collection stops at six slots, one for each key label.
    for (int slot = 1; slot <= 12 && owned.size() < 6; ++slot) {
        const CardInfo& card = TableCards[slot];
        // Owner PlayerSeat + 2 is the player's crib, so includeSelected also takes the cards
        // picked for the crib.
        const bool mine = card.Owner == PlayerSeat || (includeSelected && card.Owner == PlayerSeat + 2);
        if (mine && card.Played == 0) owned.push_back(slot);
    }
    return owned;
}

double PictureLeft(int slot)
{
    return frmCrib && frmCrib->imgPlay[slot] ? frmCrib->imgPlay[slot]->Left() : 0;
}

// Orders the first Count owned by the left edge of their pictures, smallest first.
void OrderByLeft(std::vector<int>& owned, size_t count)
{
    // Only the first count places are sorted; min keeps the bound inside the vector when count
    // exceeds its size.
    std::partial_sort(owned.begin(), owned.begin() + static_cast<std::ptrdiff_t>(std::min(count, owned.size())),
                      owned.end(), [](int a, int b) { return PictureLeft(a) < PictureLeft(b); });
}

void PlaceKeyLabel(int labelNumber, int slot)
{
    if (!frmCrib) return;
    platform::Label* label = frmCrib->lblKeyPress[labelNumber];
    // Slot 0 means no card for this label; the label is also hidden while the shortcut option is
    // off.
    if (slot == 0 || HumanExtension.ShowKeyShortcuts != 1) {
        label->hide();
        return;
    }
    label->SetFontSize(platform::RoundHalfEven(AvgScale * 10));
    const platform::Image* card = frmCrib->imgPlay[slot];
    label->SetLeft(card->Left() + card->Width() / 2 - label->Width() / 2);
    // Centres the label over the card, its bottom a scaled 10 units above the card's top.
    label->SetTop(card->Top() - label->Height() - 10 * YScale);
    label->raise();
    label->setVisible(card->Visible());
}

}  // namespace

void ClearPlaySequence()
{
    // Resets the count and all eight pile slots together, so no stale card survives a new series.
    PileCount = 0;
    for (CardInfo& card : PlayPile) {
        card = CardInfo{};
    }
}

// Compares every slot pair of this owner and swaps when slot i holds the greater card. Tracing
// [1,2] gives [2,1], so higher cards end in lower slots; other owners' slots are never touched.
void SortHand(CardSlots& cards, int16_t owner, bool refresh)
{
    for (int i = 1; i <= 12; ++i) {
        for (int j = 1; j <= 12; ++j) {
            if (cards[i].Owner != owner || cards[j].Owner != owner || !Greater(cards[i], cards[j])) continue;
            const CardInfo held = cards[i];
            cards[i] = cards[j];
            if (refresh) ShowExchangedFace(cards, i);
            cards[j] = held;
            if (refresh) ShowExchangedFace(cards, j);
        }
    }
}

bool ArrangeCards(bool showHuman)
{
    if (showHuman) {
        // The player's cards get their faces and the custom pointer; every other slot gets the
        // arrow pointer.
        for (int slot = 1; slot <= 12; ++slot) {
            const bool mine = TableCards[slot].Owner == PlayerSeat;
            if (mine) ShowTableFace(slot);
            if (frmCrib) frmCrib->imgPlay[slot]->SetMousePointer(mine ? platform::vbCustom : platform::vbArrow);
        }
    }
    if (frmCrib) frmCrib->repaint();
    SortHand(TableCards, PlayerSeat, true);
    if (!frmCrib) return true;

    FrmCrib& f = *frmCrib;
    // Crib cards fan wider before stage 7. At stage 4 the third crib card has a = 4: it sits w*4/6
    // + 50 from the left and 4*100 - 150 = 250 below its row line.
    const int step = GameStage <= 6 ? 2 : 1;
    const double w = f.imgPlay[1]->Width();
    const double x = f.lneCrib->X1();
    const double height = f.pctPlay->Height();
    int p = 0, c = 0, a = 0, b = 0;
    for (int slot = 1; slot <= 12; ++slot) {
        platform::Image* picture = f.imgPlay[slot];
        const double h = picture->Height();
        const int owner = TableCards[slot].Owner;
        // Hands go in two rows 200 right of the crib line, the player's at three quarters of the
        // table height and the opponent's at one quarter.
        if (owner == PlayerSeat) {
            picture->Move(x + 200 + p * w, height * 3 / 4 - h / 2);
            ++p;
        } else if (owner == 1 - PlayerSeat) {
            picture->Move(x + 200 + c * w, height / 4 - h / 2);
            ++c;
        } else if (owner == PlayerSeat + 2) {
            picture->Move(w / 6 * a + 50, height * 3 / 4 - h / 2 + a * 100 - 150);
            picture->raise();
            a += step;
        } else if (owner == 3 - PlayerSeat) {
            picture->Move(w / 6 * b + 50, height / 4 - h / 2 + b * 100 - 150);
            picture->raise();
            b += step;
        } else {
            // Unowned cards (-1) are neither moved nor updated.
            continue;
        }
        picture->update();
    }
    PositionKeyLabels();
    return true;
}

// Returns the slot of the n-th card from the left, or 0 when n is out of range. For owned slots 3,
// 5 and 8 with lefts 900, 300 and 600, n = 2 gives slot 8.
int16_t KeyPressCardIndex(int16_t n, bool includeSelected)
{
    std::vector<int> owned = PlayerSlots(includeSelected);
    if (n < 1 || n > static_cast<int>(owned.size())) return 0;
    OrderByLeft(owned, static_cast<size_t>(n));
    if (frmCrib) {
        platform::Label* label = frmCrib->lblKeyPress[n];
        // Enlarges the label by two points to mark the key as taken.
        label->SetFontSize(label->FontSize() + 2);
        label->repaint();
    }
    return static_cast<int16_t>(owned[static_cast<size_t>(n - 1)]);
}

void PositionKeyLabels()
{
    if (!frmCrib) return;
    // Outside stages 3 to 9 all six labels are hidden.
    if (GameStage < 3 || GameStage > 9) {
        for (int k = 1; k <= 6; ++k) frmCrib->lblKeyPress[k]->hide();
        return;
    }
    // Before stage 7 the crib picks still get labels.
    std::vector<int> owned = PlayerSlots(GameStage < 7);
    OrderByLeft(owned, owned.size());
    for (int k = 1; k <= 6; ++k) PlaceKeyLabel(k, k <= static_cast<int>(owned.size()) ? owned[static_cast<size_t>(k - 1)] : 0);
}

void UpdateReDealLabel()
{
    if (!frmCrib) return;
    // The link shows only with the option on and the stage between 3 and 6.
    frmCrib->lblReDeal->setVisible(HumanExtension.AllowReDeal == 1 && GameStage >= 3 && GameStage <= 6);
}
