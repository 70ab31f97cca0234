// The desktop backend: an SDL2 window that draws the scene through the camera, the mouse (and
// touch, which SDL turns into the mouse) as the pointer, Escape and the platform's back button
// as the back key, and sound through SDL's audio devices. SDL stays behind this header.
//
// It paces frames at 60 a second and sleeps between them, draws a frame only when its picture
// differs from the last one in whole pixels, and stops running frames while the window is
// hidden or minimised.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/clip_samples.h"
#include "platform/input_script.h"
#include "platform/looks.h"
#include "platform/picture_plan.h"
#include "platform/sdl/renderer_choice.h"

namespace jc {

struct SdlOptions {
    std::filesystem::path assets;
    // The game's content: how its animators and clips move, and the sound of a clip no
    // recording is shipped for. Either may be empty (nothing animates; only shipped sounds
    // play); both must outlive the backend.
    const Looks* looks = nullptr;
    const ClipSamples* sounds = nullptr;
    std::string title;  // of the window
    std::string font;   // the font file of every text, under `assets`
    // No display: SDL's offscreen (else dummy) video driver, the software renderer, no pacing
    // and no sound. For screenshots and tests.
    bool offscreen = false;
    RendererAsked renderer = RendererAsked::Auto;
    bool sound = true;
    int width = 0, height = 0;  // window size; 0 picks one that fits the display
    // Which pictures each screen draws and which screens are within a player's reach: the
    // window makes them on worker threads before they are needed and lets go of those no
    // screen within reach draws. None: each picture is made when first drawn. It must outlive
    // the backend.
    const PicturePlan* pictures = nullptr;
    // The scene the game starts on: its pictures are started before the display is even
    // connected, at the size the window will most likely have, and those of the screens
    // within reach once its first picture is shown.
    std::string firstScene;
    // A picture first needed at a size not made yet shows from the nearest size made for the
    // few frames until its own is (a player's window: no frame waits); off, the frame waits
    // for it (screenshots and tests, whose pixels must not hang on the workers' timing).
    bool startFromNearSize = false;
};

class SdlBackend : public Backend {
  public:
    // Nothing (with a logged VideoFault) when no window can be made.
    static std::unique_ptr<SdlBackend> Open(const SdlOptions& options);
    ~SdlBackend() override;

    // Paced at 60 steps a second, waiting for events in between; unpaced offscreen.
    long long Run(Engine& engine, const RunPlan& plan) override;
    double BeginFrame() override;
    InputFrame PollInput() override;
    ScreenSize screenSize() const override;
    AudioOutput& audio() override;
    void Present(const Engine& engine) override;
    bool closeRequested() const override;
    void ShowNotice(std::string text, double seconds) override;

    // Puts the event on SDL's own queue as the mouse or the keyboard would (a point in the
    // game's screen pixels), so that a test drives the window's whole input path.
    void PostInput(const InputEvent& event);

    // What the window shows now, as 0xAARRGGBB pixels row by row from the top left.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
        std::uint32_t at(int x, int y) const {
            return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)];
        }
    };
    Picture Capture() const;
    // Writes what the window shows now as a PNG; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    struct Stats {
        long long framesRun = 0;
        long long framesDrawn = 0;   // the others equalled the last picture
        double firstDrawnAt = 0;     // wall clock of the first picture shown, ms since 1970
        double firstDrawnCpuMs = 0;  // CPU time of all the process's threads by then
        // The same clock at the steps before it: the backend opening, the display connected,
        // the window and renderer made, the first frame's drawing begun.
        double openedAt = 0, displayAt = 0, windowAt = 0, firstDrawAt = 0;
        // Pictures a frame needed for the first time: made in time by the workers, waited
        // for (the frame was late by that long, all waits together), or shown from another
        // size for the frames until their own was made.
        int spritesReady = 0;
        int spritesWaited = 0;
        double spriteWaitMs = 0;
        int spritesStartedNear = 0;
        // Each frame that built a new scene: the scene, and from the frame's start (the request
        // was made in it or before it) to its picture shown, in ms.
        std::vector<std::pair<std::string, double>> sceneChanges;
    };
    Stats stats() const;
    // Blocks until the workers have made the pictures of the screen on show and of those
    // within reach, as if its first picture had been shown.
    void WaitForPictures();
    // Which renderer the window draws with and what decided it, for --timing.
    std::string rendererReport() const;

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace jc
