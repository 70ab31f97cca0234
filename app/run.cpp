// The game's start: pick a store and a backend, make the engine, register the scenes and run
// frames (played live, by the bot, or from a replay's script, and recorded when asked) until
// the game quits, the asked frames are done, or a checked run breaks a board rule.
#include "app/run.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "app/ads_choice.h"
#include "app/input_files.h"
#include "app/save_file.h"
#include "app/window.h"
#include "board/LevelMapAsset.h"
#include "content/GameContent.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/input_tape.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "play/BoardInvariants.h"
#include "play/BoardText.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "progress/StoredLevelTable.h"
#include "scenes/Scenes.h"
#include "tools/players/bot.h"
#include "tools/players/state_line.h"

namespace jc {

namespace fs = std::filesystem;

fs::path FindAssets(const std::string& asked, const fs::path& exeDir) {
    std::error_code ec;
    if (!asked.empty()) return fs::is_directory(asked, ec) ? fs::path(asked) : fs::path();
    const fs::path candidates[] = {exeDir / "assets",
                                   exeDir / ".." / "share" / "jewel-cascade" / "assets",
                                   fs::path(JC_SOURCE_ASSETS)};
    for (const fs::path& p : candidates)
        if (fs::is_directory(p, ec)) return fs::weakly_canonical(p, ec);
    return {};
}

fs::path AssetsOrComplain(const Options& options, const fs::path& exeDir) {
    fs::path assets = FindAssets(options.assets, exeDir);
    if (assets.empty())
        std::fprintf(
            stderr, "jewels: no assets folder%s\n",
            options.assets.empty() ? "" : (" at " + Quoted(options.assets, kQuotedPath)).c_str());
    return assets;
}

std::uint64_t SeedFrom(const Options& options) {
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

namespace {

// The home menu is what applies the stored "sound" switch (until then every cue is silent;
// the music keeps its switch from its first frame). A start straight on the board never sees
// the menu, so the command line applies it as the menu would, "ON" when never set; a normal
// start leaves it to the menu.
void ApplyStoredSoundSwitch(Engine& engine) {
    Sound::isSound = engine.store().GetString("sound", "ON") == "ON";
}

// The save's record of the level that --map and --level name, as the level screen would
// start it (so its best score shows, and a poorer play keeps it); none when the start names
// no level, or the save holds another map at that number.
PlayerRef StoredLevel(const Options& options) {
    if (!options.level || options.map.empty()) return {};
    const std::vector<PlayerRef> table = LoadLevelTable();
    const int index = *options.level - 1;
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    const PlayerRef& record = table[static_cast<std::size_t>(index)];
    return record && record->Name == options.map ? record : PlayerRef();
}

}  // namespace

void LoadStartScene(Engine& engine, const Options& options) {
    if (options.mode.empty() && options.map.empty()) {
        engine.LoadFirstScene(GlobalConsts::SCENE_LOADING);
        return;
    }
    if (options.mode == "classic") {
        MapLoader::StartClassic();
        if (!options.map.empty()) MapLoader::MapPlayer->Name = options.map;
    } else if (PlayerRef stored = StoredLevel(options)) {
        MapLoader::StartCampaign(std::move(stored));
    } else {
        MapLoader::StartCampaign(options.map, options.level.value_or(1));
    }
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    ApplyStoredSoundSwitch(engine);
}

void ShowSaveNotices(KeyValueStore& store, Backend& backend) {
    store.SetSaveWatcher([&backend](SaveNews news) {
        backend.ShowNotice(std::string(news == SaveNews::NotSaved ? GameContent::kSaveRefused
                                                                  : GameContent::kSaveResumed),
                           GameContent::kNoticeSeconds);
    });
}

namespace {

// A board rule broken in a checked run: the frame, the rule and the board, on stderr.
void ReportViolation(long long frame, const BoardViolation& v) {
    std::fprintf(stderr, "jewels: board rule broken at frame %lld: %s: %s\n%s", frame,
                 v.rule.c_str(), v.detail.c_str(), BoardText().c_str());
}

}  // namespace

RunResult RunFrames(Engine& engine, Backend& backend, std::optional<long long> frames, Bot* bot,
                    bool checkRules, bool untilTheEnd) {
    RunResult result;
    RunPlan plan;
    plan.frames = frames;
    if (bot) plan.beforeFrame = [bot] { bot->BeforeFrame(); };
    plan.afterFrame = [&] {
        ++result.frames;
        if (bot) {
            const bool goOn = bot->AfterFrame();
            result.broken = bot->violation();
            return goOn;
        }
        if (checkRules && (result.broken = CheckBoardInvariants())) return false;
        return !(untilTheEnd && (Menu::IsWin || Menu::IsLose));
    };
    backend.Run(engine, plan);
    return result;
}

int RunGame(const Options& given, const fs::path& exeDir) {
    Log::SetVerbose(given.verbose);
    // A replay starts as its script says.
    Options options = given;
    std::optional<InputScript> script;
    if (!given.replay.empty()) {
        ReplayStart start = ReadReplay(given);
        if (!start.error.empty()) {
            std::fprintf(stderr, "jewels: %s\n", start.error.c_str());
            return 2;
        }
        options = start.options;
        script = std::move(start.script);
    }
    const fs::path assets = AssetsOrComplain(options, exeDir);
    if (assets.empty()) return 2;
    // A map named on the command line (or by a replay's args line) that cannot be played
    // ends the run as a bad option does, before a window opens or the save is touched.
    if (!options.map.empty() &&
        !ReadLevelMap(TextAssets(assets), options.map, "the game does not start"))
        return 2;
    // A recording that cannot be kept is said before the game, not after it.
    if (!options.record.empty() && !std::ofstream(options.record, std::ios::app)) {
        std::fprintf(stderr, "jewels: cannot write the input script %s\n",
                     Quoted(options.record, kQuotedPath).c_str());
        return 2;
    }
    const GameContent content;
    // The window first: a start that cannot show one leaves no save file behind.
    std::unique_ptr<GameWindow> window;
    HeadlessBackend headless;
    if (script && script->width) headless.SetScreen({*script->width, *script->height});
    if (!options.headless) {
        window = GameWindow::Open(options, assets, content);
        if (!window) {
            std::fprintf(stderr,
                         "jewels: no window could be opened; --headless runs without one\n");
            return 1;
        }
    }
    Backend& backend = window ? window->backend() : headless;
    // A bot game or a replay keeps no save unless --store names one: neither is the player's
    // own game, and a replay starts from the same store each time.
    std::unique_ptr<KeyValueStore> store;
    if ((options.bot || script) && options.store.empty())
        store = std::make_unique<MemoryStore>();
    else
        store = OpenPlayerStore(options);
    // In the window a player hears of a save the file refused; headless, the log says it.
    if (window) ShowSaveNotices(*store, backend);
    if (options.bot) headless.recorder().SetKeepHistory(false);
    const AdsChoice ads = ChooseAds(options);
    backend.SetHouseAds(ads.house);
    const std::uint64_t seed = SeedFrom(options);
    Engine engine(backend, *store, *ads.sdk, {seed, assets});
    RegisterGameScenes(engine);
    LoadStartScene(engine, options);

    const ScreenSize screen = backend.screenSize();
    std::optional<InputReplay> replay;
    if (script)
        replay.emplace(script->events, script->width.value_or(screen.width),
                       script->height.value_or(screen.height));
    std::optional<InputRecorder> recorder;
    if (!options.record.empty()) recorder.emplace(screen.width, screen.height);
    backend.SetReplay(replay ? &*replay : nullptr);
    backend.SetRecorder(recorder ? &*recorder : nullptr);

    std::optional<Bot> bot;
    if (options.bot) {
        bot.emplace(engine, headless, Bot::StyleNamed(options.botStyle), seed);
        bot->SetSession(options.botSession);
        bot->SetKeys(options.botKeys);
        bot->SampleMemoryEvery(options.memoryEvery);
        if (options.botPace == "person") bot->PlayAtPersonPace();
    }
    // A replay ends with the game it recorded, unless the command line asks for a number of
    // frames: then it runs them all, to see what follows the end (the panel, say).
    const RunResult result = RunFrames(engine, backend, options.frames, bot ? &*bot : nullptr,
                                       options.checkRules, script.has_value() && !given.frames);
    backend.SetReplay(nullptr);
    backend.SetRecorder(nullptr);

    int code = 0;
    if (result.broken) {
        ReportViolation(result.frames, *result.broken);
        code = 1;
    }
    if (window && options.timing)
        for (const std::string& line : window->TimingReport())
            std::fprintf(stderr, "jewels: %s\n", line.c_str());
    if (window && !options.screenshot.empty() && !window->SaveScreenshot(options.screenshot))
        code = 1;
    if (bot) std::printf("%s\n", bot->Summary().c_str());
    if (options.printBoard) std::fputs(BoardText().c_str(), stdout);
    if (options.printState) std::printf("%s\n", StateLine(engine.sceneName()).c_str());
    if (recorder) {
        const std::string text =
            WriteInputScript(RecordedScript(options, seed, recorder->width(), recorder->height(),
                                            result.frames, recorder->events()));
        std::ofstream out(options.record, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::fprintf(stderr, "jewels: the input script %s could not be written\n",
                         Quoted(options.record, kQuotedPath).c_str());
            code = 1;
        }
    }
    return code;
}

}  // namespace jc
