// Recording a run's input and playing it back: the same game whatever the screen it is played
// on, and a checked run that ends at the first broken board rule.
#include <gtest/gtest.h>

#include <fstream>

#include "app/input_files.h"
#include "app/options.h"
#include "app/run.h"
#include "clearing/Jewel.h"
#include "platform/input_tape.h"
#include "platform/presentation.h"
#include "play/BoardText.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"
#include "tools/players/state_line.h"

namespace jc {
namespace {

struct Played {
    std::string board, state;
};

// A classic game of `frames` frames on a screen of that size: the bot's (recorded) when
// `script` is empty, played through the pointer or the keys, else the script's.
Played Play(ScreenSize screen, std::vector<InputEvent>* recorded,
            const std::vector<InputEvent>* script, int frames, bool keys = false) {
    test::TestGame game({.seed = 21});
    game.backend().SetScreen(screen);
    test::StartPlay(game, 0, "classic");
    InputRecorder recorder(screen.width, screen.height);
    std::optional<InputReplay> replay;
    if (script) replay.emplace(*script, 720, 1280);
    game.backend().SetRecorder(recorded ? &recorder : nullptr);
    game.backend().SetReplay(replay ? &*replay : nullptr);
    std::optional<Bot> bot;
    if (!script) bot.emplace(game.engine(), game.backend());
    if (bot) bot->SetKeys(keys);
    const RunResult r =
        RunFrames(game.engine(), game.backend(), frames, bot ? &*bot : nullptr, true, false);
    EXPECT_FALSE(r.broken);
    game.backend().SetRecorder(nullptr);
    game.backend().SetReplay(nullptr);
    if (recorded) *recorded = recorder.events();
    return {BoardText(), StateLine(game.engine().sceneName())};
}

TEST(ReplayTest, ARecordedGameReplaysToTheSameBoardOnAnyScreen) {
    // Test that the input a bot game recorded, through the pointer or through the keys, played
    // back on the same screen or on screens of other shapes and sizes, gives the same board and
    // state (the cursor's cell included), while the game's score changed with the moves: the
    // points are turned through the camera into the same jewels, and the keys are the keys.
    for (const bool keys : {false, true}) {
        SCOPED_TRACE(keys ? "keys" : "pointer");
        std::vector<InputEvent> events;
        const Played bot = Play({720, 1280}, &events, nullptr, 1800, keys);
        ASSERT_GT(events.size(), 20u);
        EXPECT_EQ(bot.state.find("score=0 "), std::string::npos) << bot.state;
        if (keys) {
            EXPECT_NE(bot.state.find(" cursor="), std::string::npos) << bot.state;
        }
        for (const ScreenSize s : {ScreenSize{720, 1280}, ScreenSize{1000, 1000},
                                   ScreenSize{540, 1200}, ScreenSize{1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
            const Played again = Play(s, nullptr, &events, 1800);
            EXPECT_EQ(again.board, bot.board);
            EXPECT_EQ(again.state, bot.state);
        }
    }
}

TEST(ReplayTest, AReplayRunsWithoutAdsUnlessItsScriptNamesThem) {
    // Test that a replay runs on the offline SDK, in the window as headless, so that no card
    // holds its frames and its game is the recorded one, unless its args line or the command
    // line names another SDK.
    struct Case {
        const char* what;
        const char* args;
        std::vector<std::string> commandLine;
        const char* ads;
    };
    const Case cases[] = {
        {"in a window", "--mode classic", {}, "offline"},
        {"headless", "--mode classic --frames 5", {"--headless"}, "offline"},
        {"the script names house", "--mode classic --ads house", {}, "house"},
        {"the command line names house", "--mode classic", {"--ads", "house"}, "house"},
    };
    test::TempAssets dir;
    const std::string file = (dir.path() / "game.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file) << "seed 3\nargs " << c.args << "\n10 down 100 200\n";
        std::vector<std::string> args = c.commandLine;
        args.insert(args.end(), {"--replay", file});
        const ParseResult parsed = ParseOptions(args);
        ASSERT_EQ(parsed.error, "");
        const ReplayStart start = ReadReplay(parsed.options);
        ASSERT_EQ(start.error, "");
        EXPECT_EQ(start.options.ads, c.ads);
    }
}

// Makes the jewel it is given forget its cell in the 7th frame it runs.
struct Forgetter : Behaviour<Forgetter> {
    Ref<Jewel> jewel;
    int frames = 0;
    void OnFrame() override {
        if (++frames == 7) jewel->PosMap = {5, 5};
    }
};

TEST(ReplayTest, ACheckedRunEndsInTheFrameABoardRuleBreaks) {
    // Test that a run with the board rules checked stops in the frame the board first breaks
    // one and names it, and that the same run unchecked goes on to its last frame.
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 0, test::Codes(1), {"1234561"});
        CreateObject("Forgetter")->AddComponent<Forgetter>().jewel = test::JewelAt(2, 0);
        const RunResult r = RunFrames(game.engine(), game.backend(), 30, nullptr, checked, false);
        EXPECT_EQ(r.frames, checked ? 7 : 30);
        ASSERT_EQ(r.broken.has_value(), checked);
        if (checked) {
            EXPECT_EQ(r.broken->rule, "every jewel has PosMap equal to its entry");
        }
    }
}

TEST(ReplayTest, AReplayToTheGamesEndStopsWithTheLosePanelsLinesWritten) {
    // Test that a replay that lasts until its game's end, here a campaign level left alone
    // until its clock runs out, stops in the frame the lose panel shows, with the panel's
    // reason, score and best already written: that frame's picture (the screenshot of a replay
    // without --frames) shows the panel as a player sees it, not with empty lines.
    test::TestGame game({.seed = 3});
    test::StartPlay(game, 1, "1-mixed");
    MapLoader::MapPlayer->HightScore = 4321;
    const RunResult r = RunFrames(game.engine(), game.backend(), 20000, nullptr, false, true);
    ASSERT_TRUE(Menu::IsLose);
    EXPECT_LT(r.frames, 20000) << "the run did not stop at the game's end";
    const auto textOf = [](const char* name) {
        const Ref<SceneObject> o = Find(name);
        return o ? o->GetComponent<Text>()->text : std::string("(no ") + name + ")";
    };
    EXPECT_EQ(textOf("Reason"), "Time's up");
    EXPECT_EQ(textOf("FinalScore"), std::to_string(MapLoader::score));
    EXPECT_EQ(textOf("BestLine"), "4321");
}

}  // namespace
}  // namespace jc
