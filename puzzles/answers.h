#pragma once
// The answers the puzzles accept. The puzzles check these values and the asset generator draws
// the clues from them, so that a clue can only ever tell the answer its puzzle takes. Plain
// values with no engine types, because the generator reads this file as well.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace puzzles::answers {

// Office desk dials: each dial's angle in degrees, by its `_num` 1 to 6 (two rows of three).
inline constexpr std::array<int, 6> kDeskDials{225, 90, 0, 45, 270, 180};

// The code list a dial puzzle keeps once solved: its unused entry 0 ("a"), then the angles.
template <std::size_t N>
std::string dialCode(const std::array<int, N>& degrees) {
    std::string out = "a";
    for (int d : degrees) out += std::to_string(d);
    return out;
}

// Kitchen plates: each plate's angle in degrees, by its `_num` 1 to 4 (from the left).
inline constexpr std::array<int, 4> kPlates{225, 315, 45, 315};

// Corridor code cubes: each cube's face, by its `_num` 1 to 3 (from the left).
inline constexpr std::array<int, 3> kCubeFaces{5, 9, 11};

// Gods' cards: the solved row, from left to right, over the six places of the row.
inline constexpr std::array<int, 6> kGodsRow{4, 3, 5, 6, 2, 1};
inline constexpr std::array<double, 6> kGodsPlaceX{33, 156, 279, 402, 525, 648};

// Piano: the keys to play, counted from the left from 1, and the code their inputs spell.
inline constexpr std::array<int, 5> kPianoKeys{2, 4, 2, 6, 7};
inline constexpr std::string_view kPianoCode = "36358";

// The boy's desk: the word of the letter lock.
inline constexpr std::string_view kLockWord = "JOKE";

// Cellar mandrakes: the labels to press, oldest first.
inline constexpr std::string_view kMandrakeOrder = "241341";

// Mirror sliders: which pictures the solved mirror shows, and the rounded y at which each
// picture's slider is in place (the top of its travel when shown, the bottom when hidden).
struct MirrorPicture {
    std::string_view name;
    bool shown;
    double inPlaceY;
};
inline constexpr std::array<MirrorPicture, 4> kMirror{
    {{"lui", true, 77}, {"nero", false, 175}, {"occhi", true, 241}, {"sangue", true, 241}}};

// Wardrobe dots: whether each dot shows "up" (true) or "do", by its `_num` 1 to 12.
inline constexpr std::array<bool, 12> kWardrobeDotsUp{true,  false, false, false, true, true,
                                                      false, false, false, true,  true, true};

// Corridor tiles: twelve pieces of one picture; the piece "Animation k" belongs in slot 11 - k,
// the slots numbered in reading order over four columns and three rows.
inline constexpr int kTileCount = 12, kTileColumns = 4;
constexpr int tileSlot(int picture) {
    return kTileCount - 1 - picture;
}

}  // namespace puzzles::answers
