// Recording a won level. The table entry of the level just opened and the record the next
// play runs on are two objects holding the same values: the next win of that level puts its
// record into the table, so the table catches up then.
#include "progress/WonLevel.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progress/CampaignShape.h"
#include "progress/DataLoader.h"
#include "progress/PlayerPrefsSerializer.h"
#include "progress/StoredLevelTable.h"

namespace jc {

namespace {

void GoHome() {
    LoadScene(GlobalConsts::SCENE_HOME);
}

}  // namespace

void RecordWonLevel(PlayerRef& current, std::int64_t score, std::int32_t stars) {
    assert(current && "RecordWonLevel needs the level being played (MapLoader::MapPlayer)");
    assert(stars >= 0 && stars <= 3 && "a level earns 0 to 3 stars");
    Player& cur = *current;
    // The last level has no next one to open: its win is not recorded at all.
    if (cur.Level == Campaign::kLevels) {
        GoHome();
        return;
    }
    if (cur.Level < 1 || cur.Level > Campaign::kLevels) {
        Log::Once(LogCode::LevelRecordMalformed, "Level " + std::to_string(cur.Level),
                  "a won level numbered " + std::to_string(cur.Level) +
                      " has no place in the level table; nothing is recorded");
        GoHome();
        return;
    }
    if (cur.HightScore < score) cur.HightScore = score;
    if (cur.Stars < stars) cur.Stars = stars;
    const std::size_t index = static_cast<std::size_t>(cur.Level - 1);
    std::vector<PlayerRef>& table = DataLoader::DataPlayer;
    if (index < table.size()) table[index] = current;

    PlayerRef next;
    {
        // Both saves or neither: a crash between them must not keep the win with the next
        // level still closed.
        StoreBatch batch(Engine::current().store());
        PlayerPrefsSerializer prefs;
        prefs.Maps = LoadLevelTable();
        if (prefs.Maps.size() <= index + 1) {
            Log::Once(LogCode::LevelDataUnreadable, "next level",
                      "the saved level table has no level after " + std::to_string(cur.Level) +
                          "; nothing is recorded");
            GoHome();
            return;
        }
        // A map played on its own under this number (from the command line) is not this
        // level of the save: its win would put another map in the level's place.
        const Player& stored = *prefs.Maps[index];
        if (stored.Name != cur.Name) {
            GoHome();
            return;
        }
        // A record that did not come from the save (a start by map name) may know less than
        // the save does; what was reached once is never taken back.
        cur.HightScore = std::max(cur.HightScore, stored.HightScore);
        cur.Stars = std::max(cur.Stars, stored.Stars);
        prefs.Update(cur.Level, current);
        next = prefs.Maps[index + 1];
        next->UnLocked = true;
        prefs.Update(cur.Level + 1, next);
    }
    if (index + 1 < table.size()) table[index + 1]->UnLocked = true;
    current = next;
    LoadScene(GlobalConsts::SCENE_PLAY);
}

}  // namespace jc
