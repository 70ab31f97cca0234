// The pictures power-ups and clears leave: where each short-lived effect appears, with which
// sound and for how long; the marks on power-up jewels; and the time a clock jewel adds.
#include <gtest/gtest.h>

#include <functional>

#include "clearing/Effect.h"
#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

Ref<SceneObject> Named(test::TestGame& game, const std::string& name) {
    Ref<SceneObject> found;
    game.engine().ForEachObject([&](SceneObject& o) {
        if (o.name() == name) found = Ref<SceneObject>(o);
    });
    return found;
}

TEST(EffectsTest, EachEffectAppearsInItsPlaceWithItsSoundForItsLifetime) {
    // Test that the explosion, the row and column flashes, the lightning strike and the
    // floating score appear at their world positions in front of the board, play their cue,
    // and are gone after their lifetime.
    struct Case {
        const char* object;
        int powerUp;
        bool iced;      // the jewel sits in ice, so a random strike finds it first
        bool atX, atY;  // the effect takes the jewel's world x, y (0 otherwise)
        const char* cue;
        double lifetime;
    };
    const Case cases[] = {
        {"Explosion(Clone)", 1, false, true, true, "Sound/boom", 0.5},
        {"RowFlash(Clone)", 2, false, false, true, "Sound/elec", 0.4},
        {"ColumnFlash(Clone)", 3, false, true, false, "Sound/elec", 0.4},
        {"LightningStrike(Clone)", 0, true, true, true, "Sound/bliz", 0.5},
        {"Number(Clone)", 0, false, true, true, nullptr, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        std::vector<std::vector<int>> codes = test::Codes(3);
        if (c.iced) codes[8 - 5][2] = 35;
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, codes,
                             {"1......", ".......", ".......", "..2....", ".......", ".......",
                              ".......", ".......", "......3"});
        const Ref<Jewel> j = test::JewelAt(2, 5);
        const Vec3 at = j->object().position();
        if (c.iced) {
            GameEditor::LightingRandomPoint();
        } else {
            j->PowerUp = c.powerUp;
            j->Destroying();
            game.Seconds(0.2);
        }
        const Ref<SceneObject> effect = Named(game, c.object);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->position(), (Vec3{c.atX ? at.x : 0, c.atY ? at.y : 0, -1.2f}));
        if (c.cue) {
            EXPECT_EQ(game.audio().CountPlayed(c.cue), 1);
        }
        game.Seconds(c.lifetime - 0.05);
        EXPECT_TRUE(effect);
        game.Seconds(0.07);
        EXPECT_FALSE(effect);
    }
}

TEST(EffectsTest, EachMarkSitsOnTheJewelInItsOwnPlaceScaleAndTurnAndReplacesTheLast) {
    // Test that the bomb, colour-bomb, row and column line and clock marks are put under the
    // jewel's picture at their positions, scales and turns, and that a new mark replaces the
    // one the jewel had.
    struct Case {
        const char* name;
        std::function<void(Ref<Jewel>)> put;
        Vec3 position;
        Vec3 scale;
        float rotation;
    };
    auto spawn = [] { return Find("Screen")->GetComponent<JewelSpawn>(); };
    const Case cases[] = {
        {"BombMark(Clone)",
         [](Ref<Jewel> j) { Effect::SpawnEnchan(j->effect[0], j); },
         {0.13f, 0.13f, -1.1f},
         {2, 2, 1},
         0},
        {"ColourBombMark(Clone)",
         [](Ref<Jewel> j) { Effect::SpawnType9(j->effect[1], j); },
         {0, 0, -1.1f},
         {1.44f, 1.44f, 1},
         0},
        {"LineMark(Clone)",
         [](Ref<Jewel> j) { Effect::SpawnSet(j, j->effect[6], 2); },
         {0, 0, -1.2f},
         {1, 1, 1},
         110},
        {"LineMark(Clone)",
         [](Ref<Jewel> j) { Effect::SpawnSet(j, j->effect[6], 3); },
         {0, 0, -1.2f},
         {1, 1, 1},
         20},
        {"Clock(Clone)",
         [&](Ref<Jewel> j) {
             Effect::SpawnClock(spawn()->clock, j, {0, 0, 0});
         },
         {0, 0, -1.1f},
         {1, 1, 1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::to_string(c.rotation));
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, test::Codes(3), {"1......"});
        const Ref<Jewel> j = test::JewelAt(0, 0);
        Effect::SpawnEnchan(j->effect[0], j);  // an earlier mark
        game.Frames(1);
        c.put(j);
        game.Frames(1);
        ASSERT_EQ(j->render()->childCount(), 1);
        const Ref<SceneObject> mark = j->render()->Child(0);
        EXPECT_EQ(mark->name(), c.name);
        EXPECT_EQ(mark->localPosition, c.position);
        EXPECT_EQ(mark->localScale, c.scale);
        EXPECT_EQ(mark->localRotation, c.rotation);
    }
}

TEST(EffectsTest, AClockJewelAddsTwentyTwoSecondsInStepsUpToTheLevelTime) {
    // Test that a cleared clock jewel raises the clock 0.4 s at a time, 56 steps for its 22 s,
    // that steps stop once the clock reaches the level's 200 s (the last may pass it by up to
    // 0.4 s), and that after a loss it adds nothing.
    struct Case {
        float start;
        bool lost;
        float low, high;  // the clock once the steps are over
    };
    const Case cases[] = {
        {100, false, 122.39f, 122.41f}, {190, false, 200, 200.4f}, {190, true, 190, 190}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.lost ? " lost" : ""));
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, test::Codes(3), {"1......"});
        MapLoader::time = c.start;
        Menu::IsLose = c.lost;
        const Ref<Jewel> clock = test::JewelAt(0, 0);
        clock->PowerUp = 4;
        clock->Destroying();
        game.Seconds(0.25);
        if (!c.lost) {
            EXPECT_GT(MapLoader::time, c.start);
        }
        game.Seconds(2);
        EXPECT_GE(MapLoader::time, c.low);
        EXPECT_LE(MapLoader::time, c.high);
    }
}

}  // namespace
}  // namespace jc
