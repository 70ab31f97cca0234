// The loading screen's hand-over to the home menu and the fade overlay.
#include <gtest/gtest.h>

#include "frontend/Fading.h"
#include "frontend/GlobalConsts.h"
#include "frontend/loadingwait.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

Ref<Fading> ScreenFade() {
    const Ref<SceneObject> screen = Find("Screen");
    return screen ? screen->GetComponent<Fading>() : Ref<Fading>();
}

TEST(LoadingTest, HomeIsRequestedFourPointOneSecondsAfterTheLoadingScreenWithTheFadeBegun) {
    // Test that the loading screen turns its fade toward opaque at 3.6 s and loads "2. Home" at
    // 4.1 s, with the overlay a quarter of the way to opaque when the home screen comes in.
    test::TestGame game;
    game.Load(GlobalConsts::SCENE_LOADING);
    game.Frames(test::FramesIn(3.6) - 1);
    EXPECT_EQ(ScreenFade()->fadeDir, -1);
    game.Frames(1);
    EXPECT_EQ(ScreenFade()->fadeDir, 1);
    EXPECT_NEAR(ScreenFade()->alpha, 0.5f / 60, 1e-5);  // clear since 2 s, one step up
    game.Frames(test::FramesIn(0.5) - 1);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_LOADING);
    EXPECT_NEAR(ScreenFade()->alpha, 0.25f, 1e-4);
    game.Frames(1);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    EXPECT_EQ(game.engine().time().frame, test::FramesIn(4.1));
}

TEST(LoadingTest, AFadeOfSpeedZeroLoadsHomeOneFrameAfterTheFadeBegins) {
    // Test that with fadeSpeed 0 the wait after the fade is no wait: "2. Home" comes in the
    // frame after the fade was turned.
    test::TestGame game;
    game.BuildFixture([] {
        Ref<SceneObject> screen = CreateObject("Screen");
        screen->AddComponent<Overlay>();
        screen->AddComponent<Fading>().fadeSpeed = 0;
        CreateObject("loadingwait")->AddComponent<loadingwait>();
    });
    game.Frames(test::FramesIn(3.6));
    ASSERT_EQ(ScreenFade()->fadeDir, 1);
    game.Frames(1);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
}

TEST(LoadingTest, WithoutAScreenObjectTheLoadingScreenStaysAndSaysWhy) {
    // Test that a loading scene without "Screen" never reaches the home menu and that the
    // stopped routine is logged rather than crashing the game.
    test::TestGame game;
    game.BuildFixture([] { CreateObject("loadingwait")->AddComponent<loadingwait>(); });
    game.Seconds(6);
    EXPECT_EQ(game.engine().sceneName(), "fixture");
    EXPECT_TRUE(Log::Has(LogCode::RoutineFault));
}

TEST(FadingTest, OpacityMovesOneStepPerFrameAndNeverLeavesZeroToOne) {
    // Test that the overlay's opacity changes by fadeSpeed x frame time once in every frame,
    // that it stays within [0, 1] however long it runs either way, and that the overlay drawn
    // shows that opacity over the scene's tint, at the fade's depth.
    test::TestGame game;
    game.BuildFixture([] {
        Ref<SceneObject> screen = CreateObject("Screen");
        screen->AddComponent<Overlay>().tint = {0.2f, 0.1f, 0.3f, 1};
        Fading& f = screen->AddComponent<Fading>();
        f.fadeOutTexture = "Sprites/fade";
    });
    const Ref<Overlay> overlay = Find("Screen")->GetComponent<Overlay>();
    game.Frames(30);
    EXPECT_NEAR(ScreenFade()->alpha, 1 - 30 * 0.5f / 60, 1e-5);
    struct Case {
        int direction;
        float settles;
    };
    for (const Case c : {Case{-1, 0}, Case{1, 1}, Case{-1, 0}}) {
        ScreenFade()->BeginFade(c.direction);
        for (int i = 0; i < 600; ++i) {
            game.Frames(1);
            ASSERT_GE(ScreenFade()->alpha, 0);
            ASSERT_LE(ScreenFade()->alpha, 1);
        }
        EXPECT_EQ(ScreenFade()->alpha, c.settles);
        EXPECT_EQ(overlay->tint.a, c.settles);
    }
    EXPECT_EQ((Color{overlay->tint.r, overlay->tint.g, overlay->tint.b, 1}),
              (Color{0.2f, 0.1f, 0.3f, 1}));
    EXPECT_EQ(overlay->texture, "Sprites/fade");
    EXPECT_EQ(overlay->depth, -1000);
}

TEST(FadingTest, AFadeThatSurvivesASceneLoadTurnsToClear) {
    // Test that an overlay kept across a scene load starts clearing once the new scene is in.
    test::TestGame game({.registerGameScenes = false});
    game.engine().RegisterScene("next", [] {});
    game.BuildFixture([] {
        Ref<SceneObject> screen = CreateObject("Screen");
        screen->AddComponent<Overlay>();
        screen->AddComponent<Fading>();
        DontDestroyOnLoad(screen);
    });
    ScreenFade()->BeginFade(1);
    game.Frames(10);
    LoadScene("next");
    game.Frames(1);
    EXPECT_EQ(ScreenFade()->fadeDir, -1);
}

}  // namespace
}  // namespace jc
