// A bot that plays the board the way a player does: on a quiet board it asks the move finder
// for a pair and presses the first jewel, then the second, through the headless pointer at
// their screen points. After every frame it checks the board rules and counts what the game
// made. The same seed gives the same game, move for move.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
        long long moves = 0;        // swaps the bot made (pairs of presses)
        long long cleared = 0;      // jewels that started being cleared
        long long bombs = 0;        // bombs made by runs of four
        long long colourbombs = 0;  // colour bombs made by runs of five or crossing runs
        long long lightnings = 0;   // row and column lightnings made by the line grant
        long long clocks = 0;       // clock jewels made by the refill
    };

    Bot(Engine& engine, HeadlessBackend& backend);

    // Plays `frames` frames through the backend's loop: before each it presses if it is time
    // to, after each it checks and counts. False once a board rule is broken (the run stops
    // there); violation() says which.
    bool Play(long long frames);
    // One frame of Play.
    bool Step() { return Play(1); }

    const Counts& counts() const { return counts_; }
    const std::optional<BoardViolation>& violation() const { return violation_; }
    // frames=... score=... moves=... cleared=... bombs=... colourbombs=... lightnings=...
    // clocks=...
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
    void BeforeFrame();
    bool AfterFrame();
    void Count();

    Engine& engine_;
    HeadlessBackend& backend_;
    Counts counts_;
    std::optional<BoardViolation> violation_;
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

// `jewels --bot`: plays the asked frames and prints the summary line; 1 when a board rule
// broke (with the frame, the rule and the board on stderr), 2 on a bad setup.
int RunBot(const Options& options, const std::filesystem::path& exeDir);

}  // namespace jc
