// The devices and the clips. Voices are changed under the lock of the device that mixes them;
// the clips they point at are made once and never change or go while the mixer lives.
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/sdl/sdl_drivers.h"
#include "platform/sdl/sound_file.h"

namespace jc {

MixerAudio::MixerAudio(std::filesystem::path assets, const ClipSamples* sounds)
    : assets_(std::move(assets)), sounds_(sounds) {}

MixerAudio::~MixerAudio() {
    if (prepared_.valid()) prepared_.wait();
    if (cues_) CloseDevice(*cues_);
    if (closing_.joinable()) closing_.join();
    CloseDevice(loops_);
    if (open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::Fill(void* device, Uint8* stream, int bytes) {
    auto& d = *static_cast<Device*>(device);
    MixVoices(d.voices, kRate, reinterpret_cast<std::int16_t*>(stream),
              bytes / static_cast<int>(2 * sizeof(std::int16_t)));
}

bool MixerAudio::OpenDevice(Device& device, int frames) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(frames);
    want.callback = Fill;
    want.userdata = &device;
    SDL_AudioSpec have{};
    // Any other format the device has is SDL's to convert to, so the mix is always this one.
    device.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device.id == 0) return false;
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void MixerAudio::CloseDevice(Device& device) {
    if (device.id != 0) SDL_CloseAudioDevice(device.id);
    device.id = 0;
}

void MixerAudio::CloseCuesAside() {
    if (!cues_) return;
    if (closing_.joinable()) closing_.join();
    closing_ = std::thread([device = std::move(cues_)] { SDL_CloseAudioDevice(device->id); });
}

bool MixerAudio::Open() {
    // A driver the user names is tried as named; else the ones that keep the terminal quiet.
    const char* env = std::getenv("SDL_AUDIODRIVER");
    const bool asked = env && *env;
    const std::string drivers = asked ? std::string(env) : QuietAudioDrivers();
    if (drivers.empty()) {
        Log::Once(LogCode::AudioUnavailable, "init", "no audio device; playing on without sound");
        return false;
    }
    if (!asked) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Once(LogCode::AudioUnavailable, "init",
                  "no audio device (SDL tried " + drivers + ": " + SDL_GetError() +
                      "); playing on without sound");
        return false;
    }
    // Where no one hears the sound, how late a cue starts does not matter: one device, and
    // the long buffer for everything.
    const char* driver = SDL_GetCurrentAudioDriver();
    listened_ =
        !driver || (std::string_view(driver) != "dummy" && std::string_view(driver) != "disk");
    if (!OpenDevice(loops_, oneDevice_ && listened_ ? kCueFrames : kLoopFrames)) {
        Log::Once(
            LogCode::AudioUnavailable, "open",
            std::string("no audio device (") + SDL_GetError() + "); playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    return true;
}

MixerAudio::Device& MixerAudio::CueDevice() {
    if (oneDevice_ || !listened_) return loops_;
    if (cues_) return *cues_;
    auto device = std::make_unique<Device>();
    // One closing aside must be done first where a driver takes one stream at a time.
    if (closing_.joinable()) closing_.join();
    if (OpenDevice(*device, kCueFrames)) {
        cues_ = std::move(device);
        return *cues_;
    }
    // A device that takes one stream only: the loops' is opened again with the cues' short
    // buffer and everything plays there from now on. The loops go on from where they were.
    oneDevice_ = true;
    CloseDevice(loops_);
    if (!OpenDevice(loops_, kCueFrames)) open_ = false;
    return loops_;
}

int MixerAudio::Gain(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * Voice::kFullGain));
}

const MonoClip* MixerAudio::Adopt(const std::string& name, const std::vector<float>& mono,
                                  int rate) {
    auto clip = std::make_unique<MonoClip>();
    clip->rate = rate;
    clip->samples.resize(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        clip->samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32000.0f));
    if (clip->samples.empty()) {
        Log::Once(LogCode::ArtMissing, name,
                  "sound '" + name + "' is neither shipped nor one of the game's own");
        clip.reset();
    }
    const MonoClip* made = clip.get();
    clips_.insert_or_assign(name, std::move(clip));
    return made;
}

bool MixerAudio::IsPreparing(std::string_view name) const {
    return !preparing_.empty() && preparing_ == name;
}

const MonoClip* MixerAudio::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (IsPreparing(name)) {
        Poll();
        if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
        return nullptr;
    }
    // A shipped recording wins over the synthesiser's version.
    ShippedSound shipped = ReadShippedSound(assets_, name, kRate);
    if (shipped.found && shipped.error.empty()) {
        auto clip = std::make_unique<MonoClip>(std::move(shipped.clip));
        const MonoClip* made = clip.get();
        clips_.emplace(std::string(name), std::move(clip));
        return made;
    }
    if (shipped.found) Log::Once(LogCode::ArtMissing, name, "sound " + shipped.error);
    const int rate = sounds_ ? sounds_->RateFor(name, kRate) : kRate;
    return Adopt(std::string(name), sounds_ ? sounds_->Samples(name, rate) : std::vector<float>{},
                 rate);
}

void MixerAudio::Prepare(std::string_view clip) {
    if (!open_ || !sounds_ || clip.empty() || !preparing_.empty() || clips_.count(clip)) return;
    if (HasShippedSound(assets_, clip)) return;  // read when first played
    preparing_ = std::string(clip);
    preparingRate_ = sounds_->RateFor(clip, kRate);
    prepared_ = std::async(std::launch::async,
                           [sounds = sounds_, name = preparing_, rate = preparingRate_] {
                               return sounds->Samples(name, rate);
                           });
}

void MixerAudio::StartLoopVoice(int voice) {
    auto it = loopsByVoice_.find(voice);
    if (it == loopsByVoice_.end() || !open_) return;
    Loop& loop = it->second;
    const auto clip = clips_.find(loop.clip);
    if (clip == clips_.end() || !clip->second) return;
    Voice v;
    v.clip = clip->second.get();
    v.gain = loop.muted ? 0 : Gain(loop.volume);
    v.loop = true;
    v.id = voice;
    SDL_LockAudioDevice(loops_.id);
    loops_.voices.push_back(v);
    SDL_UnlockAudioDevice(loops_.id);
    loop.playing = true;
}

void MixerAudio::Poll() {
    if (!preparing_.empty() &&
        prepared_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const std::string name = std::move(preparing_);
        preparing_.clear();
        Adopt(name, prepared_.get(), preparingRate_);
        for (auto& [voice, loop] : loopsByVoice_)
            if (!loop.playing && loop.clip == name) StartLoopVoice(voice);
    }
    // The cues' device stops waking once the cues have been quiet a while.
    if (cues_ && SDL_GetTicks64() - lastCueAt_ > kCueIdleMs) {
        SDL_LockAudioDevice(cues_->id);
        const bool quiet = cues_->voices.empty();
        SDL_UnlockAudioDevice(cues_->id);
        if (quiet) CloseCuesAside();
    }
}

void MixerAudio::PlayOnce(std::string_view clip, float volume) {
    if (!open_) return;
    const MonoClip* c = Get(clip);
    if (!c) return;
    Device& device = CueDevice();
    if (device.id == 0) return;
    lastCueAt_ = SDL_GetTicks64();
    Voice v;
    v.clip = c;
    v.gain = Gain(volume);
    SDL_LockAudioDevice(device.id);
    const auto cues = std::count_if(device.voices.begin(), device.voices.end(),
                                    [](const Voice& x) { return !x.loop; });
    if (cues < kMostCues) device.voices.push_back(v);
    SDL_UnlockAudioDevice(device.id);
}

int MixerAudio::StartLoop(std::string_view clip, float volume, bool muted) {
    if (!open_) return 0;
    const MonoClip* c = Get(clip);
    if (!c && !IsPreparing(clip)) return 0;
    const int voice = nextVoice_++;
    loopsByVoice_[voice] = Loop{std::string(clip), volume, muted, false};
    if (c) StartLoopVoice(voice);
    return voice;
}

void MixerAudio::SetMuted(int voice, bool muted) {
    auto it = loopsByVoice_.find(voice);
    if (it == loopsByVoice_.end()) return;
    it->second.muted = muted;
    if (!it->second.playing || loops_.id == 0) return;
    SDL_LockAudioDevice(loops_.id);
    for (Voice& v : loops_.voices)
        if (v.loop && v.id == voice) v.gain = muted ? 0 : Gain(it->second.volume);
    SDL_UnlockAudioDevice(loops_.id);
}

void MixerAudio::StopVoice(int voice) {
    auto it = loopsByVoice_.find(voice);
    if (it == loopsByVoice_.end()) return;
    if (it->second.playing && loops_.id != 0) {
        SDL_LockAudioDevice(loops_.id);
        std::erase_if(loops_.voices, [voice](const Voice& v) { return v.loop && v.id == voice; });
        SDL_UnlockAudioDevice(loops_.id);
    }
    loopsByVoice_.erase(it);
}

void MixerAudio::Pause(bool paused) {
    // In the background the devices themselves are closed: a paused device still wakes its
    // thread for every buffer of silence. The loops start again from their beginning on return.
    if (paused) {
        if (!open_) return;
        if (prepared_.valid()) prepared_.wait();
        Poll();
        if (cues_) CloseDevice(*cues_);
        cues_.reset();
        if (closing_.joinable()) closing_.join();
        CloseDevice(loops_);
        loops_.voices.clear();
        for (auto& [voice, loop] : loopsByVoice_)
            loop.playing = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
        suspended_ = true;
        return;
    }
    if (!suspended_) return;
    suspended_ = false;
    if (!Open()) return;
    for (auto& [voice, loop] : loopsByVoice_)
        StartLoopVoice(voice);
}

}  // namespace jc
