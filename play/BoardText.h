// The board as text, for the command line and for tests: 9 lines, top row first, one
// character per position: the jewel's colour digit, B a colour bomb, S the star jewel,
// . a cell without a jewel, # a hole.
#pragma once

#include <string>

namespace jc {

std::string BoardText();

}  // namespace jc
