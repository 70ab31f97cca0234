// Reading the stored level table, with the mends of a damaged save.
#include "progress/StoredLevelTable.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/CampaignShape.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/LevelTableMerge.h"
#include "progress/PlayerPrefsSerializer.h"

namespace jc {

namespace {

constexpr const char* kDefaultTable = "WorldData";

// The default table, or no text when the asset is missing or is no level document.
std::optional<std::string> DefaultTableText(LevelDocumentRead* parsed = nullptr) {
    std::optional<std::string> text = TextAssets::Load(kDefaultTable);
    if (!text) return std::nullopt;
    LevelDocumentRead read = ReadLevelDocument(*text);
    if (!read.readable) {
        Log::Once(LogCode::LevelDataUnreadable, kDefaultTable,
                  "the default level table 'WorldData' is not a level document; the saved "
                  "table cannot be seeded or completed from it");
        return std::nullopt;
    }
    if (read.malformedValues > 0)
        Log::Once(LogCode::LevelRecordMalformed, kDefaultTable,
                  "default level table 'WorldData': " + std::to_string(read.malformedValues) +
                      " unreadable value(s), first " + read.firstMalformed);
    if (parsed) *parsed = std::move(read);
    return text;
}

}  // namespace

bool SeedLevelTable() {
    LevelDocumentRead defaults;
    const std::optional<std::string> text = DefaultTableText(&defaults);
    if (!text) return false;
    // Copied as it is, unless another copy of the game on the same save has put a table there
    // since this one looked: then its progress stays.
    const std::string key = PlayerPrefsSerializer().key;
    Store::MergeString(key, LevelTableMerge(defaults.Maps, *text, key));
    Store::SetString("FIRSTTIME", "False");
    return true;
}

std::vector<PlayerRef> LoadLevelTable() {
    PlayerPrefsSerializer prefs;
    // A game started straight on a level (a map on the command line, a bot) has never passed
    // the world screen's first-run seeding: with no table and no first-run flag yet, this is
    // that first run, not a lost table.
    if (!Store::HasKey(prefs.key) && !Store::HasKey("FIRSTTIME")) SeedLevelTable();
    LevelDocumentRead read = prefs.LoadDocument();
    if (!read.readable) {
        std::string text = Store::GetString(prefs.key, "");
        const std::string what = text.size() > kLargestLevelDocument
                                     ? "the saved level table is " + std::to_string(text.size()) +
                                           " bytes, more than any level table"
                                     : "the saved level table is not a level document";
        Log::Once(LogCode::LevelDataUnreadable, prefs.key,
                  text.empty() ? "the saved level table is missing; starting from the default "
                                 "table"
                               : what + "; it is kept under '" + std::string(kUnreadableDataKey) +
                                     "' and the default table takes its place");
        bool seeded = false;
        {
            // One commit: the default table never takes the place of a text not kept aside.
            // Seeded first, so that memory lets go of the text under "DATA" before it holds
            // the copy: a text of any size is held twice at most.
            StoreBatch mend(Engine::current().store());
            seeded = SeedLevelTable();
            // An empty text holds nothing to keep, and must not replace an earlier one that does.
            if (!text.empty()) Store::SetString(kUnreadableDataKey, text);
            text = {};
        }
        if (seeded) read = prefs.LoadDocument();
    }
    const std::size_t stored = read.Maps.size();
    if (read.readable && stored < static_cast<std::size_t>(Campaign::kLevels)) {
        LevelDocumentRead defaults;
        if (DefaultTableText(&defaults)) {
            for (std::size_t i = stored;
                 i < static_cast<std::size_t>(Campaign::kLevels) && i < defaults.Maps.size(); ++i)
                read.Maps.push_back(defaults.Maps[i]);
            if (read.Maps.size() > stored) {
                prefs.Maps = read.Maps;
                prefs.SavePref();
                Log::Once(LogCode::LevelTableCompleted, prefs.key,
                          "the saved level table held " + std::to_string(stored) +
                              " of the levels; the others come from the default table");
            }
        }
    }
    return std::move(read.Maps);
}

}  // namespace jc
