// The window on SDL: the command line's window options become the backend's.
#include <cstdio>
#include <string>
#include <vector>

#include "app/window.h"
#include "platform/sdl/sdl_backend.h"

namespace jc {

namespace {

class SdlWindow final : public GameWindow {
  public:
    explicit SdlWindow(std::unique_ptr<SdlBackend> backend) : backend_(std::move(backend)) {}

    Backend& backend() override { return *backend_; }

    std::vector<std::string> TimingReport() const override {
        const SdlBackend::Stats st = backend_->stats();
        char line[160];
        std::snprintf(line, sizeof line,
                      "first frame shown at %.1f ms since 1970; %lld frames run, %lld drawn",
                      st.firstDrawnAt, st.framesRun, st.framesDrawn);
        return {"drawn with " + backend_->rendererReport(), line};
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        return backend_->SaveScreenshot(file);
    }

  private:
    std::unique_ptr<SdlBackend> backend_;
};

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options,
                                             const std::filesystem::path& assets,
                                             const GameContent& content) {
    SdlOptions sdl;
    sdl.assets = assets;
    sdl.looks = &content.looks;
    sdl.sounds = &content.sounds;
    sdl.title = GameContent::kTitle;
    sdl.font = GameContent::kFont;
    sdl.offscreen = !options.screenshot.empty();
    sdl.renderer = options.renderer == "software"      ? RendererAsked::Software
                   : options.renderer == "accelerated" ? RendererAsked::Accelerated
                                                       : RendererAsked::Auto;
    sdl.sound = options.screenshot.empty();
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(sdl);
    if (!backend) return nullptr;
    return std::make_unique<SdlWindow>(std::move(backend));
}

}  // namespace jc
