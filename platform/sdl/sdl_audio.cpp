// The mixer output. Loops get reserved channels so cues never steal the music's channel.
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/sdl/sdl_drivers.h"

namespace jc {

namespace {
constexpr int kLoopChannels = 2;
// Channels 0 and 1 carry loops, which leaves 22 for cues.
constexpr int kChannels = 24;
}  // namespace

MixerAudio::MixerAudio(std::filesystem::path assets, const ClipSamples* sounds)
    : assets_(std::move(assets)), sounds_(sounds) {}

// The order matters: the worker still uses `sounds_`, so it is waited for first, and the channels
// are halted before the chunks they read are freed. After Pause(true) the device is already
// closed, so only the chunks are left to free.
MixerAudio::~MixerAudio() {
    if (prepared_.valid()) prepared_.wait();
    if (open_) Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    // A large buffer: the mixer thread wakes less often, which a battery notices more than
    // the 46 ms a cue may start late.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        Log::Once(
            LogCode::AudioUnavailable, "open",
            std::string("no audio device (") + Mix_GetError() + "); playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    // The device may not run at the 44100 asked for, and Mix_QuickLoad_RAW converts nothing, so
    // samples are made at the rate it reports.
    rate_ = freq > 0 ? freq : 44100;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kLoopChannels);
    open_ = true;
    return true;
}

// Maps 0..1 to the mixer's 0..128 and clamps the rest: 0.3 gives 38.4, rounded to 38.
int MixerAudio::Volume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Stores the clip even when there is no chunk, so later calls of Get find the null at once and do
// not synthesise again.
Mix_Chunk* MixerAudio::Adopt(const std::string& name, std::vector<float> mono) {
    auto clip = std::make_unique<Clip>();
    if (!mono.empty()) {
        clip->pcm.resize(mono.size() * 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            // The clamp keeps the product within 16 bits: 0.5 becomes 16000, 1.7 becomes 32000.
            const auto s =
                static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32000.0f));
            clip->pcm[2 * i] = clip->pcm[2 * i + 1] = s;
        }
        // The chunk points into `pcm` and does not copy it, so `pcm` must not be resized from here
        // on and must live as long as the chunk.
        clip->chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->pcm.data()),
                              static_cast<Uint32>(clip->pcm.size() * sizeof(std::int16_t)));
    }
    if (!clip->chunk)
        Log::Once(LogCode::ArtMissing, name,
                  "sound '" + name + "' is neither shipped nor one of the game's own");
    Mix_Chunk* chunk = clip->chunk;
    clips_.insert_or_assign(name, std::move(clip));
    return chunk;
}

bool MixerAudio::IsPreparing(std::string_view name) const {
    return !preparing_.empty() && preparing_ == name;
}

// Looks in the cache, then at the worker, then for a file, and last synthesises on the calling
// thread. Null means no sound, or one the worker has not finished.
Mix_Chunk* MixerAudio::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second->chunk;
    if (IsPreparing(name)) {
        Poll();
        if (auto it = clips_.find(name); it != clips_.end()) return it->second->chunk;
        return nullptr;
    }
    // A shipped recording wins over the synthesiser's version.
    if (TextAssets::IsSafeName(name)) {
        std::error_code ec;
        for (const char* ext : {".ogg", ".wav"}) {
            const std::filesystem::path file = assets_ / (std::string(name) + ext);
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            // A file that does not decode is passed over, for the next extension and then the
            // synthesiser.
            if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
                auto clip = std::make_unique<Clip>();
                clip->chunk = chunk;
                clips_.emplace(std::string(name), std::move(clip));
                return chunk;
            }
        }
    }
    return Adopt(std::string(name), Make(name));
}

std::vector<float> MixerAudio::Make(std::string_view name) const {
    return sounds_ ? sounds_->Samples(name, rate_) : std::vector<float>{};
}

void MixerAudio::Prepare(std::string_view clip) {
    // One clip at a time: a request while another is being made is dropped, not queued. The device
    // must be open, because Open sets the rate.
    if (!open_ || !sounds_ || clip.empty() || !preparing_.empty() || clips_.count(clip)) return;
    preparing_ = std::string(clip);
    // The worker gets copies and touches no member. Get may call Samples for another clip
    // meanwhile, so Samples must allow calls from two threads at once.
    prepared_ = std::async(std::launch::async, [sounds = sounds_, name = preparing_, rate = rate_] {
        return sounds->Samples(name, rate);
    });
}

void MixerAudio::Poll() {
    if (preparing_.empty() ||
        prepared_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const std::string name = std::move(preparing_);
    preparing_.clear();
    Mix_Chunk* chunk = Adopt(name, prepared_.get());
    // Starts loops that StartLoop registered without a chunk, with the volume and mute they have
    // by now.
    for (auto& [voice, loop] : loops_) {
        if (loop.playing || loop.clip != name || !chunk) continue;
        Mix_Volume(loop.channel, loop.muted ? 0 : Volume(loop.volume));
        loop.playing = Mix_PlayChannel(loop.channel, chunk, -1) >= 0;
    }
}

void MixerAudio::PlayOnce(std::string_view clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = Get(clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    // A channel keeps the volume of its last cue, so each cue sets its own.
    if (channel >= 0) Mix_Volume(channel, Volume(volume));
}

// Returns a voice number from 1 up, or 0 when no loop was registered; SetMuted and StopVoice
// ignore 0 because no loop has it.
int MixerAudio::StartLoop(std::string_view clip, float volume, bool muted) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Get(clip);
    if (!chunk && !IsPreparing(clip)) return 0;
    int channel = -1;
    // Takes the lowest channel no loop holds, counting loops still waiting for their clip; a third
    // loop gets 0.
    for (int c = 0; c < kLoopChannels && channel < 0; ++c) {
        const bool taken = std::any_of(loops_.begin(), loops_.end(),
                                       [c](const auto& l) { return l.second.channel == c; });
        if (!taken) channel = c;
    }
    if (channel < 0) return 0;
    Loop loop{channel, volume, muted, false, std::string(clip)};
    if (chunk) {
        Mix_Volume(channel, muted ? 0 : Volume(volume));
        if (Mix_PlayChannel(channel, chunk, -1) < 0) return 0;
        loop.playing = true;
    }
    const int voice = nextVoice_++;
    loops_[voice] = std::move(loop);
    return voice;
}

void MixerAudio::SetMuted(int voice, bool muted) {
    auto it = loops_.find(voice);
    if (it == loops_.end()) return;
    it->second.muted = muted;
    if (it->second.playing) Mix_Volume(it->second.channel, muted ? 0 : Volume(it->second.volume));
}

void MixerAudio::StopVoice(int voice) {
    if (auto it = loops_.find(voice); it != loops_.end()) {
        if (it->second.playing) Mix_HaltChannel(it->second.channel);
        loops_.erase(it);
    }
}

void MixerAudio::Pause(bool paused) {
    // In the background the device itself is closed: a paused device still wakes its thread
    // for every buffer of silence. The loops start again from their beginning on return.
    if (paused) {
        if (!open_) return;
        if (prepared_.valid()) prepared_.wait();
        // Must come before Mix_CloseAudio: Mix_QuickLoad_RAW fails without an open device, and
        // Adopt would store the clip as soundless.
        Poll();
        Mix_HaltChannel(-1);
        for (auto& [voice, loop] : loops_)
            loop.playing = false;
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
        // Tells a device closed here from one that never opened, so a return does not open sound
        // for a game that had none.
        suspended_ = true;
        return;
    }
    if (!suspended_) return;
    suspended_ = false;
    if (!Open()) return;
    for (auto& [voice, loop] : loops_) {
        auto it = clips_.find(loop.clip);
        if (it == clips_.end() || !it->second->chunk) continue;
        Mix_Volume(loop.channel, loop.muted ? 0 : Volume(loop.volume));
        loop.playing = Mix_PlayChannel(loop.channel, it->second->chunk, -1) >= 0;
    }
}

}  // namespace jc
