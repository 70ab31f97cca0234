// Helpers for the level table tests: a world screen of three world buttons with the table's
// loader, level records and tables made by hand, and the shipped default table.
#pragma once

#include <string>
#include <vector>

#include "progress/Player.h"
#include "tests/harness.h"

namespace jc::test {

// Registers "3. World" as the world screen the loader expects (World1..World3, each with a
// lock mark "lock" and a counter "count", 2.5 units apart, and a hit area), and empty "2. Home"
// and "5. Play" screens for the scene changes of a recorded win.
void RegisterProgressScenes(Engine& engine);
inline void RegisterProgressScenes(TestGame& game) {
    RegisterProgressScenes(game.engine());
}

// What the player sees of world button `w` (1..3).
struct WorldButtonLook {
    bool lockShown = false;
    bool counterShown = false;
    std::string counter;
    bool tappable = false;  // the hit test at its centre finds it
};
WorldButtonLook LookOfWorld(TestGame& game, int w);

PlayerRef Record(int level, std::string name, bool unlocked, int stars, std::int64_t best);
// `count` records of levels 1.. named "n-<level>", only level 1 unlocked.
std::vector<PlayerRef> Table(int count);

// The shipped "WorldData" text.
std::string DefaultTableText();

}  // namespace jc::test
