// The counters are the board's shared state: EffectTimer::Combo, reset by the combo clock, and
// Effect's bonusLighting and SetCount, reset by the start of every play screen.
#include "clearing/Score.h"

#include "board/BoardState.h"
#include "clearing/Effect.h"
#include "clearing/EffectTimer.h"
#include "clearing/GameEditor.h"
#include "clearing/ScreenCalls.h"

namespace jc {

int ScoreJewel() {
    EffectTimer::isResetCombo = false;
    const int step = Score::Step(EffectTimer::Combo);
    if (!shared::Menu::IsLose && !shared::Menu::IsWin)
        shared::MapLoader::score += Score::kPoints * (step + 1);
    if (shared::MapLoader::Mode == PlayMode::kClassic)
        if (Ref<ClockAndScoreBar> top = TopClock()) top->scoreinc(Score::kBarPoints * (step + 1));
    return step;
}

void CountScoredJewel() {
    EffectTimer::Combo += 1;
    Effect::bonusLighting += 1;
    Effect::SetCount += 1;
    if (Effect::bonusLighting == Score::kStrikeEvery) {
        GameEditor::LightingRandomPoint();
        Effect::bonusLighting = 0;
    }
    if (Effect::SetCount == Score::kLineGrantEvery) {
        Effect::SetCount = 0;
        GameEditor::addLighting();
    }
}

}  // namespace jc
