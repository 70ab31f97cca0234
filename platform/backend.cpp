// The turn every backend's loop is made of, so that the hooks sit in the same place around
// the engine's frame whichever backend runs it.
#include "platform/backend.h"

#include "platform/engine.h"

namespace jc {

bool Backend::RunIsOver(const Engine& engine, const RunPlan& plan, long long framesRun) {
    return engine.quitRequested() || (plan.frames && framesRun >= *plan.frames);
}

bool Backend::Turn(Engine& engine, const RunPlan& plan, long long& framesRun) {
    if (plan.beforeFrame) plan.beforeFrame();
    engine.RunFrame();
    ++framesRun;
    return !plan.afterFrame || plan.afterFrame();
}

}  // namespace jc
