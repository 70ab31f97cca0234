// What the power-ups clear when they go off: the bomb's 3 x 3 area, the row and column
// lightnings, the colour bomb's sweep, the random lightning strike and the line grant.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

using Cells = std::set<std::pair<int, int>>;

// A full board without runs: each row steps through the colours, each column by two.
std::vector<std::string> NoRunBoard(int colours = 6) {
    std::vector<std::string> rows;
    for (int y = kRows - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < kColumns; ++x)
            line += static_cast<char>('0' + (x + 2 * y) % colours);
        rows.push_back(line);
    }
    return rows;
}

Cells Empty() {
    Cells out;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (!JewelSpawn::JewelList[x][y]) out.insert({x, y});
    return out;
}

Cells Area(int x0, int y0, int x1, int y1) {
    Cells out;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            out.insert({x, y});
    return out;
}

int ObjectsNamed(test::TestGame& game, const std::string& name) {
    int n = 0;
    game.engine().ForEachObject([&](SceneObject& o) { n += o.name() == name ? 1 : 0; });
    return n;
}

TEST(PowerUpsTest, ABombClearsWhatOfItsThreeByThreeAreaIsOnTheBoard) {
    // Test that a bomb clears its 3 x 3 area, 4 positions in a corner, 6 on an edge and 9 in
    // the middle, and that a bomb it hits goes off in turn 0.2 s later.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bombs;  // the first one is cleared
        Cells cleared;
    };
    Cells chain = Area(0, 0, 2, 2);
    for (const auto& p : Area(1, 1, 3, 3))
        chain.insert(p);
    const Case cases[] = {
        {"corner", {{0, 0}}, Area(0, 0, 1, 1)},
        {"edge", {{3, 0}}, Area(2, 0, 4, 1)},
        {"middle", {{3, 4}}, Area(2, 3, 4, 5)},
        {"a bomb sets off a bomb", {{1, 1}, {2, 2}}, chain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 0, test::Codes(1), NoRunBoard());
        for (const auto& [x, y] : c.bombs)
            test::JewelAt(x, y)->PowerUp = 1;
        test::JewelAt(c.bombs[0].first, c.bombs[0].second)->Destroying();
        game.Seconds(0.42);  // every bomb has gone off; the drop has not come yet
        EXPECT_EQ(Empty(), c.cleared);
        EXPECT_EQ(game.audio().CountPlayed("Sound/boom"), static_cast<int>(c.bombs.size()));
    }
}

TEST(PowerUpsTest, LightningClearsItsLineButNotTheStarAndBreaksIceBesideIt) {
    // Test that a row or column lightning clears every free jewel of its line, leaves the star
    // jewel, breaks the ice beside its line without clearing the jewel freed there, clears the
    // jewel of an iced cell further along the line (its ice broke a step earlier) and only
    // breaks the ice of the line's first position.
    struct Case {
        const char* what;
        int power;
        std::pair<int, int> lightning, star, iceFirst, iceInLine, iceBeside;
    };
    const Case cases[] = {
        {"row", 2, {2, 4}, {4, 4}, {0, 4}, {6, 4}, {5, 5}},
        {"column", 3, {4, 2}, {4, 4}, {4, 0}, {4, 6}, {3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> codes = test::Codes(3);
        for (const auto& [x, y] : {c.iceFirst, c.iceInLine, c.iceBeside})
            codes[static_cast<std::size_t>(8 - y)][static_cast<std::size_t>(x)] = 35;
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, codes, NoRunBoard());
        Ref<Jewel> star = test::JewelAt(c.star.first, c.star.second);
        star->type = 99;
        star->PowerUp = 99;
        Ref<Jewel> lightning = test::JewelAt(c.lightning.first, c.lightning.second);
        lightning->PowerUp = c.power;
        lightning->Destroying();
        game.Seconds(0.3);
        Cells line;
        for (int i = 0; i < (c.power == 2 ? kColumns : kRows); ++i)
            line.insert(c.power == 2 ? std::pair{i, c.lightning.second}
                                     : std::pair{c.lightning.first, i});
        line.erase(c.star);
        line.erase(c.iceFirst);
        EXPECT_EQ(Empty(), line);
        for (const auto& [x, y] : {c.iceFirst, c.iceInLine, c.iceBeside})
            EXPECT_EQ(CellScript::map[x][y], 3) << x << "," << y;
        EXPECT_TRUE(test::JewelAt(c.iceBeside.first, c.iceBeside.second));
    }
}

TEST(PowerUpsTest, TheColourBombSweepsItsColourEveryThirdOfASecondWithInputLocked) {
    // Test that the sweep strikes the resting jewels of the partner's colour one every 0.3 s
    // in scan order (columns from the left, rows from the bottom), breaks the ice of an iced
    // one instead of clearing it, passes over a moving one, and holds the input lock and the
    // campaign clock until it ends; and that a colour no resting jewel has raises and lowers
    // both at once, with no strike.
    using Cell = std::pair<int, int>;
    struct Case {
        const char* what;
        std::vector<Cell> jewels;  // of colour 2; the last one is the partner
        std::vector<Cell> moving;
        std::vector<Cell> struck;  // in order
    };
    const Case cases[] = {
        {"resting, iced and moving jewels",
         {{0, 3}, {2, 1}, {4, 8}, {5, 5}, {6, 0}},
         {{5, 5}},
         {{0, 3}, {2, 1}, {4, 8}, {6, 0}}},
        {"no resting jewel of the colour", {{6, 0}}, {{6, 0}}, {}},
    };
    const Cell iced{4, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> codes = test::Codes(3);
        codes[8 - iced.second][iced.first] = 35;
        std::vector<std::string> rows(kRows, ".......");
        for (const auto& [x, y] : c.jewels)
            rows[static_cast<std::size_t>(8 - y)][static_cast<std::size_t>(x)] = '2';
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, codes, rows);
        for (const auto& [x, y] : c.moving)
            test::JewelAt(x, y)->isMove = true;
        Menu::isRun = true;
        const Ref<Jewel> partner = test::JewelAt(c.jewels.back().first, c.jewels.back().second);
        Find("Touch")->GetComponent<Touch>()->StartRoutine(
            GameEditor::DestroyAllType(partner->gameObject()));

        for (std::size_t i = 0; i < c.struck.size(); ++i) {
            SCOPED_TRACE(i);
            const auto [x, y] = c.struck[i];
            EXPECT_TRUE(GameEditor::down);
            EXPECT_FALSE(Menu::isRun);
            EXPECT_EQ(game.audio().CountPlayed("Sound/bliz"), static_cast<int>(i + 1));
            EXPECT_EQ(test::JewelAt(x, y) != nullptr, c.struck[i] == iced);
            game.Frames(test::FramesIn(0.3) - 1);
            EXPECT_EQ(game.audio().CountPlayed("Sound/bliz"), static_cast<int>(i + 1));
            game.Frames(1);
        }
        EXPECT_FALSE(GameEditor::down);
        EXPECT_TRUE(Menu::isRun);
        EXPECT_EQ(game.audio().CountPlayed("Sound/bliz"), static_cast<int>(c.struck.size()));
        EXPECT_EQ(CellScript::map[iced.first][iced.second], c.struck.empty() ? 35 : 3);
    }
}

TEST(PowerUpsTest, ARandomStrikeHitsEffectCellsFirstAndOpensTheStarsWay) {
    // Test that random strikes break each iced cell once before they clear any jewel; that in
    // the star stage they clear a jewel below the star in its column; and that they do nothing
    // with the star on its column's lowest cell, or in classic play before any campaign cell
    // was counted.
    struct Case {
        const char* what;
        int mode;
        int cellsLeft;             // MapLoader::CellNotEmpty as the strikes see it
        std::pair<int, int> star;  // (-1, -1) none
        int strikes;               // calls made
        int iceBroken;
        Cells mayClear;  // the jewels cleared are among these, as many as `cleared`
        int cleared;
    };
    const Cells ice = {{1, 7}, {5, 2}};
    const Case cases[] = {
        {"two strikes break the two ice cells", 1, 63, {-1, -1}, 2, 2, {}, 0},
        {"the third strike clears a jewel", 1, 63, {-1, -1}, 3, 2, Area(0, 0, 6, 8), 1},
        {"star stage", 1, 0, {3, 5}, 1, 0, Area(3, 0, 3, 4), 1},
        {"star on its lowest cell", 1, 0, {3, 0}, 1, 0, {}, 0},
        {"classic, no campaign cell counted", 0, 0, {-1, -1}, 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> codes = test::Codes(c.mode == 1 ? 3 : 1);
        if (c.cellsLeft > 0)
            for (const auto& [x, y] : ice)
                codes[static_cast<std::size_t>(8 - y)][static_cast<std::size_t>(x)] = 35;
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, c.mode, codes, NoRunBoard());
        if (c.star.first >= 0) {
            Ref<Jewel> star = test::JewelAt(c.star.first, c.star.second);
            star->type = star->PowerUp = 99;
            MapLoader::starwin = star;
        }
        MapLoader::CellNotEmpty = c.cellsLeft;
        for (int i = 0; i < c.strikes; ++i)
            GameEditor::LightingRandomPoint();
        int broken = 0;
        for (const auto& [x, y] : ice)
            broken += CellScript::map[x][y] == 3 && c.cellsLeft > 0 ? 1 : 0;
        EXPECT_EQ(broken, c.iceBroken);
        const Cells cleared = Empty();
        EXPECT_EQ(static_cast<int>(cleared.size()), c.cleared);
        for (const auto& p : cleared)
            EXPECT_TRUE(c.mayClear.count(p)) << p.first << "," << p.second;
        const int hits = c.iceBroken + c.cleared;
        EXPECT_EQ(game.audio().CountPlayed("Sound/bliz"), hits);
        game.Frames(1);
        EXPECT_EQ(ObjectsNamed(game, "LightningStrike(Clone)"), hits);
    }
}

TEST(PowerUpsTest, TheLineGrantTurnsOnlyAPlainColourJewelIntoALightning) {
    // Test that the line grant passes over colour bombs, the star jewel and jewels that carry
    // a power-up, and turns one plain jewel into a row or column lightning with its line mark
    // turned across the row (110 degrees) or down the column (20 degrees); and that with no
    // plain jewel on the board it changes nothing; over the seeds both kinds are granted.
    std::set<int> kinds;
    for (bool plain : {true, false}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(plain) + " seed " + std::to_string(seed));
            test::TempAssets assets;
            test::TestGame game({.seed = seed, .assets = assets.path()});
            std::vector<std::string> rows(kRows, "BBBBBBB");
            rows[0][0] = 'S';
            rows[8 - 4] = "0123456";  // plain, or clock jewels
            rows[8 - 2] = "6543210";  // bombs
            test::StartPlayBoard(game, assets, 0, test::Codes(1), rows);
            for (int x = 0; x < kColumns; ++x) {
                test::JewelAt(x, 2)->PowerUp = 1;
                test::JewelAt(x, 4)->PowerUp = plain ? 0 : 4;
            }
            GameEditor::addLighting();
            game.Frames(1);
            int granted = 0;
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y) {
                    const Jewel& j = *test::JewelAt(x, y);
                    if (j.PowerUp != 2 && j.PowerUp != 3) continue;
                    ++granted;
                    kinds.insert(j.PowerUp);
                    EXPECT_EQ(y, 4);
                    ASSERT_EQ(j.render()->childCount(), 1);
                    const Ref<SceneObject> mark = j.render()->Child(0);
                    EXPECT_EQ(mark->name(), "LineMark(Clone)");
                    EXPECT_EQ(mark->localRotation, j.PowerUp == 2 ? 110.0f : 20.0f);
                    EXPECT_EQ(mark->localPosition, (Vec3{0, 0, -1.2f}));
                }
            EXPECT_EQ(granted, plain ? 1 : 0);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{PowerUpCode::kRowLightning, PowerUpCode::kColumnLightning}));
}

}  // namespace
}  // namespace jc
