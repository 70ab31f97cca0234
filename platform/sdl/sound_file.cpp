// Ogg Vorbis through libvorbisfile, WAV through SDL; both turned by SDL's converter into one
// channel at the device's rate.
#include "platform/sdl/sound_file.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "platform/assets.h"

namespace jc {

namespace {

// Interleaved 16-bit samples of some layout into `clip`; false when SDL cannot convert them.
bool ToMono(const Uint8* data, std::size_t bytes, SDL_AudioFormat format, int channels,
            int sourceRate, int rate, MonoClip& clip) {
    SDL_AudioCVT cvt;
    // A negative result means SDL cannot convert this; zero means the data already has the wanted
    // form, and then cvt.needed is 0 and the bytes are copied through unchanged.
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), sourceRate, AUDIO_S16SYS, 1,
                          rate) < 0)
        return false;
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place and may need more room on the way than the input takes: with a
    // len_mult of 4, 1000 bytes need a buffer of 4000.
    std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, bytes);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    const std::size_t out = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
    clip.samples.resize(out / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * sizeof(std::int16_t));
    clip.rate = rate;
    return true;
}

// `error` must come in empty, since after decoding it alone tells whether the data was damaged.
bool ReadOgg(const std::filesystem::path& file, int rate, MonoClip& clip, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    // The channels and rate are copied out because `info` belongs to `vf`, which ov_clear empties.
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const int sourceRate = info ? static_cast<int>(info->rate) : 0;
    std::vector<Uint8> pcm;
    char block[4096];
    int section = 0;
    for (;;) {
        // Asks for signed 16-bit samples in the machine's own byte order, which is what
        // AUDIO_S16SYS tells ToMono below. A call may return less than a block, so only `got`
        // bytes are kept; 0 is the end, and a negative value refuses the whole clip.
        const long got =
            ov_read(&vf, block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got <= 0) {
            if (got < 0) error = "damaged Ogg Vorbis data";
            break;
        }
        pcm.insert(pcm.end(), block, block + got);
    }
    ov_clear(&vf);
    if (!error.empty() || channels <= 0 || sourceRate <= 0) {
        if (error.empty()) error = "an Ogg Vorbis file without sound";
        return false;
    }
    if (!ToMono(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, sourceRate, rate, clip)) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool ReadWav(const std::filesystem::path& file, int rate, MonoClip& clip, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = ToMono(data, bytes, spec.format, spec.channels, spec.freq, rate, clip);
    if (!ok) error = SDL_GetError();
    SDL_FreeWAV(data);
    return ok;
}

}  // namespace

// Looks only for a file and does not decode it, so ReadShippedSound may still fail on a clip found
// here.
bool HasShippedSound(const std::filesystem::path& assets, std::string_view clip) {
    std::error_code ec;
    if (!TextAssets::IsSafeName(clip)) return false;
    for (const char* ext : {".ogg", ".wav"})
        if (std::filesystem::is_regular_file(assets / (std::string(clip) + ext), ec)) return true;
    return false;
}

// `found` stays false when neither file is there; otherwise there is either a clip or an error. An
// unreadable .ogg falls through to the .wav: if that reads, the .ogg's error is cleared, and if
// both fail, the .wav's error is the one left.
ShippedSound ReadShippedSound(const std::filesystem::path& assets, std::string_view clip,
                              int rate) {
    ShippedSound out;
    if (!TextAssets::IsSafeName(clip)) return out;
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav"}) {
        const std::filesystem::path file = assets / (std::string(clip) + ext);
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        out.found = true;
        std::string error;
        if (ext[1] == 'o' ? ReadOgg(file, rate, out.clip, error)
                          : ReadWav(file, rate, out.clip, error)) {
            out.error.clear();
            return out;
        }
        out.error = file.string() + ": " + error;
        out.clip = {};
    }
    return out;
}

}  // namespace jc
