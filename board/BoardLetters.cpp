// The board's letters, both ways.
#include "board/BoardLetters.h"

#include "board/JewelCodes.h"

namespace jc {

namespace {
// Turns board positions into single characters and back through one shared set of letters, keeping
// no state; writing accepts more than reading, so not every printed board can be read back.
constexpr char kHole = '#';
constexpr char kEmpty = '.';
constexpr char kColourBomb = 'B';
constexpr char kStar = 'S';
constexpr char kBomb = 'b';
constexpr char kClock = 'c';
constexpr char kUnknown = '?';
constexpr int kColours = 7;
}  // namespace

char PlaceLetter(bool cell) {
    return cell ? kEmpty : kHole;
}

char JewelLetter(int type, int powerUp, bool showPowerUp) {
    // Tested before the power-up, so a colour bomb or star keeps its own letter whatever power-up
    // it carries.
    if (type == JewelType::kColourBomb) return kColourBomb;
    if (type == JewelType::kStar) return kStar;
    if (showPowerUp && powerUp == PowerUpCode::kBomb) return kBomb;
    if (showPowerUp && powerUp == PowerUpCode::kClock) return kClock;
    // Types 7 and 8 are no jewel of the game; they print as digits all the same.
    if (type >= 0 && type < JewelType::kColourBomb) return static_cast<char>('0' + type);
    return kUnknown;
}

std::optional<BoardPlace> ReadBoardLetter(char letter) {
    if (letter == kHole) return BoardPlace{false, -1};
    if (letter == kEmpty) return BoardPlace{true, -1};
    if (letter == kColourBomb) return BoardPlace{true, JewelType::kColourBomb};
    if (letter == kStar) return BoardPlace{true, JewelType::kStar};
    // Stops at '6': '3' gives type 3, while a '7' printed by JewelLetter falls through to nullopt.
    if (letter >= '0' && letter < '0' + kColours) return BoardPlace{true, letter - '0'};
    return std::nullopt;
}

}  // namespace jc
