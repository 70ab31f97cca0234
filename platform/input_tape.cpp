// Recording and replaying input, frame by frame.
#include "platform/input_tape.h"

#include <utility>

namespace jc {

namespace {

// The pixel of screen `to` that shows the world point under pixel `p` of screen `from`. The
// same size passes the point through untouched, so a recording replays bit for bit.
Vec2 Between(Vec2 p, const Camera& from, const Camera& to) {
    if (from.screenWidth == to.screenWidth && from.screenHeight == to.screenHeight &&
        from.center == to.center && from.viewWidth == to.viewWidth &&
        from.viewHeight == to.viewHeight)
        return p;
    return to.WorldToScreen(from.ScreenToWorld(p));
}

}  // namespace

Camera CameraFor(const Camera& like, int width, int height) {
    Camera c = like;
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

void InputRecorder::Record(const InputFrame& in, long long frame, const Camera& live) {
    InputFrame now = in;
    now.position = Between(in.position, live, CameraFor(live, width_, height_));
    for (const InputEvent& e : EventsBetween(before_, now, frame))
        events_.push_back(e);
    before_ = now;
}

InputReplay::InputReplay(std::vector<InputEvent> events, int width, int height)
    : events_(std::move(events)), width_(width), height_(height) {}

InputFrame InputReplay::Next(long long frame, const Camera& live) {
    InputFrame f;
    f.held = carried_.held;
    f.position = carried_.position;
    f.keysHeld = carried_.keysHeld;
    while (next_ < events_.size() && events_[next_].frame <= frame)
        ApplyInputEvent(f, events_[next_++]);
    carried_ = f;
    f.position = Between(f.position, CameraFor(live, width_, height_), live);
    return f;
}

}  // namespace jc
