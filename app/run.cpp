// The game's start: pick a store and a backend, make the engine, register the scenes and run
// frames from the loading scene until the game quits or the asked frames are done.
#include "app/run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>

#include "app/bot.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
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
}

int RunGame(const Options& options, const fs::path& exeDir) {
    if (options.bot) return RunBot(options, exeDir);
    const fs::path assets = AssetsOrComplain(options, exeDir);
    if (assets.empty()) return 2;
    const fs::path storePath = options.store.empty() ? DefaultStorePath() : fs::path(options.store);
    std::unique_ptr<KeyValueStore> store = OpenSaveStore(storePath);
    std::unique_ptr<Backend> backend;
    SdlBackend* window = nullptr;
    if (options.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        SdlOptions sdl;
        sdl.assets = assets;
        sdl.offscreen = !options.screenshot.empty();
        sdl.software = options.software;
        sdl.sound = options.screenshot.empty();
        std::unique_ptr<SdlBackend> opened = SdlBackend::Open(sdl);
        if (!opened) {
            std::fprintf(stderr,
                         "jewels: no window could be opened; --headless runs without one\n");
            return 1;
        }
        window = opened.get();
        backend = std::move(opened);
    }
    OfflineAdsSdk ads;
    Engine engine(*backend, *store, ads, {SeedFrom(options), assets});
    RegisterGameScenes(engine);
    LoadStartScene(engine, options);

    long long frame = 0;
    while (!engine.quitRequested() && (!options.frames || frame < *options.frames)) {
        engine.RunFrame();
        ++frame;
    }
    if (window && options.timing) {
        const SdlBackend::Stats st = window->stats();
        std::fprintf(
            stderr,
            "jewels: first frame shown at %.1f ms since 1970; %lld frames run, %lld drawn\n",
            st.firstDrawnAt, st.framesRun, st.framesDrawn);
    }
    if (window && !options.screenshot.empty() && !window->SaveScreenshot(options.screenshot))
        return 1;
    if (options.printBoard) std::fputs(BoardText().c_str(), stdout);
    return 0;
}

}  // namespace jc
