// The values a jewel carries besides its colour: the special types, the power-up codes, and
// the "state" values its animator is given. The game writes these names, never the numbers;
// the numbers are what the saved levels, the pictures and the sounds were made for.
#pragma once

namespace jc {

// Jewel::type: colours 0 to 5 in the campaign and 0 to 6 in classic, then these.
namespace JewelType {
inline constexpr int kColourBomb = 9;
inline constexpr int kStar = 99;
}  // namespace JewelType

// Jewel::PowerUp.
namespace PowerUpCode {
inline constexpr int kNone = 0;
inline constexpr int kBomb = 1;             // a run of four; clears its 3 x 3 area
inline constexpr int kRowLightning = 2;     // the line grant; clears its row
inline constexpr int kColumnLightning = 3;  // the line grant; clears its column
inline constexpr int kClock = 4;            // a campaign refill; adds to the clock
inline constexpr int kColourBomb = 9;       // five in a line or crossing runs
inline constexpr int kStar = 99;            // the star jewel; never goes off
}  // namespace PowerUpCode

// The "state" of a jewel's animator. A clear writes the jewel's own type, for its vanish.
namespace JewelState {
inline constexpr int kNudgeUp = 10;     // toward a partner at larger y
inline constexpr int kNudgeDown = 11;   // toward smaller y
inline constexpr int kNudgeLeft = 12;   // toward smaller x
inline constexpr int kNudgeRight = 13;  // toward larger x
inline constexpr int kRest = 100;       // the end of a nudge or of a hint
inline constexpr int kHint = 101;
inline constexpr int kLanded = 103;  // the end of a fall
}  // namespace JewelState

}  // namespace jc
