// The game's window, when this build has one (JC_WINDOW, the default): the backend a player
// sees, opened from the command line's options, with what --timing and --screenshot read
// back. A build without SDL links the stand-in that only says there is no window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "content/GameContent.h"
#include "platform/backend.h"

namespace jc {

class GameWindow {
  public:
    virtual ~GameWindow() = default;

    // Nothing, after an E600 line, when no window can be opened. `content` must outlive it.
    static std::unique_ptr<GameWindow> Open(const Options& options,
                                            const std::filesystem::path& assets,
                                            const GameContent& content);

    virtual Backend& backend() = 0;
    // At exit, for --timing: the renderer picked and why, when the first frame showed, and
    // how many frames were run and drawn; one line each.
    virtual std::vector<std::string> TimingReport() const = 0;
    // Writes what the window shows now as a PNG; false (logged) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace jc
