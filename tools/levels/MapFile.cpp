// Map text and reading maps back through the game.
#include "tools/levels/MapFile.h"

#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/statics.h"
#include "platform/store.h"
#include "play/CellScript.h"

namespace jc::levels {

// Writes grids as map text, mirrors them, and reads maps back through the game's own loader.
// GameMapReader clears the process-wide statics before it builds its engine and again after taking
// it down, and silences the log echo in between. A failed Read gets its reason from the log.
std::string MapText(const BoardGrid<int>& codes) {
    std::string text;
    for (int y = kRows - 1; y >= 0; --y) {
        for (int x = 0; x < kColumns; ++x)
            text += (x ? "\t" : "") + std::to_string(codes[x][y]);
        text += '\n';
    }
    return text;
}

BoardGrid<int> Mirrored(const BoardGrid<int>& codes) {
    BoardGrid<int> out{};
    // The outer index is the column, so whole columns move: with seven, column 0 takes column 6
    // and column 3 stays.
    for (int x = 0; x < kColumns; ++x)
        out[x] = codes[kColumns - 1 - x];
    return out;
}

struct GameMapReader::Game {
    HeadlessBackend backend;
    MemoryStore store;
    OfflineAdsSdk ads;
    // Declared last because its constructor takes the three members above.
    Engine engine;
    explicit Game(const std::filesystem::path& root)
        : engine(backend, store, ads, EngineConfig{1, root}) {}
};

GameMapReader::GameMapReader(const std::filesystem::path& assetsRoot) {
    Statics::ResetAll();
    Log::SetEcho(false);
    game_ = std::make_unique<Game>(assetsRoot);
}

GameMapReader::~GameMapReader() {
    // Without this the engine would outlive the reset below, since members are destroyed after the
    // destructor's body.
    game_.reset();
    Statics::ResetAll();
    Log::SetEcho(true);
}

MapRead GameMapReader::Read(const std::string& name) {
    // Leaves only this read's entries, so the last one can explain a refusal.
    Log::Clear();
    MapRead read;
    read.codes = CellScript::loadLevelMap(name);
    if (!read.codes) {
        const auto& entries = Log::Entries();
        read.error = entries.empty() ? "the map could not be read" : entries.back().text;
    }
    return read;
}

}  // namespace jc::levels
