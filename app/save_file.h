// Where a player's own game keeps its save: natively the SQLite file, which a build without
// SQLite (the one run under node) does not have. The browser's page has a store of its own.
#pragma once

#include <filesystem>
#include <memory>

#include "app/options.h"
#include "platform/store.h"

namespace jc {

// The file --store names, else the one in the user's data folder; memory only, said once in
// the log, where there is no file to keep.
std::unique_ptr<KeyValueStore> OpenPlayerStore(const Options& options);

// The save file a player's game keeps without --store; empty where there is none.
std::filesystem::path DefaultSaveFile();

}  // namespace jc
