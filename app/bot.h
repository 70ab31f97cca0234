// A bot that plays the board the way a player does, through the headless pointer at screen
// points. In its plain style ("finder") it asks the move finder for a pair on a quiet board and
// presses the first jewel, then the second; as a monkey (app/monkey.h) it does whatever comes,
// whenever it comes. After every frame it checks the board rules and counts what the game
// made, and it stops in the frame the game is won or lost. The same seed gives the same game,
// move for move.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/monkey.h"
#include "app/options.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/BoardInvariants.h"

namespace jc {

class Jewel;
class Touch;

class Bot {
  public:
    // What the game made or set off, as the bot saw it.
    struct Counts {
        long long frames = 0;
        long long moves = 0;        // move finder pairs the bot pressed
        long long cleared = 0;      // jewels that started being cleared
        long long bombs = 0;        // bombs made by runs of four
        long long colourbombs = 0;  // colour bombs made by runs of five or crossing runs
        long long lightnings = 0;   // row and column lightnings made by the line grant
        long long clocks = 0;       // clock jewels made by the refill
    };

    enum class Style { Finder, Monkey };

    // The monkey's own choices are drawn from `seed`; the finder draws nothing.
    Bot(Engine& engine, HeadlessBackend& backend, Style style = Style::Finder,
        std::uint64_t seed = 1);

    // Plays up to `frames` frames through the backend's loop: before each it presses if it is
    // time to, after each it checks and counts. It stops early in the frame the game is won
    // or lost (over()) or a board rule is broken; false then, and violation() says which.
    bool Play(long long frames);
    // One frame of Play.
    bool Step() { return Play(1); }

    // The two halves of a frame, for a caller that runs the loop itself: the input before it,
    // and after it the counts and checks; false when the run is to end here.
    void BeforeFrame();
    bool AfterFrame();

    const Counts& counts() const { return counts_; }
    const std::optional<BoardViolation>& violation() const { return violation_; }
    // The game was won or lost in the last frame played.
    bool over() const { return over_; }
    // frames=... score=... moves=... cleared=... bombs=... colourbombs=... lightnings=...
    // clocks=... outcome=playing|won|lost time=S level=N
    std::string Summary() const;

  private:
    // What the bot last saw of one jewel, by the jewel's handle slot.
    struct Seen {
        std::uint32_t generation = 0;
        int type = 0;
        int powerUp = 0;
        bool cleared = false;
    };

    bool ReadyToMove();
    void PressAt(const Jewel& jewel);
    void PlayFinderMove();
    void Count();

    Engine& engine_;
    HeadlessBackend& backend_;
    Style style_;
    Monkey monkey_;
    Counts counts_;
    std::optional<BoardViolation> violation_;
    bool over_ = false;
    Ref<Touch> touch_;
    Ref<Jewel> second_;  // pressed in the frame after the first
    // The last pair pressed, by jewel and cell: a pair the swap refused comes back from the
    // finder unchanged, and pressing it again would change nothing.
    struct Pair {
        std::uint64_t first = 0, second = 0;
        Vec2 at0, at1;
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    Pair lastPair_;
    std::vector<Seen> seen_;
    std::vector<Ref<Jewel>> tracked_;
};

}  // namespace jc
