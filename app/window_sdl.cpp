// The window on SDL: the command line's window options become the backend's.
#include <cstdio>
#include <string>
#include <vector>

#include "app/window.h"
#include "frontend/GlobalConsts.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/ScenePictures.h"

namespace jc {

namespace {

// Keeps the picture plan and the backend alive together and passes each call on to the backend.
// Open builds one only after the backend has opened, so backend_ is not null in the methods here.
class SdlWindow final : public GameWindow {
  public:
    SdlWindow(std::unique_ptr<ScenePicturePlan> pictures, std::unique_ptr<SdlBackend> backend)
        : pictures_(std::move(pictures)), backend_(std::move(backend)) {}

    Backend& backend() override { return *backend_; }

    std::vector<std::string> TimingReport() const override {
        // One snapshot feeds all five lines, so their figures belong to the same moment.
        const SdlBackend::Stats st = backend_->stats();
        // snprintf stops at the buffer's size: text past 199 characters would be cut, not written
        // beyond the end. A longer message needs a larger buffer.
        char line[200];
        std::snprintf(line, sizeof line,
                      "first frame shown at %.1f ms since 1970, after %.1f ms of CPU (all "
                      "threads); %lld frames run, %lld drawn",
                      st.firstDrawnAt, st.firstDrawnCpuMs, st.framesRun, st.framesDrawn);
        char steps[200];
        std::snprintf(steps, sizeof steps,
                      "before it: window opened at %.1f, display connected at %.1f, window made "
                      "at %.1f, first drawing begun at %.1f",
                      st.openedAt, st.displayAt, st.windowAt, st.firstDrawAt);
        char sprites[200];
        std::snprintf(sprites, sizeof sprites,
                      "pictures first needed by a frame: %d made in time, %d waited for "
                      "(%.1f ms in all), %d shown from another size until their own was made",
                      st.spritesReady, st.spritesWaited, st.spriteWaitMs, st.spritesStartedNear);
        std::string scenes = "scene changes, from the frame's start to the new scene shown:";
        for (const auto& [scene, ms] : st.sceneChanges) {
            // Each scene change is formatted on its own and appended, so the number of changes has
            // no limit; only a very long scene name would be cut. A scene "Play" at 41.26 ms adds
            // ` "Play" 41.3 ms;`.
            char one[80];
            std::snprintf(one, sizeof one, " \"%s\" %.1f ms;", scene.c_str(), ms);
            scenes += one;
        }
        if (st.sceneChanges.empty()) scenes += " none";
        return {"drawn with " + backend_->rendererReport(), line, steps, sprites, scenes};
    }

    bool SaveScreenshot(const std::filesystem::path& file) override {
        return backend_->SaveScreenshot(file);
    }

  private:
    // Members are destroyed in reverse order of declaration, so this one must stay declared above
    // backend_.
    std::unique_ptr<ScenePicturePlan> pictures_;  // outlives the backend, which asks it
    std::unique_ptr<SdlBackend> backend_;
};

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options,
                                             const std::filesystem::path& assets,
                                             const GameContent& content) {
    SdlOptions sdl;
    sdl.assets = assets;
    // Only the addresses are passed on, which is why `content` has to outlive the window.
    sdl.looks = &content.looks;
    sdl.sounds = &content.sounds;
    sdl.title = GameContent::kTitle;
    sdl.font = GameContent::kFont;
    sdl.offscreen = !options.screenshot.empty();
    // Any other value, the empty one included, ends up as Auto.
    sdl.renderer = options.renderer == "software"      ? RendererAsked::Software
                   : options.renderer == "accelerated" ? RendererAsked::Accelerated
                                                       : RendererAsked::Auto;
    sdl.sound = options.screenshot.empty();
    // A player's window makes each screen's pictures before the player can open it; a
    // screenshot makes only what it draws.
    auto pictures = std::make_unique<ScenePicturePlan>();
    // The plan lives on the heap, so this pointer stays good when the unique_ptr is moved into the
    // SdlWindow below.
    if (options.screenshot.empty()) sdl.pictures = pictures.get();
    sdl.startFromNearSize = options.screenshot.empty();
    // Either option alone is enough to start on the board: with --map 2-locks and no --mode this
    // is SCENE_PLAY.
    sdl.firstScene = options.mode.empty() && options.map.empty() ? GlobalConsts::SCENE_LOADING
                                                                 : GlobalConsts::SCENE_PLAY;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(sdl);
    if (!backend) return nullptr;
    return std::make_unique<SdlWindow>(std::move(pictures), std::move(backend));
}

}  // namespace jc
