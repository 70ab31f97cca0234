// The whole campaign, made at once: 3 worlds of 99 levels, each a map named "<w>-<nnn>" (the
// world's digit is also the play screen's background). The same seed gives the same maps, byte
// for byte, on every platform: all randomness goes through the engine's own generator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Board.h"
#include "progress/Player.h"
#include "tools/levels/LevelPlan.h"
#include "tools/levels/LevelRules.h"

namespace jc::levels {

constexpr std::uint64_t kCampaignSeed = 20240607;

struct Level {
    LevelPlan plan;
    std::string name;   // "2-017"
    std::string shape;  // what the board is drawn as: "heart", "frame", "carved"
    BoardGrid<int> codes{};
    LevelReport report;
};

// "w-nnn": the world's digit, then the level's number within its world in three digits.
std::string LevelName(int world, int number);

std::vector<Level> GenerateCampaign(std::uint64_t seed = kCampaignSeed);

// Writes every level's map into the folder (assets/Maps), replacing files of the same name.
// False, with the reason, when a file cannot be written.
bool WriteMaps(const std::vector<Level>& levels, const std::filesystem::path& folder,
               std::string& error);

// The default level table: a record per level, in level order, level 1 open, no stars and no
// points anywhere. The level document writer turns it into the "WorldData" asset.
std::vector<PlayerRef> DefaultLevelTable(const std::vector<Level>& levels);
// The "WorldData" asset of those levels, in the level document's own layout.
std::string WorldDataText(const std::vector<Level>& levels);
// The maps into ASSETS/Maps and the default level table into ASSETS/WorldData; false, with the
// reason in `error`, when a file cannot be written.
bool WriteCampaign(const std::vector<Level>& levels, const std::filesystem::path& assets,
                   std::string& error);

}  // namespace jc::levels
