#pragma once
// The card record and the small value types every subsystem shares.
#include <array>
#include <cstddef>
#include <cstdint>

// One card of the table or the deck. Eight signed 16-bit fields, in this order, as stored in
// the player files.
struct CardInfo {
    int16_t Suit = 0;        // 1 Clubs, 2 Diamonds, 3 Hearts, 4 Spades, -1 empty, 0 no suit
    int16_t Value = 0;       // count value: Ace 1, 2..10 face value, court cards 10
    int16_t ImageIndex = 0;  // card number 1..52 = (suit - 1) * 13 + rank; -1 empty slot
    int16_t Rank = 0;        // 1 Ace .. 11 Jack, 12 Queen, 13 King
    int16_t Played = 0;      // non-zero once played in the play
    int16_t Owner = 0;       // 0/1 hand of that seat, 2/3 crib of seat owner-2, -1 none
    int16_t Visible = 0;     // -1 while its picture is on the table
    int16_t Shown = 0;       // face picture on display, 0 = the back

    bool operator==(const CardInfo&) const = default;
};

// A point of the peg board: hole positions in board design units, peg positions and steps in
// twips.
struct PegPoint {
    float X = 0;
    float Y = 0;
    bool operator==(const PegPoint&) const = default;
};

// A fixed-bounds array indexed like the declarations it models (for example 1..13 or -1..121),
// so the code can keep the indices the rules talk about.
template <typename T, int Lo, int Hi>
struct BoundedArray {
    std::array<T, Hi - Lo + 1> items{};
    static constexpr int Lower = Lo;
    static constexpr int Upper = Hi;
    T& operator[](int i) { return items.at(static_cast<std::size_t>(i - Lo)); }
    const T& operator[](int i) const { return items.at(static_cast<std::size_t>(i - Lo)); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const BoundedArray&) const = default;
};

// Boolean values held in 16 bits, as the records store them.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// Seats: every per-side array is indexed by seat 0 (Blue) or 1 (Red).
constexpr int kSeats = 2;
