// What a window needs of the game besides its scenes: the looks, the sounds, the name on the
// window and the font of its texts. app/ makes one and hands it to the backend.
#pragma once

#include <string_view>

#include "content/JewelLooks.h"
#include "content/SoundRecipes.h"

namespace jc {

struct GameContent {
    static constexpr std::string_view kTitle = "Jewel Cascade";
    static constexpr std::string_view kFont = "Fonts/Comfortaa-Bold.ttf";  // under the assets
    JewelLooks looks;
    SoundRecipes sounds;
};

}  // namespace jc
