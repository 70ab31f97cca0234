// The board's shape and the small value types every board class shares: a 7 x 9 grid indexed
// [x][y] (column first, row 0 at the bottom) and a short list of board positions that never
// allocates, since the finders build several of them for every landing jewel and every search.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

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
        items_[count_++] = p;
    }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    Vec2 operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    const Vec2* begin() const { return items_.data(); }
    const Vec2* end() const { return items_.data() + count_; }
    friend bool operator==(const PosList& a, const PosList& b) {
        if (a.count_ != b.count_) return false;
        for (int i = 0; i < a.count_; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }

  private:
    std::array<Vec2, kRows> items_{};
    int count_ = 0;
};

inline bool OnBoard(int x, int y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}

}  // namespace jc
