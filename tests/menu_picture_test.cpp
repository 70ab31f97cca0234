// What the menu screens show in a window, at two window shapes: the home menu's buttons and the
// level screen's open and locked levels where the scenes put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/GlobalConsts.h"
#include "frontend/menu/DrawerToggle.h"
#include "platform/log.h"
#include "play/MapLoader.h"
#include "progress/level.h"
#include "scenes/Scenes.h"
#include "tests/picture_sampling.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

float Saturation(test::Rgb c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi > 0 ? (hi - lo) / hi : 0;
}

Vec2 LevelButtonAt(int lv) {
    Vec2 at;
    Engine::current().ForEachObject([&](SceneObject& o) {
        if (const Ref<level> l = o.GetComponent<level>(); l && l->map->Level == lv)
            at = o.position().xy();
    });
    return at;
}

TEST(MenuPictureTest, TheHomeButtonsAndTheLevelsShowWhereTheScenesPutThem) {
    // Test that at a phone-shaped and a squarer window the home menu draws "Arcade" gold and
    // "classic" blue at their places, and the level screen draws level 1 in colour and the
    // locked level 2 in grey, with every picture found.
    struct Shape {
        int width, height;
    };
    for (const Shape s : {Shape{720, 1280}, Shape{900, 1200}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        test::WindowGame game({s.width, s.height});
        RegisterGameScenes(game.engine());
        game.engine().LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);  // seeds the level table
        LoadScene(GlobalConsts::SCENE_HOME);
        game.Frames(60);  // the home screen clears from its dimming in half a second
        const SdlBackend::Picture home = game.Capture();
        game.Keep("home_" + std::to_string(s.width) + "x" + std::to_string(s.height));
        const int radius = std::max(2, s.width / 150);
        const test::Rgb arcade = test::Patch(
            home, game.ToScreen(Find("Arcade")->position().xy() + Vec2{0.9f, 0}), radius);
        const test::Rgb classic = test::Patch(
            home, game.ToScreen(Find("classic")->position().xy() + Vec2{0.9f, 0.3f}), radius);
        const float arcadeHue = test::Hue(arcade.r, arcade.g, arcade.b);
        const float classicHue = test::Hue(classic.r, classic.g, classic.b);
        EXPECT_GT(arcadeHue, 15);
        EXPECT_LT(arcadeHue, 50);
        EXPECT_GT(classicHue, 200);
        EXPECT_LT(classicHue, 240);

        LoadScene(GlobalConsts::SCENE_MAP_SELECT);
        game.Frames(2);
        const SdlBackend::Picture levels = game.Capture();
        game.Keep("levels_" + std::to_string(s.width) + "x" + std::to_string(s.height));
        // The button's bevel, left of its number: violet on an open level, grey on a locked one.
        const Vec2 bevel{-0.47f, 0};
        const test::Rgb open = test::Patch(levels, game.ToScreen(LevelButtonAt(1) + bevel), 2);
        const test::Rgb locked = test::Patch(levels, game.ToScreen(LevelButtonAt(2) + bevel), 2);
        EXPECT_GT(Saturation(open), 0.35f);
        EXPECT_LT(Saturation(locked), 0.28f);
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

TEST(MenuPictureTest, EveryScreenFillsTheWindowWithItsArtAtEveryShape) {
    // Test that at a phone's shape, a landscape window, and tall and small phone shapes, the
    // loading, home, world, level and play screens show their background's art out to every
    // edge of the window, the world, level and play screens from the very frame they are built
    // in: no edge point is the dark of the bars or the black of an uncovered part of the view.
    struct Shape {
        int width, height;
    };
    const std::pair<std::string_view, int> screens[] = {{GlobalConsts::SCENE_LOADING, 150},
                                                        {GlobalConsts::SCENE_HOME, 60},
                                                        {GlobalConsts::SCENE_WORD_SELECT, 1},
                                                        {GlobalConsts::SCENE_MAP_SELECT, 1},
                                                        {GlobalConsts::SCENE_PLAY, 1}};
    constexpr std::uint32_t kBarColour = 0xff0a0816, kBlack = 0xff000000;
    for (const Shape s : {Shape{720, 1280}, Shape{1280, 720}, Shape{600, 1300}, Shape{400, 700}}) {
        test::WindowGame game({s.width, s.height});
        RegisterGameScenes(game.engine());
        game.engine().LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);  // seeds the level table
        for (const auto& [scene, frames] : screens) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << scene);
            if (scene == GlobalConsts::SCENE_PLAY) MapLoader::StartClassic();
            LoadScene(scene);
            game.Frames(frames);
            ASSERT_EQ(game.engine().sceneName(), scene);
            const SdlBackend::Picture p = game.Capture();
            game.Keep("edges_" + std::string(scene.substr(0, 1)) + "_" + std::to_string(s.width) +
                      "x" + std::to_string(s.height));
            std::vector<std::pair<int, int>> edge;
            for (int i = 1; i < 20; ++i) {
                const int x = s.width * i / 20, y = s.height * i / 20;
                edge.insert(edge.end(), {{1, y}, {s.width - 2, y}, {x, 1}, {x, s.height - 2}});
            }
            int plain = 0;
            for (const auto& [x, y] : edge) {
                const std::uint32_t c = p.at(x, y);
                if (c == kBarColour || c == kBlack) {
                    ADD_FAILURE() << "a plain edge at (" << x << ", " << y << ")";
                    if (++plain == 3) break;
                }
            }
        }
    }
}

test::Rgb PixelAt(const SdlBackend::Picture& p, int x, int y) {
    const std::uint32_t c = p.at(x, y);
    return {static_cast<float>((c >> 16) & 255) / 255, static_cast<float>((c >> 8) & 255) / 255,
            static_cast<float>(c & 255) / 255};
}

TEST(MenuPictureTest, TheOpenDrawerIsRoundAtBothEndsWithoutASeam) {
    // Test that the open drawer's bar is drawn whole: at each end its gold trim along the top
    // stops well short of its violet middle, as a round end does (a bar cut square ends both
    // at the same column), and no column crosses the trim twice, as one does where a square
    // corner of the bar sticks out over the round end.
    test::WindowGame game;
    RegisterGameScenes(game.engine());
    game.engine().LoadFirstScene(GlobalConsts::SCENE_HOME);
    game.Frames(2);
    Find("drawer")->GetComponent<DrawerToggle>()->Toggle();
    game.Frames(90);
    const SdlBackend::Picture p = game.Capture();
    game.Keep("drawer_open");
    const float y = Find("Drawer")->position().y;
    const int middle = static_cast<int>(game.ToScreen({0, y}).y);
    const int trim = static_cast<int>(game.ToScreen({0, y + 0.54f}).y);
    const auto violet = [](test::Rgb c) { return c.b > c.g + 0.12f && c.r > c.g; };
    const auto gold = [](test::Rgb c) { return c.r > 0.6f && c.g > 0.35f && c.b < 0.35f; };
    const auto span = [&](int row, auto is) {
        std::pair<int, int> s{-1, -1};
        for (int x = 0; x < 720; ++x) {
            if (!is(PixelAt(p, x, row))) continue;
            if (s.first < 0) s.first = x;
            s.second = x;
        }
        return s;
    };
    const auto [left, right] = span(middle, violet);
    const auto [trimLeft, trimRight] = span(trim, gold);
    ASSERT_GE(left, 0) << "no drawer on its row";
    ASSERT_GE(trimLeft, 0) << "no trim along its top";
    EXPECT_GT(trimLeft - left, 12) << "the left end is cut square";
    EXPECT_GT(right - trimRight, 12) << "the right end is cut square";
    int doubled = 0;
    for (int x = left; x <= right; ++x) {
        int runs = 0;
        bool in = false;
        for (int row = trim - 10; row < middle; ++row) {
            const bool g = gold(PixelAt(p, x, row));
            runs += g && !in ? 1 : 0;
            in = g;
        }
        doubled += runs > 1 ? 1 : 0;
    }
    EXPECT_EQ(doubled, 0) << "columns that cross the trim twice: a seam";
}

}  // namespace
}  // namespace jc
