// Writes the default level table, the "WorldData" asset, to stdout:
//     build/jewels_worlddata > assets/WorldData
// Level 1 alone is open; no stars, no scores. Until every level has a map of its own, the
// levels of a world take turns on that world's sample maps, so every level plays.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "progress/LevelDocument.h"
#include "progress/Player.h"

namespace {

// The sample maps under assets/Maps, by world; a name's first digit is its background.
const std::vector<std::vector<std::string>> kWorldMaps = {
    {"1-holes", "1-mixed"},
    {"2-locks"},
    {"3-ice"},
};

constexpr int kLevelsPerWorld = 99;

}  // namespace

int main() {
    std::vector<jc::PlayerRef> table;
    for (std::size_t w = 0; w < kWorldMaps.size(); ++w) {
        const std::vector<std::string>& maps = kWorldMaps[w];
        for (int i = 0; i < kLevelsPerWorld; ++i) {
            auto record = std::make_shared<jc::Player>();
            record->Level = static_cast<int>(table.size()) + 1;
            record->Name = maps[static_cast<std::size_t>(i) % maps.size()];
            record->UnLocked = record->Level == 1;
            table.push_back(std::move(record));
        }
    }
    const std::string text = jc::WriteLevelDocument(table, "DATA");
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
