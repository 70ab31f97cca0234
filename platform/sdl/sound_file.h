// A recording shipped in the assets folder in place of a sound the game makes itself
// ("Sound/boom.ogg" or "Sound/boom.wav"), read into the mixer's form: mono 16-bit samples at
// the device's rate.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/voice_mix.h"

namespace jc {

struct ShippedSound {
    bool found = false;  // a file of the clip's name is there
    MonoClip clip;       // its samples; none when none could be read (`error` says why)
    std::string error;
};

bool HasShippedSound(const std::filesystem::path& assets, std::string_view clip);
// The .ogg file of the clip's name, else the .wav one.
ShippedSound ReadShippedSound(const std::filesystem::path& assets, std::string_view clip, int rate);

}  // namespace jc
