// The play screen as the window shows it after the first fill.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace jc
