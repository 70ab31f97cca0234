// The match finder: which positions form a row run and which a column run of one jewel type
// through a board position. It keeps no state; it reads the jewel grid and the cell codes.
// Runs come back in ascending order with the asked position inside, which the clearing rules
// rely on to place a new power-up. A jewel under a lock or ice is in no run: neither a neighbour
// there nor the asked position itself counts, so no run is found at such a cell. It lives
// beside the jewel, whose match check asks it; the swap test of the board input asks it too.
#pragma once

#include "board/Board.h"

namespace jc {

class JewelController {
  public:
    // Argument order is part of the interface: the row scans take y before x.
    static PosList RowChecker(int type, int y, int x);
    static PosList ColumnChecker(int type, int x, int y);
    static PosList LeftChecker(int type, int y, int x);
    static PosList RightChecker(int type, int y, int x);
    static PosList DownChecker(int type, int x, int y);
    static PosList UpChecker(int type, int x, int y);
};

}  // namespace jc
