// The board's shape for the level tools: kColumns x kRows, BoardGrid and OnBoard. The game is
// moving these from play/ to board/; the tools take them from whichever folder has them, so
// they build on both sides of that move.
#pragma once

#if __has_include("board/Board.h")
#include "board/Board.h"
#else
#include "play/Board.h"
#endif
