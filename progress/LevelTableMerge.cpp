// Merging a level table into the stored one.
#include "progress/LevelTableMerge.h"

#include <memory>
#include <utility>

#include "progress/LevelDocument.h"

namespace jc {

std::string MergeLevelTables(std::optional<std::string_view> stored,
                             const std::vector<PlayerRef>& mine, const std::string& mineText,
                             const std::string& key) {
    if (!stored || stored->size() > kLargestLevelDocument) return mineText;
    // The reader parses in place, so it gets its own copy and `stored` stays intact for the return
    // at the end.
    LevelDocumentRead read = ReadLevelDocument(std::string(*stored));
    if (!read.readable) return mineText;
    std::vector<PlayerRef>& table = read.Maps;
    bool raised = false;
    // Records pair up by position, not by their Level field, and no entry of `mine` may be null.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const Player& m = *mine[i];
        if (i >= table.size()) {
            table.push_back(std::make_shared<Player>(m));
            raised = true;
            continue;
        }
        Player& s = *table[i];
        if (m.UnLocked && !s.UnLocked) {
            s.UnLocked = true;
            raised = true;
        }
        // Each field rises on its own, so a record can mix both sides: 3 stars with 500 stored and
        // 2 stars with 800 here give 3 stars with 800.
        if (m.Stars > s.Stars) {
            s.Stars = m.Stars;
            raised = true;
        }
        if (m.HightScore > s.HightScore) {
            s.HightScore = m.HightScore;
            raised = true;
        }
    }
    return raised ? WriteLevelDocument(table, key) : std::string(*stored);
}

namespace {

// Copying the vector alone would still share the records it points to. A null entry becomes a
// default Player, since the merge dereferences each one without a check.
std::vector<PlayerRef> Copies(const std::vector<PlayerRef>& maps) {
    std::vector<PlayerRef> copies;
    copies.reserve(maps.size());
    for (const PlayerRef& record : maps)
        copies.push_back(std::make_shared<Player>(record ? *record : Player{}));
    return copies;
}

}  // namespace

KeyValueStore::TextMerge LevelTableMerge(const std::vector<PlayerRef>& maps,
                                         const std::string& key) {
    return LevelTableMerge(maps, WriteLevelDocument(maps, key), key);
}

KeyValueStore::TextMerge LevelTableMerge(const std::vector<PlayerRef>& maps, std::string text,
                                         const std::string& key) {
    // The merge owns its records, text and key, so it does not need the caller's arguments to
    // exist when it runs.
    return
        [mine = Copies(maps), text = std::move(text), key](std::optional<std::string_view> stored) {
            return MergeLevelTables(stored, mine, text, key);
        };
}

}  // namespace jc
