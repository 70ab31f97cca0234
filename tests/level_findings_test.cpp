// The level check's rules on made-up campaigns: each rule of the curve (the paced player's time
// left by third of a world, its wins and stars; the instant solver's wins) breaks where its
// figure does and nowhere else, and a short run holds only what a few seeds can tell.
#include <gtest/gtest.h>

#include <functional>

#include "tools/runners/level_findings.h"

namespace jc {
namespace {

// The figures each third's games have, as a whole campaign of the check would find them.
struct Third {
    double pacedLeft;  // every paced game of the third has this much left
};
constexpr Third kGoodThirds[9] = {{120}, {95}, {68}, {65}, {55}, {45}, {40}, {30}, {15}};

using Change = std::function<void(CheckFindings&)>;

CheckedGame Game(int seed, double left, int stars) {
    CheckedGame g;
    g.seed = seed;
    g.outcome = "won";
    g.timeLeft = left;
    g.stars = stars;
    return g;
}

CheckFindings Campaign(int seeds, const Change& change) {
    CheckFindings f;
    for (int level = 1; level <= 297; ++level) {
        CheckedLevel l;
        l.level = level;
        l.world = (level - 1) / 99 + 1;
        l.name = std::to_string(level);
        const Third& t = kGoodThirds[(level - 1) / 33];
        for (int seed = 1; seed <= seeds; ++seed) {
            l.Games(Pace::Instant).push_back(Game(seed, 170, 3));
            l.Games(Pace::Person).push_back(Game(seed, t.pacedLeft, 1));
        }
        f.levels.push_back(std::move(l));
    }
    change(f);
    return f;
}

CheckedLevel& Level(CheckFindings& f, int level) {
    return f.levels[static_cast<std::size_t>(level - 1)];
}

// Every paced game of the levels from..to has `left` seconds left.
Change PacedLeft(int from, int to, double left) {
    return [=](CheckFindings& f) {
        for (int l = from; l <= to; ++l)
            for (CheckedGame& g : Level(f, l).Games(Pace::Person))
                g.timeLeft = left;
    };
}

Change Lost(int level, Pace pace, int games) {
    return [=](CheckFindings& f) {
        for (int i = 0; i < games; ++i) {
            CheckedGame& g = Level(f, level).Games(pace)[static_cast<std::size_t>(i)];
            g.outcome = "lost";
            g.timeLeft = 0;
            g.stars = 0;
        }
    };
}

// The rule names the check gives, campaign-wide and level by level ("12 too-few-wins").
std::vector<std::string> Broken(CheckFindings f, int seeds) {
    JudgeCheck(f, seeds, true);
    std::vector<std::string> out;
    for (const std::string& b : f.broken)
        out.push_back(b.substr(0, b.find(':')));
    for (const CheckedLevel& l : f.levels)
        for (const std::string& b : l.broken)
            out.push_back(l.name + " " + b.substr(0, b.find(':')));
    return out;
}

TEST(LevelFindingsTest, EachRuleBreaksWhereItsFigureDoes) {
    // Test that a campaign with every figure as the curve asks keeps every rule, and that each
    // figure moved out of its place breaks its own rule and only that.
    struct Case {
        const char* name;
        int seeds;
        Change change;
        std::vector<std::string> broken;
    };
    const Case cases[] = {
        {"as asked", 10, [](CheckFindings&) {}, {}},
        {"world 1 opens too hard", 10, PacedLeft(1, 33, 99), {"time-left-world-1"}},
        {"world 1 ends too easy", 10, PacedLeft(67, 99, 70), {"time-left-world-1"}},
        {"world 2's middle no harder than its start",
         10,
         PacedLeft(133, 165, 66),
         {"time-left-falls"}},
        {"world 2 ends too easy", 10, PacedLeft(166, 198, 51), {"time-left-world-2"}},
        {"world 3 opens too hard",
         10,
         PacedLeft(199, 231, 29),
         {"time-left-falls", "time-left-world-3"}},
        {"world 3 ends too easy", 10, PacedLeft(265, 297, 20), {"time-left-world-3"}},
        {"a world-1 level lost twice by the paced player",
         10,
         Lost(50, Pace::Person, 2),
         {"50 too-few-wins"}},
        {"a world-1 level lost once by the paced player", 10, Lost(50, Pace::Person, 1), {}},
        {"a world-2 level lost 5 times by the paced player",
         10,
         Lost(150, Pace::Person, 5),
         {"150 too-few-wins"}},
        {"a world-3 level won twice by the paced player", 10, Lost(280, Pace::Person, 8), {}},
        {"a world-3 level won once by the paced player",
         10,
         Lost(280, Pace::Person, 9),
         {"280 too-few-wins"}},
        {"a world-3 level lost 3 times by the instant solver",
         10,
         Lost(280, Pace::Instant, 3),
         {"280 too-few-wins"}},
        {"a level the instant solver never wins",
         10,
         Lost(280, Pace::Instant, 10),
         {"280 never-won"}},
        {"3 stars in half of world 3's paced games",
         10,
         [](CheckFindings& f) {
             for (int l = 199; l <= 297; ++l)
                 for (CheckedGame& g : Level(f, l).Games(Pace::Person))
                     g.stars = g.seed % 2 ? 3 : 1;
         },
         {"paced-stars-world-3"}},
        {"a short run: a level the paced player never wins", 3, Lost(280, Pace::Person, 3), {}},
        {"a short run: a level the instant solver never wins",
         3,
         Lost(280, Pace::Instant, 3),
         {"280 never-won"}},
        {"a short run leaves the curve alone", 3, PacedLeft(1, 297, 20), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Broken(Campaign(c.seeds, c.change), c.seeds), c.broken);
    }
}

}  // namespace
}  // namespace jc
