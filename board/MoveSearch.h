// The move search: one swap of two neighbouring jewels that lines up three, found by a fixed set
// of local patterns tried in a fixed order around each cell, the first found in a scan of the
// board (column by column from the left, bottom to top) being the answer. It works on a value
// board, the jewel type of each cell or -1 where no jewel may take part, which its user builds
// from the live board before every search.
#pragma once

#include "board/Board.h"

namespace jc {

// Swap the jewels of the cells (x0, y0) and (x1, y1), first cell first.
struct BoardMove {
    int x0, y0, x1, y1;
    friend bool operator==(const BoardMove&, const BoardMove&) = default;
};
inline constexpr BoardMove kNoMove = {-1, -1, -1, -1};
inline bool IsNoMove(const BoardMove& m) {
    return m.x0 == -1;
}

// A value board entry without a usable jewel.
inline constexpr int kNoJewel = -1;

// Up to four neighbouring cells, in the order they were taken.
struct NearCells {
    int x[4], y[4];  // only the first `count` are ever read
    int count = 0;
    // Writes the cell and keeps it only when `keep`: the finder's comparisons follow random
    // colours, so a branch here would be mispredicted often.
    void add(int cx, int cy, bool keep) {
        x[count] = cx;
        y[count] = cy;
        count += keep;
    }
};

// The steps of the search, each on the value board `vj` as it stands.

// The whole search. With no usable cell at all the answer is its starting value, the cell
// (0, 0) twice.
BoardMove FirstMove(const BoardGrid<int>& vj);
// The first move that involves the jewel at (x, y): the patterns of each equal neighbour (row
// patterns, then column ones), then the gap between two equal diagonal neighbours.
BoardMove MoveAt(const BoardGrid<int>& vj, int x, int y);
// The orthogonal neighbours taken into account: left, right, below, above; every one beside a
// colour bomb, else those of the same type.
NearCells SameNeighbours(const BoardGrid<int>& vj, int x, int y);
// The pair (x, y) and (vx, vy) along `axis`, completed by a jewel moved into the cell just
// beyond it, or a colour bomb's swap along `axis`.
BoardMove LineMove(const BoardGrid<int>& vj, Axis axis, int vx, int vy, int x, int y);
// The diagonal neighbours of the same type: lower left, upper right, lower right, upper left.
NearCells SameCorners(const BoardGrid<int>& vj, int x, int y);
// The jewel at (x, y) moved into the gap between two equal corners on one side of it.
BoardMove GapMove(const BoardGrid<int>& vj, int x, int y);

}  // namespace jc
