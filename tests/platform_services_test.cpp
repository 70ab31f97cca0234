// The advertising SDKs and the sound output as the game sees them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "tests/harness.h"

namespace jc {
namespace {

AdRequest GameRequest() {
    AdRequest r;
    r.keywords = {"game"};
    r.gender = AdGender::Male;
    r.birthYear = 1985;
    r.birthMonth = 1;
    r.birthDay = 1;
    r.childDirected = 0;
    r.extras = {{"color_bg", "9B30FF"}};
    return r;
}

TEST(AdsSdkTest, OfflineSdkFailsEveryLoadWithAMessageOnTheNextPoll) {
    // Test that the offline SDK reports a failed load with a message, delivered on poll, and
    // never reports an interstitial as loaded.
    OfflineAdsSdk sdk;
    std::vector<std::string> heard;
    const AdHandle ad = sdk.CreateInterstitial("unit-1");
    sdk.SetInterstitialListener(ad, [&](AdEvent e, std::string_view m) {
        heard.push_back(std::string(AdEventName(e)) + ":" + std::string(m));
    });
    sdk.LoadInterstitial(ad, GameRequest());
    EXPECT_TRUE(heard.empty());
    sdk.Poll();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("failed:", 0), 0u);
    EXPECT_GT(heard[0].size(), 8u);
    EXPECT_FALSE(sdk.IsInterstitialLoaded(ad));
    EXPECT_THROW(sdk.ShowInterstitial(ad), AdError);
    EXPECT_THROW(sdk.ShowBanner(999), AdError);
}

TEST(AdsSdkTest, TheAdaptiveBannerKeepsBetween50And90PixelsTallAtAnyWidth) {
    // Test that the banner's height follows the width at 50 per 320 within 50 to 90, up to the
    // widest a screen's number can be, with nothing overflowing on the way.
    OfflineAdsSdk sdk;
    const std::pair<int, int> heights[] = {{1, 50},        {360, 56},
                                           {560, 87},      {16384, 90},
                                           {42949673, 90}, {std::numeric_limits<int>::max(), 90}};
    for (const auto& [width, height] : heights) {
        const AdSize size = sdk.PortraitAnchoredAdaptiveBannerSize(width);
        EXPECT_EQ(size.width, width);
        EXPECT_EQ(size.height, height) << width;
    }
}

TEST(AdsSdkTest, RecordingSdkWritesDownEveryCallAndDeliversScriptedEvents) {
    // Test that the recording SDK logs each call with its arguments and that a scripted load
    // makes the interstitial showable once.
    RecordingAdsSdk sdk;
    const AdSize size = sdk.PortraitAnchoredAdaptiveBannerSize(360);
    const AdHandle banner = sdk.CreateBanner("banner-unit", size, AdPosition::Bottom);
    sdk.LoadBanner(banner, GameRequest());
    sdk.HideBanner(banner);
    const AdHandle inter = sdk.CreateInterstitial("inter-unit");
    sdk.LoadInterstitial(inter, GameRequest());
    EXPECT_FALSE(sdk.IsInterstitialLoaded(inter));
    sdk.Raise(inter, AdEvent::Loaded);
    EXPECT_TRUE(sdk.IsInterstitialLoaded(inter));
    sdk.ShowInterstitial(inter);
    EXPECT_FALSE(sdk.IsInterstitialLoaded(inter));  // shown once
    EXPECT_FALSE(sdk.Find(banner)->visible);

    const std::vector<std::string> expected = {
        "CreateBanner banner-unit 360x56 adaptive bottom",
        "LoadBanner 1 keywords=game gender=male birthday=1985-01-01 childDirected=false "
        "color_bg=9B30FF",
        "HideBanner 1",
        "CreateInterstitial inter-unit",
        "LoadInterstitial 2 keywords=game gender=male birthday=1985-01-01 childDirected=false "
        "color_bg=9B30FF",
        "IsInterstitialLoaded 2",
        "IsInterstitialLoaded 2",
        "ShowInterstitial 2",
        "IsInterstitialLoaded 2",
    };
    EXPECT_EQ(sdk.calls(), expected);
}

TEST(AudioTest, MutingKeepsTheLoopRunningAndOneShotsLayer) {
    // Test that muting a looping source neither stops nor restarts it, that one-shot clips
    // are each requested (layered), and that a muted source plays no one-shot.
    test::TestGame game({.registerGameScenes = false});
    Ref<AudioSource> music, sfx;
    game.BuildFixture([&] {
        AudioSource& m = CreateObject("Music")->AddComponent<AudioSource>();
        m.clip = "Sound/music";
        m.loop = true;
        m.playOnStart = true;
        music = Ref<AudioSource>(m);
        sfx = Ref<AudioSource>(CreateObject("Sound")->AddComponent<AudioSource>());
    });
    game.Frames(1);
    ASSERT_TRUE(music->isPlaying());
    sfx->PlayOneShot("Sound/boom");
    sfx->PlayOneShot("Sound/boom");
    music->SetMute(true);
    music->SetMute(false);
    sfx->SetMute(true);
    sfx->PlayOneShot("Sound/boom");

    const auto& r = game.audio().requests();
    int loops = 0, stops = 0;
    for (const auto& q : r) {
        loops += q.kind == RecordingAudio::Request::Loop ? 1 : 0;
        stops += q.kind == RecordingAudio::Request::Stop ? 1 : 0;
    }
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(game.audio().CountPlayed("Sound/boom"), 2);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace jc
