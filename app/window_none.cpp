// The stand-in for a build without SDL (JC_WINDOW=OFF): the game runs only --headless.
#include "app/window.h"
#include "platform/log.h"

namespace jc {

std::unique_ptr<GameWindow> GameWindow::Open(const Options&, const std::filesystem::path&,
                                             const GameContent&) {
    Log::Write(LogCode::VideoFault, "this jewels was built without a window (JC_WINDOW=OFF)");
    return nullptr;
}

}  // namespace jc
