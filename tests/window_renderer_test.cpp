// Which renderer a window gets on which machine.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/sdl/renderer_choice.h"

namespace jc {
namespace {

TEST(WindowRendererTest, SoftwareWhereOpenGLWouldBeASoftwareRasteriserAndSDLsVariableWins) {
    // Test that auto picks SDL's software renderer where OpenGL would be Mesa's software
    // rasteriser (no GPU, LIBGL_ALWAYS_SOFTWARE, a software GALLIUM_DRIVER) and the
    // accelerated one on a GPU, that --renderer picks as asked, and that SDL_RENDER_DRIVER,
    // when set, decides over both, each saying what decided it.
    struct Case {
        const char* name;
        RendererAsked asked;
        std::map<std::string, std::string> env;
        bool gpu;
        bool software;
        const char* why;  // a part of what --timing says decided it
    };
    const Case cases[] = {
        {"a GPU", RendererAsked::Auto, {}, true, false, "a GPU render node"},
        {"no GPU", RendererAsked::Auto, {}, false, true, "no GPU render node"},
        {"Mesa told to rasterise",
         RendererAsked::Auto,
         {{"LIBGL_ALWAYS_SOFTWARE", "1"}},
         true,
         true,
         "LIBGL_ALWAYS_SOFTWARE=1"},
        {"Mesa told not to",
         RendererAsked::Auto,
         {{"LIBGL_ALWAYS_SOFTWARE", "false"}},
         true,
         false,
         "a GPU render node"},
        {"llvmpipe named",
         RendererAsked::Auto,
         {{"GALLIUM_DRIVER", "llvmpipe"}},
         true,
         true,
         "GALLIUM_DRIVER=llvmpipe"},
        {"a GPU's gallium driver named",
         RendererAsked::Auto,
         {{"GALLIUM_DRIVER", "radeonsi"}},
         true,
         false,
         "a GPU render node"},
        {"software asked on a GPU", RendererAsked::Software, {}, true, true, "--renderer software"},
        {"accelerated asked without a GPU",
         RendererAsked::Accelerated,
         {},
         false,
         false,
         "--renderer accelerated"},
        {"SDL's variable says software",
         RendererAsked::Accelerated,
         {{"SDL_RENDER_DRIVER", "software"}},
         true,
         true,
         "SDL_RENDER_DRIVER=software"},
        {"SDL's variable names OpenGL",
         RendererAsked::Auto,
         {{"SDL_RENDER_DRIVER", "opengl"}},
         false,
         false,
         "SDL_RENDER_DRIVER=opengl"},
        {"SDL's variable empty",
         RendererAsked::Auto,
         {{"SDL_RENDER_DRIVER", ""}},
         false,
         true,
         "no GPU render node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RendererProbe probe;
        probe.env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        probe.gpu = [&] { return c.gpu; };
        const RendererPick pick = PickRenderer(c.asked, probe);
        EXPECT_EQ(pick.software, c.software);
        EXPECT_NE(pick.why.find(c.why), std::string::npos) << pick.why;
    }
}

}  // namespace
}  // namespace jc
