// The match finder walks the row or column it is asked about through the run scan, which sees
// a jewel's type where the jewel may take part in a run and nothing elsewhere. The values are
// read off the board at every call, never kept: match checks in one frame each see what the
// earlier ones cleared.
#include "clearing/JewelController.h"

#include "board/BoardState.h"
#include "board/RunScan.h"
#include "clearing/Jewel.h"

namespace jc {

namespace {

int RunValue(int x, int y) {
    const Jewel* j = shared::JewelSpawn::JewelList[x][y].get();
    return j && !j->isDestroy && !j->isMove && !HasOverlay(shared::CellScript::map[x][y]) ? j->type
                                                                                          : kNoRun;
}

// The row y or the column x through (x, y), read off the board position by position.
template <Axis axis>
struct Line {
    int x, y;
    static constexpr int kLength = axis == Axis::Row ? kColumns : kRows;
    bool onBoard() const {
        return axis == Axis::Row ? y >= 0 && y < kRows : x >= 0 && x < kColumns;
    }
    int at() const { return axis == Axis::Row ? x : y; }
    int operator()(int i) const { return axis == Axis::Row ? RunValue(i, y) : RunValue(x, i); }
    Vec2 position(int i) const {
        return axis == Axis::Row ? Vec2{static_cast<float>(i), static_cast<float>(y)}
                                 : Vec2{static_cast<float>(x), static_cast<float>(i)};
    }
    int side(int step, int type) const {
        return onBoard() ? RunLength(*this, kLength, at(), step, type) : 0;
    }
};

// The matching neighbours on one side of the asked position, in ascending order.
template <Axis axis>
PosList Side(const Line<axis>& line, int step, int type) {
    const int n = line.side(step, type);
    const int from = step > 0 ? line.at() + 1 : line.at() - n;
    PosList out;
    for (int i = from; i < from + n; ++i)
        out.push_back(line.position(i));
    return out;
}

// A run through the asked position, in ascending order and the position inside; empty when
// fewer than two neighbours match. A jewel under a lock or ice takes part in no run, whether it
// is a neighbour or the jewel asked about, so no run is found at an overlay cell either.
template <Axis axis>
PosList Run(const Line<axis>& line, int type) {
    if (OnBoard(line.x, line.y) && HasOverlay(shared::CellScript::map[line.x][line.y])) return {};
    const int lower = line.side(-1, type);
    const int upper = line.side(+1, type);
    PosList out;
    if (lower + upper < 2) return out;
    for (int i = line.at() - lower; i <= line.at() + upper; ++i)
        out.push_back(line.position(i));
    return out;
}

}  // namespace

PosList JewelController::LeftChecker(int type, int y, int x) {
    return Side(Line<Axis::Row>{x, y}, -1, type);
}

PosList JewelController::RightChecker(int type, int y, int x) {
    return Side(Line<Axis::Row>{x, y}, +1, type);
}

PosList JewelController::DownChecker(int type, int x, int y) {
    return Side(Line<Axis::Column>{x, y}, -1, type);
}

PosList JewelController::UpChecker(int type, int x, int y) {
    return Side(Line<Axis::Column>{x, y}, +1, type);
}

PosList JewelController::RowChecker(int type, int y, int x) {
    return Run(Line<Axis::Row>{x, y}, type);
}

PosList JewelController::ColumnChecker(int type, int x, int y) {
    return Run(Line<Axis::Column>{x, y}, type);
}

}  // namespace jc
