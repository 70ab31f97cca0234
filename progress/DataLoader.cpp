// The world screen's load of the level table, and its lock marks and "/99" counters.
#include "progress/DataLoader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "progress/PlayerPrefsSerializer.h"
#include "progress/StoredLevelTable.h"

namespace jc {

namespace {

// The first-run flag: "True" or "False", in any case.
std::optional<bool> ParseFirstTime(std::string_view text) {
    const auto is = [&](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

}  // namespace

void DataLoader::OnCreate() {
    DataPlayer = {};
    const std::optional<bool> firstTime = ParseFirstTime(Store::GetString("FIRSTTIME", "True"));
    if (firstTime.value_or(false)) {
        DataDefaultLoader();
    } else if (!firstTime) {
        // A damaged flag says nothing either way: a stored table with text in it is used (or
        // mended, should it not read); with none, this is as good as a first run.
        if (Store::GetString(PlayerPrefsSerializer().key, "").empty())
            DataDefaultLoader();
        else
            Store::SetString("FIRSTTIME", "False");
    }
    SaveDataToList();
}

void DataLoader::DataDefaultLoader() {
    SeedLevelTable();
}

void DataLoader::SaveDataToList() {
    std::vector<PlayerRef> stored = LoadLevelTable();
    // Records past the table's end stay in the save, untouched by later saves.
    if (stored.size() > static_cast<std::size_t>(Campaign::kLevels))
        stored.resize(Campaign::kLevels);
    DataPlayer = std::move(stored);
    // Only a damaged default table leaves levels without a record; they stay closed.
    while (DataPlayer.size() < static_cast<std::size_t>(Campaign::kLevels)) {
        auto closed = std::make_shared<Player>();
        closed->Level = static_cast<std::int32_t>(DataPlayer.size()) + 1;
        DataPlayer.push_back(std::move(closed));
    }
    setWorldUnlock();
}

void DataLoader::setWorldUnlock() {
    for (int w = 0; w < Campaign::kWorlds; ++w) {
        SceneObject* button = worlds[static_cast<std::size_t>(w)].get();
        if (!button) continue;
        const std::size_t first = static_cast<std::size_t>(w * Campaign::kLevelsPerWorld);
        const bool open =
            first < DataPlayer.size() && DataPlayer[first] && DataPlayer[first]->UnLocked;
        Ref<SceneObject> lock = button->childCount() > 0 ? button->Child(0) : Ref<SceneObject>();
        Ref<SceneObject> counter = button->childCount() > 1 ? button->Child(1) : Ref<SceneObject>();
        if (open) {
            if (lock) lock->SetActive(false);
            if (counter)
                if (Ref<Text> text = counter->GetComponent<Text>())
                    text->text = Campaign::UnlockCounter(UnlockCount(DataPlayer, w));
        } else {
            if (Ref<BoxHitArea> hit = button->GetComponent<BoxHitArea>()) hit->SetEnabled(false);
            if (counter) counter->SetActive(false);
        }
    }
}

int DataLoader::UnlockCount(const std::vector<PlayerRef>& l, int worldindex) {
    int count = 0;
    const std::size_t first = static_cast<std::size_t>(worldindex * Campaign::kLevelsPerWorld);
    for (std::size_t i = first; i < first + Campaign::kLevelsPerWorld && i < l.size(); ++i)
        count += l[i] && l[i]->UnLocked ? 1 : 0;
    return count;
}

}  // namespace jc
