// The page's sound. The page keeps the buffers and the sources; this side decides which clip
// is which and makes their samples.
#include "platform/web/web_audio.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/web/page.h"

namespace jc {

bool WebAudio::Available() {
    // The page is asked for its rate while rate_ is still -1; an answer of 0 is kept, so a page
    // without Web Audio is not asked again.
    if (rate_ < 0) {
        rate_ = jc_page_audio_rate();
        if (rate_ <= 0)
            Log::Once(LogCode::AudioUnavailable, "web",
                      "this browser has no Web Audio; playing on without sound");
    }
    return rate_ > 0 && sounds_;
}

int WebAudio::Clip(std::string_view name) {
    if (!Available()) return 0;
    if (const auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::vector<float> samples = sounds_->Samples(name, rate_);
    int number = 0;
    if (samples.empty()) {
        Log::Once(LogCode::ArtMissing, name,
                  "sound '" + std::string(name) + "' is not one of the game's own");
    } else {
        // Counts failed names too, so numbers can skip but never repeat: a first clip gets 1, an
        // unknown name is stored as 0, the next clip gets 3.
        number = static_cast<int>(clips_.size()) + 1;
        jc_page_audio_make(number, samples.data(), static_cast<int>(samples.size()));
    }
    // A failure is stored as 0 as well, so its samples are not asked for again.
    clips_.emplace(std::string(name), number);
    return number;
}

void WebAudio::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (!sounds_ || sounds_->SlowestClip().empty()) return;
    const int number = Clip(sounds_->SlowestClip());
    for (auto& [voice, loop] : loops_) {
        // Uses the mute state as it is now, including any SetMuted made during the wait.
        if (loop.started || loop.clip != sounds_->SlowestClip() || !number) continue;
        loop.started = true;
        jc_page_audio_loop(voice, number, loop.volume, loop.muted ? 1 : 0);
    }
}

void WebAudio::PlayOnce(std::string_view clip, float volume) {
    // Checked before Clip, so a dropped cue costs no sample making.
    if (!jc_page_audio_running()) return;
    if (const int number = Clip(clip)) jc_page_audio_once(number, std::clamp(volume, 0.0f, 1.0f));
}

int WebAudio::StartLoop(std::string_view clip, float volume, bool muted) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Without Web Audio nothing waits: Clip then gives 0 and the caller gets no voice.
    const bool waits = !prepared_ && sounds_ && clip == sounds_->SlowestClip() && Available();
    const int number = waits ? 0 : Clip(clip);
    if (!waits && !number) return 0;
    // Voices start at 1 and are not reused, so a stopped voice's number finds no later loop.
    const int voice = nextVoice_++;
    loops_[voice] = {std::string(clip), volume, muted, !waits};
    if (!waits) jc_page_audio_loop(voice, number, volume, muted ? 1 : 0);
    return voice;
}

void WebAudio::SetMuted(int voice, bool muted) {
    const auto it = loops_.find(voice);
    if (it == loops_.end()) return;
    it->second.muted = muted;
    if (it->second.started) jc_page_audio_mute(voice, it->second.volume, muted ? 1 : 0);
}

void WebAudio::StopVoice(int voice) {
    const auto it = loops_.find(voice);
    if (it == loops_.end()) return;
    // A loop still waiting is unknown to the page; erasing it is enough to keep Prepare from
    // starting it.
    if (it->second.started) jc_page_audio_stop(voice);
    loops_.erase(it);
}

}  // namespace jc
