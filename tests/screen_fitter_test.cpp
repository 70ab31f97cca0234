// The aspect-ratio fitter on the menu scenes' backgrounds.
#include <gtest/gtest.h>

#include "frontend/GlobalConsts.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

// The scene built on a screen of this size, as the first scene of a run is.
void LoadOnScreen(test::TestGame& game, ScreenSize screen, const char* scene) {
    game.backend().SetScreen(screen);
    game.Frames(1);  // the engine reads the screen's size at the start of a frame
    LoadScene(scene);
    game.Frames(1);
}

TEST(ScreenFitterTest, TheBackgroundIsNarrowedOnTallerScreensAndWidenedOnWiderOnes) {
    // Test that the background's horizontal scale is 1 minus the fitter's correction for the
    // screen's height over width against 854 / 480: none within 0.1 of it, scaled by 0.95
    // within 0.4, by 1.08 beyond.
    struct Case {
        ScreenSize screen;
        float scaleX;
    };
    for (const Case c : {Case{{480, 854}, 1.0f}, Case{{720, 1280}, 1.0013889f},
                         Case{{1080, 2340}, 1 - 0.3681250f}, Case{{768, 1024}, 1.4815f}}) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        test::TestGame game;
        LoadOnScreen(game, c.screen, GlobalConsts::SCENE_HOME);
        const Ref<SceneObject> bg = Find("BackGround");
        ASSERT_TRUE(bg);
        EXPECT_NEAR(bg->localScale.x, c.scaleX, 2e-4);
        EXPECT_EQ(bg->localScale.y, 1);
    }
}

TEST(ScreenFitterTest, EveryMenuSceneFitsItsBackground) {
    // Test that each menu screen carries the fitter on its background.
    for (const char* scene : {GlobalConsts::SCENE_LOADING, GlobalConsts::SCENE_HOME,
                              GlobalConsts::SCENE_WORD_SELECT, GlobalConsts::SCENE_MAP_SELECT}) {
        SCOPED_TRACE(scene);
        test::TestGame game;
        LoadOnScreen(game, {768, 1024}, scene);
        EXPECT_NEAR(Find("BackGround")->localScale.x, 1.4815f, 2e-4);
    }
}

}  // namespace
}  // namespace jc
