// What a match check leads to, by the shape of the runs through the checking jewel: which
// jewels clear, where a bomb or a colour bomb is left, and how many random lightning strikes
// come with it; then the clear routine of one jewel and the cascade.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "clearing/EffectTimer.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "platform/presentation.h"
#include "play/BoardText.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// The bottom rows of the board, top first, in the board's letters with the power-ups shown: '.'
// none, a colour digit, 'b' a bomb, 'c' a clock jewel, 'B' a colour bomb.
std::vector<std::string> Picture(int rows) {
    std::vector<std::string> lines;
    std::istringstream text(BoardText(true));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return std::vector<std::string>(lines.end() - rows, lines.end());
}

// Campaign cells of three layers; the top row's first three cells are iced and hold three
// lone jewels. A random lightning strike goes to an iced cell first, so the broken ice
// counts the strikes without clearing anything else.
constexpr int kDecoys = 3;

std::vector<std::vector<int>> DecoyCodes() {
    std::vector<std::vector<int>> codes = test::Codes(3);
    for (int x = 0; x < kDecoys; ++x)
        codes[0][static_cast<std::size_t>(x)] = 35;
    return codes;
}

std::vector<std::string> WithDecoys(const std::vector<std::string>& bottom) {
    std::vector<std::string> rows(kRows, ".......");
    rows[0] = "345....";
    for (std::size_t i = 0; i < bottom.size(); ++i)
        rows[kRows - bottom.size() + i] = bottom[i];
    return rows;
}

int Strikes() {
    int broken = 0;
    for (int x = 0; x < kDecoys; ++x)
        broken += HasEffect(CellScript::Cells[x][kRows - 1]->Type) ? 0 : 1;
    return broken;
}

struct ShapeCase {
    const char* what;
    std::vector<std::string> before;  // bottom rows, top first
    std::array<int, 2> checker;
    std::vector<std::string> after;
    int strikes;
    std::vector<std::array<int, 3>> powerUps = {};  // x, y, code, set before the check
    std::vector<std::array<int, 2>> crossing = {};  // jewels whose last check found both runs
};

TEST(ClearingRulesTest, TheShapeOfTheRunsDecidesWhatClearsAndWhatPowerUpIsLeft) {
    // Test that each shape through the checking jewel clears the jewels, leaves the bomb or
    // colour bomb and brings the lightning strikes that the clearing rules give it.
    const ShapeCase cases[] = {
        {"a run of 3", {"111...."}, {0, 0}, {"......."}, 0},
        {"a run of 4, checker at the power-up place", {"1111..."}, {1, 0}, {".b....."}, 1},
        {"a run of 4, checker at the power-up place and a clock jewel",
         {"1111..."},
         {1, 0},
         {"......."},
         0,
         {{1, 0, 4}}},
        {"a run of 4, checker elsewhere", {"1111..."}, {3, 0}, {".b....."}, 1},
        {"a run of 4, checker elsewhere, a clock jewel at the power-up place",
         {"1111..."},
         {0, 0},
         {".c....."},
         0,
         {{1, 0, 4}}},
        {"a run of 5, checker in the middle", {"11111.."}, {2, 0}, {"..B...."}, 2},
        {"a run of 5, checker in the middle and a bomb",
         {"11111.."},
         {2, 0},
         {"..B...."},
         1,
         {{2, 0, 1}}},
        {"a run of 5, checker at an end", {"11111.."}, {0, 0}, {".1111.."}, 0},
        {"a run of 7, checker third", {"1111111"}, {2, 0}, {"..B...."}, 2},
        {"a run of 6, checker fifth", {"111111."}, {4, 0}, {"1111.1."}, 0},
        {"a column of 4, checker at the bottom",
         {"1......", "1......", "1......", "1......"},
         {0, 0},
         {".......", ".......", "b......", "......."},
         1},
        {"a column of 4, checker at the top",
         {"1......", "1......", "1......", "1......"},
         {0, 3},
         {".......", ".......", "b......", "......."},
         1},
        {"a column of 5, checker in the middle",
         {"1......", "1......", "1......", "1......", "1......"},
         {0, 2},
         {".......", ".......", "B......", ".......", "......."},
         2},
        {"an L", {"1......", "1......", "111...."}, {0, 0}, {".......", ".......", "B......"}, 2},
        {"a T", {".1.....", ".1.....", "111...."}, {1, 0}, {".......", ".......", ".B....."}, 2},
        {"a cross",
         {".1.....", "111....", ".1....."},
         {1, 1},
         {".......", ".B.....", "......."},
         2},
        {"a run of 4 holding a crossing jewel",
         {"1111..."},
         {0, 0},
         {"..1...."},
         0,
         {},
         {{{2, 0}}}},
        {"a run of 5 holding a crossing jewel, checker in the middle",
         {"11111.."},
         {2, 0},
         {"11.11.."},
         0,
         {},
         {{{3, 0}}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, DecoyCodes(), WithDecoys(c.before));
        for (const auto& [x, y, code] : c.powerUps)
            test::JewelAt(x, y)->PowerUp = code;
        for (const auto& [x, y] : c.crossing) {
            Ref<Jewel> j = test::JewelAt(x, y);
            j->listX.push_back({static_cast<float>(x), static_cast<float>(y)});
            j->listY.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
        test::JewelAt(c.checker[0], c.checker[1])->JewelProcessing();
        game.Frames(1);
        EXPECT_EQ(Picture(static_cast<int>(c.after.size())), c.after);
        EXPECT_EQ(Strikes(), c.strikes);
    }
}

TEST(ClearingRulesTest, ANewBombAndANewColourBombWearTheirMarkAndTakeALayer) {
    // Test that a bomb made on a plain jewel shows only the bomb mark and takes a layer off
    // its cell, and that a colour bomb hides its jewel picture and shows only its own mark.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, DecoyCodes(), WithDecoys({"1111...", "22222.."}));
    test::JewelAt(3, 1)->JewelProcessing();
    test::JewelAt(2, 0)->JewelProcessing();
    game.Frames(1);
    const Ref<Jewel> bomb = test::JewelAt(1, 1);
    const Ref<Jewel> colourBomb = test::JewelAt(2, 0);
    ASSERT_TRUE(bomb && colourBomb);
    EXPECT_EQ(CellScript::Cells[1][1]->Type, 2);
    game.Frames(1);  // replaced marks go at the end of the frame
    ASSERT_EQ(bomb->render()->childCount(), 1);
    EXPECT_EQ(bomb->render()->Child(0)->name(), "BombMark(Clone)");
    EXPECT_FALSE(colourBomb->sprite()->enabled());
    ASSERT_EQ(colourBomb->render()->childCount(), 1);
    EXPECT_EQ(colourBomb->render()->Child(0)->name(), "ColourBombMark(Clone)");
    EXPECT_EQ(colourBomb->PowerUp, 9);
}

TEST(ClearingRulesTest, AClearedJewelLeavesTheGridAtOnceScoresAfterAFifthOfASecondAndGoes) {
    // Test that a cleared jewel leaves the grid, restarts the drop timer and takes a layer
    // off its cell at once; that 0.2 s later it vanishes, breaks the ice next to it, scores
    // and plays the clear sound once for its match; that its object goes 0.7 s after the
    // clear began; and that the star jewel is never cleared.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    std::vector<std::vector<int>> codes = test::Codes(3);
    codes[7][1] = 25;  // ice above the middle jewel of the run
    test::StartPlayBoard(game, assets, 1, codes, {"S......", ".4.....", "111...."});
    const Ref<Jewel> star = test::JewelAt(0, 2);
    const Ref<Jewel> middle = test::JewelAt(1, 0);
    middle->JewelProcessing();
    game.Frames(1);
    EXPECT_FALSE(test::JewelAt(1, 0));
    EXPECT_TRUE(middle->isDestroy);
    EXPECT_FLOAT_EQ(Process::DropTimer, 0.45f);
    EXPECT_EQ(CellScript::Cells[1][0]->Type, 2);
    EXPECT_EQ(MapLoader::score, 0);
    game.Seconds(0.15);
    EXPECT_EQ(MapLoader::score, 0);
    EXPECT_EQ(CellScript::map[1][1], 25);
    game.Seconds(0.06);
    EXPECT_EQ(middle->animator()->GetInteger("state"), 1);  // the vanish of colour 1
    EXPECT_EQ(CellScript::map[1][1], 2);
    EXPECT_EQ(MapLoader::score, 30);
    EXPECT_EQ(game.audio().CountPlayed("Sound/jewelclr"), 1);
    EXPECT_EQ(game.audio().CountPlayed("Sound/icecash"), 1);
    game.Seconds(0.45);
    EXPECT_TRUE(middle);
    game.Seconds(0.06);
    EXPECT_FALSE(middle);

    star->Destroying();
    game.Seconds(0.3);
    EXPECT_TRUE(test::JewelAt(0, 0) == star);  // it fell into the gap, and stays
    EXPECT_FALSE(star->isDestroy);
}

TEST(ClearingRulesTest, AClearBreaksTheLocksAndIceOnItsFourSidesAndNoFurther) {
    // Test that 0.2 s after a jewel's clear begins the lock or ice above, right of, below and
    // left of it breaks to its layers, each with its own cue, and its jewel stays, while the
    // ice on a corner of it stays whole.
    struct Side {
        const char* what;
        int x, y, code, layers;
    };
    const Side sides[] = {
        {"above", 3, 5, 25, 2}, {"right", 4, 4, 14, 1},   {"below", 3, 3, 35, 3},
        {"left", 2, 4, 24, 2},  {"corner", 2, 5, 15, 15},
    };
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    std::vector<std::vector<int>> codes = test::Codes(3);
    for (const Side& s : sides)
        codes[static_cast<std::size_t>(kRows - 1 - s.y)][static_cast<std::size_t>(s.x)] = s.code;
    test::StartPlayBoard(game, assets, 1, codes,
                         {".......", ".......", ".......", "..02...", "..513..", "...4...",
                          ".......", ".......", "......."});
    test::JewelAt(3, 4)->Destroying();
    game.Seconds(0.15);
    for (const Side& s : sides)
        EXPECT_EQ(CellScript::map[s.x][s.y], s.code) << s.what << ", before the vanish";
    game.Seconds(0.1);
    for (const Side& s : sides) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(CellScript::map[s.x][s.y], s.layers);
        EXPECT_EQ(CellScript::Cells[s.x][s.y]->Type, s.layers);
        EXPECT_TRUE(test::JewelAt(s.x, s.y));
    }
    EXPECT_EQ(game.audio().CountPlayed("Sound/lockcash"), 2);
    EXPECT_EQ(game.audio().CountPlayed("Sound/icecash"), 2);
}

TEST(ClearingRulesTest, AJewelFallingIntoTheGapCompletesARunThatClearsInTurn) {
    // Test that 0.45 s after a clear the jewel above falls into the gap, and that the run its
    // landing makes is found and cleared in turn, scoring on in the same combo.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(3),
                         {"5......", "3......", "3......", "355...."});
    const Ref<Jewel> falling = test::JewelAt(0, 3);
    test::JewelAt(0, 1)->JewelProcessing();
    game.Frames(1);
    EXPECT_EQ(Picture(4), (std::vector<std::string>{"5......", ".......", ".......", ".55...."}));
    game.Seconds(0.4);
    EXPECT_TRUE(test::JewelAt(0, 3) == falling);
    game.Seconds(0.1);
    EXPECT_TRUE(test::JewelAt(0, 0) == falling);  // its entry moved at the drop
    game.Seconds(1);
    EXPECT_EQ(Picture(4), std::vector<std::string>(4, "......."));
    EXPECT_EQ(MapLoader::score, 3 * 10 + 3 * 20);
}

}  // namespace
}  // namespace jc
