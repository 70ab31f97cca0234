// The solver at a person's pace on boards laid by hand: before it presses a jewel it looks at
// the quiet board for a person's while, longer where the board offers only a few swaps, and it
// presses through the same pointer as the instant solver, which presses at once.
#include <gtest/gtest.h>

#include "platform/time.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

// Three colours and no run: 42 swaps line up three.
const std::vector<std::string> kManySwaps = {
    "1020120", "0201120", "1001211", "0122001", "1021212",
    "2212121", "0012101", "2101202", "0120120",
};
// Six colours that line up nothing but at the bottom right, where three swaps do.
const std::vector<std::string> kFewSwaps = {
    "0123450", "3450123", "0123450", "3450123", "0123450",
    "3450123", "0123410", "3450121", "0123451",
};

TEST(PacedPlayerTest, LooksAPersonsWhileBeforeEachSwap) {
    // Test that on a quiet board the paced player presses its first swap no sooner and no
    // later than its think time allows (1.5 to 4.5 s of game time, 3.5 to 4.5 s where the
    // board offers three swaps or fewer), whatever the seed, and the instant solver at once.
    struct Case {
        const char* name;
        const std::vector<std::string>* rows;
        bool paced;
        double least, most;  // seconds of game time from the quiet board to the swap
    };
    const Case cases[] = {
        {"many swaps, paced", &kManySwaps, true, 1.5, 4.5},
        {"few swaps, paced", &kFewSwaps, true, 3.5, 4.5},
        {"many swaps, instant", &kManySwaps, false, 0, 0},
        {"few swaps, instant", &kFewSwaps, false, 0, 0},
    };
    constexpr double kPressing = 3.0 / 60;  // the press, then the partner's a frame later
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            test::TempAssets assets;
            test::TestGame game({.seed = seed, .assets = assets.path()});
            test::StartPlayBoard(game, assets, 1, test::Codes(1), *c.rows);
            Bot bot(game.engine(), game.backend(), Bot::Style::Solver);
            if (c.paced) bot.PlayAtPersonPace();
            const double start = Time::time();
            while (bot.counts().moves < 1 && bot.counts().frames < 600)
                ASSERT_TRUE(bot.Step());
            ASSERT_EQ(bot.counts().moves, 1);
            const double took = Time::time() - start;
            EXPECT_GE(took, c.least);
            EXPECT_LE(took, c.most + kPressing);
        }
}

}  // namespace
}  // namespace jc
