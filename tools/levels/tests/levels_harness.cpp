// The level tools' test helpers.
#include "tools/levels/tests/levels_harness.h"

#include <cassert>

#include "frontend/GlobalConsts.h"
#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/statics.h"
#include "platform/store.h"
#include "play/MapLoader.h"
#include "progress/Player.h"
#include "scenes/Scenes.h"

namespace jc::levels::test {

namespace fs = std::filesystem;

// Text row r lands at y = kRows - 1 - r, so with nine rows the entry at row 0, column 4 becomes
// g[4][8] and the last row becomes y = 0. Only the number of rows is asserted; each row must
// itself hold at least kColumns entries.
BoardGrid<int> Grid(const std::vector<std::vector<int>>& rowsTopFirst) {
    assert(rowsTopFirst.size() == kRows && "a grid has nine rows");
    BoardGrid<int> g{};
    for (int r = 0; r < kRows; ++r)
        for (int x = 0; x < kColumns; ++x)
            g[x][kRows - 1 - r] =
                rowsTopFirst[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
    return g;
}

BoardGrid<int> Drawn(const std::vector<std::string>& rowsTopFirst) {
    assert(rowsTopFirst.size() == kRows && "a drawing has nine rows");
    BoardGrid<int> g{};
    for (int r = 0; r < kRows; ++r)
        for (int x = 0; x < kColumns; ++x) {
            const char c = rowsTopFirst[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            // Any character not listed here, '.' included, becomes 0, so a mistyped letter
            // silently reads as a hole.
            g[x][kRows - 1 - r] = c == '#'   ? 1
                                  : c == 'L' ? 14
                                  : c == 'I' ? 15
                                  : c == '2' ? 2
                                  : c == '3' ? 3
                                             : 0;
        }
    return g;
}

struct PlayScreen::Game {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    // Declared last because it is built from the three members above: they are constructed before
    // it and destroyed after it.
    Engine engine;
    Game(const fs::path& assets, std::uint64_t seed)
        : engine(backend, store, ads, EngineConfig{seed, assets}) {}
};

PlayScreen::PlayScreen(const fs::path& assets, const std::string& mapName, std::uint64_t seed) {
    Statics::ResetAll();
    Log::Clear();
    Log::SetEcho(false);
    game_ = std::make_unique<Game>(assets, seed);
    RegisterGameScenes(game_->engine);
    // As the level screen starts a level.
    auto record = std::make_shared<Player>();
    record->Level = 1;
    record->Name = mapName;
    record->UnLocked = true;
    // The level is chosen before the play scene is loaded below.
    MapLoader::StartCampaign(record);
    game_->engine.LoadFirstScene(GlobalConsts::SCENE_PLAY);
}

PlayScreen::~PlayScreen() {
    // Released by hand so that the engine is gone before the statics are reset; left to the
    // member's own destruction, it would outlive this body.
    game_.reset();
    Statics::ResetAll();
}

void PlayScreen::Frames(int n) {
    for (int i = 0; i < n; ++i)
        game_->engine.RunFrame();
}

// The predicate is tested before each frame, so one that already holds runs no frame. With
// maxFrames 3 there are at most three frames and four tests, the last one judging the state after
// the final frame.
bool PlayScreen::FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        game_->engine.RunFrame();
    }
    return done();
}

}  // namespace jc::levels::test
