// The save of a player's own game on SQLite.
#include "app/save_file.h"
#include "platform/sqlite/sqlite_store.h"

namespace jc {

std::unique_ptr<KeyValueStore> OpenPlayerStore(const Options& options) {
    return OpenSaveStore(options.store.empty() ? DefaultStorePath()
                                               : std::filesystem::path(options.store));
}

std::filesystem::path DefaultSaveFile() {
    return DefaultStorePath();
}

}  // namespace jc
