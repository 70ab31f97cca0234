// The stored level table under a fuzzer: any text at all as the save's "DATA", loaded with the
// mends the world screen and a recorded win make. It leads to a table of all 297 levels and a
// readable "DATA" holding that table; text that is no level document is kept, byte for byte,
// under "DATA.unreadable"; the player's own records stay first and as they were; and a second
// load mends and writes nothing more. (The reader alone, much faster, has its own target.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/StoredLevelTable.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/same_records.h"

namespace {

using jc::fuzz::SameRecords;

class FuzzStore : public jc::MemoryStore {
  public:
    void Clear() { values_.clear(); }
};

// One engine for the whole run: the mends go through the running engine's store and assets.
struct Game {
    Game() : engine(backend, store, ads, {1, JC_SOURCE_ASSETS}) { jc::Log::SetEcho(false); }
    jc::HeadlessBackend backend;
    FuzzStore store;
    jc::OfflineAdsSdk ads;
    jc::Engine engine;
};

void CheckMends(Game& game, const std::string& text, const jc::LevelDocumentRead& read) {
    game.store.Clear();
    jc::Log::Clear();
    game.store.SetString("FIRSTTIME", "False");
    game.store.SetString("DATA", text);
    const std::vector<jc::PlayerRef> table = jc::LoadLevelTable();

    constexpr std::size_t kLevels = jc::Campaign::kLevels;
    JC_FUZZ_CHECK(table.size() >= kLevels, "any stored text gives a table of every level");
    const jc::LevelDocumentRead stored = jc::ReadLevelDocument(game.store.GetString("DATA", ""));
    JC_FUZZ_CHECK(stored.readable && stored.Maps.size() >= kLevels,
                  "after the load the save holds a level document of every level");
    JC_FUZZ_CHECK(SameRecords(stored.Maps, table, table.size()),
                  "the save holds the table the game plays on");
    if (read.readable) {
        JC_FUZZ_CHECK(SameRecords(table, read.Maps, read.Maps.size()),
                      "the player's own records stay first and as they were");
        JC_FUZZ_CHECK(!game.store.HasKey(jc::kUnreadableDataKey),
                      "a readable table is not set aside");
    } else if (text.empty()) {
        JC_FUZZ_CHECK(!game.store.HasKey(jc::kUnreadableDataKey),
                      "an empty text has nothing to set aside");
    } else {
        JC_FUZZ_CHECK(game.store.GetString(jc::kUnreadableDataKey, "") == text,
                      "text that is no level document is kept byte for byte");
    }

    jc::Log::Clear();
    const std::string mended = game.store.GetString("DATA", "");
    const std::vector<jc::PlayerRef> second = jc::LoadLevelTable();
    JC_FUZZ_CHECK(!jc::Log::Has(jc::LogCode::LevelDataUnreadable) &&
                      !jc::Log::Has(jc::LogCode::LevelTableCompleted),
                  "a mended table needs no second mend");
    JC_FUZZ_CHECK(game.store.GetString("DATA", "") == mended, "a second load writes nothing");
    JC_FUZZ_CHECK(second.size() == table.size() && SameRecords(second, table, table.size()),
                  "a second load gives the same table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckMends(game, text, jc::ReadLevelDocument(text));
    return 0;
}
