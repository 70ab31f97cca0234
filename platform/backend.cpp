// The turn every backend's loop is made of, so that the hooks sit in the same place around
// the engine's frame whichever backend runs it.
#include "platform/backend.h"

#include "platform/engine.h"
#include "platform/input_tape.h"

namespace jc {

InputFrame Backend::NextInput(long long frame, const Camera& camera) {
    InputFrame in = PollInput();
    if (replay_) in = replay_->Next(frame, camera);
    if (recorder_) recorder_->Record(in, frame, camera);
    return in;
}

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
