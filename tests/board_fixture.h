// A board laid out as the play screen lays it out (root at x -2.87, scale 0.957, cells scaled
// (1.98, 1.945) with a 0.505 x 0.514 sprite, jewels 0.9 with a "Render" child and a "jewel"
// animator), built from rows of characters, for tests of what the screen shows.
#pragma once

#include <array>
#include <string>

#include "platform/handle.h"
#include "platform/math.h"

namespace jc {
class SceneObject;
}  // namespace jc

namespace jc::test {

struct FixtureBoard {
    Ref<SceneObject> root;
    std::array<std::array<Ref<SceneObject>, 9>, 7> cells;   // [x][y], empty on holes
    std::array<std::array<Ref<SceneObject>, 9>, 7> jewels;  // [x][y], empty where none
    Vec2 World(int x, int y) const;                         // the centre of a board position
};

// Rows top first, 7 letters each (board/BoardLetters.h): a hole, a cell without a jewel, or a
// cell with a jewel of that colour, a colour bomb or the star jewel. `layers`, when given, holds
// '1'..'3' per cell.
FixtureBoard BuildFixtureBoard(const std::array<std::string, 9>& rows,
                               const std::array<std::string, 9>* layers = nullptr);

}  // namespace jc::test
