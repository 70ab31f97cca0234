// The driver lists are SDL's own, in SDL's order, with some left out; they can be read before
// SDL starts.
#include "platform/sdl/sdl_drivers.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace jc {

namespace {

bool IsSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// libwayland finds a compositor's socket in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a full
// path; without either it can only say that the runtime folder is missing.
bool WaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return IsSet("XDG_RUNTIME_DIR") || (display && display[0] == '/');
}

template <class Keep>
std::string Join(int count, const char* (*name)(int), Keep keep) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        const char* n = name(i);
        if (!n || !keep(std::string_view(n))) continue;
        if (!list.empty()) list += ',';
        list += n;
    }
    return list;
}

}  // namespace

std::string VisibleVideoDrivers() {
    const bool wayland = WaylandReachable();
    return Join(SDL_GetNumVideoDrivers(), SDL_GetVideoDriver, [wayland](std::string_view n) {
        if (n == "offscreen" || n == "dummy" || n == "evdev") return false;
        return n != "wayland" || wayland;
    });
}

// sndio reaches a sound server through its socket (or a device named in AUDIODEVICE); without
// one it opens ALSA itself.
bool SndioServerReachable() {
    if (IsSet("AUDIODEVICE")) return true;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp", ec))
        if (entry.path().filename().string().rfind("sndio", 0) == 0) return true;
    return false;
}

std::string QuietAudioDrivers() {
    std::error_code ec;
    const bool devices = std::filesystem::exists("/dev/snd", ec);
    const bool sndio = devices || SndioServerReachable();
    return Join(SDL_GetNumAudioDrivers(), SDL_GetAudioDriver, [devices, sndio](std::string_view n) {
        // SDL tries these two only when asked by name: one writes a file, one plays nothing.
        if (n == "disk" || n == "dummy") return false;
        if (n == "alsa") return devices;
        return n != "sndio" || sndio;
    });
}

}  // namespace jc
