// The turn every backend's loop is made of, so that the hooks sit in the same place around
// the engine's frame whichever backend runs it.
#include "platform/backend.h"

#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/input_tape.h"

namespace jc {

InputFrame Backend::NextInput(long long frame, const Camera& camera) {
    InputFrame in = PollInput();
    if (replay_) in = replay_->Next(frame, camera);
    if (recorder_) recorder_->Record(in, frame, camera);
    keys_.Update(in);
    keyPointer_.Apply(in, camera);
    return in;
}

bool Backend::RunIsOver(const Engine& engine, const RunPlan& plan, long long framesRun) {
    return engine.quitRequested() || (plan.frames && framesRun >= *plan.frames);
}

bool Backend::Turn(Engine& engine, const RunPlan& plan, long long& framesRun) {
    if (houseAds_) {
        houseAds_->Advance(kStepSeconds);
        if (houseAds_->interstitialShowing()) {
            // The engine's clock, steps and routines stand still; only the ad moves. The step
            // still counts towards the plan's frames, so a run of N steps ends.
            const ScreenSize screen = screenSize();
            engine.camera().screenWidth = screen.width;
            engine.camera().screenHeight = screen.height;
            InputFrame in = PollInput();
            keys_.Update(in);
            houseAds_->TakeInput(in, engine.camera());
            houseAds_->Poll();
            Present(engine);
            ++framesRun;
            return true;
        }
    }
    if (plan.beforeFrame) plan.beforeFrame();
    engine.RunFrame();
    ++framesRun;
    return !plan.afterFrame || plan.afterFrame();
}

}  // namespace jc
