// The loop a backend runs: the asked frames, the hooks around each frame, and the ends a run
// can come to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "tests/harness.h"

namespace jc {
namespace {

std::vector<std::string> journal;

// Writes its frames down and asks the game to quit in the frame it is told to.
class Ticker : public Behaviour<Ticker> {
  public:
    long long quitInFrame = -1;
    void OnFrame() override {
        const long long frame = Engine::current().time().frame;
        journal.push_back("frame " + std::to_string(frame));
        if (frame == quitInFrame) Engine::current().Quit();
    }
};

TEST(BackendRunTest, ARunStopsAtItsFramesItsHookOrTheGamesQuit) {
    // Test that the headless loop runs the asked frames with the hook before each frame and
    // the hook after it around the frame, and stops early when the hook after says so or when
    // the game quits.
    struct Case {
        const char* name;
        std::optional<long long> frames;
        long long stopAfter;    // the hook after this frame ends the run; -1 never
        long long quitInFrame;  // -1 never
        long long expected;
    };
    const Case cases[] = {
        {"the asked frames", 4, -1, -1, 4},
        {"the hook after ends it", 10, 3, -1, 3},
        {"the game quits", std::nullopt, -1, 2, 2},
        {"no frames asked", 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        test::TestGame game({.registerGameScenes = false});
        game.BuildFixture(
            [&] { CreateObject("Ticker")->AddComponent<Ticker>().quitInFrame = c.quitInFrame; });
        Engine& engine = game.engine();
        RunPlan plan;
        plan.frames = c.frames;
        plan.beforeFrame = [&] {
            journal.push_back("before " + std::to_string(engine.time().frame + 1));
        };
        plan.afterFrame = [&] {
            journal.push_back("after " + std::to_string(engine.time().frame));
            return engine.time().frame != c.stopAfter;
        };
        EXPECT_EQ(game.backend().Run(engine, plan), c.expected);
        EXPECT_EQ(engine.time().frame, c.expected);
        std::vector<std::string> want;
        for (long long f = 1; f <= c.expected; ++f)
            for (const char* step : {"before ", "frame ", "after "})
                want.push_back(step + std::to_string(f));
        EXPECT_EQ(journal, want);
    }
}

}  // namespace
}  // namespace jc
