// The level document: the text in which the level table is saved and shipped ("WorldData").
// Writing gives one exact layout; reading cares only for the element and attribute names, so
// a hand-edited or foreign-written table still loads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Player.h"

namespace jc {

// A table of every level is some 30 KB: a text over this size is no table, and parsing it
// would cost the memory and time of a table hundreds of times over.
inline constexpr std::size_t kLargestLevelDocument = 16 * 1024 * 1024;

struct LevelDocumentRead {
    // False when the text is no level document at all: nothing parsable, no root or more than
    // one, a root other than "WorldMap", or over kLargestLevelDocument bytes (not parsed).
    // Such a text has no records.
    bool readable = false;
    std::vector<PlayerRef> Maps;  // new records, in document order
    // Values inside records that could not be read (a non-number, a boolean other than
    // "true"/"false"/"1"/"0", a number out of range); each left its field at the initial value.
    int malformedValues = 0;
    std::string firstMalformed;  // which record and attribute, for the log
};

// `key` is the text of the document's "key" element. The bytes are UTF-8: the declaration's
// "utf-16" belongs to the format's fixed layout and says nothing about them.
std::string WriteLevelDocument(const std::vector<PlayerRef>& maps, std::string_view key);

// Parses in place: the text is taken (moved in from the store, it is not copied again).
LevelDocumentRead ReadLevelDocument(std::string text);

}  // namespace jc
