// The monkey on the shipped maps: random taps, drags, moves and back keys at random moments,
// with every board rule checked after every frame. Two seeds of 13,000 frames (3.6 minutes of
// play) a map; of the campaign's numbered maps every tenth, which covers each world's shapes
// from its first level to its last. A longer run is a command in docs/bot.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "play/MapLoader.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

constexpr int kFrames = 13000;

std::vector<std::string> ShippedMaps() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(JC_SOURCE_ASSETS) / "Maps"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::regex numbered("[1-3]-[0-9]{3}");
    std::vector<std::string> picked;
    int n = 0;
    for (const std::string& name : names)
        if (!std::regex_match(name, numbered) || n++ % 10 == 0) picked.push_back(name);
    return picked;
}

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, KeepsEveryBoardRuleWhateverItDoes) {
    // Test that a random player on this map, in two seeded games, never brings the board to
    // break one of its rules, while it plays moves and clears jewels.
    const std::string& map = GetParam();
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        test::TestGame game({.seed = seed});
        game.audio().SetKeepHistory(false);
        test::StartPlay(game, map == "classic" ? 0 : 1, map);
        Bot bot(game.engine(), game.backend(), Bot::Style::Monkey, seed);
        if (!bot.Play(kFrames))
            ADD_FAILURE() << "frame " << bot.counts().frames << ": " << bot.violation()->rule
                          << ": " << bot.violation()->detail;
        EXPECT_GT(bot.counts().moves, 0);
        EXPECT_GT(bot.counts().cleared, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, MonkeyTest, testing::ValuesIn(ShippedMaps()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace jc
