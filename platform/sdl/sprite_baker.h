// Rasterises the game's SVG art on worker threads, so that a frame that first shows a picture
// finds its pixels made. A job is a file, a size and the pixels it gives back: the workers
// read nothing of the game and touch no SDL renderer (textures are made on the main thread
// from what they hand over), so they can run while the game plays.
//
// Two kinds of job share one queue: the pictures a frame needs now (urgent, first), and the
// whole art folder at the size each picture is drawn for (its own box, 1 unit = 100 px at
// 720 x 1280, scaled to this screen), made while the loading screen shows. A scene that needs
// a size nobody made yet can start from the nearest one made at the drawn-for size; the exact
// one follows as an urgent job.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace jc {

class SpriteBaker {
  public:
    // Art of more pixels than this is rasterised at half the density and enlarged: its soft
    // gradients and glows look the same, and it costs a quarter of the time.
    static constexpr long kLargeArt = 400000;
    // Art rasterised at this many pixels or more is made in bands on threads of their own.
    static constexpr long kBandedArt = 100000;

    // `workers` threads (at least one).
    SpriteBaker(std::filesystem::path assets, int workers);
    ~SpriteBaker();
    SpriteBaker(const SpriteBaker&) = delete;
    SpriteBaker& operator=(const SpriteBaker&) = delete;

    // Pixels made for a sprite at a size, in the window's pixel format (ARGB8888). The surface
    // belongs to the baker and lives as long as it does.
    struct Raster {
        SDL_Surface* surface = nullptr;  // none: the art could not be read (`error` says why)
        bool opaque = false;             // no pixel of it is transparent
        bool plain = false;              // every pixel is `colour`: a fill draws it
        SDL_Color colour{};
        std::string error;
    };

    // Asks for `name` ("Sprites/jewel3") at width x height, unless it is asked for already.
    // Urgent jobs go before the others; urgent and `soon` ones are made in bands (see Make).
    void Request(std::string_view name, int width, int height, bool urgent, bool soon = false);
    // Asks for every SVG under `folder` (relative to the assets) at its own box times
    // `pixelsPerUnit` / 100: the ones named in `first` first, in that order, then the rest
    // smallest first. Art larger than `maxWidth` x `maxHeight` pixels at that scale is left
    // for when a scene asks for it.
    void RequestFolder(std::string_view folder, float pixelsPerUnit, int maxWidth, int maxHeight,
                       const std::vector<std::string>& first = {});

    // The raster of `name` at that size. Made: at once. Asked for: waits until it is made, and
    // makes it on this thread when no worker has started it. Never asked for: null.
    const Raster* Take(std::string_view name, int width, int height);
    struct Want {
        std::string name;
        int width = 0, height = 0;
    };
    // Take for several at once, each asked for already: this thread makes the ones no worker
    // has started while the workers finish theirs, so a frame that needs many waits for the
    // longest, not for the sum.
    std::vector<const Raster*> TakeAll(const std::vector<Want>& wants);
    // A job for `name` whose size is within `slack` pixels of that one each way, made or not
    // (the nearest such); its size, or false when there is none.
    bool Close(std::string_view name, int width, int height, int slack, int& madeWidth,
               int& madeHeight);
    // Made already, without waiting: the raster, else null.
    const Raster* Ready(std::string_view name, int width, int height);
    // Of the rasters of `name` made so far, the one nearest that size; null when none is.
    const Raster* Nearest(std::string_view name, int width, int height);

    // Makes one raster now, on the calling thread; what a job does. `soon`: a frame waits or
    // will wait for it, so big art is made in bands on threads of its own; else on this one.
    static Raster Make(const std::filesystem::path& assets, std::string_view name, int width,
                       int height, bool soon = true);

    struct Stats {
        int made = 0;        // jobs finished
        int takenReady = 0;  // Take found it made
        int waited = 0;      // Take waited for a worker, or made it itself
        double waitedMs = 0;
        int pending = 0;  // jobs not finished
    };
    Stats stats() const;
    // Blocks until every job asked for so far is finished.
    void WaitIdle();

  private:
    struct Job {
        std::string name;
        int width = 0, height = 0;
        enum class State { Queued, Running, Done } state = State::Queued;
        bool soon = false;  // asked for urgently, or first
        Raster raster;
    };
    using Key = std::string;
    static Key KeyOf(std::string_view name, int width, int height);
    void Work();
    void Finish(Job& job, Raster raster);

    std::filesystem::path assets_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the baker stops
    std::condition_variable done_;  // a job finished
    std::map<Key, std::unique_ptr<Job>> jobs_;
    std::multimap<std::string, Job*, std::less<>> byName_;
    std::deque<Job*> queue_;
    bool stopping_ = false;
    Stats stats_;
    std::vector<std::thread> workers_;
};

}  // namespace jc
