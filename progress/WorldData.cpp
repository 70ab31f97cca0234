// The level screen's layout. Columns are 1 unit apart at x = -1, 0, 1, 2 and rows 1.15 units
// apart going down from y = 0, in each page's own units; the last page holds 19 levels.
#include "progress/WorldData.h"

#include "platform/engine.h"
#include "progress/CampaignShape.h"
#include "progress/DataLoader.h"
#include "progress/level.h"

namespace jc {

void WorldData::OnCreate() {
    Maps.clear();
    WorldMapdataloader();
    dem = 0;
    for (int i = 0; i < 5; ++i)
        LoadLevelToGroup(i);
    if (title && world >= 0 && world < 3)
        title->GetComponent<Sprite>()->sprite = titlesprite[static_cast<std::size_t>(world)];
}

void WorldData::WorldMapdataloader() {
    // A table shorter than it should be (it never is once a world screen has loaded it) lays
    // out the levels it has.
    const std::vector<PlayerRef>& table = DataLoader::DataPlayer;
    const std::size_t first = static_cast<std::size_t>(Campaign::kLevelsPerWorld * world);
    for (std::size_t i = first; i < first + Campaign::kLevelsPerWorld && i < table.size(); ++i)
        Maps.push_back(table[i]);
}

void WorldData::LoadLevelToGroup(int i) {
    const int placed = static_cast<int>(Maps.size());
    for (int r = 0; r < 5; ++r)
        for (int c = -1; c <= 2; ++c) {
            if (dem >= Campaign::kLevelsPerWorld || dem >= placed) return;
            InsLevel(dem, i, static_cast<float>(c), -1.15f * static_cast<float>(r));
            ++dem;
        }
}

void WorldData::InsLevel(int lv, int groupindex, float x, float y) {
    // The copy takes the template's state of this moment, so its creation step sees the record.
    levelprefeb->GetComponent<level>()->map = Maps.at(static_cast<std::size_t>(lv));
    const Ref<SceneObject> button =
        Instantiate(levelprefeb, groupparent.at(static_cast<std::size_t>(groupindex)));
    button->localPosition = {x, y, 0};
}

}  // namespace jc
