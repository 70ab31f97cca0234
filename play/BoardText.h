// The board as text, for the command line and for tests: 9 lines, top row first, one letter per
// position (board/BoardLetters.h): a jewel by its colour, or by its power-up where
// `showPowerUps` (a bomb or a clock jewel), else the cell or the hole.
#pragma once

#include <string>

namespace jc {

std::string BoardText(bool showPowerUps = false);

}  // namespace jc
