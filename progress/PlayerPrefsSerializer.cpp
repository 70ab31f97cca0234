// The save store's level table.
#include "progress/PlayerPrefsSerializer.h"

#include <cassert>
#include <utility>

#include "platform/log.h"
#include "platform/store.h"
#include "progress/LevelTableMerge.h"

namespace jc {

void PlayerPrefsSerializer::SavePref() const {
    // Merged, not replaced: another copy of the game on the same save keeps its wins.
    Store::MergeString(key, LevelTableMerge(Maps, key));
}

// Touches neither `Maps` nor the store. Unreadable values only cause a log entry; whether the text
// is a document at all is left in `readable`, which LoadLevelTable checks before it seeds the
// default table.
LevelDocumentRead PlayerPrefsSerializer::LoadDocument() const {
    LevelDocumentRead read = ReadLevelDocument(Store::GetString(key, ""));
    if (read.malformedValues > 0)
        Log::Once(LogCode::LevelRecordMalformed, key,
                  "saved level table '" + key + "': " + std::to_string(read.malformedValues) +
                      " unreadable value(s), first " + read.firstMalformed +
                      "; each counts as not stored");
    return read;
}

std::vector<PlayerRef> PlayerPrefsSerializer::LoadPref() const {
    return LoadDocument().Maps;
}

// `lv` counts from 1, so level 5 replaces Maps[4]. The slot then shares the caller's record, and
// the save that follows writes the whole table, not just this level.
void PlayerPrefsSerializer::Update(int lv, PlayerRef map) {
    assert(lv >= 1 && static_cast<std::size_t>(lv) <= Maps.size() &&
           "Update needs the level's place in Maps: fill Maps from LoadPref() first");
    Maps[static_cast<std::size_t>(lv - 1)] = std::move(map);
    SavePref();
}

}  // namespace jc
