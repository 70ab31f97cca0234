// Side scans walk outward from the asked position and stop at the first jewel that does not
// match; the asked position itself is never tested.
#include "play/JewelController.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

namespace {
Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}
}  // namespace

// Indexes both grids without a range check, so each scan tests its position first. An empty entry,
// a jewel being cleared or moving, or an overlay cell ends a run just as another colour does.
bool JewelController::Matches(int type, int x, int y) {
    const Jewel* j = JewelSpawn::JewelList[x][y].get();
    return j && j->type == type && !j->isDestroy && !j->isMove &&
           !HasOverlay(CellScript::map[x][y]);
}

// Finds the far end first and then lists towards x, so the positions come out left to right: with
// matches in columns 2 and 3 and x = 4, the result is columns 2, 3. Note that y comes before x
// here.
PosList JewelController::LeftChecker(int type, int y, int x) {
    int from = x;
    while (from - 1 >= 0 && from - 1 < kColumns && y >= 0 && y < kRows &&
           Matches(type, from - 1, y))
        --from;
    PosList out;
    for (int i = from; i < x; ++i)
        out.push_back(At(i, y));
    return out;
}

PosList JewelController::RightChecker(int type, int y, int x) {
    PosList out;
    if (y < 0 || y >= kRows) return out;
    // Walking outward is already left to right, so one pass is enough.
    for (int i = x + 1; i >= 0 && i < kColumns && Matches(type, i, y); ++i)
        out.push_back(At(i, y));
    return out;
}

PosList JewelController::DownChecker(int type, int x, int y) {
    int from = y;
    while (from - 1 >= 0 && from - 1 < kRows && x >= 0 && x < kColumns &&
           Matches(type, x, from - 1))
        --from;
    PosList out;
    // Listed from the lowest match up, so ColumnChecker can join the parts in order.
    for (int i = from; i < y; ++i)
        out.push_back(At(x, i));
    return out;
}

PosList JewelController::UpChecker(int type, int x, int y) {
    PosList out;
    if (x < 0 || x >= kColumns) return out;
    for (int i = y + 1; i >= 0 && i < kRows && Matches(type, x, i); ++i)
        out.push_back(At(x, i));
    return out;
}

PosList JewelController::RowChecker(int type, int y, int x) {
    const PosList left = LeftChecker(type, y, x);
    const PosList right = RightChecker(type, y, x);
    PosList out;
    // The two sides need two matches between them, which with the asked position makes a run of
    // three: one left and one right is enough, a single neighbour gives an empty list.
    if (left.size() + right.size() <= 1) return out;
    for (Vec2 p : left)
        out.push_back(p);
    out.push_back(At(x, y));
    for (Vec2 p : right)
        out.push_back(p);
    return out;
}

PosList JewelController::ColumnChecker(int type, int x, int y) {
    const PosList up = UpChecker(type, x, y);
    const PosList down = DownChecker(type, x, y);
    PosList out;
    // The same threshold as in RowChecker. The longest result, 8 matches and the asked position,
    // is 9 entries and just fills a PosList.
    if (up.size() + down.size() < 2) return out;
    for (Vec2 p : down)
        out.push_back(p);
    out.push_back(At(x, y));
    for (Vec2 p : up)
        out.push_back(p);
    return out;
}

}  // namespace jc
