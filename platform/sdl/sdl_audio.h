// Sound through SDL's audio devices: the loops (the music) on a device of their own with a
// long buffer, whose thread wakes a few times a second, and the cues on a second device with a
// short one, opened when a cue plays and closed once none has for a few seconds, so that a
// board at rest with only the music playing costs few wakeups while a cue still sounds within
// a few hundredths of a second. Where a second device cannot be opened, everything plays on
// one with the short buffer; on SDL's drivers that no one hears (dummy, disk), on the long one.
// Loops mute by gain, so the music keeps its place. A clip comes from the assets folder when a
// recording of it is shipped there, else from the game's maker of samples. Without an audio
// device the game plays on silently after one log line.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/clip_samples.h"
#include "platform/sdl/voice_mix.h"

namespace jc {

class MixerAudio : public AudioOutput {
  public:
    static constexpr int kRate = 44100;
    // Frames a buffer: the loops' (186 ms at 44.1 kHz, which is how late the music starts or
    // mutes) and the cues' (23 ms), which is how late a cue may start, once more while the
    // buffer before it plays out.
    static constexpr int kLoopFrames = 8192;
    static constexpr int kCueFrames = 1024;
    // The cues' device closes after this long without a cue.
    static constexpr Uint64 kCueIdleMs = 3000;
    // Cues sounding at once; one more is not played.
    static constexpr int kMostCues = 22;

    // `sounds` (may be null) makes the clips no recording is shipped for; it must outlive this.
    MixerAudio(std::filesystem::path assets, const ClipSamples* sounds);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the loops' device; false (logged once as AudioUnavailable) when there is none.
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
    // Called once a frame: starts the loops whose clip has become ready, and closes the cues'
    // device once it has been idle a while.
    void Poll();

    // The app went to the background or came back.
    void Pause(bool paused);

  private:
    // A device and the voices its thread mixes, which the main thread changes only under the
    // device's lock.
    struct Device {
        SDL_AudioDeviceID id = 0;
        std::vector<Voice> voices;
    };
    static void Fill(void* device, Uint8* stream, int bytes);
    bool OpenDevice(Device& device, int frames);
    void CloseDevice(Device& device);
    // Closes the cues' device on a thread of its own: closing waits for the device's thread to
    // finish its buffer, which the frame should not.
    void CloseCuesAside();
    // Cues go to their own device, or share the loops' where a second one cannot be opened.
    Device& CueDevice();

    const MonoClip* Get(std::string_view name);
    const MonoClip* Adopt(const std::string& name, const std::vector<float>& mono, int rate);
    bool IsPreparing(std::string_view name) const;
    void StartLoopVoice(int voice);
    static int Gain(float volume);

    std::filesystem::path assets_;
    const ClipSamples* sounds_;
    bool open_ = false;       // the loops' device is open
    bool suspended_ = false;  // closed while the game is in the background
    bool oneDevice_ = false;  // no second device: everything on the loops'
    bool listened_ = true;    // a driver someone hears
    // By name; none: neither shipped nor one of the game's own (said once).
    std::map<std::string, std::unique_ptr<MonoClip>, std::less<>> clips_;
    Device loops_;
    std::unique_ptr<Device> cues_;  // none while no cue has played for a while
    std::thread closing_;           // closes the last cues' device
    Uint64 lastCueAt_ = 0;          // SDL ticks
    struct Loop {
        std::string clip;
        float volume = 1;
        bool muted = false;
        bool playing = false;
    };
    std::map<int, Loop> loopsByVoice_;
    int nextVoice_ = 1;
    std::string preparing_;  // the clip the worker is making, empty when none
    int preparingRate_ = kRate;
    std::future<std::vector<float>> prepared_;
};

}  // namespace jc
