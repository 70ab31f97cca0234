// A recording of a run's input, and its replay. Both sit between the backend's live input and
// the engine (Backend::NextInput), so whatever made the input (a player, the bot's scripted
// pointer) is recorded, and a replay puts the script's snapshots in place of the live input.
//
// Points are kept in the pixels of the screen size the script names (its `size` line): a
// recording taken in a window of another size, or replayed in one, is turned through the camera
// into the same world points, so it presses the same jewels.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/input_script.h"

namespace jc {

// The camera as it would be on a screen of that size.
Camera CameraFor(const Camera& like, int width, int height);

class InputRecorder {
  public:
    // Points are written in the pixels of a width x height screen.
    InputRecorder(int width, int height) : width_(width), height_(height) {}
    // The engine's snapshot of frame `frame`, taken on the screen `live` shows.
    void Record(const InputFrame& in, long long frame, const Camera& live);
    const std::vector<InputEvent>& events() const { return events_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_, height_;
    InputFrame before_;
    std::vector<InputEvent> events_;
};

class InputReplay {
  public:
    // `events` in the pixels of a width x height screen, frames never decreasing.
    InputReplay(std::vector<InputEvent> events, int width, int height);
    // The snapshot of frame `frame` on the screen `live` shows: the pointer as the events up
    // to this frame leave it, with this frame's presses, releases and back key.
    InputFrame Next(long long frame, const Camera& live);
    // Every event has been played.
    bool done() const { return next_ >= events_.size(); }

  private:
    std::vector<InputEvent> events_;
    int width_, height_;
    std::size_t next_ = 0;
    InputFrame carried_;  // in the script's pixels, edges cleared
};

}  // namespace jc
