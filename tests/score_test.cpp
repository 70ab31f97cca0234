// The score of a cleared jewel: its step by the combo count, the classic score bar, the combo
// ticks, the 21st and 30th jewel bonuses, and no score once the game is won or lost.
#include <gtest/gtest.h>

#include "clearing/Effect.h"
#include "clearing/EffectTimer.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// Lone jewels that never line up: one every other cell of every other row.
std::vector<std::string> LoneJewels() {
    std::vector<std::string> rows(kRows, ".......");
    for (int y = 0; y < kRows; y += 2)
        for (int x = 0; x < kColumns; x += 2)
            rows[static_cast<std::size_t>(8 - y)][static_cast<std::size_t>(x)] =
                static_cast<char>('0' + (x + y) % 6);
    return rows;
}

Ref<SceneObject> FloatingScore(test::TestGame& game) {
    Ref<SceneObject> found;
    game.engine().ForEachObject([&](SceneObject& o) {
        if (o.name() == "Number(Clone)") found = Ref<SceneObject>(o);
    });
    return found;
}

TEST(ScoreTest, EachJewelScoresTenTimesItsComboStepPlusOne) {
    // Test that a cleared jewel scores 10, 20, ... 130 points by the combo count before it
    // (three jewels a step, at most 13 steps), shows the points picture of its step where it
    // was, raises the classic score bar by half its points, and counts one more in the combo.
    struct Case {
        int combo;
        int step;
    };
    const Case cases[] = {{0, 0},   {2, 0},   {3, 1},   {5, 1},   {6, 2},
                          {35, 11}, {36, 12}, {39, 12}, {100, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 0, test::Codes(1), LoneJewels());
        EffectTimer::Combo = c.combo;
        const Ref<Jewel> j = test::JewelAt(2, 4);
        const Vec3 at = j->object().position();
        j->Destroying();
        game.Seconds(0.22);
        EXPECT_EQ(MapLoader::score, 10 * (c.step + 1));
        EXPECT_EQ(Find("Screen")->GetComponent<MapLoader>()->TextMenu[0]->text,
                  std::to_string(10 * (c.step + 1)));
        EXPECT_EQ(EffectTimer::Combo, c.combo + 1);
        const Ref<SceneObject> number = FloatingScore(game);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->FindChild("Render")->GetComponent<Sprite>()->sprite,
                  "Sprites/points" + std::to_string(c.step));
        EXPECT_EQ(number->position(), (Vec3{at.x, at.y, -1.2f}));
        // One bar point per wait of 0.02 s, which takes two frames at 60 frames a second.
        game.Seconds(5 * (c.step + 1) * 2 / 60.0 + 0.1);
        EXPECT_EQ(Menu::scorebar, 5 * (c.step + 1));
    }
}

TEST(ScoreTest, TheComboResetsAtTheFirstTickAfterAWholeQuietInterval) {
    // Test that the combo ticks every 1.2 s from the start of the play screen, keeps its count
    // through a tick whose interval saw a jewel score, and drops to 0 at the first tick after
    // an interval in which none did.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 0, test::Codes(1), LoneJewels());
    auto until = [&](double t) { game.FramesUntil([t] { return Time::time() >= t; }); };
    test::JewelAt(0, 0)->Destroying();
    until(1.3);
    EXPECT_EQ(EffectTimer::Combo, 1);
    test::JewelAt(2, 0)->Destroying();
    until(2.5);
    EXPECT_EQ(EffectTimer::Combo, 2);
    until(3.55);
    EXPECT_EQ(EffectTimer::Combo, 2);
    until(3.65);
    EXPECT_EQ(EffectTimer::Combo, 0);
}

TEST(ScoreTest, The21stJewelCallsAStrikeAndThe30thALineGrant) {
    // Test that the jewel that brings the lightning count to 21 calls a random strike, whose
    // own clear then counts as the first toward the next 21, and that the one that brings the
    // line count to 30 grants a row or column lightning.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    test::StartPlayBoard(game, assets, 1, test::Codes(3), LoneJewels());
    Effect::bonusLighting = 20;
    Effect::SetCount = 29;
    test::JewelAt(0, 0)->Destroying();
    game.Seconds(0.22);
    EXPECT_EQ(game.audio().CountPlayed("Sound/bliz"), 1);
    EXPECT_EQ(Effect::bonusLighting, 0);
    EXPECT_EQ(Effect::SetCount, 0);
    int left = 0, granted = 0;
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column) {
            left += j ? 1 : 0;
            granted += j && (j->PowerUp == 2 || j->PowerUp == 3) ? 1 : 0;
        }
    EXPECT_EQ(left, 20 - 2);  // the cleared jewel and the struck one
    EXPECT_EQ(granted, 1);
    game.Seconds(0.22);
    EXPECT_EQ(Effect::bonusLighting, 1);
    EXPECT_EQ(Effect::SetCount, 1);
}

TEST(ScoreTest, AWonOrLostGameKeepsItsScoreWhileTheCountersGoOn) {
    // Test that once the game is won or lost a cleared jewel adds nothing to the score, while
    // the combo, the two bonus counters and the classic score bar still count it.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 0, test::Codes(1), LoneJewels());
        MapLoader::score = 500;
        (won ? Menu::IsWin : Menu::IsLose) = true;
        test::JewelAt(0, 0)->Destroying();
        game.Seconds(0.5);
        EXPECT_EQ(MapLoader::score, 500);
        EXPECT_EQ(EffectTimer::Combo, 1);
        EXPECT_EQ(Effect::bonusLighting, 1);
        EXPECT_EQ(Effect::SetCount, 1);
        EXPECT_EQ(Menu::scorebar, 5);
    }
}

}  // namespace
}  // namespace jc
