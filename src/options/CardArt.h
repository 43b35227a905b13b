#pragma once
// The card pictures of the game, drawn at run time from the free SVG card decks of the
// distribution's package "gnome-cards-data": the 52 faces come from one deck, the 24 back designs
// from the back elements of 21 decks (three of them also in a second colour). Nothing is rendered before it is asked for, and every
// picture is rendered once and kept, so the same picture (same QPixmap::cacheKey()) comes back
// each time. When the decks are missing the pictures are plain drawn placeholders.
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

namespace cardart {

// The package that holds the decks, for the message that asks the user to install it.
inline constexpr char kCardPackage[] = "gnome-cards-data";

constexpr int kFaces = 52;
constexpr int kBackDesigns = 24;

// The folder the decks are read from: the package's folder unless SetCardFolder chose another
// (an empty folder goes back to the package's folder). Changing it forgets the open face deck;
// pictures already rendered by a store stay as they are.
QString CardFolder();
void SetCardFolder(const QString& folder);

// True when the deck that gives the faces is there and readable.
bool FaceDeckAvailable();

// Picture sizes in pixels: faces and backs 96 x 135 (large) or 71 x 96 (small); the small picture
// of back design 11 is 70 x 95.
QSize FaceSize(bool large);
QSize BackSize(int design, bool large);

// Renders the face of card number 1..52 ((suit - 1) * 13 + rank; suits Clubs, Diamonds, Hearts,
// Spades; ranks Ace .. King) at the given size. Not cached: CardImageList and the card window
// keep what they render.
QPixmap RenderFace(int number, QSize size);

// Renders back design 0..23 in both sizes at once (one reading of its deck serves both).
struct BackPictures {
    QPixmap large;
    QPixmap small;
};
BackPictures RenderBack(int design);

// The 52 faces in one size, rendered on first request and kept: the game's image list of faces,
// addressed by card number 1..52 only.
class CardImageList {
public:
    explicit CardImageList(bool large) : large_(large) {}
    // The face of card number n (1..52); an empty picture for any other n.
    QPixmap ListImage(int n);
    int ImageWidth() const { return FaceSize(large_).width(); }
    int ImageHeight() const { return FaceSize(large_).height(); }
    int ListCount() const { return kFaces; }
    // True once face n has been rendered (start-up renders nothing).
    bool Rendered(int n) const { return n >= 1 && n <= kFaces && !faces_[static_cast<size_t>(n)].isNull(); }

private:
    bool large_;
    std::array<QPixmap, kFaces + 1> faces_{};
};

}  // namespace cardart
