// The worlds' names, which the world screen and the home menu's Records show.
#pragma once

namespace jc {

inline constexpr const char* kWorldNames[3] = {"Starlight", "Crystal Caves", "Sunset Dunes"};

}  // namespace jc
