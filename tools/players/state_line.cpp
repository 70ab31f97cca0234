// The state line, read from the play screen's shared state.
#include "tools/players/state_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/GlobalConsts.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/WinUI.h"

namespace jc {

namespace {

// The win panel's rating once it has opened: its score froze the time bonus then, while the
// clock may still take in a clock jewel's last steps. Before, the rating it is about to give.
// The final score the win panel rates and records. The panel reckons it once, as it is shown;
// the clock may still climb after that, while a clock jewel's steps run out.
std::int64_t WonScore() {
    const Ref<SceneObject> top = Find("top");
    const Ref<Menu> menu = top ? top->GetComponent<Menu>() : Ref<Menu>();
    const Ref<jc::WinUI> panel =
        menu && menu->WinUI ? menu->WinUI->GetComponent<jc::WinUI>() : Ref<jc::WinUI>();
    return panel && panel->score > 0 ? panel->score : WinUI::FinalScore();
}

}  // namespace

std::string OutcomeWord() {
    if (Menu::IsWin) return "won";
    if (Menu::IsLose) return "lost";
    return "playing";
}

std::string ClockText() {
    return SecondsText(MapLoader::time);
}

std::string SecondsText(double seconds) {
    const double tenths = std::floor(std::max(0.0, seconds) * 10);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
    return text;
}

int PlayedLevel() {
    return MapLoader::MapPlayer ? MapLoader::MapPlayer->Level : 0;
}

std::string StateLine(const std::string& sceneName) {
    std::string line = "scene=\"" + sceneName + "\"";
    if (sceneName != GlobalConsts::SCENE_PLAY) return line;
    const bool campaign = MapLoader::Mode == PlayMode::kCampaign;
    line += campaign ? " mode=campaign" : " mode=classic";
    line += " level=" + std::to_string(PlayedLevel());
    line += " score=" + std::to_string(MapLoader::score);
    if (campaign)
        line += " time=" + ClockText();
    else
        line += " bar=" + std::to_string(Menu::scorebar);
    line += " outcome=" + OutcomeWord();
    line += std::string(" paused=") + (Touch::isPause ? "1" : "0");
    if (campaign && Menu::IsWin) {
        const std::int64_t final = WonScore();
        line +=
            " stars=" + std::to_string(WinUI::StarsFor(final)) + " final=" + std::to_string(final);
    } else if (campaign) {
        line += " stars=0";
    }
    if (const Ref<SceneObject> t = Find("Touch"))
        if (const Ref<Touch> touch = t->GetComponent<Touch>(); touch && touch->cursor.shown())
            line += " cursor=" + std::to_string(touch->cursor.cell().x) + "," +
                    std::to_string(touch->cursor.cell().y);
    return line;
}

}  // namespace jc
