// What a window needs of the game besides its scenes: the looks, the sounds, the name on the
// window, the font of its texts and the notices it shows of the save. app/ makes one and
// hands it to the backend.
#pragma once

#include <string_view>

#include "content/JewelLooks.h"
#include "content/SoundRecipes.h"

namespace jc {

struct GameContent {
    static constexpr std::string_view kTitle = "Jewel Cascade";
    static constexpr std::string_view kFont = "Fonts/Comfortaa-Bold.ttf";  // under the assets
    // The window's notices of the save file: a save it refused (and each one after it, while
    // it refuses), and the first it took again; each shows for kNoticeSeconds.
    static constexpr std::string_view kSaveRefused = "Progress can't be saved right now";
    static constexpr std::string_view kSaveResumed = "Progress saved again";
    static constexpr double kNoticeSeconds = 4;
    JewelLooks looks;
    SoundRecipes sounds;
};

}  // namespace jc
