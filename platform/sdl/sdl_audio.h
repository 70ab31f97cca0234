// Sound through SDL_mixer: cues layered on free channels, loops on channels of their own that
// mute by volume so the music keeps its place. A clip comes from the assets folder when a
// recording of it is shipped there, else from the game's maker of samples. Without an audio
// device the game plays on silently after one log line.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clip_samples.h"

namespace jc {

class MixerAudio : public AudioOutput {
  public:
    // `sounds` (may be null) makes the clips no recording is shipped for; it must outlive this.
    MixerAudio(std::filesystem::path assets, const ClipSamples* sounds);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the device; false (logged once as AudioUnavailable) when there is none.
    bool Open();
    bool isOpen() const { return open_; }

    void PlayOnce(std::string_view clip, float volume) override;
    int StartLoop(std::string_view clip, float volume, bool muted) override;
    void SetMuted(int voice, bool muted) override;
    void StopVoice(int voice) override;

    // Starts making a long clip (the music) on a worker thread, so the first frame does not
    // wait for it; a loop asked for meanwhile starts as soon as it is ready. Nothing for an
    // empty name.
    void Prepare(std::string_view clip);
    // Called once a frame: starts the loops whose clip has become ready.
    void Poll();

    // The app went to the background or came back.
    void Pause(bool paused);

  private:
    struct Clip {
        std::vector<std::int16_t> pcm;  // synthesised samples, interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Get(std::string_view name);
    Mix_Chunk* Adopt(const std::string& name, std::vector<float> mono);
    bool IsPreparing(std::string_view name) const;
    static int Volume(float volume);

    std::vector<float> Make(std::string_view name) const;

    std::filesystem::path assets_;
    const ClipSamples* sounds_;
    bool open_ = false;
    bool suspended_ = false;  // closed while the game is in the background
    int rate_ = 44100;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
    struct Loop {
        int channel;
        float volume;
        bool muted;
        bool playing;
        std::string clip;
    };
    std::string preparing_;  // the clip the worker is making, empty when none
    std::future<std::vector<float>> prepared_;
    std::map<int, Loop> loops_;  // by voice
    int nextVoice_ = 1;
};

}  // namespace jc
