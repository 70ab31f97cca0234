// Which SDL renderer a window gets. Where SDL's accelerated renderer would itself be a software
// rasteriser (Mesa's llvmpipe, softpipe or swrast, on machines and virtual machines without a
// graphics driver), SDL's software renderer draws the same picture with a third of the memory
// and repaints only the regions that changed. The choice is made from the environment and
// /dev before any OpenGL context exists, because creating one loads the very rasteriser
// whose memory is the point. No SDL here, so the rule can be tested without a window.
#pragma once

#include <functional>
#include <string>

namespace jc {

enum class RendererAsked { Auto, Software, Accelerated };

struct RendererPick {
    bool software = false;
    std::string why;  // for --timing: what decided it
};

// What the choice looks at: the process's environment and whether a GPU render node exists.
struct RendererProbe {
    std::function<const char*(const char*)> env;
    std::function<bool()> gpu;
};

// SDL's own SDL_RENDER_DRIVER, when set, decides as SDL documents (only "software" is the
// software renderer); else --renderer; else, for auto, the software renderer where OpenGL
// would be Mesa's software rasteriser: LIBGL_ALWAYS_SOFTWARE set, GALLIUM_DRIVER naming a
// software rasteriser, or no GPU to render on.
RendererPick PickRenderer(RendererAsked asked, const RendererProbe& probe);

// This process and this machine: a GPU is a render node under /dev/dri (or an NVIDIA device)
// on Linux; elsewhere there is taken to be one.
RendererProbe SystemProbe();

}  // namespace jc
