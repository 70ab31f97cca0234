// The house ads in a window: the banner keeps to the room below the board at every window
// shape, and the card is drawn above whatever scene is beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

const HouseAdArt kArt{"Sprites/ad_banner", "Sprites/ad_interstitial", "Sprites/ad_close"};

struct Shape {
    int width, height;
};
// The shapes the window's picture tests use, and a landscape one.
constexpr Shape kShapes[] = {{720, 1280}, {540, 960}, {1000, 1000}, {600, 1400}, {1280, 720}};

std::string Name(Shape s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The pixel rectangle (left, top, right, bottom) that every cell of the board covers.
struct PixelBox {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

PixelBox BoardCells(const Camera& camera) {
    PixelBox box;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) {
            const Cell* cell = CellScript::Cells[x][y].get();
            if (!cell) continue;
            const Sprite* sprite = cell->object().GetComponent<Sprite>().get();
            const Vec2 half = sprite ? sprite->size * 0.5f : Vec2{0.5f, 0.5f};
            const WorldTransform w = cell->object().worldTransform();
            for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, half.y},
                                      Vec2{-half.x, half.y}, Vec2{half.x, -half.y}}) {
                const Vec2 px = camera.WorldToScreen(w.Apply(corner));
                box.left = std::min(box.left, px.x);
                box.right = std::max(box.right, px.x);
                box.top = std::min(box.top, px.y);
                box.bottom = std::max(box.bottom, px.y);
            }
        }
    return box;
}

// A classic game's play screen once the board has slid in and filled, frozen so that two
// pictures of it differ only by what the ads add.
void StartFrozenClassicBoard(test::WindowGame& game) {
    RegisterGameScenes(game.engine());
    MapLoader::StartClassic();
    game.engine().LoadFirstScene(GlobalConsts::SCENE_PLAY);
    game.Frames(60 * 5);
    Time::SetTimeScale(0);
    game.Frames(2);
}

TEST(HouseAdsWindowTest, TheBannerLiesBelowTheBoardAtEveryWindowShape) {
    // Test that at every window shape the banner's strip starts below the lowest cell of the
    // board, that showing it changes no pixel of the board's cells, and that it does draw on
    // the bottom of the view.
    for (const Shape s : kShapes) {
        SCOPED_TRACE(Name(s));
        HouseAdsSdk sdk{kArt};
        test::WindowGame game({.width = s.width, .height = s.height, .houseAds = &sdk});
        StartFrozenClassicBoard(game);
        const AdHandle banner =
            sdk.CreateBanner("house-test/banner", sdk.PortraitAnchoredAdaptiveBannerSize(s.width),
                             AdPosition::Bottom);
        sdk.LoadBanner(banner, AdRequest{});
        sdk.HideBanner(banner);
        game.Frames(60);
        const SdlBackend::Picture without = game.Capture();
        sdk.ShowBanner(banner);
        ASSERT_TRUE(sdk.bannerShowing());
        game.Frames(1);
        const SdlBackend::Picture with = game.Capture();
        game.Keep("house_banner_" + Name(s));

        const Camera& camera = game.engine().camera();
        const PixelBox cells = BoardCells(camera);
        ASSERT_LT(cells.left, cells.right) << "no board";
        const HouseAdsSdk::Box strip = HouseAdsSdk::ToPixels(HouseAdsSdk::kBanner, camera);
        EXPECT_LT(cells.bottom, strip.center.y - strip.size.y / 2) << "the banner covers a cell";

        int changed = 0;
        for (int y = std::max(0, static_cast<int>(cells.top));
             y < std::min(s.height, static_cast<int>(cells.bottom) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(cells.left));
                 x < std::min(s.width, static_cast<int>(cells.right) + 1); ++x)
                changed += with.at(x, y) != without.at(x, y) ? 1 : 0;
        EXPECT_EQ(changed, 0) << "pixels of the board changed with the banner";

        int drawn = 0, looked = 0;
        const int y = static_cast<int>(strip.center.y);
        for (int x = static_cast<int>(strip.center.x - strip.size.x / 2) + 2;
             x < static_cast<int>(strip.center.x + strip.size.x / 2) - 2; ++x, ++looked)
            drawn += with.at(x, y) != without.at(x, y) ? 1 : 0;
        EXPECT_GT(drawn, looked / 2) << "the banner is not drawn";
    }
}

TEST(HouseAdsWindowTest, TheCardIsDrawnAboveWhateverSceneIsBeneath) {
    // Test that the open card and its close button look the same, pixel for pixel, over the
    // play screen and over a scene that is one bright picture in front of everything, and that
    // they cover the scene's own topmost overlay.
    HouseAdsSdk sdk{kArt};
    test::WindowGame game({.houseAds = &sdk});
    StartFrozenClassicBoard(game);
    const AdHandle card = sdk.CreateInterstitial("house-test/interstitial");
    sdk.LoadInterstitial(card, AdRequest{});
    game.Frames(static_cast<int>(HouseAdsSdk::kInterstitialLoadSeconds * 60) + 1);
    ASSERT_TRUE(sdk.IsInterstitialLoaded(card));
    sdk.ShowInterstitial(card);
    game.Frames(2);
    const SdlBackend::Picture overBoard = game.Capture();
    game.Keep("house_card_over_board");

    // The other scene is built while the card shows, as a scene change behind it would be.
    game.engine().RegisterScene("bright", [] {
        Ref<SceneObject> o = CreateObject("bright");
        Sprite& s = o->AddComponent<Sprite>();
        s.sprite = "Sprites/fade";
        s.size = {7.3f, 12.9f};
        s.order = 1000;
        Overlay& top = CreateObject("top overlay")->AddComponent<Overlay>();
        top.tint = {1, 0.2f, 0.2f, 1};
        top.depth = -100000;
    });
    game.engine().LoadFirstScene("bright");
    game.Frames(2);
    ASSERT_TRUE(sdk.interstitialShowing());
    const SdlBackend::Picture overBright = game.Capture();
    game.Keep("house_card_over_bright");

    const Camera& camera = game.engine().camera();
    for (const HouseAdsSdk::Box& box : {HouseAdsSdk::kCard, HouseAdsSdk::kClose}) {
        // The middle of each picture, clear of its soft edge.
        const HouseAdsSdk::Box px = HouseAdsSdk::ToPixels(box, camera);
        int differ = 0;
        for (int y = static_cast<int>(px.center.y - px.size.y * 0.3f);
             y < static_cast<int>(px.center.y + px.size.y * 0.3f); ++y)
            for (int x = static_cast<int>(px.center.x - px.size.x * 0.3f);
                 x < static_cast<int>(px.center.x + px.size.x * 0.3f); ++x)
                differ += overBoard.at(x, y) != overBright.at(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << "the scene shows through the card";
    }
    // Outside the card the view is dimmed, not covered: the two scenes still differ there.
    const Vec2 margin = camera.WorldToScreen({camera.center.x - 3.5f, camera.center.y});
    EXPECT_NE(overBoard.at(static_cast<int>(margin.x), static_cast<int>(margin.y)),
              overBright.at(static_cast<int>(margin.x), static_cast<int>(margin.y)));
}

}  // namespace
}  // namespace jc
