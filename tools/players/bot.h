// A bot that plays the board the way a player does, through the headless pointer at screen
// points, or through the keys (the board's cursor, then Space and an arrow; Enter on a panel).
// In its plain style ("finder") it asks the move finder for a pair on a quiet board and
// presses the first jewel, then the second; as a solver (solver.h) it weighs every move on
// a quiet board by what it does for the level and presses the heaviest, the finder's move when
// none serves; as a monkey (monkey.h) it does whatever comes, whenever it comes. After every
// frame it checks the board rules and counts what the game made, and it stops in the frame the game
// is won or lost. The same seed gives the same game, move for move.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "play/BoardInvariants.h"
#include "tools/players/monkey.h"
#include "tools/players/paced_player.h"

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
        // The clock when six cells with layers were left and when the star came onto the
        // board, in the game being played; below 0 until then. They split a campaign game's
        // time into the clearing, its last cells and the star's way down.
        double sixLeftAt = -1;
        double starAt = -1;
    };

    enum class Style { Finder, Solver, Monkey };
    // The style of --bot-style's word; the finder for any other.
    static Style StyleNamed(const std::string& word);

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

    // A session: once a level is won or lost the bot takes the panel's "next" (won) or
    // "restart" (lost), as a player going on would, and plays on instead of stopping.
    void SetSession(bool session) { session_ = session; }
    // The solver looks at each board for a person's while and now and then errs
    // (tools/players/paced_player.h), instead of pressing the best swap the moment the board is
    // ready.
    void PlayAtPersonPace(PaceModel model = {}) { pace_.emplace(model); }
    // Plays through the keys instead of the pointer: it walks the cursor to the move's first
    // jewel, presses Space and the arrow toward the second, a key a frame, down then up; on a
    // panel it presses Enter on the focused button. The finder's and the solver's moves only.
    void SetKeys(bool keys) { keys_ = keys; }
    // Every `frames` frames, the process's resident memory goes into memory().
    void SampleMemoryEvery(long long frames) { memoryEvery_ = frames; }
    struct MemorySample {
        long long frame = 0;
        long long residentKb = 0;
    };
    const std::vector<MemorySample>& memory() const { return memory_; }
    // Levels a session saw won and lost.
    int won() const { return won_; }
    int lost() const { return lost_; }

    const Counts& counts() const { return counts_; }
    const std::optional<BoardViolation>& violation() const { return violation_; }
    // The game was won or lost in the last frame played.
    bool over() const { return over_; }
    // frames=... score=... moves=... cleared=... bombs=... colourbombs=... lightnings=...
    // clocks=... six-left-at=S|- star-at=S|- outcome=playing|won|lost time=S level=N, then in a
    // session won=N lost=N, and
    // when sampling memory-kb=K,K,... (one a sample)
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
    void PlaySolverMove();
    // The paced solver's part of PlaySolverMove on a ready board: true when it pressed or is
    // still looking, false when the solver's own order is to be tried.
    bool PlayPacedMove();
    // Presses the first jewel now and keeps the second for the next frame; false when the pair
    // is the one pressed last.
    bool PressPair(const Jewel& a, Ref<Jewel> b);
    void Count();
    // The clock at the campaign game's two milestones (Counts::sixLeftAt, starAt).
    void Milestones();
    // A session's press on the open panel's button.
    void PlayPanel();
    // Types the next key of the plan: the last one up, or the next one down. False when the
    // plan is done.
    bool TypeNext();
    // The keys from the cursor's cell to the move's first jewel, then Space and the arrow to
    // the second; the cursor must show.
    void PlanMoveKeys();

    Engine& engine_;
    HeadlessBackend& backend_;
    Style style_;
    Monkey monkey_;
    std::optional<PacedPlayer> pace_;
    Counts counts_;
    std::optional<BoardViolation> violation_;
    bool over_ = false;
    bool moreThanSixLeft_ = false;  // the game being played had more than six cells to clear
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
    bool session_ = false;
    long long memoryEvery_ = 0;
    std::vector<MemorySample> memory_;
    int won_ = 0, lost_ = 0;
    bool ended_ = false;         // the outcome latch of the game under way is up
    long long panelFrames_ = 0;  // frames since its panel opened
    bool keys_ = false;
    std::vector<Key> keyPlan_;  // the keys still to type, in order
    std::size_t keyNext_ = 0;
    bool keyDown_ = false;  // keyPlan_[keyNext_ - 1] is down
    bool moveDue_ = false;  // the move below waits for the key that shows the cursor
    Vec2 moveFrom_, moveTo_;
    std::vector<Seen> seen_;
    std::vector<Ref<Jewel>> tracked_;
};

}  // namespace jc
