// The play screen's and the home menu's panels as the window shows them, at every window shape:
// the shade over what lies beneath, out to the window's edges, the title ribbon and each button
// in its own colour, all inside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GlobalConsts.h"
#include "frontend/menu/HomePanel.h"
#include "frontend/menu/PanelOpener.h"
#include "input/Touch.h"
#include "platform/house_ads.h"
#include "platform/log.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "scenes/Scenes.h"
#include "tests/picture_sampling.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

struct Expected {
    const char* button;
    float hue;  // of the button's face
};

// The hue of the face below a button's white icon, or -1 when that point is off the window.
float FaceHue(test::WindowGame& game, const SdlBackend::Picture& p, const char* name) {
    const Ref<SceneObject> b = Find(name);
    if (!b) return -1;
    const Vec3 at = b->position();
    const Vec2 px = game.ToScreen({at.x, at.y - 0.38f});
    if (px.x < 2 || px.y < 2 || px.x >= p.width - 2 || px.y >= p.height - 2) return -1;
    const test::Rgb c = test::Patch(p, px, 2);
    return test::Hue(c.r, c.g, c.b);
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

TEST(PanelPictureTest, EachPanelShowsItsTitleAndButtonsInsideTheWindowAtEveryShape) {
    // Test that at each window shape the tests use, each open panel darkens the board around
    // it, shows its pink title ribbon, and shows every one of its buttons in its own colour
    // inside the window.
    struct Shape {
        int width, height;
    };
    struct Panel {
        const char* name;
        std::vector<Expected> buttons;
    };
    const float pink = 345, green = 135, blue = 210, orange = 40;
    const Panel panels[] = {
        {"PausePanel", {{"menu", pink}, {"resume", green}, {"restart", blue}}},
        {"LosePanel", {{"menu", pink}, {"restart", blue}}},
        {"WinPanel", {{"menu", pink}, {"restart", blue}, {"next", orange}}},
    };
    for (const Shape s : {Shape{720, 1280}, Shape{540, 960}, Shape{1000, 1000}, Shape{600, 1400}}) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << panel.name);
            test::WindowGame game({s.width, s.height});
            RegisterGameScenes(game.engine());
            MapLoader::StartCampaign("1-holes", 1);
            game.engine().LoadFirstScene(GlobalConsts::SCENE_PLAY);
            game.Frames(2);
            const Vec2 corner = game.ToScreen({-3.3f, -4.5f});  // a cell outside every panel
            const SdlBackend::Picture before = game.Capture();
            const std::string which = panel.name;
            Menu& menu = *Find("top")->GetComponent<Menu>();
            if (which == "PausePanel")
                Find("Touch")->GetComponent<Touch>()->PauseUI->SetActive(true);
            if (which == "LosePanel") menu.LoseUI->SetActive(true);
            if (which == "WinPanel") menu.Win();
            game.Frames(3);
            const SdlBackend::Picture with = game.Capture();
            game.Keep("panel_" + which + "_" + std::to_string(s.width) + "x" +
                      std::to_string(s.height));

            const test::Rgb was = test::Patch(before, corner, 2), is = test::Patch(with, corner, 2);
            EXPECT_LT(is.r + is.g + is.b, 0.6f * (was.r + was.g + was.b)) << "no shade";
            const Vec3 ribbon = Find("Ribbon")->position();
            const test::Rgb r =
                test::Patch(with, game.ToScreen({ribbon.x + 1.5f, ribbon.y - 0.28f}), 2);
            EXPECT_LT(HueDistance(test::Hue(r.r, r.g, r.b), 325), 25)
                << "no title ribbon: hue " << test::Hue(r.r, r.g, r.b);
            for (const Expected& e : panel.buttons) {
                const float hue = FaceHue(game, with, e.button);
                ASSERT_GE(hue, 0) << e.button << " is off the window";
                EXPECT_LT(HueDistance(hue, e.hue), 30) << e.button << " hue " << hue;
            }
        }
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

TEST(PanelPictureTest, TheHomePanelsShowTheirTitleButtonsAndPiecesInsideTheWindowAtEveryShape) {
    // Test that at a phone's shape, a landscape window and tall and small phone shapes, How to
    // play and Records open over the home menu with their pink title ribbon and every button in
    // its own colour inside the window, and How to play's first picture shows its jewels in
    // their colours.
    struct Shape {
        int width, height;
    };
    struct Panel {
        const char* opener;
        std::vector<Expected> buttons;
    };
    const float pink = 345, orange = 40;
    const Panel panels[] = {
        {"help", {{"close", pink}, {"next", orange}}},  // "prev" is dimmed on the first page
        {"more", {{"close", pink}}},
    };
    for (const Shape s : {Shape{720, 1280}, Shape{1280, 720}, Shape{600, 1300}, Shape{400, 700}}) {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << panel.opener);
            test::WindowGame game({s.width, s.height});
            RegisterGameScenes(game.engine());
            game.engine().LoadFirstScene(GlobalConsts::SCENE_HOME);
            game.Frames(60);  // the home screen clears from its dimming
            Find(panel.opener)->GetComponent<PanelOpener>()->panel->Open();
            game.Frames(2);
            const SdlBackend::Picture with = game.Capture();
            game.Keep(std::string("homepanel_") + panel.opener + "_" + std::to_string(s.width) +
                      "x" + std::to_string(s.height));
            const Vec3 ribbon = Find("Ribbon")->position();
            const test::Rgb r =
                test::Patch(with, game.ToScreen({ribbon.x + 1.5f, ribbon.y - 0.28f}), 2);
            EXPECT_LT(HueDistance(test::Hue(r.r, r.g, r.b), 325), 25)
                << "no title ribbon: hue " << test::Hue(r.r, r.g, r.b);
            for (const Expected& e : panel.buttons) {
                const float hue = FaceHue(game, with, e.button);
                ASSERT_GE(hue, 0) << e.button << " is off the window";
                EXPECT_LT(HueDistance(hue, e.hue), 30) << e.button << " hue " << hue;
            }
            if (std::string(panel.opener) == "help") {
                for (const int jewel : {1, 2, 4}) {
                    const Vec3 at = Find("jewel" + std::to_string(jewel))->position();
                    const test::Rgb c = test::Patch(with, game.ToScreen({at.x, at.y}), 1);
                    EXPECT_EQ(test::JewelTypeOf(c), jewel) << "jewel " << jewel;
                }
            }
        }
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

TEST(PanelPictureTest, EveryShadeDimsTheArtAroundTheViewAsMuchAsTheView) {
    // Test that on a landscape and on a tall window, where the background's art is carried on
    // beside or above and below the view, the shade behind each panel of the play screen and
    // of the home menu, and the one behind the ad card, darkens that art as it darkens the
    // view: no bright band stays around the dimmed view.
    struct Shape {
        int width, height;
    };
    enum class Scene { kPlay, kHome };
    struct Case {
        const char* name;
        Scene scene;
    };
    const Case cases[] = {{"PausePanel", Scene::kPlay}, {"LosePanel", Scene::kPlay},
                          {"WinPanel", Scene::kPlay},   {"card", Scene::kPlay},
                          {"help", Scene::kHome},       {"more", Scene::kHome}};
    const HouseAdArt art{"Sprites/ad_banner", "Sprites/ad_interstitial", "Sprites/ad_close"};
    const auto light = [](test::Rgb c) { return c.r + c.g + c.b; };
    for (const Shape s : {Shape{1280, 720}, Shape{600, 1400}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " " << c.name);
            HouseAdsSdk sdk{art};
            test::WindowGame game({.width = s.width, .height = s.height, .houseAds = &sdk});
            RegisterGameScenes(game.engine());
            const std::string which = c.name;
            AdHandle card = 0;
            if (c.scene == Scene::kPlay) {
                MapLoader::StartCampaign("1-holes", 1);
                game.engine().LoadFirstScene(GlobalConsts::SCENE_PLAY);
                card = sdk.CreateInterstitial("house-test/interstitial");
                sdk.LoadInterstitial(card, AdRequest{});
                game.Frames(static_cast<int>(HouseAdsSdk::kInterstitialLoadSeconds * 60) + 1);
            } else {
                game.engine().LoadFirstScene(GlobalConsts::SCENE_HOME);
                game.Frames(60);  // the home screen clears from its dimming
            }
            // Halfway between the window's edge and the view's, beside or above it, and just
            // inside the view, clear of every panel.
            const PixelBox view = game.engine().camera().ViewBox();
            const bool wide = s.width > s.height;
            const Vec2 around =
                wide ? Vec2{view.x / 2.0f, s.height / 2.0f} : Vec2{s.width / 2.0f, view.y / 2.0f};
            const Vec2 inside =
                wide ? Vec2{view.x + 6.0f, s.height / 2.0f} : Vec2{s.width / 2.0f, view.y + 6.0f};
            const SdlBackend::Picture before = game.Capture();
            if (which == "PausePanel")
                Find("Touch")->GetComponent<Touch>()->PauseUI->SetActive(true);
            if (which == "LosePanel") Find("top")->GetComponent<Menu>()->LoseUI->SetActive(true);
            if (which == "WinPanel") Find("top")->GetComponent<Menu>()->Win();
            if (which == "card") {
                ASSERT_TRUE(sdk.IsInterstitialLoaded(card));
                sdk.ShowInterstitial(card);
            }
            if (c.scene == Scene::kHome) Find(which)->GetComponent<PanelOpener>()->panel->Open();
            game.Frames(3);
            const SdlBackend::Picture with = game.Capture();
            game.Keep("shade_" + which + "_" + std::to_string(s.width) + "x" +
                      std::to_string(s.height));
            const float wasAround = light(test::Patch(before, around, 2));
            const float wasInside = light(test::Patch(before, inside, 2));
            ASSERT_GT(wasAround, 0.15f) << "no art around the view to dim";
            const float around2 = light(test::Patch(with, around, 2));
            const float inside2 = light(test::Patch(with, inside, 2));
            EXPECT_LT(inside2, 0.6f * wasInside) << "the view is not shaded";
            EXPECT_LT(around2, 0.6f * wasAround) << "the art around the view is not shaded";
        }
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

}  // namespace
}  // namespace jc
