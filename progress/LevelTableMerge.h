// Two copies of the game on one save each keep their wins. What a copy saves of the level
// table is merged into what the save holds at that moment, record by record: a level's
// unlocked flag, stars and best score only ever rise, whichever copy raised them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"
#include "progress/Player.h"

namespace jc {

// The text the save is to hold when this copy saves `mine` (its table, written as `mineText`
// under `key`) where the save holds `stored`. Nothing there, or text that is no level
// document (one over kLargestLevelDocument is not even copied), gives `mineText` as it is; a table
// `mine` raises nothing in, `stored` as it is; else the stored table with each record raised to the
// best of both and the records only `mine` has added at its end. Records only the save has stay as
// they are.
std::string MergeLevelTables(std::optional<std::string_view> stored,
                             const std::vector<PlayerRef>& mine, const std::string& mineText,
                             const std::string& key);

// The merge KeyValueStore::MergeString applies to save `maps` under `key` this way. It keeps
// copies of the records, so later changes to them are not part of this save.
KeyValueStore::TextMerge LevelTableMerge(const std::vector<PlayerRef>& maps,
                                         const std::string& key);
// The same for a table already written as text (the default table, copied unchanged).
KeyValueStore::TextMerge LevelTableMerge(const std::vector<PlayerRef>& maps, std::string text,
                                         const std::string& key);

}  // namespace jc
