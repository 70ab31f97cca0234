// The letters that spell a board as text, one per position, top row first: what
// `jewels --print-board` prints and what the tests write their boards in.
//
//   0-6  a jewel of that colour       B  a colour bomb        S  the star jewel
//   .    a cell without a jewel       #  a hole: no cell
//   b c  a jewel carrying a bomb or a clock, where a picture shows the power-up, not the colour
//   ?    a jewel of no known type
//
// A board is built from text by ReadBoardLetter; b and c leave a jewel's colour open, so a board
// to build gives its power-ups apart.
#pragma once

#include <optional>

namespace jc {

// The letter of a position without a jewel: a cell or a hole.
char PlaceLetter(bool cell);
// The letter of a jewel of `type`; where `showPowerUp`, a bomb or a clock jewel by its power-up.
char JewelLetter(int type, int powerUp = 0, bool showPowerUp = false);

// What a letter spells: a cell or a hole, and the type of its jewel (-1 none).
struct BoardPlace {
    bool cell = true;
    int type = -1;
};
// Nothing for a letter a board cannot be built from: b, c, ? and anything else.
std::optional<BoardPlace> ReadBoardLetter(char letter);

}  // namespace jc
