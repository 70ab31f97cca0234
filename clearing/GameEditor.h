// Operations on the whole board: the fall pass that settles every column after a clear, the
// lowest cell of a column, and the input lock that keeps touches off the board while the game
// rearranges it.
#pragma once

#include "platform/math.h"

namespace jc {

class GameEditor {
  public:
    static bool down;  // input lock: while true the board ignores touches

    // Every jewel not being cleared drops to the lowest free cell below it, bottom row first,
    // so a whole column settles in one pass.
    static void DropAll();
    // The lowest row of column x that has a cell, or -1.
    static int MinCell(int x);
    // The cell effects next to a cleared jewel lose one step; part of the power-up effects.
    static void cellprocess(Vec2 pos);

    static void ResetStatics();
};

}  // namespace jc
