// The start of a game. Its timeline, in scaled seconds from the start of the play screen:
//   0     reset the game state, show the background, the best score and the level banner
//         (the board is built from the level map by the board root's own start step)
//   1.5   the board slides in from the right
//   3.3   the first fill: every jewel falls 11 rows into place, and the drop timer starts
#include "play/MapLoader.h"

#include <memory>
#include <utility>

#include "clearing/Effect.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/Menu.h"
#include "play/Process.h"
#include "progress/CampaignShape.h"
#include "progress/ClassicHightScore.h"

namespace jc {

Routine MapLoader::startRoutine() {
    Time::SetTimeScale(1);
    shared::Touch::supportTime = HintTimes::kFirstIdle;
    if (Mode == PlayMode::kCampaign) {
        // Campaign only: a classic level-up keeps the score of the classic game.
        starwin = nullptr;
        score = 0;
        Starwin = false;
    }
    Menu::IsWin = false;
    shared::Touch::isPause = false;
    Menu::IsLose = false;
    Effect::SetCount = 0;
    Effect::bonusLighting = 0;
    setbackground();
    setLvlabel();

    co_await WaitSeconds{1.5f};
    CellScript::movedone = false;
    co_await WaitSeconds{1.8f};
    JewelSpawn::isRespawn = true;
    if (Ref<Process> process = GetComponent<Process>()) process->SetEnabled(true);
}

void MapLoader::setbackground() {
    if (BackGroundSprite.empty()) return;
    int index = 1;
    if (Mode == PlayMode::kCampaign) {
        const std::string name = MapPlayer ? MapPlayer->Name : std::string();
        index = name.empty() ? 0 : name.front() - '0';
        if (index < 1 || index > static_cast<int>(BackGroundSprite.size())) {
            // A level whose map is missing has said so once already, in its own line, and
            // plays nothing: a second line about its background would tell nothing new.
            if (TextAssets::Exists("Maps/" + name))
                Log::Once(LogCode::BackgroundFallback, "background:" + name,
                          "level '" + name +
                              "' names no background (its first character must be 1 to 3); "
                              "showing the first one");
            index = 1;
        }
    } else {
        index = Random::Range(1, 4);
        if (index > static_cast<int>(BackGroundSprite.size())) index = 1;
    }
    if (Sprite* bg = BackGround.get())
        bg->sprite = BackGroundSprite[static_cast<std::size_t>(index - 1)];
}

PlayerRef MapLoader::NewClassicRecord(int level) {
    auto record = std::make_shared<Player>();
    record->Level = level;
    record->Name = "classic";
    record->Stars = 0;
    record->UnLocked = true;
    // Read as the lose panel reads it: a damaged value counts as no best score yet.
    record->HightScore = ReadClassicHightScore();
    return record;
}

void MapLoader::StartCampaign(PlayerRef record) {
    MapPlayer = std::move(record);
    Mode = PlayMode::kCampaign;
}

void MapLoader::StartCampaign(const std::string& mapName, int level) {
    auto record = std::make_shared<Player>();
    record->Level = level;
    record->Name = mapName;
    record->UnLocked = true;
    StartCampaign(std::move(record));
}

void MapLoader::StartClassic() {
    MapPlayer = NewClassicRecord(1);
    Mode = PlayMode::kClassic;
    score = 0;
}

void MapLoader::setLvlabel() {
    if (!MapPlayer) return;
    const int n = Campaign::NumberInWorld(MapPlayer->Level);
    if (Text* best = TextMenu[1].get()) best->text = std::to_string(MapPlayer->HightScore);
    if (Text* level = TextMenu[2].get()) level->text = std::to_string(n);
    // The banner has two digits; a classic level past 297 shows the last two.
    const int shown = ((n % 100) + 100) % 100;
    if (SceneObject* number = lv[1].get()) {
        const std::array<int, 2> digits = {shown / 10, shown % 10};
        for (int i = 0; i < 2 && i < number->childCount(); ++i)
            if (Ref<Sprite> s = number->Child(i)->GetComponent<Sprite>())
                s->sprite =
                    numbersprite[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)])];
    }
    for (const Ref<SceneObject>& banner : lv)
        if (banner) Destroy(Instantiate(banner), 2);
}

void MapLoader::Scoreupdate() {
    if (Text* t = TextMenu[0].get()) t->text = std::to_string(score);
}

}  // namespace jc
