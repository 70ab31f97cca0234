// The patterns, in the order they are tried around a cell (x, y) with entry T:
//   a colour bomb beside any usable jewel but the star (along the row first, then the column;
//   the cell after it before the cell before it);
//   two equal in a row or a column, with a jewel in the cell c just beyond the pair and a T
//   beside c (below or left of it, above or right of it, or one further on) to swap into c;
//   two equal diagonal neighbours on one side, with a jewel in the gap between them for
//   (x, y) to swap with.
// A row pattern and a column pattern are one pattern seen along two axes: "along" is x for a
// row and y for a column, "across" the other coordinate.
#include "board/MoveSearch.h"

#include "board/JewelCodes.h"

namespace jc {

namespace {

constexpr BoardMove Pair(int ax, int ay, int bx, int by) {
    return {ax, ay, bx, by};
}

// A row or a column seen as "along" and "across": the cell at (along, across), and the last
// place each way.
template <Axis axis>
struct Along {
    static constexpr int kEnd = axis == Axis::Row ? kColumns - 1 : kRows - 1;
    static constexpr int kAcrossEnd = axis == Axis::Row ? kRows - 1 : kColumns - 1;
    static constexpr int X(int along, int across) { return axis == Axis::Row ? along : across; }
    static constexpr int Y(int along, int across) { return axis == Axis::Row ? across : along; }
};

// A quick test of what MoveAt would need to find anything: a colour bomb, an equal orthogonal
// neighbour, or two equal diagonal ones. Most cells of a real board have none, and skipping
// them is what keeps a full search cheap.
bool MayMove(const BoardGrid<int>& vj, int x, int y) {
    const int t = vj[x][y];
    if (t == JewelType::kColourBomb) return true;
    const bool left = x > 0, down = y > 0;
    const bool right = x < kColumns - 1, up = y < kRows - 1;
    // Or-ed as ints, without the short cuts of ||: one branch for the four sides, not four.
    const int sides = int{left && vj[x - 1][y] == t} | int{right && vj[x + 1][y] == t} |
                      int{down && vj[x][y - 1] == t} | int{up && vj[x][y + 1] == t};
    if (sides != 0) return true;
    const int corners =
        (left && down && vj[x - 1][y - 1] == t) + (right && up && vj[x + 1][y + 1] == t) +
        (right && down && vj[x + 1][y - 1] == t) + (left && up && vj[x - 1][y + 1] == t);
    return corners >= 2;
}

// Two equal at `along` and one step further toward `step` (+1 or -1), across at `across`:
// the cell c beyond them must hold a jewel, and a jewel of type t beside c (before it across,
// after it across, or one further along) is moved into c.
template <Axis axis, int step>
BoardMove PairMove(const BoardGrid<int>& vj, int t, int along, int across) {
    using L = Along<axis>;
    const auto at = [&](int a, int p) { return vj[L::X(a, p)][L::Y(a, p)]; };
    const int c = along + 2 * step;
    if ((step > 0 ? c > L::kEnd : c < 0) || at(c, across) < 0) return kNoMove;
    const int cx = L::X(c, across), cy = L::Y(c, across);
    if (across - 1 >= 0 && at(c, across - 1) == t)
        return Pair(cx, cy, L::X(c, across - 1), L::Y(c, across - 1));
    if (across + 1 <= L::kAcrossEnd && at(c, across + 1) == t)
        return Pair(cx, cy, L::X(c, across + 1), L::Y(c, across + 1));
    const int further = along + 3 * step;
    if ((step > 0 ? further <= L::kEnd : further >= 0) && at(further, across) == t)
        return Pair(cx, cy, L::X(further, across), L::Y(further, across));
    return kNoMove;
}

// `va` is where the pair's other cell lies along the axis; level with (x, y) means the pair
// lies across it, which has no pattern along this axis.
template <Axis axis>
BoardMove LineMoveAlong(const BoardGrid<int>& vj, int va, int x, int y) {
    using L = Along<axis>;
    const int t = vj[x][y];
    const int a = axis == Axis::Row ? x : y;
    const int p = axis == Axis::Row ? y : x;
    if (t == JewelType::kColourBomb) {
        // The board refuses a colour bomb swapped with the star: that pair is no move.
        const auto partner = [&](int b) {
            const int v = vj[L::X(b, p)][L::Y(b, p)];
            return v >= 0 && v != JewelType::kStar;
        };
        if (a + 1 <= L::kEnd && partner(a + 1)) return Pair(x, y, L::X(a + 1, p), L::Y(a + 1, p));
        if (a - 1 >= 0 && partner(a - 1)) return Pair(x, y, L::X(a - 1, p), L::Y(a - 1, p));
    }
    if (va > a) return PairMove<axis, 1>(vj, t, a, p);
    if (va < a) return PairMove<axis, -1>(vj, t, a, p);
    return kNoMove;
}

}  // namespace

BoardMove FirstMove(const BoardGrid<int>& vj) {
    BoardMove r = {0, 0, 0, 0};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (vj[x][y] < 0) continue;
            // A usable cell that cannot start a pattern answers none, as MoveAt would.
            r = MayMove(vj, x, y) ? MoveAt(vj, x, y) : kNoMove;
            if (!IsNoMove(r)) return r;
        }
    return r;
}

NearCells SameNeighbours(const BoardGrid<int>& vj, int x, int y) {
    const int t = vj[x][y];
    const bool any = t == JewelType::kColourBomb;
    NearCells out;
    if (x - 1 >= 0) out.add(x - 1, y, any || vj[x - 1][y] == t);
    if (x + 1 < kColumns) out.add(x + 1, y, any || vj[x + 1][y] == t);
    if (y - 1 >= 0) out.add(x, y - 1, any || vj[x][y - 1] == t);
    if (y + 1 < kRows) out.add(x, y + 1, any || vj[x][y + 1] == t);
    return out;
}

BoardMove MoveAt(const BoardGrid<int>& vj, int x, int y) {
    const NearCells near = SameNeighbours(vj, x, y);
    for (int i = 0; i < near.count; ++i) {
        BoardMove r = LineMoveAlong<Axis::Row>(vj, near.x[i], x, y);
        if (IsNoMove(r)) r = LineMoveAlong<Axis::Column>(vj, near.y[i], x, y);
        if (!IsNoMove(r)) return r;
    }
    return GapMove(vj, x, y);
}

BoardMove LineMove(const BoardGrid<int>& vj, Axis axis, int vx, int vy, int x, int y) {
    return axis == Axis::Row ? LineMoveAlong<Axis::Row>(vj, vx, x, y)
                             : LineMoveAlong<Axis::Column>(vj, vy, x, y);
}

NearCells SameCorners(const BoardGrid<int>& vj, int x, int y) {
    const int t = vj[x][y];
    const bool left = x - 1 >= 0, right = x + 1 < kColumns, down = y - 1 >= 0, up = y + 1 < kRows;
    NearCells out;
    if (left && down) out.add(x - 1, y - 1, vj[x - 1][y - 1] == t);
    if (right && up) out.add(x + 1, y + 1, vj[x + 1][y + 1] == t);
    if (right && down) out.add(x + 1, y - 1, vj[x + 1][y - 1] == t);
    if (left && up) out.add(x - 1, y + 1, vj[x - 1][y + 1] == t);
    return out;
}

BoardMove GapMove(const BoardGrid<int>& vj, int x, int y) {
    const NearCells d = SameCorners(vj, x, y);
    if (d.count <= 1) return kNoMove;
    for (int i = 0; i < d.count; ++i)
        for (int j = i + 1; j < d.count; ++j) {
            const int mx = (d.x[i] + d.x[j]) / 2;
            const int my = (d.y[i] + d.y[j]) / 2;
            // Opposite corners meet at (x, y) itself: no gap to fill.
            if (mx == x && my == y) continue;
            if (vj[mx][my] >= 0) return Pair(x, y, mx, my);
        }
    return kNoMove;
}

}  // namespace jc
