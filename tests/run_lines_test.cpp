// What a run prints about the game: the state line of --print-state and the end of the bot's
// line, and the bot's stop in the frame the game is decided.
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "input/Touch.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"
#include "tools/players/state_line.h"

namespace jc {
namespace {

TEST(RunLinesTest, TheStateLineNamesTheSceneModeLevelScoreClockOrBarOutcomeAndPause) {
    // Test that the state line reads the game as a player would, in fixed words: the clock cut
    // (not rounded) to a tenth and never below zero, the bar in classic, the outcome and the
    // pause, and the stars and the final score a won level earns with its time bonus; and that
    // another scene is named alone.
    struct Case {
        const char* what;
        int mode;
        float time;
        bool win, lose, pause;
        const char* scene;
        const char* line;
    };
    const Case cases[] = {
        {"campaign playing", 1, 37.96f, false, false, false, GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=campaign level=116 score=4520 time=37.9 outcome=playing "
         "paused=0 stars=0"},
        {"campaign lost past zero", 1, -0.01f, false, true, false, GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=campaign level=116 score=4520 time=0.0 outcome=lost paused=0 "
         "stars=0"},
        {"campaign won, one star", 1, 0.3f, true, false, false, GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=campaign level=116 score=4520 time=0.3 outcome=won paused=0 "
         "stars=1 final=4520"},
        {"campaign won, two stars with the bonus", 1, 111.9f, true, false, false,
         GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=campaign level=116 score=4520 time=111.9 outcome=won "
         "paused=0 stars=2 final=60020"},
        {"campaign won, three stars with the bonus", 1, 151.0f, true, false, false,
         GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=campaign level=116 score=4520 time=151.0 outcome=won "
         "paused=0 stars=3 final=80020"},
        {"classic paused", 0, 200, false, false, true, GlobalConsts::SCENE_PLAY,
         "scene=\"5. Play\" mode=classic level=116 score=4520 bar=2260 outcome=playing "
         "paused=1"},
        {"another scene", 1, 20, false, false, false, GlobalConsts::SCENE_HOME,
         "scene=\"2. Home\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        MapLoader::StartCampaign("1-mixed", 116);
        MapLoader::Mode = static_cast<PlayMode>(c.mode);
        MapLoader::score = 4520;
        MapLoader::time = c.time;
        Menu::scorebar = 2260;
        Menu::IsWin = c.win;
        Menu::IsLose = c.lose;
        Touch::isPause = c.pause;
        EXPECT_EQ(StateLine(c.scene), c.line);
    }
}

TEST(RunLinesTest, TheBotStopsInTheFrameTheStarWinsAndSaysSo) {
    // Test that the bot ends its run in the frame the star jewel reaches the lowest cell of its
    // column, counts that frame, and ends its line with the outcome, the clock and the level.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), {"1......", "2......", "3......"});
    MapLoader::MapPlayer->Level = 42;
    const Ref<Jewel> star = test::PlaceJewel(3, 0, 99);
    star->object().localPosition.y = 2;  // falling onto the bottom cell at 10 cells a second
    star->baseY = 0;
    Bot bot(game.engine(), game.backend());
    ASSERT_TRUE(bot.Play(600));
    EXPECT_TRUE(bot.over());
    EXPECT_TRUE(Menu::IsWin);
    // 2 cells at 10 a second: twelve steps of a sixth of a cell, then the landing frame.
    EXPECT_EQ(bot.counts().frames, 13);
    const std::string line = bot.Summary();
    EXPECT_NE(line.find(" outcome=won time=200.0 level=42"), std::string::npos) << line;
    EXPECT_EQ(line.rfind("frames=13 ", 0), 0u) << line;
    EXPECT_TRUE(bot.Play(10));
    EXPECT_EQ(bot.counts().frames, 13) << "played on after the win";
}

}  // namespace
}  // namespace jc
