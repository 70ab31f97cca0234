// Scripted input and recorded sound for runs without a window.
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/input_script.h"

namespace jc {

void RecordingAudio::PlayOnce(std::string_view clip, float) {
    if (keep_) requests_.push_back({Request::Once, std::string(clip), 0});
}

int RecordingAudio::StartLoop(std::string_view clip, float, bool muted) {
    const int voice = nextVoice_++;
    voices_.emplace_back(voice, muted);
    requests_.push_back({Request::Loop, std::string(clip), voice});
    return voice;
}

void RecordingAudio::SetMuted(int voice, bool muted) {
    for (auto& [v, m] : voices_)
        if (v == voice) m = muted;
    requests_.push_back({muted ? Request::Mute : Request::Unmute, {}, voice});
}

void RecordingAudio::StopVoice(int voice) {
    std::erase_if(voices_, [voice](const auto& p) { return p.first == voice; });
    requests_.push_back({Request::Stop, {}, voice});
}

int RecordingAudio::CountPlayed(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(),
                      [&](const Request& r) { return r.kind == Request::Once && r.clip == clip; }));
}

bool RecordingAudio::isMuted(int voice) const {
    for (const auto& [v, m] : voices_)
        if (v == voice) return m;
    return false;
}

long long HeadlessBackend::Run(Engine& engine, const RunPlan& plan) {
    long long frames = 0;
    while (!RunIsOver(engine, plan, frames))
        if (!Turn(engine, plan, frames)) break;
    return frames;
}

InputFrame HeadlessBackend::PollInput() {
    InputFrame now = next_;
    // Edges last one frame; the held state and the position carry on.
    next_.pressed = next_.released = next_.back = false;
    next_.keysPressed.clear();
    next_.keysReleased.clear();
    return now;
}

// The scripted pointer follows the rule of a real one (ApplyInputEvent): it moves only while it is
// down, so a test can hover the way a mouse does.
void HeadlessBackend::Press(Vec2 pixel) {
    ApplyInputEvent(next_, {1, InputEvent::Kind::Down, pixel});
}

void HeadlessBackend::Release(Vec2 pixel) {
    ApplyInputEvent(next_, {1, InputEvent::Kind::Up, pixel});
}

void HeadlessBackend::MoveTo(Vec2 pixel) {
    ApplyInputEvent(next_, {1, InputEvent::Kind::Move, pixel});
}

void HeadlessBackend::Back() {
    ApplyInputEvent(next_, {1, InputEvent::Kind::Back, {}});
}

void HeadlessBackend::KeyDown(Key key) {
    ApplyInputEvent(next_, {1, InputEvent::Kind::KeyDown, {}, key});
}

void HeadlessBackend::KeyUp(Key key) {
    ApplyInputEvent(next_, {1, InputEvent::Kind::KeyUp, {}, key});
}

}  // namespace jc
