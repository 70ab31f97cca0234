// A random player, for finding what careful play never meets: at random moments it plays the
// move finder's move, taps random board positions, drags across neighbours (holding the pointer
// down over jewels that fall under it), taps jewels while they fall and vanish, and presses the
// back key. It acts only on board positions and the back key, through the headless pointer, so
// it stays on "5. Play". Its choices come from its own generator, seeded from the game's seed:
// the same seed plays the same game, and the game's own random draws are left untouched.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/math.h"

namespace jc {

class Engine;
class HeadlessBackend;

class Monkey {
  public:
    Monkey(Engine& engine, HeadlessBackend& backend, std::uint64_t seed);

    // Before each frame: the next step of the gesture under way, or now and then a new one.
    void BeforeFrame();
    // The move finder's pairs it has pressed.
    long long moves() const { return moves_; }

  private:
    enum class Gesture { FinderMove, Tap, Drag, TapBusy, Back };

    void Start();
    bool PointAt(int x, int y, Vec2& pixel) const;
    void TapPixel(Vec2 pixel);
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    Engine& engine_;
    HeadlessBackend& backend_;
    std::mt19937_64 rng_;
    // The rest of a gesture under way, one pointer event a frame: a press, moves, a release.
    struct Step {
        enum Kind { Press, Move, Release, Tap } kind;
        Vec2 pixel;
    };
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    // The back key paused the game: frames until it is pressed again to resume.
    int resumeIn_ = -1;
    long long moves_ = 0;
};

}  // namespace jc
