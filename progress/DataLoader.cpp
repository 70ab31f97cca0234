// The world screen's load of the level table, and its lock marks and "/99" counters.
#include "progress/DataLoader.h"

#include <string>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "platform/statics.h"

namespace jc {

namespace {
// The table before any world screen has loaded it.
std::vector<PlayerRef> InitialDataPlayer() {
    return {};
}
}  // namespace

std::vector<PlayerRef> DataLoader::DataPlayer = InitialDataPlayer();

void DataLoader::ResetStatics() {
    DataPlayer = InitialDataPlayer();
}
JC_REGISTER_STATICS(DataLoader);

void DataLoader::OnCreate() {
    DataPlayer.clear();
    SaveDataToList();
}

void DataLoader::DataDefaultLoader() {}

void DataLoader::SaveDataToList() {
    setWorldUnlock();
}

void DataLoader::setWorldUnlock() {
    for (int w = 0; w < kWorlds; ++w) {
        SceneObject* button = worlds[static_cast<std::size_t>(w)].get();
        if (!button) continue;
        const std::size_t first = static_cast<std::size_t>(w * kLevelsPerWorld);
        const bool open =
            first < DataPlayer.size() && DataPlayer[first] && DataPlayer[first]->UnLocked;
        Ref<SceneObject> lock = button->childCount() > 0 ? button->Child(0) : Ref<SceneObject>();
        Ref<SceneObject> counter = button->childCount() > 1 ? button->Child(1) : Ref<SceneObject>();
        if (open) {
            if (lock) lock->SetActive(false);
            if (counter)
                if (Ref<Text> text = counter->GetComponent<Text>())
                    text->text = std::to_string(UnlockCount(DataPlayer, w)) + "/99";
        } else {
            if (Ref<BoxHitArea> hit = button->GetComponent<BoxHitArea>()) hit->SetEnabled(false);
            if (counter) counter->SetActive(false);
        }
    }
}

int DataLoader::UnlockCount(const std::vector<PlayerRef>& l, int worldindex) {
    int count = 0;
    const std::size_t first = static_cast<std::size_t>(worldindex * kLevelsPerWorld);
    for (std::size_t i = first; i < first + kLevelsPerWorld && i < l.size(); ++i)
        count += l[i] && l[i]->UnLocked ? 1 : 0;
    return count;
}

}  // namespace jc
