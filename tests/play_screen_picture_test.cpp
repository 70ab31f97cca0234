// The play screen as the window shows it after the first fill.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "play/BoardQuiet.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "progress/Player.h"
#include "scenes/Scenes.h"
#include "tests/picture_sampling.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

// The first fill has landed, its cascades are over and every cell holds a resting jewel.
bool BoardAtRest() {
    if (!CellScript::movedone || !IsBoardQuiet()) return false;
    int cells = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const auto& j =
                JewelSpawn::JewelList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (CellScript::map[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] <= 0)
                continue;
            // Resting where the grid says, not on its way down.
            if (!j || j->isMove) return false;
            const Vec3 at = j->object().localPosition;
            if (std::fabs(at.x - static_cast<float>(x)) > 0.01f ||
                std::fabs(at.y - static_cast<float>(y)) > 0.01f)
                return false;
            ++cells;
        }
    return cells > 0;
}

TEST(PlayScreenPictureTest, AfterTheFirstFillEachJewelShowsItsColourAndHolesShowNoCell) {
    // Test that once the first fill has landed on a campaign map with holes, the jewel drawn at
    // every cell centre has the colour the board holds there, and every hole shows what is
    // behind the board.
    test::WindowGame game;
    RegisterGameScenes(game.engine());
    MapLoader::StartCampaign("1-holes", 1);
    game.engine().LoadFirstScene(GlobalConsts::SCENE_PLAY);
    // Quiet for half a second in a row: the landing bounces and the last effects are over.
    int frames = 0, quiet = 0;
    while (quiet < 30 && frames < 1800) {
        game.Frames(1);
        ++frames;
        quiet = BoardAtRest() ? quiet + 1 : 0;
    }
    ASSERT_EQ(quiet, 30);
    const SdlBackend::Picture with = game.Capture();
    game.Keep("play_screen");

    const Ref<SceneObject> root = Find("Board");
    ASSERT_TRUE(root);
    auto centre = [&](int x, int y) {
        return game.ToScreen(
            root->worldTransform().Apply({static_cast<float>(x), static_cast<float>(y)}));
    };
    int holes = 0, jewels = 0;
    std::array<int, 7> colours{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (CellScript::map[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] <= 0) {
                ++holes;
                continue;
            }
            const Ref<Jewel> j =
                JewelSpawn::JewelList[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            ASSERT_TRUE(j);
            ASSERT_LE(j->type, 6);
            EXPECT_EQ(test::JewelTypeOf(test::Patch(with, centre(x, y), 3)), j->type)
                << "at (" << x << ", " << y << ")";
            ++colours[static_cast<std::size_t>(j->type)];
            ++jewels;
        }
    EXPECT_GT(holes, 0);
    EXPECT_GE(std::count_if(colours.begin(), colours.end(), [](int n) { return n > 0; }), 5);

    root->SetActive(false);
    game.Frames(1);
    const SdlBackend::Picture without = game.Capture();
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (CellScript::map[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] > 0)
                continue;
            const Vec2 p = centre(x, y);
            EXPECT_EQ(with.at(static_cast<int>(p.x), static_cast<int>(p.y)),
                      without.at(static_cast<int>(p.x), static_cast<int>(p.y)))
                << "hole (" << x << ", " << y << ") shows something";
        }
}

TEST(PlayScreenPictureTest, TheBarsBesideTheViewShowTheBackgroundsArtWithoutASeam) {
    // Test that in a window of another shape than the view's, wider, taller or wider than
    // 16:9, the parts beside the view show the background's art carried on (not a plain
    // colour), running on across the view's edge without a seam.
    struct Shape {
        int width, height;
    };
    for (const Shape s : {Shape{1000, 1000}, Shape{500, 1300}, Shape{1600, 600}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        test::WindowGame game({s.width, s.height});
        RegisterGameScenes(game.engine());
        MapLoader::StartCampaign("1-mixed", 1);
        game.engine().LoadFirstScene(GlobalConsts::SCENE_PLAY);
        game.Frames(3);
        const SdlBackend::Picture p = game.Capture();
        game.Keep("bars_" + std::to_string(s.width) + "x" + std::to_string(s.height));
        // The view's edges on the screen, and a line of points across the middle of a bar.
        const Vec2 topLeft = game.ToScreen({-3.6f, 6.4f});
        const bool sides = topLeft.x > 1;
        std::vector<Vec2> bar;
        for (int i = 1; i < 10; ++i) {
            const float t = i / 10.0f;
            bar.push_back(sides ? Vec2{topLeft.x / 2, t * s.height}
                                : Vec2{t * s.width, topLeft.y / 2});
        }
        int lit = 0;
        std::set<std::uint32_t> seen;
        for (const Vec2 at : bar) {
            const std::uint32_t c = p.at(static_cast<int>(at.x), static_cast<int>(at.y));
            seen.insert(c);
            lit += ((c & 255) > 40) ? 1 : 0;  // the art's violet, not the dark bar colour
        }
        EXPECT_GE(seen.size(), 5u) << "the bar is one plain colour";
        EXPECT_GE(lit, 3);
        // Out to the screen's corners, however wide the window.
        constexpr std::uint32_t kBarColour = 0xff0a0816;
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{s.width - 2, s.height - 2}})
            EXPECT_NE(p.at(x, y), kBarColour) << "a plain corner at (" << x << ", " << y << ")";
        // Across the view's left (or bottom, below the board) edge the colour runs on as
        // within the art: a seam would show all along it, the art's rays and stars at a few
        // points.
        const int edge = static_cast<int>(sides ? topLeft.x : game.ToScreen({3.6f, -6.4f}).y);
        int jumps = 0;
        for (int i = 1; i < 10; ++i) {
            const float t = 0.25f + 0.05f * static_cast<float>(i);
            const auto at = [&](int d) {
                return test::Patch(p,
                                   sides ? Vec2{static_cast<float>(edge + d), t * s.height}
                                         : Vec2{t * s.width, static_cast<float>(edge + d)},
                                   1);
            };
            const test::Rgb out = at(sides ? -3 : 3), in = at(sides ? 3 : -3);
            const float d =
                std::fabs(out.r - in.r) + std::fabs(out.g - in.g) + std::fabs(out.b - in.b);
            jumps += d > 0.045f;
        }
        EXPECT_LE(jumps, 3) << "a seam at the view's edge";
    }
}

}  // namespace
}  // namespace jc
