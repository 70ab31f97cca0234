// The browser's backend: frames from the page's animation frames, the picture on a 2D canvas,
// the pointer from pointer events (mouse, touch and pen alike), the game's keys from the
// keyboard, Escape and the browser's back button as the back key, and sound through Web Audio. The
// page's side of it is platform/web/library_jewels.js; this side is plain C++ calling it.
//
// A browser cannot be waited in: Run hands the loop to the page and returns at once, and the
// end of the run comes later, as a call of `onRunEnd`. Every animation frame runs at most one
// Turn, and a Turn is always one 1/60 s step: a display faster than 60 Hz has frames skipped, a
// slow frame or one after the page was hidden still counts as one step, so the game clock never
// jumps. While the page is hidden the page asks for no frames at all.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/clip_samples.h"
#include "platform/draw_list.h"
#include "platform/input_queue.h"
#include "platform/looks.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"

namespace jc {

struct WebOptions {
    // How the game's animators and clips move, and the sound of each clip; either may be null
    // (nothing animates; silence). Both must outlive the backend.
    const Looks* looks = nullptr;
    const ClipSamples* sounds = nullptr;
};

class WebBackend : public Backend {
  public:
    explicit WebBackend(WebOptions options);
    ~WebBackend() override;

    // Starts the page's frames and returns at once: no frame has run yet.
    long long Run(Engine& engine, const RunPlan& plan) override;
    double BeginFrame() override;
    InputFrame PollInput() override { return input_.Take(); }
    ScreenSize screenSize() const override { return screen_; }
    AudioOutput& audio() override { return audio_; }
    void Present(const Engine& engine) override;
    void ShowNotice(std::string text, double seconds) override;

    // Called with the frames run when a run ends: the plan done, the game quit, or the plan's
    // hook ended it. The page's frames stop before it is called.
    void SetOnRunEnd(std::function<void(long long frames)> onRunEnd) {
        onRunEnd_ = std::move(onRunEnd);
    }

    // --- what the page reports (library_jewels.js, through the jc_web_* functions)
    // An animation frame at `nowMs` (the page's clock): a Turn when one is due.
    void AnimationFrame(double nowMs);
    void TakeInput(const InputEvent& event) { input_.Add(event); }
    void Resized(ScreenSize screen);
    // Hidden: no frames until visible again, the sound suspended; the next frame after it
    // counts as one step.
    void VisibilityChanged(bool visible);

    bool running() const { return engine_ != nullptr; }
    long long framesRun() const { return frames_; }
    // Frames presented and frames whose picture was drawn (the rest equalled the last).
    long long framesPresented() const { return presented_; }
    long long framesDrawn() const { return canvas_.drawn(); }

  private:
    void EndRun();

    WebOptions options_;
    StillLooks still_;
    DrawListBuilder drawList_;
    WebCanvas canvas_;
    WebAudio audio_;
    InputQueue input_;
    ScreenSize screen_{720, 1280};
    std::vector<DrawItem> withAds_;  // the frame's list with the house ads and the notice on top
    std::string notice_;             // ShowNotice's line, while noticeSteps_ last
    long long noticeSteps_ = 0;

    Engine* engine_ = nullptr;  // while a run goes on
    RunPlan plan_;
    long long frames_ = 0;
    long long presented_ = 0;
    std::function<void(long long)> onRunEnd_;
    double lastFrameMs_ = -1;  // the page's clock at the last animation frame seen
    double dueMs_ = 0;         // time owed towards the next step, at most one step
    bool preparedSound_ = false;
};

}  // namespace jc
