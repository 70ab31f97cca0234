// The level rules on small fixture maps: each broken rule is caught and said where, and a
// sound map passes.
#include <gtest/gtest.h>

#include "tools/levels/LevelRules.h"
#include "tools/levels/MapFile.h"
#include "tools/levels/tests/levels_harness.h"

namespace jc::levels {
namespace {

using test::Drawn;

const std::vector<std::string> kFull = {"#######", "#######", "#######", "#######", "#######",
                                        "#######", "#######", "#######", "#######"};

std::vector<Rule> Rules(const LevelReport& r) {
    std::vector<Rule> out;
    for (const Finding& f : r.broken)
        out.push_back(f.rule);
    return out;
}

TEST(LevelRulesTest, FullBoardKeepsEveryRule) {
    // Test that a full board of one layer keeps every rule and opens with a jewel everywhere.
    const LevelReport r = CheckLevel(Drawn(kFull));
    EXPECT_TRUE(r.ok()) << RuleName(r.broken.front().rule) << ": " << r.broken.front().detail;
    EXPECT_TRUE(r.opensEmpty.empty());
    EXPECT_EQ(r.fillsWithMove, r.fillTries);
}

TEST(LevelRulesTest, EachBrokenRuleIsCaughtAlone) {
    // Test that a fixture breaking one rule is reported for that rule only, naming the place.
    struct Case {
        const char* what;
        BoardGrid<int> codes;
        Rule rule;
        const char* where;
    };
    // A lock at (3,4) with holes left, right and above it: no match ever happens beside it, so
    // the cells under it never get a jewel.
    const BoardGrid<int> sealed = Drawn({"#######", "#######", "#######", "###.###", "##.L.##",
                                         "#######", "#######", "#######", "#######"});
    // Column 0 rises alone above a hole: the star put on its top can only come down through a
    // column run that would hold the star itself.
    const BoardGrid<int> spire = Drawn({"#......", "#......", "#......", ".......", "#######",
                                        "#######", "#######", "#######", "#######"});
    // Column 6 holds one cell.
    const BoardGrid<int> lonely = Drawn({"#######", "######.", "######.", "######.", "######.",
                                         "######.", "######.", "######.", "######."});
    // (0,8) and (1,8) sit on a ledge of two: no line of three goes through them.
    const BoardGrid<int> ledge = Drawn({"##.....", ".......", "#######", "#######", "#######",
                                        "#######", "#######", "#######", "#######"});
    // Three ice cells in a row with holes all round: no match ever happens beside them.
    const BoardGrid<int> frozen = Drawn({"#######", "#######", "#######", "##...##", "#.III.#",
                                         "##...##", "#######", "#######", "#######"});
    // Six cells in a little block: a board with a move is rare.
    const BoardGrid<int> tiny = Drawn({".......", ".......", ".......", "..###..", "..###..",
                                       ".......", ".......", ".......", "......."});
    const Case cases[] = {
        {"a cell that never gets a jewel", sealed, Rule::NeverJewel, "(3,3) (3,2) (3,1) (3,0)"},
        {"a column the star cannot come down", spire, Rule::StarStuck, "column 0"},
        {"a column of one cell", lonely, Rule::SingleCellColumn, "column 6"},
        {"cells no match can clear", ledge, Rule::NeverMatched, "(0,8) (1,8)"},
        {"ice no match can break", frozen, Rule::OverlayStuck, "(3,4)"},
        {"a board that rarely has a move", tiny, Rule::FirstFillNoMove, "of 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelReport r = CheckLevel(c.codes);
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.Breaks(c.rule)) << RuleName(r.broken.front().rule);
        bool named = false;
        for (const Finding& f : r.broken)
            if (f.rule == c.rule) named = f.detail.find(c.where) != std::string::npos;
        EXPECT_TRUE(named) << "expected the report to name " << c.where;
        if (c.rule == Rule::NeverJewel) continue;  // its lock stays too; see the next test
        EXPECT_EQ(Rules(r), std::vector<Rule>{c.rule});
    }
}

TEST(LevelRulesTest, SealedLockAlsoStaysUnbroken) {
    // Test that the lock no match can reach is itself reported as never breaking, while the
    // cells under it are the ones the board opens without a jewel.
    const BoardGrid<int> sealed = Drawn({"#######", "#######", "#######", "###.###", "##.L.##",
                                         "#######", "#######", "#######", "#######"});
    const LevelReport r = CheckLevel(sealed);
    EXPECT_EQ(Rules(r), (std::vector<Rule>{Rule::NeverJewel, Rule::OverlayStuck}));
    EXPECT_EQ(r.opensEmpty, (std::vector<Cell>{{3, 3}, {3, 2}, {3, 1}, {3, 0}}));
}

TEST(LevelRulesTest, LockThatBreaksLetsTheCellsBelowFillLater) {
    // Test that a mid-board lock a match can break is no fault, but the cells under it are
    // reported as opening without a jewel.
    const BoardGrid<int> shelf = Drawn({"#######", "#######", "#######", "#######", "###L###",
                                        "#######", "#######", "#######", "#######"});
    const LevelReport r = CheckLevel(shelf);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.opensEmpty, (std::vector<Cell>{{3, 3}, {3, 2}, {3, 1}, {3, 0}}));
}

TEST(LevelRulesTest, UnknownCodesAreRefusedBeforeAnythingElse) {
    // Test that a grid holding a code the game does not know breaks the code rule, naming the
    // cell, and no other rule is judged on it.
    for (const int bad : {4, 10, 16, 44, 45, 104}) {
        SCOPED_TRACE(bad);
        BoardGrid<int> codes = Drawn(kFull);
        codes[2][7] = bad;
        const LevelReport r = CheckLevel(codes);
        EXPECT_EQ(Rules(r), std::vector<Rule>{Rule::CellCode});
        EXPECT_NE(r.broken.front().detail.find("(2,7)"), std::string::npos);
    }
    for (const int good : {-7, 0, 1, 2, 3, 14, 24, 34, 15, 25, 35}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(IsCellCode(good));
    }
}

TEST(LevelRulesTest, MalformedMapsAreRefusedByTheGamesReader) {
    // Test that a map file the game cannot read comes back with the game's reason, and a good
    // one comes back as its grid.
    test::TempAssets assets;
    std::string good = MapText(Drawn(kFull));
    assets.WriteMap("1-good", good);
    assets.WriteMap("1-short", good.substr(0, good.size() / 2));
    std::string word = good;
    word.replace(word.find('1'), 1, "x");
    assets.WriteMap("1-word", word);
    std::string code = good;
    code.replace(code.find('1'), 1, "44");
    assets.WriteMap("1-code", code);

    GameMapReader reader(assets.path());
    const MapRead ok = reader.Read("1-good");
    ASSERT_TRUE(ok.codes);
    EXPECT_EQ(*ok.codes, Drawn(kFull));
    struct Case {
        const char* name;
        const char* why;
    };
    for (const Case c : {Case{"1-short", "values"}, Case{"1-word", "whole number"},
                         Case{"1-code", "cell code"}, Case{"1-missing", "1-missing"}}) {
        SCOPED_TRACE(c.name);
        const MapRead r = reader.Read(c.name);
        EXPECT_FALSE(r.codes);
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace jc::levels
