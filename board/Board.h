// The board's shape, its cell codes and the small value types every board class shares: a
// 7 x 9 grid indexed [x][y] (column first, row 0 at the bottom) and a short list of board
// positions that never allocates, since the finders build several of them for every landing
// jewel and every search.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "platform/math.h"

namespace jc {

constexpr int kColumns = 7;
constexpr int kRows = 9;

template <class T>
using BoardGrid = std::array<std::array<T, kRows>, kColumns>;

// Board positions in a line of the board: at most a whole column.
class PosList {
  public:
    void push_back(Vec2 p) {
        assert(count_ < kRows && "a run cannot be longer than a column");
        items_[static_cast<std::size_t>(count_++)] = p;
    }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    Vec2 operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    const Vec2* begin() const { return items_.data(); }
    const Vec2* end() const { return items_.data() + count_; }

  private:
    std::array<Vec2, kRows> items_{};
    int count_ = 0;
};

// Along a row (x changes) or along a column (y changes).
enum class Axis { Row, Column };

inline bool OnBoard(int x, int y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}

// Cell codes: 0 or less a hole; 1 to 3 a cell with that many layers; 14, 24, 34 a lock and
// 15, 25, 35 ice over the layers of the tens digit. The rules read codes only through the
// helpers below. Two of them differ only at code 10, which no map holds: an overlay (above 9)
// and an effect that breaks (above 10) are two rules, and each operation keeps its own.

inline bool IsHole(int code) {
    return code <= 0;
}
inline bool IsCell(int code) {
    return code > 0;
}
// A lock or ice: the jewel on it takes no part in runs and is invisible to the move finder.
inline bool HasOverlay(int code) {
    return code > 9;
}
// A lock or ice that a clear beside it, or a power-up reaching it, breaks.
inline bool HasEffect(int code) {
    return code > 10;
}
// A lock, for falls and refills: its jewel stays, nothing falls through it and no fill
// reaches below it.
inline bool IsLock(int code) {
    return code % 10 == 4;
}
inline bool IsIce(int code) {
    return code % 10 == 5;
}
// What a cell keeps once its lock or ice breaks: its layers.
inline int BaseLayers(int code) {
    return code / 10;
}
// The cell's effect mark template: 0 the lock, 1 the ice.
inline int EffectMark(int code) {
    return code % 10 - 4;
}

}  // namespace jc
