// The move finder: one swap of two neighbouring jewels that would line up three, or none.
// It tries a fixed set of local patterns around each jewel, scanning column by column from
// the left, bottom to top, and the first pattern found anywhere is the answer. It simulates
// nothing: the colour bomb is its only special jewel, and the star jewel is just a colour.
#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "platform/engine.h"

namespace jc {

class Jewel;

class Supporter {
  public:
    // A move as two whole-number cells [first, second]; (-1, -1) twice is none. Kept in
    // integers so the pattern steps pass it around in registers.
    struct Move {
        int x0, y0, x1, y1;
        friend bool operator==(const Move&, const Move&) = default;
    };
    static constexpr Move kNone = {-1, -1, -1, -1};

    // The jewel type at each cell, or -1 for no jewel or a jewel under lock or ice.
    BoardGrid<int> virtualjewel{};
    std::array<Vec2, 2> Result = {Vec2{0, 0}, Vec2{0, 0}};

    // Reads the virtual board from the jewel grid and the cell codes.
    void SetVirtualJewel();
    // The whole search on the board as it is: the jewels of the move, first cell first, or
    // two empty entries when there is none.
    std::array<Ref<Jewel>, 2> MoveSupportGameObject();
    // The search over `virtualjewel` as it stands, without reading the board.
    Move Search();
    static std::array<Ref<Jewel>, 2> ObjFinder(const std::array<Vec2, 2>& v);
    static std::array<Vec2, 2> Cells(const Move& m) {
        return {Vec2{static_cast<float>(m.x0), static_cast<float>(m.y0)},
                Vec2{static_cast<float>(m.x1), static_cast<float>(m.y1)}};
    }

    Move positionChecker(int x, int y) const;
    Move YChecker(Vec2 v, int x, int y) const;
    Move XChecker(Vec2 v, int x, int y) const;
    Move JumpChecker(int x, int y) const;

    static bool IsNone(const Move& m) { return m.x0 == -1; }
    static bool IsNone(const std::array<Vec2, 2>& m) { return m[0].x == -1; }

  private:
    // Short neighbour lists for the pattern walk; never more than four cells.
    // Left uninitialised on purpose: only the first `count` entries are ever read.
    struct Near {
        int x[4], y[4];
        int count = 0;
        // Writes the cell and keeps it only when `keep`: the finder's comparisons follow
        // random colours, so a branch here would be mispredicted often.
        void add(int cx, int cy, bool keep) {
            x[count] = cx;
            y[count] = cy;
            count += keep;
        }
    };
    Near same(int x, int y) const;
    Near sameJump(int x, int y) const;
    int vj(int x, int y) const { return virtualjewel[x][y]; }
    bool MayMove(int x, int y) const;
};

}  // namespace jc
