// Game time. Frame time is scaled by the time scale (0 freezes the board and every scaled
// wait); the smoothed frame time evens out a real clock's jitter and is what motions use.
#pragma once

#include <cstdint>

namespace jc {

struct TimeState {
    double now = 0;          // scaled seconds since the engine started
    double unscaledNow = 0;  // real seconds since the engine started
    float frameTime = 0;     // scaled seconds of this frame
    float unscaledFrameTime = 0;
    float smoothFrameTime = 0;  // scaled
    float scale = 1;
    std::int64_t frame = 0;     // frames run so far, this one included
    double smoothUnscaled = 0;  // running average of the unscaled frame time
};

class Time {
  public:
    static float frameTime();
    static float smoothFrameTime();
    static float unscaledFrameTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
};

class Screen {
  public:
    static int width();
    static int height();
};

class Application {
  public:
    // Ends the game after the current frame.
    static void Quit();
};

}  // namespace jc
