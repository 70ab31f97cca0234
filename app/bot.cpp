// The bot. A finder move is two frames of input: a press (and release) on the first jewel of
// the move finder's pair, then one on the second, which the board input takes as the partner.
// It then waits for a quiet board and for the input cooldown before it looks again.
#include "app/bot.h"

#include <cstdio>
#include <memory>

#include "app/state_line.h"
#include "clearing/Jewel.h"
#include "input/Supporter.h"
#include "input/Touch.h"
#include "platform/store.h"
#include "play/BoardQuiet.h"
#include "play/BoardText.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"

namespace jc {

// The monkey is built in either style, but BeforeFrame consults it only for Style::Monkey.
Bot::Bot(Engine& engine, HeadlessBackend& backend, Style style, std::uint64_t seed)
    : engine_(engine), backend_(backend), style_(style), monkey_(engine, backend, seed) {}

bool Bot::ReadyToMove() {
    if (!IsBoardQuiet()) return false;
    // The Touch component is looked up once and kept by handle; an empty handle is looked up again
    // on a later call.
    if (!touch_)
        if (Ref<SceneObject> o = Find("Touch")) touch_ = o->GetComponent<Touch>();
    const Touch* touch = touch_.get();
    return touch && !touch->isMove && !touch->ishold;
}

// Press and release are both given before the same frame, at the pixel where the camera currently
// shows the jewel.
void Bot::PressAt(const Jewel& jewel) {
    const Vec3 at = jewel.object().position();
    const Vec2 pixel = engine_.camera().WorldToScreen({at.x, at.y});
    backend_.Press(pixel);
    backend_.Release(pixel);
}

bool Bot::Play(long long frames) {
    // A finished game runs no more frames: Play returns true again after a win or loss, and false
    // again after a broken rule.
    if (over_ || violation_) return !violation_;
    RunPlan plan;
    plan.frames = frames;
    plan.beforeFrame = [this] { BeforeFrame(); };
    plan.afterFrame = [this] { return AfterFrame(); };
    backend_.Run(engine_, plan);
    return !violation_;
}

void Bot::BeforeFrame() {
    if (style_ == Style::Monkey)
        monkey_.BeforeFrame();
    else
        PlayFinderMove();
}

void Bot::PlayFinderMove() {
    // The second press comes before any readiness check, since the first press has already begun
    // the move. If that jewel is gone by now, the bot looks for a new pair instead.
    if (const Jewel* second = second_.get()) {
        PressAt(*second);
        ++counts_.moves;
        second_ = nullptr;
    } else if (ReadyToMove()) {
        Supporter finder;
        const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
        const Jewel* a = move[0].get();
        const Jewel* b = move[1].get();
        if (a && b && a != b) {
            const Pair pair{a->serial(), b->serial(), a->PosMap, b->PosMap};
            if (!(pair == lastPair_)) {
                lastPair_ = pair;
                PressAt(*a);
                second_ = move[1];
            }
        }
    }
}

// Counts first, then checks, so the frame that breaks a rule or ends the game is still in the
// summary.
bool Bot::AfterFrame() {
    ++counts_.frames;
    if (style_ == Style::Monkey) counts_.moves = monkey_.moves();
    Count();
    violation_ = CheckBoardInvariants();
    over_ = Menu::IsWin || Menu::IsLose;
    return !violation_ && !over_;
}

// Works in two passes: the first finds jewels new to the board, the second compares each tracked
// jewel with its state a frame ago.
void Bot::Count() {
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& ref : column) {
            const Jewel* j = ref.get();
            if (!j) continue;
            const HandleId id = ref.id();
            if (id.index >= seen_.size()) seen_.resize(id.index + 1);
            Seen& s = seen_[id.index];
            // Handle slots are reused, so the index alone does not identify a jewel; a different
            // generation means a new one took the slot.
            if (s.generation == id.generation) continue;
            s = {id.generation, j->type, j->PowerUp, false};
            tracked_.push_back(ref);
            // A jewel that arrives as a clock is counted here. Its `powerUp` is already stored as
            // 4, so the second pass does not count it again.
            if (j->PowerUp == 4) ++counts_.clocks;
        }
    for (std::size_t i = 0; i < tracked_.size();) {
        const Jewel* j = tracked_[i].get();
        if (!j) {
            // The last entry fills the gap and `i` stays put: with entries A, B, C and A gone, C
            // moves to index 0 and is examined next.
            tracked_[i] = tracked_.back();
            tracked_.pop_back();
            continue;
        }
        Seen& s = seen_[tracked_[i].id().index];
        // A colour bomb passes through a bomb within one step of its match check; it counts
        // as a colour bomb only.
        if (j->type == 9 && s.type != 9)
            ++counts_.colourbombs;
        else if (j->PowerUp == 1 && s.powerUp != 1)
            ++counts_.bombs;
        if ((j->PowerUp == 2 || j->PowerUp == 3) && s.powerUp != j->PowerUp) ++counts_.lightnings;
        if (j->PowerUp == 4 && s.powerUp != 4) ++counts_.clocks;
        // `isDestroy` can stay set for several frames; the `cleared` flag lets each jewel count
        // once.
        if (j->isDestroy && !s.cleared) {
            s.cleared = true;
            ++counts_.cleared;
        }
        s.type = j->type;
        s.powerUp = j->PowerUp;
        ++i;
    }
}

std::string Bot::Summary() const {
    const Counts& c = counts_;
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames=%lld score=%lld moves=%lld cleared=%lld bombs=%lld colourbombs=%lld "
                  "lightnings=%lld clocks=%lld outcome=%s time=%s level=%d",
                  c.frames, static_cast<long long>(MapLoader::score), c.moves, c.cleared, c.bombs,
                  c.colourbombs, c.lightnings, c.clocks, OutcomeWord().c_str(), ClockText().c_str(),
                  PlayedLevel());
    return line;
}

}  // namespace jc
