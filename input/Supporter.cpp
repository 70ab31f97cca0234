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
    return {At(ax, ay), At(bx, by)};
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
    SetVirtualJewel();
    Result = Search();
    if (IsNone(Result)) return {};
    return ObjFinder(Result);
}

Supporter::Move Supporter::Search() {
    // With no usable cell at all the running result keeps its starting value, (0, 0) twice.
    Move r = {Vec2{0, 0}, Vec2{0, 0}};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (vj(x, y) < 0) continue;
            r = positionChecker(x, y);
            if (!IsNone(r)) return r;
        }
    return r;
}

std::array<Ref<Jewel>, 2> Supporter::ObjFinder(const Move& v) {
    std::array<Ref<Jewel>, 2> out;
    for (int i = 0; i < 2; ++i) {
        const int x = static_cast<int>(v[i].x), y = static_cast<int>(v[i].y);
        if (OnBoard(x, y)) out[i] = JewelSpawn::JewelList[x][y];
    }
    return out;
}

Supporter::Cells Supporter::same(int x, int y) const {
    const int t = vj(x, y);
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    Cells out;
    for (const auto& n : around)
        if (OnBoard(n[0], n[1]) && (t == 9 || vj(n[0], n[1]) == t))
            out.at[static_cast<std::size_t>(out.count++)] = At(n[0], n[1]);
    return out;
}

Supporter::Move Supporter::positionChecker(int x, int y) const {
    const Cells near = same(x, y);
    for (int i = 0; i < near.count; ++i) {
        const Vec2 v = near.at[static_cast<std::size_t>(i)];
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

Supporter::Cells Supporter::sameJump(int x, int y) const {
    const int t = vj(x, y);
    const int corners[4][2] = {{x - 1, y - 1}, {x + 1, y + 1}, {x + 1, y - 1}, {x - 1, y + 1}};
    Cells out;
    for (const auto& n : corners)
        if (OnBoard(n[0], n[1]) && vj(n[0], n[1]) == t)
            out.at[static_cast<std::size_t>(out.count++)] = At(n[0], n[1]);
    return out;
}

Supporter::Move Supporter::JumpChecker(int x, int y) const {
    const Cells d = sameJump(x, y);
    if (d.count <= 1) return kNone;
    for (int i = 0; i < d.count; ++i)
        for (int j = i + 1; j < d.count; ++j) {
            const Vec2 a = d.at[static_cast<std::size_t>(i)], b = d.at[static_cast<std::size_t>(j)];
            const int mx = (static_cast<int>(a.x) + static_cast<int>(b.x)) / 2;
            const int my = (static_cast<int>(a.y) + static_cast<int>(b.y)) / 2;
            // Opposite corners meet at (x, y) itself: no gap to fill.
            if (mx == x && my == y) continue;
            if (vj(mx, my) >= 0) return Pair(x, y, mx, my);
        }
    return kNone;
}

}  // namespace jc
