// The bot. A finder move is two frames of input: a press (and release) on the first jewel of
// the move finder's pair, then one on the second, which the board input takes as the partner.
// It then waits for a quiet board and for the input cooldown before it looks again.
#include "tools/players/bot.h"

#include <cstdio>
#include <memory>

#include "board/JewelCodes.h"
#include "clearing/Cell.h"
#include "clearing/Jewel.h"
#include "input/Touch.h"
#include "platform/store.h"
#include "platform/time.h"
#include "play/BoardQuiet.h"
#include "play/BoardText.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/Supporter.h"
#include "tools/players/solver.h"
#include "tools/players/state_line.h"

namespace jc {

namespace {

// VmRSS of /proc/self/status, or 0 where there is none.
long long ResidentKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %lld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

}  // namespace

Bot::Bot(Engine& engine, HeadlessBackend& backend, Style style, std::uint64_t seed)
    : engine_(engine), backend_(backend), style_(style), monkey_(engine, backend, seed) {}

Bot::Style Bot::StyleNamed(const std::string& word) {
    if (word == "solver") return Style::Solver;
    if (word == "monkey") return Style::Monkey;
    return Style::Finder;
}

bool Bot::ReadyToMove() {
    if (!IsBoardQuiet()) return false;
    if (!touch_)
        if (Ref<SceneObject> o = Find("Touch")) touch_ = o->GetComponent<Touch>();
    const Touch* touch = touch_.get();
    return touch && !touch->isMove && !touch->ishold;
}

void Bot::PressAt(const Jewel& jewel) {
    const Vec3 at = jewel.object().position();
    const Vec2 pixel = engine_.camera().WorldToScreen({at.x, at.y});
    backend_.Press(pixel);
    backend_.Release(pixel);
}

bool Bot::Play(long long frames) {
    if (over_ || violation_) return !violation_;
    RunPlan plan;
    plan.frames = frames;
    plan.beforeFrame = [this] { BeforeFrame(); };
    plan.afterFrame = [this] { return AfterFrame(); };
    backend_.Run(engine_, plan);
    return !violation_;
}

void Bot::BeforeFrame() {
    if (keys_ && TypeNext()) return;
    if (session_ && (Menu::IsWin || Menu::IsLose)) {
        PlayPanel();
        return;
    }
    if (style_ == Style::Monkey)
        monkey_.BeforeFrame();
    else if (style_ == Style::Solver)
        PlaySolverMove();
    else
        PlayFinderMove();
}

bool Bot::PressPair(const Jewel& a, Ref<Jewel> b) {
    const Jewel* second = b.get();
    if (!second || &a == second) return false;
    const Pair pair{a.serial(), second->serial(), a.PosMap, second->PosMap};
    if (pair == lastPair_) return false;
    lastPair_ = pair;
    if (keys_) {
        moveFrom_ = a.PosMap;
        moveTo_ = second->PosMap;
        ++counts_.moves;
        if (touch_ && touch_->cursor.shown()) {
            PlanMoveKeys();
        } else {
            // The first key only shows the cursor, on a cell known once it shows.
            keyPlan_ = {Key::Right};
            moveDue_ = true;
        }
        TypeNext();
        return true;
    }
    PressAt(a);
    second_ = std::move(b);
    return true;
}

bool Bot::TypeNext() {
    if (keyDown_) {
        backend_.KeyUp(keyPlan_[keyNext_ - 1]);
        keyDown_ = false;
        return true;
    }
    if (keyNext_ >= keyPlan_.size() && moveDue_) {
        moveDue_ = false;
        PlanMoveKeys();
    }
    if (keyNext_ < keyPlan_.size()) {
        backend_.KeyDown(keyPlan_[keyNext_++]);
        keyDown_ = true;
        return true;
    }
    keyPlan_.clear();
    keyNext_ = 0;
    return false;
}

namespace {

// The arrows that walk the cursor from one cell to another, as the cursor moves: a cell at a
// time, over holes. The shortest such walk; none when the cells are the same.
std::vector<Key> CursorWalk(CursorCell from, CursorCell to) {
    struct Way {
        Key key;
        int dx, dy;
    };
    static constexpr Way kWays[] = {
        {Key::Up, 0, 1}, {Key::Down, 0, -1}, {Key::Left, -1, 0}, {Key::Right, 1, 0}};
    BoardGrid<int> came{};
    BoardGrid<int> seen{};
    std::vector<CursorCell> queue = {from};
    seen[from.x][from.y] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const CursorCell c = queue[i];
        if (c == to) break;
        for (int w = 0; w < 4; ++w) {
            BoardCursor probe;
            probe.MoveTo(c);
            if (!probe.Step(kWays[w].dx, kWays[w].dy)) continue;
            const CursorCell n = probe.cell();
            if (seen[n.x][n.y]) continue;
            seen[n.x][n.y] = 1;
            came[n.x][n.y] = w;
            queue.push_back(n);
        }
    }
    std::vector<Key> walk;
    if (!seen[to.x][to.y]) return walk;
    for (CursorCell c = to; !(c == from);) {
        const Way& w = kWays[came[c.x][c.y]];
        walk.insert(walk.begin(), w.key);
        // Back along the step: the cell it came from is the nearest standing one behind.
        CursorCell back{c.x - w.dx, c.y - w.dy};
        while (OnBoard(back.x, back.y) && !IsCell(CellScript::map[back.x][back.y]))
            back = {back.x - w.dx, back.y - w.dy};
        c = back;
    }
    return walk;
}

Key ArrowToward(Vec2 from, Vec2 to) {
    if (to.x > from.x) return Key::Right;
    if (to.x < from.x) return Key::Left;
    return to.y > from.y ? Key::Up : Key::Down;
}

}  // namespace

void Bot::PlanMoveKeys() {
    const CursorCell at = touch_ ? touch_->cursor.cell() : BoardCursor::kStart;
    const CursorCell first{static_cast<int>(moveFrom_.x), static_cast<int>(moveFrom_.y)};
    keyPlan_ = CursorWalk(at, first);
    keyPlan_.push_back(Key::Space);
    keyPlan_.push_back(ArrowToward(moveFrom_, moveTo_));
    keyNext_ = 0;
}

namespace {

// The board as the solver weighs it: settled jewels only, since a move can only be taken on
// jewels that rest in their cells.
SolverBoard SolverView() {
    SolverBoard b;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            SolverCell& c = b.at[x][y];
            const int code = CellScript::map[x][y];
            c.cell = IsCell(code);
            c.overlay = HasOverlay(code);
            if (const Cell* cell = CellScript::Cells[x][y].get())
                c.layers = cell->isEmpty || HasOverlay(cell->Type) ? 0 : cell->Type;
            const Jewel* j = JewelSpawn::JewelList[x][y].get();
            if (j && !j->isDestroy && !j->isMoving()) c.jewel = j->type;
            if (j && j->type == JewelType::kStar && MapLoader::starwin.get() == j) {
                b.starX = x;
                b.starY = y;
            }
        }
    return b;
}

}  // namespace

void Bot::PlaySolverMove() {
    if (const Jewel* second = second_.get()) {
        PressAt(*second);
        ++counts_.moves;
        second_ = nullptr;
        return;
    }
    second_ = nullptr;
    if (!ReadyToMove()) {
        if (pace_) pace_->LookAway();
        return;
    }
    if (pace_ && PlayPacedMove()) return;
    for (const WeighedMove& w : SolverMoves(SolverView())) {
        if (w.weight <= 0) break;
        const BoardMove& m = w.move;
        const Jewel* a = JewelSpawn::JewelList[m.x0][m.y0].get();
        if (a && PressPair(*a, JewelSpawn::JewelList[m.x1][m.y1])) return;
    }
    // Nothing serves the level's goal: the move finder's move keeps the board going.
    Supporter finder;
    const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
    if (const Jewel* a = move[0].get()) PressPair(*a, move[1]);
}

bool Bot::PlayPacedMove() {
    if (!pace_->looking()) pace_->Look(SolverMoves(SolverView()), Time::time());
    if (!pace_->Decided(Time::time())) return true;
    const BoardMove m = pace_->Take();
    if (IsNoMove(m)) {
        Supporter finder;
        const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
        if (const Jewel* a = move[0].get()) return PressPair(*a, move[1]);
        return true;
    }
    const Jewel* a = JewelSpawn::JewelList[m.x0][m.y0].get();
    return a && PressPair(*a, JewelSpawn::JewelList[m.x1][m.y1]);
}

void Bot::PlayFinderMove() {
    if (const Jewel* second = second_.get()) {
        PressAt(*second);
        ++counts_.moves;
        second_ = nullptr;
    } else if (ReadyToMove()) {
        Supporter finder;
        const std::array<Ref<Jewel>, 2> move = finder.MoveSupportGameObject();
        if (const Jewel* a = move[0].get()) PressPair(*a, move[1]);
    }
}

bool Bot::AfterFrame() {
    ++counts_.frames;
    if (style_ == Style::Monkey) counts_.moves = monkey_.moves();
    Count();
    violation_ = CheckBoardInvariants();
    const bool wasOver = over_;
    over_ = Menu::IsWin || Menu::IsLose;
    // A session's next game starts its milestones afresh.
    if (wasOver && !over_) {
        counts_.sixLeftAt = counts_.starAt = -1;
        moreThanSixLeft_ = false;
    }
    Milestones();
    if (over_ && !ended_) {
        ++(Menu::IsWin ? won_ : lost_);
        panelFrames_ = 0;
    }
    ended_ = over_;
    if (memoryEvery_ > 0 && counts_.frames % memoryEvery_ == 0)
        memory_.push_back({counts_.frames, ResidentKb()});
    return !violation_ && (session_ || !over_);
}

void Bot::PlayPanel() {
    // The panel opens with the latch; its buttons take a press and act on the release. A won
    // level's "next" leads on through the interstitial; should that not come within 10 s, the
    // level is played again.
    ++panelFrames_;
    const bool again = Menu::IsLose || panelFrames_ > 600;
    if (keys_) {
        // The ring starts on "next" on the win panel and on "restart" on the lose panel;
        // "restart" is left of "next".
        if (panelFrames_ % 30 != 0) return;
        keyPlan_ = again && Menu::IsWin ? std::vector<Key>{Key::Left, Key::Enter}
                                        : std::vector<Key>{Key::Enter};
        keyNext_ = 0;
        TypeNext();
        return;
    }
    const char* button = again ? "restart" : "next";
    // The press in one frame and the release in the next, as a finger's tap.
    const long long step = panelFrames_ % 30;
    if (step > 1) return;
    const Ref<SceneObject> o = Find(button);
    if (!o) return;
    const Vec3 at = o->position();
    const Vec2 pixel = engine_.camera().WorldToScreen({at.x, at.y});
    if (step == 0)
        backend_.Press(pixel);
    else
        backend_.Release(pixel);
}

void Bot::Count() {
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& ref : column) {
            const Jewel* j = ref.get();
            if (!j) continue;
            const HandleId id = ref.id();
            if (id.index >= seen_.size()) seen_.resize(id.index + 1);
            Seen& s = seen_[id.index];
            if (s.generation == id.generation) continue;
            s = {id.generation, j->type, j->PowerUp, false};
            tracked_.push_back(ref);
            if (j->PowerUp == PowerUpCode::kClock) ++counts_.clocks;
        }
    for (std::size_t i = 0; i < tracked_.size();) {
        const Jewel* j = tracked_[i].get();
        if (!j) {
            tracked_[i] = tracked_.back();
            tracked_.pop_back();
            continue;
        }
        Seen& s = seen_[tracked_[i].id().index];
        // A colour bomb passes through a bomb within one step of its match check; it counts
        // as a colour bomb only.
        if (j->type == JewelType::kColourBomb && s.type != JewelType::kColourBomb)
            ++counts_.colourbombs;
        else if (j->PowerUp == PowerUpCode::kBomb && s.powerUp != PowerUpCode::kBomb)
            ++counts_.bombs;
        const bool lightning =
            j->PowerUp == PowerUpCode::kRowLightning || j->PowerUp == PowerUpCode::kColumnLightning;
        if (lightning && s.powerUp != j->PowerUp) ++counts_.lightnings;
        if (j->PowerUp == PowerUpCode::kClock && s.powerUp != PowerUpCode::kClock) ++counts_.clocks;
        if (j->isDestroy && !s.cleared) {
            s.cleared = true;
            ++counts_.cleared;
        }
        s.type = j->type;
        s.powerUp = j->PowerUp;
        ++i;
    }
}

void Bot::Milestones() {
    if (MapLoader::Mode != PlayMode::kCampaign || over_) return;
    // The count is 0 until the board is built, so the first milestone waits for more than six.
    if (MapLoader::CellNotEmpty > 6)
        moreThanSixLeft_ = true;
    else if (moreThanSixLeft_ && counts_.sixLeftAt < 0)
        counts_.sixLeftAt = MapLoader::time;
    if (counts_.starAt < 0 && MapLoader::starwin) counts_.starAt = MapLoader::time;
}

std::string Bot::Summary() const {
    const Counts& c = counts_;
    const auto milestone = [](double at) { return at < 0 ? std::string("-") : SecondsText(at); };
    char line[320];
    std::snprintf(line, sizeof line,
                  "frames=%lld score=%lld moves=%lld cleared=%lld bombs=%lld colourbombs=%lld "
                  "lightnings=%lld clocks=%lld six-left-at=%s star-at=%s outcome=%s time=%s "
                  "level=%d",
                  c.frames, static_cast<long long>(MapLoader::score), c.moves, c.cleared, c.bombs,
                  c.colourbombs, c.lightnings, c.clocks, milestone(c.sixLeftAt).c_str(),
                  milestone(c.starAt).c_str(), OutcomeWord().c_str(), ClockText().c_str(),
                  PlayedLevel());
    std::string text = line;
    if (session_) text += " won=" + std::to_string(won_) + " lost=" + std::to_string(lost_);
    if (memoryEvery_ > 0) {
        text += " memory-kb=";
        for (std::size_t i = 0; i < memory_.size(); ++i)
            text += (i ? "," : "") + std::to_string(memory_[i].residentKb);
    }
    return text;
}

}  // namespace jc
