// The plan of each screen's pictures that a window makes ahead, against what the screens draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "content/JewelLooks.h"
#include "frontend/GlobalConsts.h"
#include "platform/draw_list.h"
#include "platform/input_script.h"
#include "platform/input_tape.h"
#include "scenes/ScenePictures.h"
#include "tests/harness.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

// Pixels at 100 a unit, as a 720 x 1280 window draws them.
std::pair<long, long> Pixels(Vec2 size) {
    return {std::lround(size.x * 100), std::lround(size.y * 100)};
}

// A background the screen fitter widened by a pixel or two is the same picture (the window
// draws it from the one made for the view).
bool SameSize(std::pair<long, long> a, std::pair<long, long> b) {
    const long slack = a.first * a.second > 400000 ? 2 + std::max(a.first, a.second) / 200 : 0;
    return std::labs(a.first - b.first) <= slack && std::labs(a.second - b.second) <= slack;
}

class PlanCheck {
  public:
    // Looks at this frame's picture of the scene on show.
    void Frame(test::TestGame& game) {
        const std::string scene(game.engine().sceneName());
        const bool first = scene != scene_;
        scene_ = scene;
        const std::vector<PlannedPicture> opening = plan_.Opening(scene, true);
        std::vector<PlannedPicture> all = opening;
        for (const PlannedPicture& p : plan_.Later(scene))
            all.push_back(p);
        for (const DrawItem& item : drawList_.Build(game.engine())) {
            // The fade square is one colour, drawn as a fill at any size from any size made.
            // The backdrops count too: a window of another shape than the view's draws them
            // from a screen's first frame.
            if (item.kind != DrawItem::Kind::Sprite || item.name.empty() ||
                item.name == "Sprites/fade")
                continue;
            const std::string name(item.name);
            const auto size = Pixels(item.baseSize);
            drawn_[name].insert(size);
            const auto planned = [&](const std::vector<PlannedPicture>& list, bool sized) {
                return std::any_of(list.begin(), list.end(), [&](const PlannedPicture& p) {
                    return p.sprite == name && p.backdrop == item.backdrop &&
                           (!sized || SameSize(Pixels(p.size), size));
                });
            };
            if (first) {
                EXPECT_TRUE(planned(opening, true))
                    << scene << " opens with " << name << " at " << size.first << "x" << size.second
                    << ", which its plan does not";
            }
            EXPECT_TRUE(planned(all, false)) << scene << " draws " << name << ", unplanned";
            for (const PlannedPicture& p : all)
                if (p.sprite == name) plannedSizes_[name].insert(Pixels(p.size));
        }
    }
    // Each picture drawn is drawn at a size its plan names, at least once (the others are a
    // press, a bar's length, an animation).
    void CheckSizes() const {
        for (const auto& [name, sizes] : plannedSizes_) {
            const std::set<std::pair<long, long>>& seen = drawn_.at(name);
            const bool any = std::any_of(sizes.begin(), sizes.end(), [&](const auto& s) {
                return std::any_of(seen.begin(), seen.end(),
                                   [&](const auto& d) { return SameSize(s, d); });
            });
            EXPECT_TRUE(any) << name << " is never drawn at the size its plan gives";
        }
    }

  private:
    ScenePicturePlan plan_;
    JewelLooks looks_;
    DrawListBuilder drawList_{looks_};
    std::string scene_;
    std::map<std::string, std::set<std::pair<long, long>>> drawn_, plannedSizes_;
};

TEST(ScenePicturesTest, EveryScreenDrawsWhatItsPlanNames) {
    // Test that over a whole run (the window benchmark's script: the loading screen, the menus,
    // level 1 played to its win and back, and a classic game at rest), then with the pause
    // panel open, each scene opens with pictures its plan opens with, at the sizes drawn, the
    // art carried on around the view of a window of another shape included, draws nothing its
    // plan leaves out, and draws each planned picture at its planned size.
    std::ifstream in(std::string(JC_SOURCE_ASSETS) + "/../bench/whole-run.script");
    std::stringstream text;
    text << in.rdbuf();
    const InputScriptResult read = ReadInputScript(text.str());
    ASSERT_TRUE(read.ok()) << read.error;
    test::TestGame game({.seed = *read.script.seed});
    InputReplay replay(read.script.events, 720, 1280);
    game.backend().SetReplay(&replay);
    game.Load(GlobalConsts::SCENE_LOADING);
    const auto frames = std::find(read.script.args.begin(), read.script.args.end(), "--frames");
    ASSERT_NE(frames, read.script.args.end());
    PlanCheck check;
    for (int f = 0, n = std::stoi(*(frames + 1)); f < n; ++f) {
        game.Frames(1);
        check.Frame(game);
    }
    game.backend().SetReplay(nullptr);
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    test::Tap(game, "pause");
    for (int f = 0; f < 60; ++f) {
        game.Frames(1);
        check.Frame(game);
    }
    check.CheckSizes();
}

TEST(ScenePicturesTest, ThePageLoadsTheLoadingScreensOpeningBeforeItsFirstFrame) {
    // Test that the page's list of the pictures it loads before the game's first frame names
    // every picture the loading screen opens with, its art around the view included, so that
    // the first frame waits for none at any window shape.
    std::ifstream in(std::string(JC_SOURCE_ASSETS) + "/../web/page.js");
    std::stringstream text;
    text << in.rdbuf();
    const std::string page = text.str();
    const std::size_t from = page.find("const firstPictures = [");
    ASSERT_NE(from, std::string::npos);
    const std::string list = page.substr(from, page.find(']', from) - from);
    for (const PlannedPicture& p : ScenePicturePlan().Opening(GlobalConsts::SCENE_LOADING, false))
        EXPECT_NE(list.find("'" + p.sprite + "'"), std::string::npos)
            << p.sprite << " is not loaded with the page";
}

}  // namespace
}  // namespace jc
