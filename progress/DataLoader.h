// The level table and the world screen's lock marks and counters. Creating the world screen
// loads the stored table (seeding it from the game's default table on first use) into the
// process-wide DataPlayer, which the level screen and the win panel share afterwards.
#pragma once

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "platform/statics.h"
#include "progress/CampaignShape.h"
#include "progress/Player.h"

namespace jc {

// DataLoader's process-wide field, with its value as the program starts.
struct DataLoaderFields {
    // The 297 records in level order: level n at index n-1. Rebuilt by every world screen;
    // empty until the first one.
    std::vector<PlayerRef> DataPlayer{};
};

class DataLoader : public Behaviour<DataLoader> {
  public:
    static inline std::vector<PlayerRef>& DataPlayer = staticFields<DataLoaderFields>.DataPlayer;

    // World 1 first. Each has child 0 the lock mark, child 1 the counter text and a hit area.
    std::array<Ref<SceneObject>, Campaign::kWorlds> worlds;

    void OnCreate() override;

    // First run: the default table becomes the stored one.
    void DataDefaultLoader();
    // The stored table into DataPlayer, then the world buttons.
    void SaveDataToList();
    void setWorldUnlock();
    // Unlocked records among the world's: l[99 w] .. l[99 w + 98].
    static int UnlockCount(const std::vector<PlayerRef>& l, int worldindex);
};

}  // namespace jc
