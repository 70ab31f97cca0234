// The level table tests' helpers.
#include "tests/progress_fixture.h"

#include <fstream>
#include <sstream>

#include "frontend/GlobalConsts.h"
#include "platform/presentation.h"
#include "progress/DataLoader.h"

namespace jc::test {

namespace {

// Worlds 1, 2 and 3 give x = -2.5, 0 and 2.5. The builder and the hit test in LookOfWorld share
// this point, so the test probes exactly where the button was put.
Vec2 WorldButtonPoint(int w) {
    return {2.5f * static_cast<float>(w - 2), 1.0f};
}

void BuildWorldScreen() {
    // The loader comes first, so its creation step finds buttons that have not been stepped.
    DataLoader& loader = CreateObject("DataLoader")->AddComponent<DataLoader>();
    for (int w = 1; w <= 3; ++w) {
        Ref<SceneObject> button = CreateObject("World" + std::to_string(w));
        const Vec2 at = WorldButtonPoint(w);
        button->localPosition = {at.x, at.y, 0};
        button->AddComponent<BoxHitArea>().size = {2, 2};
        // The lock must be created before the counter, because LookOfWorld reads them by position
        // as Child(0) and Child(1).
        CreateObject("lock", button);
        CreateObject("count", button)->AddComponent<Text>().text = "?/99";
        // Worlds count from 1 but the loader's slots from 0, so World1 goes into slot 0.
        loader.worlds[static_cast<std::size_t>(w - 1)] = button;
    }
}

}  // namespace

void RegisterProgressScenes(Engine& engine) {
    engine.RegisterScene(GlobalConsts::SCENE_WORD_SELECT, BuildWorldScreen);
    engine.RegisterScene(GlobalConsts::SCENE_HOME, [] {});
    engine.RegisterScene(GlobalConsts::SCENE_PLAY, [] {});
}

WorldButtonLook LookOfWorld(TestGame& game, int w) {
    Ref<SceneObject> button = Find("World" + std::to_string(w));
    WorldButtonLook look;
    // A missing button gives the default look: nothing shown, an empty counter and not tappable.
    if (!button) return look;
    look.lockShown = button->Child(0)->activeSelf();
    look.counterShown = button->Child(1)->activeSelf();
    look.counter = button->Child(1)->GetComponent<Text>()->text;
    // False also when the hit test finds a different object at that point.
    look.tappable = game.engine().HitTest(WorldButtonPoint(w)) == button;
    return look;
}

PlayerRef Record(int level, std::string name, bool unlocked, int stars, std::int64_t best) {
    auto p = std::make_shared<Player>();
    p->Level = level;
    p->Name = std::move(name);
    p->UnLocked = unlocked;
    p->Stars = stars;
    p->HightScore = best;
    return p;
}

std::vector<PlayerRef> Table(int count) {
    std::vector<PlayerRef> table;
    // Integer division starts a new world every 99 levels: level 99 is named "1-99" and level 100
    // "2-100". A count of 0 leaves the table empty.
    for (int level = 1; level <= count; ++level)
        table.push_back(Record(level,
                               std::to_string((level - 1) / 99 + 1) + "-" + std::to_string(level),
                               level == 1, 0, 0));
    return table;
}

std::string DefaultTableText() {
    // Binary mode keeps the file's line endings as stored. If the file cannot be opened, the
    // result is an empty string, not an error.
    std::ifstream in(std::string(JC_SOURCE_ASSETS) + "/WorldData", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace jc::test
