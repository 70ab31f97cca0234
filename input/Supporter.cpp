// The patterns, in the order they are tried around a cell (x, y) with entry T:
//   a colour bomb beside any usable jewel;
//   two equal in a row or a column, with a jewel in the cell c just beyond the pair and a T
//   beside c (below/left of it, above/right of it, or one further on) to swap into c;
//   two equal diagonal neighbours on one side, with a jewel in the gap between them for
//   (x, y) to swap with.
#include "input/Supporter.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

namespace {
Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}
Supporter::Move Pair(int ax, int ay, int bx, int by) {
    return {ax, ay, bx, by};
}
}  // namespace

void Supporter::SetVirtualJewel() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            virtualjewel[x][y] = j && CellScript::map[x][y] < 10 ? j->type : -1;
        }
}

std::array<Ref<Jewel>, 2> Supporter::MoveSupportGameObject() {
    // Search reads only virtualjewel, so the board must be copied in first; values set there by
    // hand are overwritten.
    SetVirtualJewel();
    Result = Cells(Search());
    if (IsNone(Result)) return {};
    return ObjFinder(Result);
}

Supporter::Move Supporter::Search() {
    // With no usable cell at all the running result keeps its starting value, (0, 0) twice.
    Move r = {0, 0, 0, 0};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (vj(x, y) < 0) continue;
            // A usable cell that cannot start a pattern answers none, like positionChecker.
            r = MayMove(x, y) ? positionChecker(x, y) : kNone;
            if (!IsNone(r)) return r;
        }
    return r;
}

// A quick test of what positionChecker would need to find anything: a colour bomb, an
// equal orthogonal neighbour, or two equal diagonal ones. Most cells of a real board have
// none, and skipping them is what keeps a full search cheap.
bool Supporter::MayMove(int x, int y) const {
    const int t = vj(x, y);
    if (t == 9) return true;
    const bool left = x > 0, right = x<6, down = y> 0, up = y < 8;
    // Or-ed as ints, without the short cuts of ||: one branch for the four sides, not four.
    const int sides = int{left && vj(x - 1, y) == t} | int{right && vj(x + 1, y) == t} |
                      int{down && vj(x, y - 1) == t} | int{up && vj(x, y + 1) == t};
    if (sides != 0) return true;
    const int corners =
        (left && down && vj(x - 1, y - 1) == t) + (right && up && vj(x + 1, y + 1) == t) +
        (right && down && vj(x + 1, y - 1) == t) + (left && up && vj(x - 1, y + 1) == t);
    return corners >= 2;
}

std::array<Ref<Jewel>, 2> Supporter::ObjFinder(const std::array<Vec2, 2>& v) {
    std::array<Ref<Jewel>, 2> out;
    for (int i = 0; i < 2; ++i) {
        const int x = static_cast<int>(v[i].x), y = static_cast<int>(v[i].y);
        // A cell off the board, such as (-1, -1), must not index the grid; its entry stays empty.
        if (OnBoard(x, y)) out[i] = JewelSpawn::JewelList[x][y];
    }
    return out;
}

Supporter::Near Supporter::same(int x, int y) const {
    const int t = vj(x, y);
    const bool any = t == 9;
    Near out;
    if (x - 1 >= 0) out.add(x - 1, y, any || vj(x - 1, y) == t);
    if (x + 1 <= 6) out.add(x + 1, y, any || vj(x + 1, y) == t);
    if (y - 1 >= 0) out.add(x, y - 1, any || vj(x, y - 1) == t);
    if (y + 1 <= 8) out.add(x, y + 1, any || vj(x, y + 1) == t);
    return out;
}

Supporter::Move Supporter::positionChecker(int x, int y) const {
    const Near near = same(x, y);
    for (int i = 0; i < near.count; ++i) {
        const Vec2 v = At(near.x[i], near.y[i]);
        Move r = YChecker(v, x, y);
        if (IsNone(r)) r = XChecker(v, x, y);
        if (!IsNone(r)) return r;
    }
    return JumpChecker(x, y);
}

Supporter::Move Supporter::YChecker(Vec2 v, int x, int y) const {
    const int t = vj(x, y);
    if (t == 9) {
        if (x + 1 <= 6 && vj(x + 1, y) >= 0) return Pair(x, y, x + 1, y);
        if (x - 1 >= 0 && vj(x - 1, y) >= 0) return Pair(x, y, x - 1, y);
    }
    const int vx = static_cast<int>(v.x);
    if (vx > x) {
        const int cx = x + 2;
        if (cx > 6 || vj(cx, y) < 0) return kNone;
        if (y - 1 >= 0 && vj(cx, y - 1) == t) return Pair(cx, y, cx, y - 1);
        if (y + 1 <= 8 && vj(cx, y + 1) == t) return Pair(cx, y, cx, y + 1);
        if (x + 3 <= 6 && vj(x + 3, y) == t) return Pair(cx, y, x + 3, y);
        return kNone;
    }
    if (vx < x) {
        const int cx = x - 2;
        if (cx < 0 || vj(cx, y) < 0) return kNone;
        if (y - 1 >= 0 && vj(cx, y - 1) == t) return Pair(cx, y, cx, y - 1);
        if (y + 1 <= 8 && vj(cx, y + 1) == t) return Pair(cx, y, cx, y + 1);
        if (x - 3 >= 0 && vj(x - 3, y) == t) return Pair(cx, y, x - 3, y);
        return kNone;
    }
    return kNone;
}

Supporter::Move Supporter::XChecker(Vec2 v, int x, int y) const {
    const int t = vj(x, y);
    if (t == 9) {
        if (y + 1 <= 8 && vj(x, y + 1) >= 0) return Pair(x, y, x, y + 1);
        if (y - 1 >= 0 && vj(x, y - 1) >= 0) return Pair(x, y, x, y - 1);
    }
    const int vy = static_cast<int>(v.y);
    if (vy > y) {
        const int cy = y + 2;
        if (cy > 8 || vj(x, cy) < 0) return kNone;
        if (x - 1 >= 0 && vj(x - 1, cy) == t) return Pair(x, cy, x - 1, cy);
        if (x + 1 <= 6 && vj(x + 1, cy) == t) return Pair(x, cy, x + 1, cy);
        if (y + 3 <= 8 && vj(x, y + 3) == t) return Pair(x, cy, x, y + 3);
        return kNone;
    }
    if (vy < y) {
        const int cy = y - 2;
        if (cy < 0 || vj(x, cy) < 0) return kNone;
        if (x - 1 >= 0 && vj(x - 1, cy) == t) return Pair(x, cy, x - 1, cy);
        if (x + 1 <= 6 && vj(x + 1, cy) == t) return Pair(x, cy, x + 1, cy);
        if (y - 3 >= 0 && vj(x, y - 3) == t) return Pair(x, cy, x, y - 3);
        return kNone;
    }
    return kNone;
}

Supporter::Near Supporter::sameJump(int x, int y) const {
    const int t = vj(x, y);
    const bool left = x - 1 >= 0, right = x + 1 <= 6, down = y - 1 >= 0, up = y + 1 <= 8;
    Near out;
    if (left && down) out.add(x - 1, y - 1, vj(x - 1, y - 1) == t);
    if (right && up) out.add(x + 1, y + 1, vj(x + 1, y + 1) == t);
    if (right && down) out.add(x + 1, y - 1, vj(x + 1, y - 1) == t);
    if (left && up) out.add(x - 1, y + 1, vj(x - 1, y + 1) == t);
    return out;
}

Supporter::Move Supporter::JumpChecker(int x, int y) const {
    const Near d = sameJump(x, y);
    if (d.count <= 1) return kNone;
    for (int i = 0; i < d.count; ++i)
        for (int j = i + 1; j < d.count; ++j) {
            const int mx = (d.x[i] + d.x[j]) / 2;
            const int my = (d.y[i] + d.y[j]) / 2;
            // Opposite corners meet at (x, y) itself: no gap to fill.
            if (mx == x && my == y) continue;
            if (vj(mx, my) >= 0) return Pair(x, y, mx, my);
        }
    return kNone;
}

}  // namespace jc
