// The level screen's layout: the 99 level buttons of the chosen world on five pages of up to 20,
// four to a row, five rows, rebuilt each time the screen opens so that new stars and unlocks show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/presentation.h"
#include "platform/scene_object.h"
#include "platform/statics.h"
#include "progress/Player.h"

namespace jc {

// WorldData's process-wide fields, with their values as the program starts.
struct WorldDataFields {
    std::vector<PlayerRef> Maps{};  // the chosen world's records, shared with the table
    int world = 0;                  // the chosen world, 0..2
};

class WorldData final : public Behaviour<WorldData> {
  public:
    static inline std::vector<PlayerRef>& Maps = staticFields<WorldDataFields>.Maps;
    static inline int& world = staticFields<WorldDataFields>.world;

    Ref<SceneObject> levelprefeb;                 // the level button template
    std::array<Ref<SceneObject>, 5> groupparent;  // the pages, in order
    int dem = 0;                                  // index in Maps of the next level to place
    Ref<SceneObject> title;                       // the world's title picture
    std::array<std::string, 3> titlesprite;

    void OnCreate() override;

    void WorldMapdataloader();
    void LoadLevelToGroup(int i);
    void InsLevel(int lv, int groupindex, float x, float y);
};

}  // namespace jc
