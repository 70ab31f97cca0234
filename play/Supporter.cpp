// The move finder's view of the board, and the lists its steps return.
#include "play/Supporter.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

namespace {
PosList Listed(const NearCells& cells) {
    PosList out;
    for (int i = 0; i < cells.count; ++i)
        out.push_back({static_cast<float>(cells.x[i]), static_cast<float>(cells.y[i])});
    return out;
}
}  // namespace

void Supporter::SetVirtualJewel() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            // A jewel under an overlay is written as kNoJewel, just like an empty cell, so the
            // search cannot tell the two apart.
            virtualjewel[x][y] = j && !HasOverlay(CellScript::map[x][y]) ? j->type : kNoJewel;
        }
}

std::array<Ref<Jewel>, 2> Supporter::MoveSupportGameObject() {
    // Search reads only virtualjewel, so without this refresh it would judge the board as it was
    // last read.
    SetVirtualJewel();
    Result = Cells(Search());
    if (IsNone(Result)) return {};
    return ObjFinder(Result);
}

std::array<Ref<Jewel>, 2> Supporter::ObjFinder(const std::array<Vec2, 2>& v) {
    std::array<Ref<Jewel>, 2> out;
    for (int i = 0; i < 2; ++i) {
        const int x = static_cast<int>(v[i].x), y = static_cast<int>(v[i].y);
        // An entry stays empty when its cell is off the board or holds no jewel, so callers must
        // check each one.
        if (OnBoard(x, y)) out[i] = JewelSpawn::JewelList[x][y];
    }
    return out;
}

// Answers from the last fill of virtualjewel, not from the live board.
PosList Supporter::same(int x, int y) const {
    return Listed(SameNeighbours(virtualjewel, x, y));
}

PosList Supporter::sameJump(int x, int y) const {
    return Listed(SameCorners(virtualjewel, x, y));
}

}  // namespace jc
