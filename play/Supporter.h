// The move finder: one swap of two neighbouring jewels that would line up three, or none. It
// reads the board into its virtual board and hands that to the move search (board/MoveSearch.h),
// which tries a fixed set of local patterns around each jewel; each of the finder's operations
// is one step of that search, asked on the virtual board as it stands. It simulates nothing:
// the colour bomb is its only special jewel, and the star jewel is just a colour, except that
// a colour bomb is never paired with it (the board refuses that swap). It lives with the
// spawner, whose first fill owns one (JewelSpawn.sp); the board input owns another (Touch.sp).
#pragma once

#include <array>

#include "board/Board.h"
#include "board/MoveSearch.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class Jewel;

class Supporter {
  public:
    // A move as two whole-number cells [first, second]; (-1, -1) twice is none.
    using Move = BoardMove;

    // The jewel type at each cell, or -1 for no jewel or a jewel under lock or ice.
    BoardGrid<int> virtualjewel{};
    std::array<Vec2, 2> Result = {Vec2{0, 0}, Vec2{0, 0}};

    // Reads the virtual board from the jewel grid and the cell codes.
    void SetVirtualJewel();
    // The whole search on the board as it is: the jewels of the move, first cell first, or
    // two empty entries when there is none.
    std::array<Ref<Jewel>, 2> MoveSupportGameObject();
    // The search over `virtualjewel` as it stands, without reading the board.
    Move Search() const { return FirstMove(virtualjewel); }
    static std::array<Ref<Jewel>, 2> ObjFinder(const std::array<Vec2, 2>& v);
    static std::array<Vec2, 2> Cells(const Move& m) {
        return {Vec2{static_cast<float>(m.x0), static_cast<float>(m.y0)},
                Vec2{static_cast<float>(m.x1), static_cast<float>(m.y1)}};
    }

    Move positionChecker(int x, int y) const { return MoveAt(virtualjewel, x, y); }
    PosList same(int x, int y) const;
    // The row patterns of the pair (x, y) and v, or the colour bomb's row move.
    Move YChecker(Vec2 v, int x, int y) const {
        return LineMove(virtualjewel, Axis::Row, static_cast<int>(v.x), static_cast<int>(v.y), x,
                        y);
    }
    // The column patterns of the pair (x, y) and v, or the colour bomb's column move.
    Move XChecker(Vec2 v, int x, int y) const {
        return LineMove(virtualjewel, Axis::Column, static_cast<int>(v.x), static_cast<int>(v.y), x,
                        y);
    }
    PosList sameJump(int x, int y) const;
    Move JumpChecker(int x, int y) const { return GapMove(virtualjewel, x, y); }

    static bool IsNone(const Move& m) { return IsNoMove(m); }
    static bool IsNone(const std::array<Vec2, 2>& m) { return m[0].x == -1; }
};

}  // namespace jc
