// The audio source component, on the running engine's sound output.
#include "platform/audio.h"
#include "platform/engine.h"

namespace jc {

// Turns a source's settings into calls on the engine's sound output. Only a loop leaves a voice
// number in voice_, through which it is later muted or stopped. A copy starts without a voice, so
// it cannot stop the original's.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnStart(other.playOnStart),
      muted_(other.muted_) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::Play() {
    AudioOutput& out = Engine::current().audio();
    if (!loop) {
        if (!muted_) out.PlayOnce(clip, volume);
        return;
    }
    Stop();
    voice_ = out.StartLoop(clip, volume, muted_);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    // A source may be destroyed when no engine is current; then only the number is cleared.
    if (Engine* e = Engine::currentOrNull()) e->audio().StopVoice(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(std::string_view oneShotClip) {
    if (!muted_) Engine::current().audio().PlayOnce(oneShotClip, volume);
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    if (voice_ != 0) Engine::current().audio().SetMuted(voice_, muted);
}

}  // namespace jc
