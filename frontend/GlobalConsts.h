// The names of the game's five scenes, used verbatim wherever a scene is loaded.
#pragma once

namespace jc {

struct GlobalConsts {
    static constexpr const char* SCENE_LOADING = "1. Loading";
    static constexpr const char* SCENE_HOME = "2. Home";
    static constexpr const char* SCENE_WORD_SELECT = "3. World";
    static constexpr const char* SCENE_MAP_SELECT = "4. Level";
    static constexpr const char* SCENE_PLAY = "5. Play";
};

}  // namespace jc
