// A build without SQLite (the one node runs) keeps no save file: the game plays on in memory.
#include "app/save_file.h"
#include "platform/log.h"

namespace jc {

std::unique_ptr<KeyValueStore> OpenPlayerStore(const Options&) {
    Log::Write(LogCode::StoreUnavailable,
               "this jewels keeps no save file (it has no SQLite); playing on with memory only");
    return std::make_unique<MemoryStore>();
}

std::filesystem::path DefaultSaveFile() {
    return {};
}

}  // namespace jc
