// The level table in the key-value store: one level document under `key`. Every save writes
// the whole document, merged into the stored one so that no level's unlocked flag, stars or
// best score goes down; a load gives new record objects and leaves `Maps` alone.
#pragma once

#include <string>
#include <vector>

#include "progress/LevelDocument.h"
#include "progress/Player.h"

namespace jc {

class PlayerPrefsSerializer {
  public:
    std::vector<PlayerRef> Maps;
    std::string key = "DATA";

    // Writes `Maps` and `key` as the level document under `key`, merged into what the save
    // holds there at that moment (MergeLevelTables).
    void SavePref() const;
    // The records stored under `key`; none when the text there is no level document. A value
    // that cannot be read inside a record is logged once and left at its initial value.
    std::vector<PlayerRef> LoadPref() const;
    // Replaces Maps[lv - 1] and saves. Fill `Maps` from LoadPref() first.
    void Update(int lv, PlayerRef map);

    // LoadPref with what it found: whether the text is a level document at all.
    LevelDocumentRead LoadDocument() const;
};

}  // namespace jc
