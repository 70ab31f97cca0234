// The play screen's objects, found by name as the clearing code has always found them.
#include "clearing/ScreenCalls.h"

#include "platform/engine.h"

namespace jc {

Ref<ClockAndScoreBar> TopClock() {
    if (Ref<SceneObject> top = Find("top")) return top->GetComponent<ClockAndScoreBar>();
    return {};
}

Ref<ScoreText> ScreenScore() {
    if (Ref<SceneObject> screen = Find("Screen")) return screen->GetComponent<ScoreText>();
    return {};
}

}  // namespace jc
