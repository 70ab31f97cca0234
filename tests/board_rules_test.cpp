// The board rules checker, the quiet-board test, and the bot that plays on both.
#include <gtest/gtest.h>

#include <functional>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "play/BoardInvariants.h"
#include "play/BoardQuiet.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

const std::vector<std::string> kJewels = {"1......", "2......", "31.....", "4235..."};

TEST(BoardRulesTest, EachBrokenRuleIsReportedByName) {
    // Test that the checker passes an intact board and names the rule that each kind of
    // broken bookkeeping breaks.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* rule;  // nullptr: none broken
    };
    const Case cases[] = {
        {"intact", [] {}, nullptr},
        {"PosMap elsewhere",
         [] {
             test::JewelAt(1, 0)->PosMap = {5, 5};
         },
         "every jewel has PosMap equal to its entry"},
        {"PosMap, and the jewel drawn there, between its cell and the next",
         [] {
             test::JewelAt(1, 0)->PosMap = {1.5f, 0};
             test::JewelAt(1, 0)->object().localPosition.x = 1.5f;
         },
         "every jewel has PosMap equal to its entry"},
        {"one jewel in two entries",
         [] { JewelSpawn::JewelList[5][5] = JewelSpawn::JewelList[1][0]; },
         "no jewel sits in two entries"},
        {"a jewel on a hole", [] { CellScript::map[2][0] = 0; }, "no entry is on a hole"},
        {"a cleared jewel left in the grid", [] { test::JewelAt(3, 0)->isDestroy = true; },
         "a jewel being cleared is in no entry"},
        {"a ghost: a jewel no entry holds and nothing clears",
         [] { JewelSpawn::JewelList[1][0] = nullptr; },
         "every live jewel not being cleared is in the grid, at its PosMap"},
        {"a jewel at rest drawn off its cell",
         [] { test::JewelAt(1, 0)->object().localPosition.x = 1.4f; },
         "a jewel at rest is drawn on its PosMap"},
        {"a jewel still gliding there",
         [] {
             test::JewelAt(1, 0)->object().localPosition.x = 1.4f;
             test::JewelAt(1, 0)->X = 1;
         },
         nullptr},
        {"a run found on ice",
         [] {
             Jewel& j = *test::JewelAt(1, 0);
             j.checkedCode = 25;
             for (const Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}})
                 j.listX.push_back(p);
         },
         "no jewel on an overlay cell is cleared by its own match check"},
        {"a jewel being cleared, out of the grid, whose run was on ice",
         [] {
             Jewel& j = *test::JewelAt(3, 0);
             JewelSpawn::JewelList[3][0] = nullptr;
             j.isDestroy = true;
             j.checkedCode = 25;
             for (const Vec2 p : {Vec2{1, 0}, Vec2{2, 0}, Vec2{3, 0}})
                 j.listX.push_back(p);
         },
         "no jewel on an overlay cell is cleared by its own match check"},
        {"a cell count off by one", [] { MapLoader::CellNotEmpty += 1; },
         "CellNotEmpty counts the cells not yet cleared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, test::Codes(2), kJewels);
        c.breakIt();
        const std::optional<BoardViolation> v = CheckBoardInvariants();
        EXPECT_EQ(v.has_value(), c.rule != nullptr);
        if (v && c.rule) {
            EXPECT_EQ(v->rule, c.rule) << v->detail;
        }
    }
}

TEST(BoardRulesTest, TheBoardIsQuietOnlyWhenNothingMovesChecksClearsOrWaitsToDrop) {
    // Test that a resting board is quiet, and that a falling jewel, a swap glide still under
    // way, a landed jewel whose match check has not looked yet, a running drop timer, a drop
    // not yet done and the input lock of a sweep each make it not quiet.
    struct Case {
        const char* what;
        std::function<void(test::TestGame&)> stir;
        bool quiet;
    };
    const Case cases[] = {
        {"at rest", [](test::TestGame&) {}, true},
        {"a jewel falling", [](test::TestGame&) { test::JewelAt(0, 3)->baseY = 0; }, false},
        {"a glide under way", [](test::TestGame&) { test::JewelAt(0, 3)->X = 1; }, false},
        {"a check not run yet", [](test::TestGame&) { test::JewelAt(0, 3)->JewelProcessing(); },
         false},
        {"the drop timer running", [](test::TestGame&) { Process::DropTimer = 0.2f; }, false},
        {"the drop not yet done",
         [](test::TestGame&) { Find("Screen")->GetComponent<Process>()->isdroped = false; }, false},
        {"a colour bomb sweeping", [](test::TestGame&) { GameEditor::down = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, test::Codes(2), kJewels);
        ASSERT_TRUE(IsBoardQuiet());
        c.stir(game);
        EXPECT_EQ(IsBoardQuiet(), c.quiet);
    }
}

std::string BotGame(std::uint64_t seed, int frames) {
    test::TestGame game({.seed = seed});
    test::StartPlay(game, 0, "classic");
    Bot bot(game.engine(), game.backend());
    while (bot.counts().frames < frames && !bot.over())
        if (!bot.Step()) return "broken: " + bot.violation()->rule;
    const Bot::Counts& c = bot.counts();
    EXPECT_GT(c.moves, 5);
    EXPECT_GE(c.cleared, 3 * c.moves);
    EXPECT_GT(MapLoader::score, 0);
    return bot.Summary();
}

TEST(BoardRulesTest, TheBotPlaysTheSameGameForTheSameSeedWithinTheRules) {
    // Test that the bot makes moves through the pointer that clear jewels and score, keeps
    // every board rule in every frame, and plays the same game for the same seed and another
    // for another seed (a classic game may end early with no move left).
    const std::string a = BotGame(7, 3000);
    EXPECT_EQ(a.rfind("frames=", 0), 0u) << a;
    EXPECT_EQ(BotGame(7, 3000), a);
    EXPECT_NE(BotGame(8, 3000), a);
}

}  // namespace
}  // namespace jc
