// The headless backend: a fixed 1/60 s step, a scripted pointer, back key and keys, a screen of a
// chosen size, and a sound output that records every request. Tests, bots and benchmarks run
// on it; the same seed and script give the same run.
#pragma once

#include <cassert>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/math.h"

namespace jc {

class RecordingAudio : public AudioOutput {
  public:
    struct Request {
        enum Kind { Once, Loop, Mute, Unmute, Stop } kind;
        std::string clip;
        int voice = 0;
    };
    void PlayOnce(std::string_view clip, float volume) override;
    int StartLoop(std::string_view clip, float volume, bool muted) override;
    void SetMuted(int voice, bool muted) override;
    void StopVoice(int voice) override;

    const std::vector<Request>& requests() const { return requests_; }
    // How many times this clip was played once.
    int CountPlayed(std::string_view clip) const;
    bool isMuted(int voice) const;
    void Clear() { requests_.clear(); }
    // Benchmarks and bots play for a long time; they may keep no history.
    void SetKeepHistory(bool keep) { keep_ = keep; }

  private:
    std::vector<Request> requests_;
    std::vector<std::pair<int, bool>> voices_;  // voice, muted
    int nextVoice_ = 1;
    bool keep_ = true;
};

class HeadlessBackend : public Backend {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit HeadlessBackend(ScreenSize screen = {720, 1280}) : screen_(screen) {}

    // Frames back to back, with no clock to wait for.
    long long Run(Engine& engine, const RunPlan& plan) override;
    double BeginFrame() override { return kStep; }
    InputFrame PollInput() override;
    ScreenSize screenSize() const override { return screen_; }
    AudioOutput& audio() override { return audio_; }
    void Present(const Engine&) override { ++presented_; }

    // Scripted input for the next frame. Press and release may fall in the same frame; a move
    // with the pointer up leaves it where it is, as a lifted finger or a hovering mouse does.
    void Press(Vec2 pixel);
    void Release(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Back();
    // A key going down or up in the next frame; both may fall in the same frame.
    void KeyDown(Key key);
    void KeyUp(Key key);

    void SetScreen(ScreenSize screen) {
        assert(screen.width >= 1 && screen.height >= 1 &&
               screen.width <= ScreenSize::kLargestSide &&
               screen.height <= ScreenSize::kLargestSide &&
               "a screen is 1 to ScreenSize::kLargestSide pixels a side: check a script's size");
        screen_ = screen;
    }
    RecordingAudio& recorder() { return audio_; }
    long long framesPresented() const { return presented_; }

  private:
    ScreenSize screen_;
    RecordingAudio audio_;
    InputFrame next_;
    long long presented_ = 0;
};

}  // namespace jc
