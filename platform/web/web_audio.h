// Sound through the page's Web Audio: each clip made once, by the game's synthesiser, into an
// audio buffer at the page's rate; a cue played once on a source of its own, layered; a loop on
// a source of its own behind a gain that mutes it without rewinding. A browser starts the
// page's sound only after the player's first tap: until then a cue is dropped (it would play
// late, all of them at once), and a loop waits to start with the sound. The one slow clip (the
// music, some 60 ms to make in wasm) is made by Prepare, after the first frame is shown: a loop
// of it asked for before then starts once it is made.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/clip_samples.h"

namespace jc {

class WebAudio : public AudioOutput {
  public:
    // `sounds` (may be null: silence) must outlive this.
    explicit WebAudio(const ClipSamples* sounds) : sounds_(sounds) {}

    void PlayOnce(std::string_view clip, float volume) override;
    int StartLoop(std::string_view clip, float volume, bool muted) override;
    void SetMuted(int voice, bool muted) override;
    void StopVoice(int voice) override;

    // Makes the slow clip now and starts the loops that wait for it.
    void Prepare();

  private:
    // The page's number of a clip, made on first use; 0 when it cannot be (no Web Audio, no
    // such clip: said once).
    int Clip(std::string_view name);
    bool Available();

    const ClipSamples* sounds_;
    int rate_ = -1;  // unknown until first asked
    std::map<std::string, int, std::less<>> clips_;
    struct Loop {
        std::string clip;
        float volume;
        bool muted;
        bool started;  // the page plays it (else it waits for its clip)
    };
    std::map<int, Loop> loops_;
    int nextVoice_ = 1;
    bool prepared_ = false;
};

}  // namespace jc
