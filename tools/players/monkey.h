// A random player, for finding what careful play never meets: at random moments it plays the
// move finder's move, taps random board positions, drags across neighbours (holding the pointer
// down over jewels that fall under it), taps jewels while they fall and vanish, and presses the
// back key. It acts only on board positions and the back key, through the headless pointer, so
// it stays on "5. Play". Its choices come from a generator of its own, seeded from the game's
// seed: the same seed plays the same game, and the game's own random draws are left untouched.
// It is the engine's kind of generator, not a standard distribution, whose draws differ from
// one standard library to the next: a seed plays the same game in every build.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/random.h"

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
    int Below(int n) { return rng_.Range(0, n); }

    Engine& engine_;
    HeadlessBackend& backend_;
    RandomGenerator rng_;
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
