// The keys' names and what a run of frames makes of them: the typing repeat and whether the
// player is on the keys.
#include "platform/input.h"

#include <array>

namespace jc {

namespace {
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "Up", "Down", "Left", "Right", "W", "A", "S", "D", "Space", "Enter", "Tab", "Shift", "P"};
}  // namespace

std::string_view KeyName(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

void KeyTracker::Update(InputFrame& frame) {
    frame.keysRepeated.clear();
    for (int i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        if (frame.keysPressed.has(k)) {
            // A press counts from here, also one that follows a release in this same frame.
            heldFrames_[i] = 0;
            frame.keysRepeated.add(k);
        } else if (frame.keysHeld.has(k)) {
            const int held = ++heldFrames_[i];
            if (held >= kKeyRepeatDelayFrames &&
                (held - kKeyRepeatDelayFrames) % kKeyRepeatEveryFrames == 0)
                frame.keysRepeated.add(k);
        }
        if (!frame.keysHeld.has(k)) heldFrames_[i] = 0;
    }
    if (!frame.keysPressed.empty()) keyMode_ = true;
    if (frame.pressed) keyMode_ = false;
    frame.keyMode = keyMode_;
}

void KeyPointer::Hold(Vec2 world) {
    state_ = State::Pressing;
    lift_ = false;
    world_ = world;
}

void KeyPointer::Lift() {
    if (state_ != State::Free) lift_ = true;
}

void KeyPointer::Apply(InputFrame& frame, const Camera& camera) {
    if (state_ == State::Free) return;
    if (frame.pressed) {
        // The player's own pointer: the keys let go of it, without a release of their own.
        Drop();
        return;
    }
    frame.position = camera.WorldToScreen(world_);
    if (state_ == State::Pressing) {
        frame.pressed = frame.held = true;
        state_ = State::Holding;
        return;
    }
    if (lift_) {
        frame.released = true;
        frame.held = false;
        Drop();
        return;
    }
    frame.held = true;
}

}  // namespace jc
