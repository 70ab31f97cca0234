// The game's start: pick a store and a backend, make the engine, register the scenes and run
// frames from the loading scene until the game quits or the asked frames are done.
#include "app/run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>

#include "app/ads_choice.h"
#include "app/bot.h"
#include "app/window.h"
#include "content/GameContent.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "play/BoardText.h"
#include "play/MapLoader.h"
#include "scenes/Scenes.h"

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
        std::fprintf(stderr, "jewels: no assets folder%s%s\n", options.assets.empty() ? "" : " at ",
                     options.assets.c_str());
    return assets;
}

std::uint64_t SeedFrom(const Options& options) {
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

namespace {

// The home menu is what applies the stored "sound" and "music" switches (until then every
// cue is silent). A start straight on the board never sees it, so the command line applies
// them as the menu would, "ON" when never set; a normal start leaves them to the menu.
void ApplyStoredSoundSwitches(Engine& engine) {
    const KeyValueStore& store = engine.store();
    Sound::isSound = store.GetString("sound", "ON") == "ON";
    if (Music* music = Music::music.get()) {
        if (store.GetString("music", "ON") == "ON")
            music->MusicON();
        else
            music->MusicOFF();
    }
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
    } else {
        MapLoader::StartCampaign(options.map, options.level.value_or(1));
    }
    engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
    ApplyStoredSoundSwitches(engine);
}

int RunGame(const Options& options, const fs::path& exeDir) {
    Log::SetVerbose(options.verbose);
    if (options.bot) return RunBot(options, exeDir);
    const fs::path assets = AssetsOrComplain(options, exeDir);
    if (assets.empty()) return 2;
    const GameContent content;
    // The window first: a start that cannot show one leaves no save file behind.
    std::unique_ptr<GameWindow> window;
    HeadlessBackend headless;
    if (!options.headless) {
        window = GameWindow::Open(options, assets, content);
        if (!window) {
            std::fprintf(stderr,
                         "jewels: no window could be opened; --headless runs without one\n");
            return 1;
        }
    }
    Backend& backend = window ? window->backend() : headless;
    const fs::path storePath = options.store.empty() ? DefaultStorePath() : fs::path(options.store);
    std::unique_ptr<KeyValueStore> store = OpenSaveStore(storePath);
    const AdsChoice ads = ChooseAds(options);
    backend.SetHouseAds(ads.house);
    Engine engine(backend, *store, *ads.sdk, {SeedFrom(options), assets});
    RegisterGameScenes(engine);
    LoadStartScene(engine, options);

    RunPlan plan;
    plan.frames = options.frames;
    backend.Run(engine, plan);
    if (window && options.timing)
        for (const std::string& line : window->TimingReport())
            std::fprintf(stderr, "jewels: %s\n", line.c_str());
    if (window && !options.screenshot.empty() && !window->SaveScreenshot(options.screenshot))
        return 1;
    if (options.printBoard) std::fputs(BoardText().c_str(), stdout);
    return 0;
}

}  // namespace jc
