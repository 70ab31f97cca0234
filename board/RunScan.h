// The run scan: how far a run of one jewel type goes on from a board position, along its row or
// its column and toward either end. It sees values only, what each position of the line offers
// a run. The caller reads them off the board as the walk reaches them, at every question and
// never ahead: a match check that clears jewels changes what the next one sees.
#pragma once

#include <cassert>

#include "board/Board.h"

namespace jc {

// A position no run can pass: no jewel, or one that may not take part.
inline constexpr int kNoRun = -1;

// How many positions hold `type` one after another from the neighbour of `at` in the direction
// `step` (+1 or -1), up to the end of a line of `length` positions. `valueAt(i)` is asked once
// for each position walked, in order; `at` itself is never asked, and may lie just off the line.
template <class ValueAt>
int RunLength(const ValueAt& valueAt, int length, int at, int step, int type) {
    assert((step == 1 || step == -1) && "a run is walked one position at a time");
    if (type == kNoRun) return 0;
    int n = 0;
    for (int i = at + step; i >= 0 && i < length && valueAt(i) == type; i += step)
        ++n;
    return n;
}

}  // namespace jc
