// The move finder: one swap of two neighbouring jewels that would line up three, or none.
// It tries a fixed set of local patterns around each jewel, scanning column by column from
// the left, bottom to top, and the first pattern found anywhere is the answer. It simulates
// nothing: the colour bomb is its only special jewel, and the star jewel is just a colour.
#pragma once

#include <array>

#include "platform/engine.h"
#include "play/Board.h"

namespace jc {

class Jewel;

class Supporter {
  public:
    using Move = std::array<Vec2, 2>;  // [first cell, second cell]; (-1, -1) twice is none
    static constexpr Move kNone = {Vec2{-1, -1}, Vec2{-1, -1}};

    // The jewel type at each cell, or -1 for no jewel or a jewel under lock or ice.
    BoardGrid<int> virtualjewel{};
    Move Result = {Vec2{0, 0}, Vec2{0, 0}};

    // Reads the virtual board from the jewel grid and the cell codes.
    void SetVirtualJewel();
    // The whole search on the board as it is: the jewels of the move, first cell first, or
    // two empty entries when there is none.
    std::array<Ref<Jewel>, 2> MoveSupportGameObject();
    // The search over `virtualjewel` as it stands, without reading the board.
    Move Search();
    static std::array<Ref<Jewel>, 2> ObjFinder(const Move& v);

    Move positionChecker(int x, int y) const;
    Move YChecker(Vec2 v, int x, int y) const;
    Move XChecker(Vec2 v, int x, int y) const;
    Move JumpChecker(int x, int y) const;

    static bool IsNone(const Move& m) { return m[0].x == -1; }

  private:
    // Short neighbour lists for the pattern walk; never more than four cells.
    struct Cells {
        std::array<Vec2, 4> at;
        int count = 0;
    };
    Cells same(int x, int y) const;
    Cells sameJump(int x, int y) const;
    int vj(int x, int y) const { return virtualjewel[x][y]; }
};

}  // namespace jc
