// Which of SDL's video and audio drivers the game lets it try. Left alone, SDL 2 falls back to
// an invisible video driver where there is no display (the game would run unseen forever),
// and trying Wayland without a runtime folder, or ALSA without a sound card, makes those
// libraries write their complaints on the terminal. A driver named in SDL_VIDEODRIVER or
// SDL_AUDIODRIVER is the user's choice and always wins.
#pragma once

#include <string>

namespace jc {

// SDL's video drivers that can show a window where a player sees it, comma-separated for
// SDL_HINT_VIDEODRIVER; Wayland only where it could be reached.
std::string VisibleVideoDrivers();

// SDL's audio drivers for SDL_HINT_AUDIODRIVER: all but those that would go to ALSA (ALSA
// itself, and sndio without a sound server) where the machine has no sound device for it.
std::string QuietAudioDrivers();

}  // namespace jc
