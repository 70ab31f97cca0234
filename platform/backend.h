// What a backend supplies to the engine: the clock of a frame, the input snapshot, the screen,
// the sound output and the picture. The headless backend (headless/) steps a fixed 1/60 s and
// draws nothing; the SDL backend (sdl/) opens a window.
#pragma once

#include "platform/audio.h"
#include "platform/input.h"

namespace jc {

class Engine;

struct ScreenSize {
    int width = 720;
    int height = 1280;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Called at the start of every frame: returns the unscaled seconds this frame stands for.
    virtual double BeginFrame() = 0;
    virtual InputFrame PollInput() = 0;
    virtual ScreenSize screenSize() const = 0;
    virtual AudioOutput& audio() = 0;
    // The drawing pass of step 6 has run; show the frame.
    virtual void Present(const Engine& engine) = 0;
    // The platform asked to close (a window's close button).
    virtual bool closeRequested() const { return false; }
};

}  // namespace jc
