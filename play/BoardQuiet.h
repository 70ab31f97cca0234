// When the board is quiet: nothing falls or glides, no landed jewel still has its match check
// to run, the drop timer has run out and its drop and refill are done, and no colour bomb is
// sweeping (the input lock is off). A player's move can only be judged on a quiet board; the
// bot waits for one between its moves and tests wait for one to see where a cascade ended.
// Jewels being cleared are out of the grid at once, and they set the drop timer, which runs
// 0.45 s and so outlasts everything their clear sets off.
#pragma once

namespace jc {

bool IsBoardQuiet();

}  // namespace jc
