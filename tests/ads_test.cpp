// The advertising controller: what it asks of the SDK and in which order, its event lines,
// its quiet failures, and a game that plays the same with or without ads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/GoogleMobileAdsScript.h"
#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "play/BoardText.h"
#include "play/MapLoader.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

const std::string kRequest =
    "keywords=game gender=male birthday=1985-01-01 childDirected=false color_bg=9B30FF";

std::vector<std::string> MessageLines() {
    std::vector<std::string> lines;
    for (const LogEntry& e : Log::Entries())
        if (e.code == LogCode::Message) lines.push_back(e.text);
    return lines;
}

GoogleMobileAdsScript& Controller() {
    return *GoogleMobileAdsScript::advertise;
}

TEST(AdsTest, TheRunAsksOnceForTheBannerAndAnInterstitialAndTheMenuHidesTheBanner) {
    // Test that a run from the loading screen creates the bottom banner at the screen's width
    // and the first interstitial, loads both with the game's request, once, and that the home
    // menu hides the banner when it opens.
    test::TestGame game;
    test::ToHome(game);
    const std::vector<std::string> expected = {
        "CreateBanner jewelcascade-test/banner-portrait-0001 720x90 adaptive bottom",
        "LoadBanner 1 " + kRequest,
        "CreateInterstitial jewelcascade-test/interstitial-0001",
        "LoadInterstitial 2 " + kRequest,
        "HideBanner 1",
    };
    EXPECT_EQ(game.ads().calls(), expected);
}

TEST(AdsTest, TheWorldAndLevelScreensHideTheBannerWhenTheyOpen) {
    // Test that the world screen and the level screen each hide the banner as they open, also
    // when a game has shown it.
    test::TestGame game;
    test::ToHome(game);
    Controller().ShowBanner();
    game.ads().ClearCalls();
    test::Tap(game, "Arcade");
    EXPECT_EQ(game.ads().calls(), std::vector<std::string>{"HideBanner 1"});
    Controller().ShowBanner();
    game.ads().ClearCalls();
    test::Tap(game, "World1");
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
    EXPECT_EQ(game.ads().calls(), std::vector<std::string>{"HideBanner 1"});
}

TEST(AdsTest, ThePlayScreenBringsAFreshInterstitialAndTheBanner) {
    // Test that a scene with an Ads object replaces the interstitial, also one that has loaded
    // and was never shown, and shows the banner; the banner itself is never made again.
    test::TestGame game;
    test::ToHome(game);
    game.ads().Raise(Controller().interstitial, AdEvent::Loaded);
    game.Frames(1);
    game.ads().ClearCalls();
    test::Tap(game, "classic");
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    const std::vector<std::string> expected = {
        "CreateInterstitial jewelcascade-test/interstitial-0001",
        "LoadInterstitial 3 " + kRequest,
        "ShowBanner 1",
    };
    EXPECT_EQ(game.ads().calls(), expected);
    EXPECT_EQ(Controller().interstitial, 3u);
}

TEST(AdsTest, AnInterstitialIsShownOnlyOnceItHasLoaded) {
    // Test that asking for the interstitial before it has loaded shows nothing, and once the
    // SDK reports it loaded shows it.
    test::TestGame game;
    test::ToHome(game);
    game.ads().ClearCalls();
    Controller().ShowInterstitial();
    EXPECT_EQ(game.ads().calls(), std::vector<std::string>{"IsInterstitialLoaded 2"});
    game.ads().Raise(2, AdEvent::Loaded);
    game.Frames(1);
    game.ads().ClearCalls();
    Controller().ShowInterstitial();
    EXPECT_EQ(game.ads().calls(),
              (std::vector<std::string>{"IsInterstitialLoaded 2", "ShowInterstitial 2"}));
}

TEST(AdsTest, CallsBeforeAnyAdExistsDoNothingAndStopNothing) {
    // Test that showing, hiding and destroying the banner and showing the interstitial before
    // anything was requested reach no SDK call and fault no step.
    test::TestGame game({.registerGameScenes = false});
    game.BuildFixture(
        [] { CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>(); });
    game.Frames(1);
    Controller().ShowBanner();
    Controller().HideBanner();
    Controller().ShowInterstitial();
    Controller().DestroyBanner();
    game.Frames(1);
    EXPECT_TRUE(game.ads().calls().empty());
    EXPECT_FALSE(Log::Has(LogCode::StepFault));
}

TEST(AdsTest, TheInterstitialEventsAreLoggedWordForWordAndTheBannerOnesNot) {
    // Test that the five subscribed interstitial events write their lines to the game's log,
    // the failure with the SDK's message, and that banner events, never subscribed, write none.
    test::TestGame game;
    test::ToHome(game);
    Log::Clear();
    const AdHandle i = Controller().interstitial;
    game.ads().Raise(i, AdEvent::FailedToLoad, "No fill");
    game.ads().Raise(i, AdEvent::Loaded);
    game.ads().Raise(i, AdEvent::Opening);
    game.ads().Raise(i, AdEvent::Closed);
    game.ads().Raise(i, AdEvent::LeftApplication);
    game.ads().Raise(Controller().bannerView, AdEvent::Loaded);
    game.Frames(1);
    const std::vector<std::string> expected = {
        "HandleInterstitialFailedToLoad event received with message: No fill",
        "HandleInterstitialLoaded event received.",
        "HandleInterstitialOpened event received",
        "HandleInterstitialClosed event received",
        "HandleInterstitialLeftApplication event received",
    };
    EXPECT_EQ(MessageLines(), expected);
}

TEST(AdsTest, EveryHandlerWritesItsOwnLine) {
    // Test each handler's line, word for word, the subscribed ones and the others alike.
    test::TestGame game({.registerGameScenes = false});
    game.BuildFixture(
        [] { CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>(); });
    GoogleMobileAdsScript& c = Controller();
    c.HandleAdLoaded();
    c.HandleAdFailedToLoad("m1");
    c.HandleAdOpened();
    c.HandleAdClosing();
    c.HandleAdClosed();
    c.HandleAdLeftApplication();
    c.HandleInterstitialLoaded();
    c.HandleInterstitialFailedToLoad("m2");
    c.HandleInterstitialOpened();
    c.HandleInterstitialClosing();
    c.HandleInterstitialClosed();
    c.HandleInterstitialLeftApplication();
    const std::vector<std::string> expected = {
        "HandleAdLoaded event received.",
        "HandleFailedToReceiveAd event received with message: m1",
        "HandleAdOpened event received",
        "HandleAdClosing event received",
        "HandleAdClosed event received",
        "HandleAdLeftApplication event received",
        "HandleInterstitialLoaded event received.",
        "HandleInterstitialFailedToLoad event received with message: m2",
        "HandleInterstitialOpened event received",
        "HandleInterstitialClosing event received",
        "HandleInterstitialClosed event received",
        "HandleInterstitialLeftApplication event received",
    };
    EXPECT_EQ(MessageLines(), expected);
}

TEST(AdsTest, TheEventLinesStayOffTheTerminalUnlessTheRunIsVerbose) {
    // Test that an ad event's line is recorded but not written to stderr by default, and is
    // written in a verbose run.
    test::TestGame game({.registerGameScenes = false});
    game.BuildFixture(
        [] { CreateObject("GoogleMobileAdsScript")->AddComponent<GoogleMobileAdsScript>(); });
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Controller().HandleInterstitialOpened();
    const std::string quiet = testing::internal::GetCapturedStderr();
    Log::SetVerbose(true);
    testing::internal::CaptureStderr();
    Controller().HandleInterstitialOpened();
    const std::string verbose = testing::internal::GetCapturedStderr();
    Log::SetVerbose(false);
    Log::SetEcho(false);
    EXPECT_EQ(quiet, "");
    EXPECT_EQ(verbose, "HandleInterstitialOpened event received\n");
    EXPECT_EQ(Log::Count(LogCode::Message), 2);
}

// A run from the loading screen to a classic game, played for a while by taps on the board.
struct Outcome {
    std::string scene;
    std::string board;
    std::int64_t score;
    std::string music, sound;
};
Outcome PlayClassic(test::TestGame& game) {
    test::ToHome(game);
    test::OpenDrawer(game);
    test::Tap(game, "sound");
    test::Tap(game, "classic");
    game.Seconds(5);
    for (int i = 0; i < 40; ++i) {
        test::Tap(game, Vec2{-2.5f + 0.8f * static_cast<float>(i % 7), -3.0f + 0.8f * (i % 5)});
        game.Seconds(0.4);
    }
    return {game.engine().sceneName(), BoardText(), MapLoader::score,
            game.store().GetString("music", "-"), game.store().GetString("sound", "-")};
}

TEST(AdsTest, WithTheOfflineSdkTheGamePlaysExactlyAsWithAds) {
    // Test that the same run, with every ad loading or with every load failing as with no
    // network, ends on the same scene, board, score and settings, and that only the failure
    // lines tell them apart.
    Outcome a, b;
    {
        test::TestGame withAds({.seed = 9});
        withAds.ads().autoFill = true;
        a = PlayClassic(withAds);
        EXPECT_EQ(Log::Count(LogCode::StepFault) + Log::Count(LogCode::RoutineFault), 0);
    }
    {
        OfflineAdsSdk offline;
        test::TestGame without({.seed = 9, .ads = &offline});
        b = PlayClassic(without);
        EXPECT_EQ(Log::Count(LogCode::StepFault) + Log::Count(LogCode::RoutineFault), 0);
        EXPECT_EQ(MessageLines().front(),
                  "HandleInterstitialFailedToLoad event received with message: Network Error: "
                  "this build shows no advertising");
    }
    EXPECT_EQ(a.scene, GlobalConsts::SCENE_PLAY);
    EXPECT_GT(a.score, 0);
    EXPECT_EQ(a.scene, b.scene);
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.music, b.music);
    EXPECT_EQ(a.sound, b.sound);
}

TEST(PersistentObjectsTest, EachPersistentObjectExistsOnceAndTheMusicHasOneVoice) {
    // Test that going from the loading screen to the home menu and into a game, each scene
    // bringing its own copies, leaves one Sound, one Music, one advertising controller and one
    // AdmobGA, the first ones, and one music voice.
    test::TestGame game;
    game.Load(GlobalConsts::SCENE_LOADING);
    game.Frames(1);
    const Ref<GoogleMobileAdsScript> first = GoogleMobileAdsScript::advertise;
    test::ToHome(game);
    test::Tap(game, "classic");
    game.Frames(2);
    for (const char* name : {"Sound", "Music", "GoogleMobileAdsScript", "AdmobGA"}) {
        int n = 0;
        game.engine().ForEachObject([&](SceneObject& o) { n += o.name() == name ? 1 : 0; });
        EXPECT_EQ(n, 1) << name;
    }
    EXPECT_TRUE(GoogleMobileAdsScript::advertise == first);
    int loops = 0;
    for (const auto& r : game.audio().requests())
        loops += r.kind == RecordingAudio::Request::Loop;
    EXPECT_EQ(loops, 1);
}

}  // namespace
}  // namespace jc
