// What a backend supplies to the engine: the clock of a frame, the input snapshot, the screen,
// the sound output and the picture, and the loop that runs the frames. The headless backend
// (headless/) steps a fixed 1/60 s as fast as it can and draws nothing; the SDL backend (sdl/)
// opens a window and paces the frames at 60 a second.
//
// The backend owns the loop because only it knows when the next frame is due: a window waits
// for its step, a browser is called once per animation frame, a test runs them back to back.
// Whatever the loop, each step is one Turn: the plan's hook before, the engine's frame, the
// plan's hook after; or, while a house interstitial shows, a held step in which the game's
// frame waits and the ad takes the input, as behind a phone's full-screen ad.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/input.h"

namespace jc {

class Engine;
class HouseAdsSdk;
struct Camera;
class InputRecorder;
class InputReplay;

struct ScreenSize {
    // The longest side of a window SDL opens: a screen or a script's size beyond it is no
    // window anybody plays on.
    static constexpr int kLargestSide = 16384;
    int width = 720;
    int height = 1280;
};

// How long a run goes on and what its caller does around each frame.
struct RunPlan {
    std::optional<long long> frames;  // stop after this many; none: until the game quits
    // Before each frame, for whoever scripts the input (the bot presses here).
    std::function<void()> beforeFrame;
    // After each frame; false ends the run (the bot's broken board rule).
    std::function<bool()> afterFrame;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Runs frames until the plan is done, the game quits or the platform closes; returns the
    // number of frames run. A browser backend would instead hand Turn to the browser's
    // animation-frame callback and return at once.
    virtual long long Run(Engine& engine, const RunPlan& plan) = 0;

    // Called by the engine at the start of every frame: returns the unscaled seconds this
    // frame stands for.
    virtual double BeginFrame() = 0;
    virtual InputFrame PollInput() = 0;
    virtual ScreenSize screenSize() const = 0;
    virtual AudioOutput& audio() = 0;
    // The drawing pass of step 6 has run; show the frame.
    virtual void Present(const Engine& engine) = 0;
    // The platform asked to close (a window's close button).
    virtual bool closeRequested() const { return false; }
    // A line for the player about something outside the play (a save the file refused), at
    // the top of the picture above everything for `seconds` of frames run; a new one takes
    // the place of the last. A backend without a picture ignores it: the log says the same.
    virtual void ShowNotice([[maybe_unused]] std::string text, [[maybe_unused]] double seconds) {}

    // The house ads this backend runs above every scene (their clock, their hold on the game's
    // frames, and in a window their pictures), or none. It must outlive the runs.
    void SetHouseAds(HouseAdsSdk* ads) { houseAds_ = ads; }
    HouseAdsSdk* houseAds() const { return houseAds_; }

    // Every backend steps 1/60 s of game time a frame.
    static constexpr double kStepSeconds = 1.0 / 60.0;

    // The input the engine takes for frame `frame`: the live input, or a replay's snapshot in
    // its place, written down by a recorder when there is one. `camera` turns script pixels
    // into this screen's. The live input is taken either way, so it never piles up. The keys'
    // repeat and the key mode are worked out here, after the replay, so a replay repeats alike.
    InputFrame NextInput(long long frame, const Camera& camera);
    // The keys' pointer, put into every snapshot after the live input or a replay's.
    KeyPointer& keyPointer() { return keyPointer_; }
    // Either may be none; both must outlive the runs they take part in.
    void SetReplay(InputReplay* replay) { replay_ = replay; }
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  protected:
    // Whether a run with this plan is over after `framesRun` frames.
    static bool RunIsOver(const Engine& engine, const RunPlan& plan, long long framesRun);
    // One step of a run: the hook before, the engine's frame, the hook after; or a held step
    // (the house interstitial takes this step's input and the picture is shown again, the
    // game's frame and its hooks wait). False when the hook after ends the run.
    bool Turn(Engine& engine, const RunPlan& plan, long long& framesRun);

  private:
    HouseAdsSdk* houseAds_ = nullptr;
    KeyTracker keys_;
    KeyPointer keyPointer_;
    InputReplay* replay_ = nullptr;
    InputRecorder* recorder_ = nullptr;
};

}  // namespace jc
