// How the play screen's own pictures move, as the draw list gives them to a window: the level
// banner fading out within its life, and the floating scores of jewels cleared together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "clearing/Jewel.h"
#include "content/JewelLooks.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

const JewelLooks looks;

std::vector<DrawItem> ItemsNamed(const std::vector<DrawItem>& items, std::string_view prefix) {
    std::vector<DrawItem> out;
    for (const DrawItem& i : items)
        if (i.kind == DrawItem::Kind::Sprite && i.name.rfind(prefix, 0) == 0) out.push_back(i);
    return out;
}

TEST(PlayLooksTest, TheLevelBannerFadesOutWithinItsTwoSeconds) {
    // Test that the level banner is shown whole while the board waits, then grows fainter frame
    // by frame and is all but gone before its copy is removed at 2 s, instead of vanishing in
    // one frame.
    test::TempAssets assets;
    assets.WriteMap("1-board", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "1-board");
    // Drawn every frame, as a window does: a look's time runs from the frame it is first drawn.
    DrawListBuilder builder(looks);
    const auto frame = [&] {
        game.Frames(1);
        const std::vector<DrawItem> label =
            ItemsNamed(builder.Build(game.engine()), "Sprites/level_label");
        return label.empty() ? 0.0f : label.front().color.a;
    };
    while (Time::time() < 0.6)
        frame();
    EXPECT_FLOAT_EQ(frame(), 1);
    float last = 1;
    int fainter = 0;
    while (Time::time() < 1.95) {
        const float a = frame();
        EXPECT_LE(a, last);
        fainter += a < last;
        last = a;
    }
    EXPECT_LT(last, 0.05f);
    EXPECT_GT(fainter, 20) << "the fade takes a few frames only";
    while (Time::time() < 2.05)
        frame();
    EXPECT_FALSE(Find("LevelLabel(Clone)")) << "the banner outlived its two seconds";
}

TEST(PlayLooksTest, ScoresOfJewelsClearedSideBySideRiseInTwoLanes) {
    // Test that the points of three jewels cleared together in a row are drawn at two heights,
    // every other one lifted, while the floating score objects themselves stay where the game
    // puts them, on the cleared jewels.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 0, test::Codes(1), {"111...."});
    test::JewelAt(1, 0)->JewelProcessing();
    DrawListBuilder builder(looks);
    std::vector<DrawItem> points;
    while (Time::time() < 0.3) {  // the scores appear 0.2 s after the clear
        game.Frames(1);
        points = ItemsNamed(builder.Build(game.engine()), "Sprites/points");
    }
    ASSERT_EQ(points.size(), 3u);
    std::sort(points.begin(), points.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.center.x < b.center.x; });
    EXPECT_NEAR(points[1].center.y - points[0].center.y, kScoreLaneLift, 0.01f);
    EXPECT_NEAR(points[1].center.y - points[2].center.y, kScoreLaneLift, 0.01f);
    int numbers = 0;
    game.engine().ForEachObject([&](SceneObject& o) {
        if (o.name() != "Number(Clone)") return;
        ++numbers;
        EXPECT_NEAR(o.localPosition.y, test::BoardPoint(0, 0).y, 1e-4f);
    });
    EXPECT_EQ(numbers, 3);
}

}  // namespace
}  // namespace jc
