// Counting the save's records for the Records panel.
#include "frontend/RecordsPanel.h"

#include <string>
#include <vector>

#include "progress/ClassicHightScore.h"
#include "progress/DataLoader.h"
#include "progress/StoredLevelTable.h"

namespace jc {

void RecordsPanel::Opened() {
    // Read as the world screen reads it, so a damaged save is mended the same way.
    const std::vector<PlayerRef> table = LoadLevelTable();
    for (int w = 0; w < DataLoader::kWorlds; ++w) {
        int won = 0, gathered = 0;
        for (int i = 0; i < DataLoader::kLevelsPerWorld; ++i) {
            const std::size_t at = static_cast<std::size_t>(w * DataLoader::kLevelsPerWorld + i);
            if (at >= table.size() || !table[at]) continue;
            won += table[at]->Stars > 0 ? 1 : 0;
            gathered += table[at]->Stars;
        }
        const std::size_t k = static_cast<std::size_t>(w);
        if (Text* t = levels[k].get())
            t->text = std::to_string(won) + "/" + std::to_string(DataLoader::kLevelsPerWorld);
        if (Text* t = stars[k].get())
            t->text =
                std::to_string(gathered) + "/" + std::to_string(3 * DataLoader::kLevelsPerWorld);
    }
    if (Text* t = classicBest.get()) t->text = std::to_string(ReadClassicHightScore());
}

}  // namespace jc
