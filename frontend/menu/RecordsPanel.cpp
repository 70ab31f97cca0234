// Counting the save's records for the Records panel.
#include "frontend/menu/RecordsPanel.h"

#include <string>
#include <vector>

#include "progress/CampaignShape.h"
#include "progress/ClassicHightScore.h"
#include "progress/DataLoader.h"
#include "progress/StoredLevelTable.h"

namespace jc {

void RecordsPanel::Opened() {
    // Read as the world screen reads it, so a damaged save is mended the same way.
    const std::vector<PlayerRef> table = LoadLevelTable();
    for (int w = 0; w < Campaign::kWorlds; ++w) {
        int won = 0, gathered = 0;
        for (int i = 0; i < Campaign::kLevelsPerWorld; ++i) {
            const std::size_t at = static_cast<std::size_t>(w * Campaign::kLevelsPerWorld + i);
            if (at >= table.size() || !table[at]) continue;
            won += table[at]->Stars > 0 ? 1 : 0;
            gathered += table[at]->Stars;
        }
        const std::size_t k = static_cast<std::size_t>(w);
        if (Text* t = levels[k].get())
            t->text = std::to_string(won) + "/" + std::to_string(Campaign::kLevelsPerWorld);
        if (Text* t = stars[k].get())
            t->text =
                std::to_string(gathered) + "/" + std::to_string(3 * Campaign::kLevelsPerWorld);
    }
    if (Text* t = classicBest.get()) t->text = std::to_string(ReadClassicHightScore());
}

}  // namespace jc
