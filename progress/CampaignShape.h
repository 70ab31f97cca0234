// The campaign's shape: 3 worlds of 99 levels, numbered 1 to 297 through the worlds in order.
// Every count of worlds and levels, the world of a level and the number a level shows within
// its world come from here.
#pragma once

#include <string>

namespace jc {

namespace Campaign {

inline constexpr int kWorlds = 3;
inline constexpr int kLevelsPerWorld = 99;
inline constexpr int kLevels = kWorlds * kLevelsPerWorld;

// The world of campaign level `level`, 0 for the first.
constexpr int WorldOf(int level) {
    return (level - 1) / kLevelsPerWorld;
}

// The number a level shows: 1 to 99 within each world. A classic level past the campaign's
// last counts on from the third world's numbers (300 shows 102).
constexpr int NumberInWorld(int level) {
    if (level <= kLevelsPerWorld) return level;
    if (level <= 2 * kLevelsPerWorld) return level - kLevelsPerWorld;
    return level - 2 * kLevelsPerWorld;
}

// The world screen's counter of a world's open levels: "12/99".
inline std::string UnlockCounter(int unlocked) {
    return std::to_string(unlocked) + "/" + std::to_string(kLevelsPerWorld);
}

}  // namespace Campaign

}  // namespace jc
