// The clock, the score bar and the outcome. The clock counts the plain frame time, the bonus
// routines wait scaled time, so a pause (time scale 0) holds all of them at once. The clock
// starts 5 s after the play screen, once the first fill (at 3.3 s) has landed.
#include "play/Menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"

namespace jc {

namespace {
constexpr float kClassicValue = 0.00564f;  // kFullBar / kLevelPoints
constexpr float kBarDepthScale = 0.2f;
}  // namespace

void Menu::OnStart() {
    onetime = false;
    if (MapLoader::Mode == PlayMode::kCampaign) {
        // The play screen's creation set the clock to TIMEPLAYER.
        value = kFullBar / MapLoader::time;
    } else {
        ShowBar(0);
        value = kClassicValue;
        scorebar = 0;
    }
    StartRoutine(wait());
}

void Menu::OnFrame() {
    if (isRun && MapLoader::Mode == PlayMode::kCampaign) timeCountdown();
    if (isRun && MapLoader::Mode == PlayMode::kClassic) ScoreInc();
    if (MapLoader::Mode == PlayMode::kCampaign) ShowSeconds();
}

void Menu::ShowSeconds() {
    Text* t = clockText.get();
    if (!t) return;
    // Whole seconds, counting down to 0 as the clock runs out; a clock jewel's last step that
    // carries the clock a little past its full time still reads as the full time.
    const float left = std::clamp(MapLoader::time, 0.0f, MapLoader::TIMEPLAYER);
    const std::string text = std::to_string(static_cast<int>(std::ceil(left)));
    if (t->text != text) t->text = text;
}

Routine Menu::wait() {
    co_await WaitSeconds{5};
    isRun = true;
}

void Menu::ShowBar(float length) {
    if (TimeBar.size() < 2) return;
    // A clock that a sweep set running again after the end may read below 0; the bar then
    // shows nothing rather than a mirrored stub.
    if (SceneObject* bar = TimeBar[1].get())
        bar->localScale = {std::max(length, 0.0f), 1, kBarDepthScale};
}

void Menu::timeCountdown() {
    ShowBar(value * MapLoader::time);
    MapLoader::time -= Time::frameTime();
    // Once won the clock declares nothing, and a loss is declared once: a colour bomb's sweep
    // that ends after the clock ran out sets the clock running again.
    if (MapLoader::time <= 0 && !IsWin && !IsLose) {
        isRun = false;
        if (LoseUI) LoseUI->SetActive(true);
        IsLose = true;
        if (Sound::sound) Sound::sound->fail();
    }
}

void Menu::ScoreInc() {
    if (scorebar <= kLevelPoints) {
        ShowBar(value * static_cast<float>(scorebar));
        return;
    }
    if (onetime) return;
    onetime = true;
    StartRoutine(ClassicUplevel());
}

Routine Menu::ClassicUplevel() {
    JewelSpawn::spawnStart = false;
    shared::Touch::supportTimeRp = HintTimes::kSearchAfterRefill;
    // These clears score as any other.
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column)
            if (Jewel* jewel = j.get()) jewel->Destroying();
    co_await WaitSeconds{1.5f};
    const int level = MapLoader::MapPlayer ? MapLoader::MapPlayer->Level : 1;
    // The score carries on into the next classic level; the best classic score is kept only
    // when the game ends.
    MapLoader::MapPlayer = MapLoader::NewClassicRecord(level + 1);
    MapLoader::Mode = PlayMode::kClassic;
    LoadScene(GlobalConsts::SCENE_PLAY);
}

void Menu::Win() {
    // A level already lost stays lost.
    if (IsLose) return;
    if (Sound::sound) Sound::sound->pass();
    isRun = false;
    if (WinUI) WinUI->SetActive(true);
    IsWin = true;
}

void Menu::timeinc(float _time) {
    if (IsLose) return;
    StartRoutine(inctimepersecond(_time));
}

Routine Menu::inctimepersecond(float t) {
    // Single precision on purpose: 22 takes 56 steps, since 55 subtractions of 0.4f leave a
    // little above 0. A step that begins below the cap may carry the clock up to 0.4 s past it.
    constexpr float kStep = 0.4f;
    for (float rem = t; rem > 0; rem -= kStep) {
        co_await WaitSeconds{0.01f};
        if (MapLoader::TIMEPLAYER > MapLoader::time) MapLoader::time += kStep;
    }
}

void Menu::scoreinc(std::int64_t _score) {
    StartRoutine(incscorepersecond(_score));
}

Routine Menu::incscorepersecond(std::int64_t s) {
    // 5001 at most: the value that starts the classic level-up.
    for (std::int64_t rem = s; rem > 0; rem -= 1) {
        co_await WaitSeconds{0.02f};
        if (scorebar <= kLevelPoints) scorebar += 1;
    }
}

}  // namespace jc
