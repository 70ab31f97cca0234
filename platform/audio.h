// Sound output as the game needs it: a clip played once, layered over whatever plays, and
// looping voices that can be muted and unmuted without rewinding. Clips are named by path
// under the assets folder ("Sound/boom"); the backend decides how a name becomes sound.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace jc {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void PlayOnce(std::string_view clip, float volume) = 0;
    // Returns a voice number above 0, or 0 when the loop cannot play.
    virtual int StartLoop(std::string_view clip, float volume, bool muted) = 0;
    virtual void SetMuted(int voice, bool muted) = 0;
    virtual void StopVoice(int voice) = 0;
};

// An audio source on a scene object. Play() starts its clip (looping when `loop` is set) and
// PlayOneShot() layers another clip over it; muting keeps a looping voice running silently.
// `playOnStart` plays at the start step, so a copy destroyed on creation never makes a sound.
class AudioSource : public Behaviour<AudioSource> {
  public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void OnStart() override;
    void Play();
    void Stop();
    void PlayOneShot(std::string_view oneShotClip);
    void SetMute(bool muted);
    bool mute() const { return muted_; }
    bool isPlaying() const { return voice_ != 0; }

  private:
    bool muted_ = false;
    int voice_ = 0;
};

}  // namespace jc
