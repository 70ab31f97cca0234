// The house ads: loads that complete a moment after their request, and a full-screen card that
// holds the game's frames, takes the pointer and the back key, and keeps its place over a
// change of scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/house_ads.h"
#include "play/BoardText.h"
#include "play/MapLoader.h"
#include "tests/harness.h"

namespace jc {
namespace {

// The game's side of a fixture: what it saw of its frames, its routine and its input.
class Watcher : public Behaviour<Watcher> {
  public:
    int frames = 0;
    int routineSteps = 0;
    int presses = 0;
    int backs = 0;
    int keys = 0;  // Enter or Space presses
    void OnStart() override { StartRoutine(Tick()); }
    void OnFrame() override {
        ++frames;
        keys += Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Space) ? 1 : 0;
        presses += Input::PointerPressed() ? 1 : 0;
        backs += Input::BackPressed() ? 1 : 0;
    }
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++routineSteps;
        }
    }
};

const HouseAdArt kArt{"Sprites/ad_banner", "Sprites/ad_interstitial", "Sprites/ad_close"};

class HouseAdsTest : public ::testing::Test {
  protected:
    HouseAdsSdk sdk{kArt};
    test::TestGame game{{.registerGameScenes = false, .ads = &sdk}};
    Ref<Watcher> watcher;
    std::vector<std::string> events;
    AdHandle card = 0;

    void SetUp() override {
        game.backend().SetHouseAds(&sdk);
        game.BuildFixture(
            [&] { watcher = Ref<Watcher>(CreateObject("watcher")->AddComponent<Watcher>()); });
    }

    // An interstitial with a listener that writes its events down, loaded by the SDK's clock.
    void LoadCard() {
        card = sdk.CreateInterstitial("house-test/interstitial");
        sdk.SetInterstitialListener(card, [this](AdEvent e, std::string_view) {
            events.push_back(std::string(AdEventName(e)) + " at frame " +
                             std::to_string(game.engine().time().frame));
        });
        sdk.LoadInterstitial(card, AdRequest{});
        game.Steps(test::FramesIn(HouseAdsSdk::kInterstitialLoadSeconds) + 1);
        ASSERT_TRUE(sdk.IsInterstitialLoaded(card));
        events.clear();
    }

    Vec2 ClosePixel() {
        return HouseAdsSdk::ToPixels(HouseAdsSdk::kCloseTarget, game.engine().camera()).center;
    }
    Vec2 CardPixel() {
        return HouseAdsSdk::ToPixels({{0, -2}, {1, 1}}, game.engine().camera()).center;
    }
};

TEST_F(HouseAdsTest, AdsLoadAMomentAfterTheirRequestAsANetworksWould) {
    // Test that a card is not loaded until its load time has passed on the SDK's clock, that a
    // banner shows once loaded and only while it is not hidden.
    card = sdk.CreateInterstitial("house-test/interstitial");
    sdk.SetInterstitialListener(
        card, [this](AdEvent e, std::string_view) { events.push_back(AdEventName(e)); });
    sdk.LoadInterstitial(card, AdRequest{});
    const AdHandle banner = sdk.CreateBanner(
        "house-test/banner", sdk.PortraitAnchoredAdaptiveBannerSize(720), AdPosition::Bottom);
    sdk.LoadBanner(banner, AdRequest{});

    game.Steps(test::FramesIn(HouseAdsSdk::kBannerLoadSeconds) - 1);
    EXPECT_FALSE(sdk.bannerShowing());
    game.Steps(1);
    EXPECT_TRUE(sdk.bannerShowing());
    sdk.HideBanner(banner);
    EXPECT_FALSE(sdk.bannerShowing());
    sdk.ShowBanner(banner);
    EXPECT_TRUE(sdk.bannerShowing());

    game.Steps(test::FramesIn(HouseAdsSdk::kInterstitialLoadSeconds) -
               test::FramesIn(HouseAdsSdk::kBannerLoadSeconds) - 1);
    EXPECT_FALSE(sdk.IsInterstitialLoaded(card));
    EXPECT_TRUE(events.empty());
    game.Steps(1);  // the clock moves before the frame polls, so it is heard in the same step
    EXPECT_TRUE(sdk.IsInterstitialLoaded(card));
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdsTest, TheCardHoldsTheGamesFramesAndClosingGoesOnFromTheSameFrame) {
    // Test that while the card shows no step, routine or clock of the game moves however many
    // steps the backend runs, and that after the back key closes it the game's next frame is
    // the one after the frame that opened it.
    LoadCard();
    sdk.ShowInterstitial(card);
    const std::int64_t frame = game.engine().time().frame;
    const double now = game.engine().time().now;
    const int frames = watcher->frames, routineSteps = watcher->routineSteps;

    game.Steps(120);
    EXPECT_TRUE(sdk.interstitialShowing());
    EXPECT_EQ(game.engine().time().frame, frame);
    EXPECT_EQ(game.engine().time().now, now);
    EXPECT_EQ(watcher->frames, frames);
    EXPECT_EQ(watcher->routineSteps, routineSteps);

    game.backend().Back();
    game.Steps(1);
    EXPECT_FALSE(sdk.interstitialShowing());
    EXPECT_EQ(game.engine().time().frame, frame);
    game.Steps(1);
    EXPECT_EQ(game.engine().time().frame, frame + 1);
    EXPECT_NEAR(game.engine().time().now, now + 1.0 / 60.0, 1e-9);
    EXPECT_EQ(watcher->frames, frames + 1);
    EXPECT_EQ(watcher->routineSteps, routineSteps + 1);
    EXPECT_EQ(watcher->backs, 0) << "the back key that closed the card reached the game";
}

TEST_F(HouseAdsTest, WithNoPlayerThereTheCardClosesItselfAndTheGameGoesOn) {
    // Test that a card set to close by itself, as in a run no player watches, holds the game's
    // frames until its seconds have passed on the SDK's clock and then closes with its Closed
    // event, the game going on from the frame it was in.
    sdk.CloseByItselfAfter(HouseAdsSdk::kUnattendedCloseSeconds);
    LoadCard();
    sdk.ShowInterstitial(card);
    const std::int64_t frame = game.engine().time().frame;
    game.Steps(test::FramesIn(HouseAdsSdk::kUnattendedCloseSeconds) - 1);
    EXPECT_TRUE(sdk.interstitialShowing());
    EXPECT_EQ(game.engine().time().frame, frame);
    game.Steps(1);  // the card goes as the step begins, and the game's frame runs in it
    EXPECT_FALSE(sdk.interstitialShowing());
    EXPECT_EQ(game.engine().time().frame, frame + 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().substr(0, events.back().find(' ')), "closed");
}

TEST_F(HouseAdsTest, TheCardTakesThePointerAndOnlyItsCloseButtonClosesIt) {
    // Test that a press and release on the close button closes the card, that a press that
    // begins or ends elsewhere does not, and that the game sees none of those touches.
    struct Case {
        const char* what;
        bool pressOnClose;
        bool releaseOnClose;
        bool closes;
    };
    const Case cases[] = {
        {"press and release on the close button", true, true, true},
        {"press on the close button, release on the card", true, false, false},
        {"press on the card, release on the close button", false, true, false},
        {"press and release on the card", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadCard();
        sdk.ShowInterstitial(card);
        game.Steps(2);
        game.backend().Press(c.pressOnClose ? ClosePixel() : CardPixel());
        game.Steps(1);
        game.backend().Release(c.releaseOnClose ? ClosePixel() : CardPixel());
        game.Steps(1);
        EXPECT_EQ(sdk.interstitialShowing(), !c.closes);
        sdk.CloseInterstitial();
        game.Steps(2);
        EXPECT_EQ(watcher->presses, 0) << "a touch on the card reached the game";
    }
}

TEST_F(HouseAdsTest, OnTheKeysTheCardsCloseButtonHasTheFocusAndEnterOrSpaceClosesIt) {
    // Test that a player on the keys finds the close button focused and closes the card with
    // Enter or Space when the key comes up, not before; that a key held down from before the
    // card opened closes nothing when it comes up; that the pointer takes the ring away; and
    // that the game sees none of those keys.
    for (const Key k : {Key::Enter, Key::Space}) {
        SCOPED_TRACE(std::string(KeyName(k)));
        LoadCard();
        game.backend().KeyDown(Key::Tab);  // onto the keys, and held across the opening
        game.Steps(1);
        sdk.ShowInterstitial(card);
        game.Steps(1);
        EXPECT_TRUE(sdk.keyFocus());
        game.backend().KeyUp(Key::Tab);
        game.Steps(1);
        EXPECT_TRUE(sdk.interstitialShowing()) << "a key pressed before the card closed it";
        game.backend().KeyDown(k);
        game.Steps(3);
        EXPECT_TRUE(sdk.interstitialShowing()) << "closed on the press";
        game.backend().KeyUp(k);
        game.Steps(1);
        EXPECT_FALSE(sdk.interstitialShowing());
        game.Steps(2);
    }
    LoadCard();
    sdk.ShowInterstitial(card);
    game.Steps(1);
    ASSERT_TRUE(sdk.keyFocus());
    game.backend().Press(CardPixel());
    game.backend().Release(CardPixel());
    game.Steps(1);
    EXPECT_FALSE(sdk.keyFocus()) << "the pointer left the ring on";
    EXPECT_EQ(watcher->keys, 0) << "a key on the card reached the game";
}

TEST_F(HouseAdsTest, EventsReachTheListenerWhileTheCardShows) {
    // Test that the card's opening is heard in the first held step, before the game's next
    // frame, and its closing in the step that closes it, and that a second show of the same
    // card is refused (a card shows once).
    LoadCard();
    const std::int64_t frame = game.engine().time().frame;
    sdk.ShowInterstitial(card);
    game.Steps(1);
    const std::string at = " at frame " + std::to_string(frame);
    EXPECT_EQ(events, std::vector<std::string>{"opening" + at});
    game.backend().Press(ClosePixel());
    game.backend().Release(ClosePixel());
    game.Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opening" + at, "closed" + at}));
    EXPECT_FALSE(sdk.IsInterstitialLoaded(card));
    EXPECT_THROW(sdk.ShowInterstitial(card), AdError);
}

// A scene that opens the card and asks for the next scene in the same frame, as the win
// panel's "next" does.
class Opener : public Behaviour<Opener> {
  public:
    AdHandle card = 0;
    bool opened = false;
    void OnFrame() override {
        if (opened) return;
        opened = true;
        LoadScene("after");
        Engine::current().ads().ShowInterstitial(card);
    }
};

TEST_F(HouseAdsTest, ASceneChangeWhileTheCardShowsKeepsTheCard) {
    // Test that a scene change asked for in the frame that opens the card is served, the card
    // stays over the new scene, the new scene's objects wait for it to close before they
    // start, and then start in the game's next frame.
    LoadCard();
    Ref<Watcher> after;
    game.engine().RegisterScene(
        "after", [&] { after = Ref<Watcher>(CreateObject("after")->AddComponent<Watcher>()); });
    CreateObject("opener")->AddComponent<Opener>().card = card;
    game.Steps(2);  // the opener starts in one frame and opens the card in the next
    ASSERT_TRUE(sdk.interstitialShowing());
    EXPECT_EQ(game.engine().sceneName(), "after");
    game.Steps(60);
    EXPECT_TRUE(sdk.interstitialShowing());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->frames, 0);
    EXPECT_EQ(after->routineSteps, 0);
    game.backend().Back();
    game.Steps(2);
    EXPECT_FALSE(sdk.interstitialShowing());
    EXPECT_EQ(after->frames, 1);
}

// The whole game from its start, stepped through the backend as a window steps it: to the
// home menu, into a classic game, and taps on the board for a while.
struct Played {
    std::string scene, board;
    std::int64_t score = 0;
    bool bannerShowing = false;
};

Played PlayClassicThroughTheBackend(test::TestGame& game, const HouseAdsSdk* house) {
    const auto tap = [&game](Vec2 world) {
        game.PressAt(world);
        game.Steps(1);
        game.ReleaseAt(world);
        game.Steps(1);
    };
    game.Load(GlobalConsts::SCENE_LOADING);
    game.Steps(test::FramesIn(4.5));
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    const Ref<SceneObject> classic = Find("classic");
    if (!classic) return {};
    tap(classic->position().xy());
    game.Steps(test::FramesIn(5));
    for (int i = 0; i < 40; ++i) {
        tap(Vec2{-2.5f + 0.8f * static_cast<float>(i % 7), -3.0f + 0.8f * (i % 5)});
        game.Steps(test::FramesIn(0.4));
    }
    return {game.engine().sceneName(), BoardText(), MapLoader::score,
            house && house->bannerShowing()};
}

TEST(HouseAdsGameTest, WithTheOfflineSdkTheGamePlaysExactlyAsWithTheHouseAds) {
    // Test that the same run in the backend's steps, with the house ads loading and showing
    // their banner on the board, and with every load failing as with no network, ends on the
    // same scene, board and score.
    Played house, offline;
    {
        HouseAdsSdk sdk{kArt};
        test::TestGame game({.seed = 9, .ads = &sdk});
        game.backend().SetHouseAds(&sdk);
        house = PlayClassicThroughTheBackend(game, &sdk);
    }
    {
        OfflineAdsSdk sdk;
        test::TestGame game({.seed = 9, .ads = &sdk});
        offline = PlayClassicThroughTheBackend(game, nullptr);
    }
    EXPECT_EQ(house.scene, GlobalConsts::SCENE_PLAY);
    EXPECT_TRUE(house.bannerShowing);
    EXPECT_GT(house.score, 0);
    EXPECT_EQ(house.scene, offline.scene);
    EXPECT_EQ(house.board, offline.board);
    EXPECT_EQ(house.score, offline.score);
}

}  // namespace
}  // namespace jc
