// The win panel. The board stays locked until the scene changes.
#include "play/WinUI.h"

#include "clearing/GameEditor.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "progress/WonLevel.h"

namespace jc {

std::int64_t WinUI::FinalScore() {
    // Whole seconds only: 100.7 s left is worth 100 of them.
    return MapLoader::score + static_cast<std::int64_t>(MapLoader::time) * kBonusPerSecond;
}

int WinUI::StarsFor(std::int64_t _score) {
    return _score >= kThreeStars ? 3 : _score >= kTwoStars ? 2 : 1;
}

void WinUI::OnCreate() {
    HideBanner();
    GameEditor::down = true;
    score = FinalScore();
    const std::int64_t bonus = score - MapLoader::score;
    const std::int64_t best = MapLoader::MapPlayer ? MapLoader::MapPlayer->HightScore : 0;
    // The best as it will be once saved, shown before anything is.
    if (Text* t = text[0].get()) t->text = std::to_string(score);
    if (Text* t = text[1].get()) t->text = std::to_string(best >= score ? best : score);
    if (Text* t = text[2].get()) t->text = std::to_string(bonus);
    setStar(score);
}

int WinUI::setStar(std::int64_t _score) {
    const int stars = StarsFor(_score);
    for (int i = 0; i < stars; ++i)
        if (const SceneObject* place = star[static_cast<std::size_t>(i)].get())
            spawnStar(place->localPosition);
    return stars;
}

void WinUI::spawnStar(Vec3 position) {
    if (!goldStar) return;
    Ref<SceneObject> s = Instantiate(goldStar, StarParent);
    s->localPosition = {position.x, position.y, -0.2f};
    s->localScale = {1, 1, 1};
}

void WinUI::SavePlayer() {
    // Rating the score again makes the earned stars once more, as the rating always has.
    if (MapLoader::MapPlayer) RecordWonLevel(MapLoader::MapPlayer, score, setStar(score));
}

void WinUI::ButtonAction(const std::string& buttonname) {
    // Whatever stopped the time before the end, the next screen runs.
    if (buttonname == "menu" || buttonname == "restart" || buttonname == "next")
        Time::SetTimeScale(1);
    if (buttonname == "menu") {
        StartFlash(0, 1, 0);
        LeaveForMenu();
    } else if (buttonname == "restart") {
        StartFlash(1, 3, 2);
        LoadScene(GlobalConsts::SCENE_PLAY);
    } else if (buttonname == "next") {
        StartFlash(2, 5, 4);
        SavePlayer();
        ShowInterstitial();
    } else {
        return;
    }
    ShowBanner();
}

void WinUI::holdeffect(const std::string& nameobj) {
    const char* names[3] = {"menu", "restart", "next"};
    for (int i = 0; i < 3; ++i)
        if (nameobj == names[i]) {
            Click();
            ShowSprite(i, 2 * i + 1);
        }
}

void WinUI::unSelect() {
    for (int i = 0; i < 3; ++i)
        ShowSprite(i, 2 * i);
}

}  // namespace jc
