// The level table as the save keeps it, mended so that a damaged save never strands the
// player: text that is no level document is set aside and the default table takes its place,
// and a table that lost records gets them back from the default table.
#pragma once

#include <vector>

#include "progress/Player.h"

namespace jc {

// Where an unreadable "DATA" is kept, so that nothing the player had is ever thrown away.
inline constexpr const char* kUnreadableDataKey = "DATA.unreadable";

// Copies the default table, the text asset "WorldData", under "DATA" unchanged and stores
// "False" under "FIRSTTIME". Writes nothing and returns false when the asset cannot be read
// as a level document.
bool SeedLevelTable();

// The stored records, in stored order. Unreadable "DATA" (absent, empty, no level document)
// is copied to "DATA.unreadable" when it holds any text, and the default table is seeded in
// its place; a table of fewer than 297 records is completed from the default table and
// written back. Each mend is logged once. Fewer than 297 records only if the default table
// itself is damaged.
std::vector<PlayerRef> LoadLevelTable();

}  // namespace jc
