// The scene changes among the loading screen, the home menu, the world and level screens and
// into the play screen, each reached as a player reaches it, by the pointer and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/Fading.h"
#include "frontend/GlobalConsts.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "progress/WorldData.h"
#include "progress/screens/SelectMapTouch.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

using test::At;
using test::PictureOf;

// Queues a press now and its release for the frame that acts.
void PressThenQueueRelease(test::TestGame& game, Vec2 world) {
    game.PressAt(world);
    game.Frames(1);
    game.ReleaseAt(world);
}

// The level screen's button of level `lv`.
Ref<SceneObject> LevelButton(int lv) {
    Ref<SceneObject> found;
    Engine::current().ForEachObject([&](SceneObject& o) {
        const Ref<SceneObject> number = o.childCount() > 1 ? o.Child(1) : Ref<SceneObject>();
        if (o.name() == "level1(Clone)" && number &&
            number->GetComponent<Text>()->text == std::to_string(lv))
            found = Ref<SceneObject>(o);
    });
    return found;
}

struct Row {
    const char* name;
    std::function<void(test::TestGame&)> reach;    // to the scene the row starts on
    std::function<void(test::TestGame&)> trigger;  // queues what acts in the next frame
    const char* to;
    double wait;                                 // seconds from the acting frame to the request
    std::function<void()> during;                // while the change waits, when it does
    std::function<void(test::TestGame&)> after;  // what was set before the change
    int actingFrames = 1;  // the trigger acts in the next frame; a scene's creation in none
};

void ToWorld2Open(test::TestGame& game) {
    test::ToWorld(game);
    test::OpenLevels({{100, 0}, {199, 0}});
    test::ToLevels(game, 1);
    test::ToWorldFromLevels(game);
}

TEST(SceneFlowTest, EverySceneChangeAmongTheMenusAndIntoAGame) {
    // Test each row of the scene-change table among "1. Loading", "2. Home", "3. World",
    // "4. Level" and into "5. Play": the scene it ends on, the wait before the request, and
    // what is set before the change. (The home menu's back key, which ends the game, is in
    // the home menu's tests.)
    const auto nothing = [](test::TestGame&) {};
    const auto load = [](test::TestGame& game) { game.Load(GlobalConsts::SCENE_LOADING); };
    const auto tapOn = [](const char* name) {
        return [name](test::TestGame& game) { PressThenQueueRelease(game, At(name)); };
    };
    const auto backKey = [](test::TestGame& game) { game.Back(); };
    const auto worldChosen = [](int world) {
        return [world](test::TestGame&) {
            EXPECT_EQ(WorldData::world, world);
            EXPECT_EQ(SelectMapTouch::world, world + 1);
        };
    };
    const Row rows[] = {
        {"loading screen created",
         nothing,
         load,
         GlobalConsts::SCENE_HOME,
         4.1,
         [] { EXPECT_EQ(Find("Screen")->GetComponent<Fading>()->fadeDir, 1); },
         {},
         0},
        {"home Arcade",
         test::ToHome,
         tapOn("Arcade"),
         GlobalConsts::SCENE_WORD_SELECT,
         0,
         {},
         [](test::TestGame& game) { EXPECT_EQ(game.audio().CountPlayed("Sound/click"), 1); }},
        {"home classic",
         test::ToHome,
         [](test::TestGame& game) {
             MapLoader::score = 777;  // left from an earlier game
             PressThenQueueRelease(game, At("classic"));
         },
         GlobalConsts::SCENE_PLAY,
         0,
         {},
         [](test::TestGame&) {
             EXPECT_EQ(MapLoader::MapPlayer->Name, "classic");
             EXPECT_EQ(MapLoader::MapPlayer->Level, 1);
             EXPECT_EQ(MapLoader::Mode, PlayMode::kClassic);
             EXPECT_EQ(MapLoader::score, 0);
         }},
        {"World1",
         test::ToWorld,
         tapOn("World1"),
         GlobalConsts::SCENE_MAP_SELECT,
         0,
         {},
         worldChosen(0)},
        {"World2",
         ToWorld2Open,
         tapOn("World2"),
         GlobalConsts::SCENE_MAP_SELECT,
         0,
         {},
         worldChosen(1)},
        {"World3",
         ToWorld2Open,
         tapOn("World3"),
         GlobalConsts::SCENE_MAP_SELECT,
         0,
         {},
         worldChosen(2)},
        {"world back",
         test::ToWorld,
         tapOn("back"),
         GlobalConsts::SCENE_HOME,
         0.15,
         [] { EXPECT_EQ(PictureOf("back"), "button_back_pressed"); },
         {}},
        {"world back key", test::ToWorld, backKey, GlobalConsts::SCENE_HOME, 0, {}, {}},
        {"open level tapped",
         [](test::TestGame& game) {
             ToWorld2Open(game);
             test::Tap(game, "World2");
         },
         [](test::TestGame& game) {
             MapLoader::Mode = PlayMode::kClassic;
             PressThenQueueRelease(game, LevelButton(1)->position().xy());
         },
         GlobalConsts::SCENE_PLAY, 0.15, [] { EXPECT_LT(LevelButton(1)->localScale.x, 1); },
         [](test::TestGame&) {
             EXPECT_TRUE(MapLoader::MapPlayer == DataLoader::DataPlayer[99]);
             EXPECT_EQ(MapLoader::MapPlayer->Level, 100);
             EXPECT_EQ(MapLoader::Mode, PlayMode::kCampaign);
         }},
        {"level btn_back",
         [](test::TestGame& game) {
             test::ToWorld(game);
             test::Tap(game, "World1");
         },
         tapOn("btn_back"),
         GlobalConsts::SCENE_WORD_SELECT,
         0.2,
         [] { EXPECT_EQ(PictureOf("btn_back"), "button_back_pressed"); },
         {}},
        {"level back key",
         [](test::TestGame& game) {
             test::ToWorld(game);
             test::Tap(game, "World1");
         },
         backKey,
         GlobalConsts::SCENE_WORD_SELECT,
         0,
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TestGame game;
        row.reach(game);
        row.trigger(game);
        const std::string from = game.engine().sceneName();
        const int frames = row.actingFrames + test::FramesIn(row.wait) - 1;
        if (frames > 0) {
            game.Frames(frames);
            EXPECT_EQ(game.engine().sceneName(), from) << "changed before its wait";
            if (row.during) row.during();
        }
        game.Frames(1);
        EXPECT_EQ(game.engine().sceneName(), row.to);
        if (row.after) row.after(game);
    }
}

}  // namespace
}  // namespace jc
