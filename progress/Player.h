// The record of one level: which map it plays, whether it is open, its stars and best score.
// One record is shared by the level table, its level button and the play screen, so that a
// result written through any of them is seen by all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace jc {

class Player {
  public:
    std::int32_t Level = 0;
    std::string Name;  // the level map's name; its first character picks the background
    bool UnLocked = false;
    std::int32_t Stars = 0;
    std::int64_t HightScore = 0;
};

using PlayerRef = std::shared_ptr<Player>;

}  // namespace jc
