// Rasterises the game's SVG art on worker threads, so that a frame that first shows a picture
// finds its pixels made. A job is a file, a size and the pixels it gives back: the workers
// read nothing of the game and touch no SDL renderer (textures are made on the main thread
// from what they hand over), so they can run while the game plays.
//
// The window asks for what the screens within a player's reach will draw, and takes each
// raster away when it makes its texture: the baker holds only pictures made and not yet
// shown, and drops those no screen within reach draws any more. Jobs a frame waits for go
// first. Large art is made at half its density and handed over so: the window enlarges it
// when it makes the texture, and can keep the small one for the next time.
#pragma once

#include <SDL.h>

#include "platform/sdl/packed_pixels.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

namespace jc {

class SpriteBaker {
  public:
    // Art of more pixels than this is rasterised at half the density and enlarged: its soft
    // gradients and glows look the same, and it costs a quarter of the time and, until it is
    // shown, a quarter of the memory.
    static constexpr long kLargeArt = 400000;
    // Art rasterised at this many pixels or more is made in bands on threads of their own.
    static constexpr long kBandedArt = 100000;
    // The workers' niceness (Linux): below the frame's thread.
    static constexpr int kWorkerNice = 10;

    // `workers` threads (at least one).
    SpriteBaker(std::filesystem::path assets, int workers);
    ~SpriteBaker();
    SpriteBaker(const SpriteBaker&) = delete;
    SpriteBaker& operator=(const SpriteBaker&) = delete;

    // Pixels made for a sprite at a size, in the window's pixel format (ARGB8888): as a
    // surface, or packed while they wait for their screen. It owns them; they may be smaller
    // than the size they are drawn at (large art: half as wide and high), and Enlarge makes
    // the picture at its size.
    struct Raster {
        SDL_Surface* surface = nullptr;  // the pixels, unless they are packed
        PackedPixels packed;             // the pixels packed (surface none)
        int width = 0, height = 0;       // the size it is drawn at
        bool opaque = false;             // no pixel of it is transparent
        bool plain = false;              // every pixel is `colour`: a fill draws it
        bool alongX = false;  // every row is one colour: any width of it is this one stretched
        SDL_Color colour{};
        std::string error;

        Raster() = default;
        Raster(Raster&& other) noexcept;
        Raster& operator=(Raster&& other) noexcept;
        ~Raster();
        // Whether there are pixels: none when the art could not be read (`error` says why).
        bool made() const { return surface || !packed.words.empty(); }
        bool small() const {
            return made() && (surface ? surface->w != width || surface->h != height
                                      : packed.width != width || packed.height != height);
        }
        // Packs the pixels, when that takes a quarter less memory or better.
        void Pack();
        // The packed pixels as a surface of their own size (a new one), or null.
        SDL_Surface* Unpacked() const;
    };
    // `raster`'s picture at its size, into `out` (of that size); a copy when it is not small.
    static bool Enlarge(const Raster& raster, SDL_Surface* out);

    // Asks for `name` ("Sprites/jewel3") at width x height, unless it is asked for already.
    // Urgent jobs (a frame needs them) go first; urgent and `soon` ones are made in bands.
    void Request(std::string_view name, int width, int height, bool urgent, bool soon = false);
    // Drops every job neither in `wanted` (keys of KeyOf) nor asked for urgently: made ones
    // are freed, queued ones never made.
    void Keep(const std::unordered_set<std::string>& wanted);

    // The raster of `name` at that size, taken away from the baker. Made: at once. Asked for:
    // waits until it is made, and makes it on this thread when no worker has started it.
    // Never asked for: none.
    std::optional<Raster> Take(std::string_view name, int width, int height);
    struct Want {
        std::string name;
        int width = 0, height = 0;
    };
    // Take for several at once, each asked for already: this thread makes the ones no worker
    // has started while the workers finish theirs, so a frame that needs many waits for the
    // longest, not for the sum.
    std::vector<std::optional<Raster>> TakeAll(const std::vector<Want>& wants);
    // Made already: the raster, taken away; else none, without waiting.
    std::optional<Raster> TakeIfMade(std::string_view name, int width, int height);
    // Every raster of `name` made so far, at whatever size, taken away.
    std::vector<Raster> TakeMadeOf(std::string_view name);
    // A job for `name` whose size is within `slack` pixels of that one each way, made or not
    // (the nearest such); its size, or false when there is none.
    bool Close(std::string_view name, int width, int height, int slack, int& madeWidth,
               int& madeHeight);
    // Whether a job of that size is asked for or made.
    bool Has(std::string_view name, int width, int height) const;

    // Makes one picture now, on the calling thread, at its size (large art enlarged). `soon`:
    // a frame waits or will wait for it, so big art is made in bands on threads of its own.
    static Raster Make(const std::filesystem::path& assets, std::string_view name, int width,
                       int height, bool soon = true);
    // What a job does: the same, large art left at half its density. `toPack`: the surface
    // may stay in the rasteriser's own order of colours, since Raster::Pack turns it.
    static Raster MakeSmall(const std::filesystem::path& assets, std::string_view name, int width,
                            int height, bool soon, bool toPack = false);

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

    static std::string KeyOf(std::string_view name, int width, int height);

  private:
    struct Job {
        std::string name;
        int width = 0, height = 0;
        enum class State { Queued, Running, Done } state = State::Queued;
        bool soon = false;     // asked for urgently, or first
        bool urgent = false;   // a frame asked for it
        bool dropped = false;  // running when no one wanted it any more: forgotten once made
        Raster raster;
    };
    void Work();
    // Under the lock: whether a job is a big one made ahead, and the next job a worker may
    // take (queue_.end() when none may be taken now).
    static bool Big(const Job& job);
    std::deque<Job*>::iterator Next();
    void Finish(Job& job, Raster raster);
    // Under the lock: the job out of the maps and the queue, and freed.
    void Forget(Job& job);
    // Under the lock: the made raster, the job forgotten.
    Raster Hand(Job& job);

    std::filesystem::path assets_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the baker stops
    std::condition_variable done_;  // a job finished
    std::map<std::string, std::unique_ptr<Job>> jobs_;
    std::multimap<std::string, Job*, std::less<>> byName_;
    std::deque<Job*> queue_;
    bool stopping_ = false;
    int bigRunning_ = 0;  // big pictures made ahead, under way
    Stats stats_;
    std::vector<std::thread> workers_;
};

}  // namespace jc
