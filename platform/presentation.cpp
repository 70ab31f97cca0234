// The small amount of behaviour the presentation components have.
#include "platform/presentation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace jc {

// Gives animators named integers, starts clips by name and tests points against a box. Parameter
// writes are stamped with scaled time, clip starts with unscaled time.
void Animator::SetInteger(std::string_view name, int value) {
    writtenAtTime_ = Time::time();
    for (auto& [k, v] : params_) {
        if (k == name) {
            v = value;
            return;
        }
    }
    params_.emplace_back(std::string(name), value);
}

int Animator::GetInteger(std::string_view name) const {
    for (const auto& [k, v] : params_)
        if (k == name) return v;
    // A stored 0 looks the same as an unset name here; HasInteger tells them apart.
    return 0;
}

bool Animator::HasInteger(std::string_view name) const {
    for (const auto& [k, v] : params_)
        if (k == name) return true;
    return false;
}

bool AnimationPlayer::Play(std::string_view clip) {
    if (std::find(clips.begin(), clips.end(), clip) == clips.end()) return false;
    current_ = std::string(clip);
    // Playing the current clip again also resets this, so it restarts.
    startedAt_ = Time::unscaledTime();
    return true;
}

bool BoxHitArea::Contains(Vec2 world) const {
    // Testing in local space makes the box follow the object's rotation and scale. With size.x 2
    // and offset.x 1 it covers local x from 0 to 2, edges included.
    const Vec2 local = object().worldTransform().Inverse(world) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

}  // namespace jc
