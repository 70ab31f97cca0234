// The renderer rule and the probe of this machine.
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace jc {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, so each character goes in as unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Mesa reads its switches this way: set and none of the words for "no" is "yes".
bool MesaBool(const char* value) {
    if (!value) return false;
    const std::string v = Lower(value);
    return !(v == "0" || v == "n" || v == "no" || v == "f" || v == "false");
}

}  // namespace

// The checks run from strongest to weakest and the first match returns: SDL_RENDER_DRIVER=opengl
// gives {false, ...} even with --renderer software. An empty SDL_RENDER_DRIVER counts as unset.
RendererPick PickRenderer(RendererAsked asked, const RendererProbe& probe) {
    if (const char* sdl = probe.env("SDL_RENDER_DRIVER"); sdl && *sdl) {
        const bool software = Lower(sdl) == "software";
        return {software, std::string("SDL_RENDER_DRIVER=") + sdl};
    }
    if (asked == RendererAsked::Software) return {true, "--renderer software"};
    if (asked == RendererAsked::Accelerated) return {false, "--renderer accelerated"};
    // MesaBool is false for null, so `v` is never null where it is appended below.
    if (const char* v = probe.env("LIBGL_ALWAYS_SOFTWARE"); MesaBool(v))
        return {true, std::string("auto: LIBGL_ALWAYS_SOFTWARE=") + v};
    // Another driver name decides nothing here and falls through to the GPU probe.
    if (const char* g = probe.env("GALLIUM_DRIVER")) {
        const std::string driver = Lower(g);
        if (driver == "llvmpipe" || driver == "softpipe" || driver == "swrast")
            return {true, std::string("auto: GALLIUM_DRIVER=") + g};
    }
    if (!probe.gpu()) return {true, "auto: no GPU render node under /dev/dri"};
    return {false, "auto: a GPU render node under /dev/dri"};
}

RendererProbe SystemProbe() {
    RendererProbe probe;
    probe.env = [](const char* name) -> const char* { return std::getenv(name); };
    probe.gpu = [] {
#ifdef __linux__
        // With an error code, a missing /dev/dri yields an empty loop instead of an exception.
        std::error_code ec;
        // rfind from position 0 tests the prefix only: renderD128 matches, card0 does not.
        for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
            if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
        // NVIDIA's own driver without its DRM module makes no render node.
        return std::filesystem::exists("/dev/nvidia0", ec);
#else
        return true;
#endif
    };
    return probe;
}

}  // namespace jc
