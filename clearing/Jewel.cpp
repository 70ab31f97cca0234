// A jewel's motion, fall search and clear bookkeeping. Motions are per-frame steps at a fixed
// speed times the smoothed frame time, with a snap onto the target within 0.15 units, so an
// overshoot is caught by the next frame's snap.
#include "clearing/Jewel.h"

#include <cmath>

#include "board/JewelCodes.h"
#include "clearing/Cell.h"
#include "clearing/Effect.h"
#include "clearing/GameEditor.h"
#include "clearing/JewelController.h"
#include "clearing/ScreenCalls.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

namespace {
constexpr float kSnap = 0.15f;
constexpr float kFallSpeed = 10;
constexpr float kSwapSpeed = 8;

// A falling or clearing jewel keeps the board busy: no hint and no move search until it is
// over.
void HoldBackTheHint() {
    shared::Touch::supportTime = HintTimes::kIdle;
    shared::Touch::supportTimeRp = HintTimes::kSearch;
}
}  // namespace

void Jewel::OnCreate() {
    render_ = object().FindChild("Render");
    if (SceneObject* r = render_.get()) {
        animator_ = r->GetComponent<Animator>();
        sprite_ = r->GetComponent<Sprite>();
    }
    hitBox_ = GetComponent<BoxHitArea>();
}

void Jewel::OnFrame() {
    const Vec3& p = object().localPosition;
    if (baseY != -1) MoveToStart();
    if (X != -1 && X != p.x) MoveToX(X);
    if (Y != -1 && Y != p.y) MoveToY(Y);
}

bool Jewel::isMoving() const {
    const Vec3& p = object().localPosition;
    return isMove || baseY != -1 || (X != -1 && X != p.x) || (Y != -1 && Y != p.y);
}

void Jewel::SetHitBox(bool on) {
    // A jewel being cleared is out of the grid for good: the end of a glide or a fall it had
    // begun must not make it pressable again.
    if (BoxHitArea* box = hitBox_.get()) box->SetEnabled(on && !isDestroy);
}

void Jewel::SetState(int state) {
    if (Animator* a = animator_.get()) a->SetInteger("state", state);
}

void Jewel::ReportWinIfDone() {
    if (type != JewelType::kStar || !WinChecker()) return;
    if (Ref<ClockAndScoreBar> top = TopClock()) top->Win();
}

void Jewel::MoveToStart() {
    Y = -1;
    isMove = true;
    HoldBackTheHint();

    Vec3& p = object().localPosition;
    if (std::fabs(baseY - p.y) > kSnap && baseY < p.y) {
        SetHitBox(false);
        p.y -= kFallSpeed * Time::smoothFrameTime();
        return;
    }
    p.y = baseY;
    baseY = -1;
    isMove = false;
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    // A jewel that lands under a lock (only the first fill puts one there) or on ice takes no
    // part in runs; breaking the overlay starts its check.
    if (OnBoard(px, py) && !HasOverlay(shared::CellScript::map[px][py])) JewelProcessing();
    ReportWinIfDone();
    SetState(JewelState::kLanded);
    SetHitBox(true);
}

bool Jewel::GlideTowards(float& coordinate, float target) {
    isMove = true;
    if (std::fabs(target - coordinate) > kSnap) {
        SetHitBox(false);
        coordinate += (target < coordinate ? -kSwapSpeed : kSwapSpeed) * Time::smoothFrameTime();
        return false;
    }
    coordinate = target;
    isMove = false;
    SetHitBox(true);
    return true;
}

void Jewel::MoveToX(float target) {
    if (!GlideTowards(object().localPosition.x, target)) return;
    X = -1;
    ReportWinIfDone();
}

void Jewel::MoveToY(float target) {
    if (!GlideTowards(object().localPosition.y, target)) return;
    Y = -1;
    ReportWinIfDone();
}

void Jewel::drop() {
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    if (!OnBoard(px, py)) return;
    const int r = PosChecker(px, py);
    indexinlist = r;
    if (r == -1 || r == py) return;
    isMove = true;
    shared::JewelSpawn::JewelList[px][py] = nullptr;
    shared::JewelSpawn::JewelList[px][r] = Ref<Jewel>(this);
    PosMap = {static_cast<float>(px), static_cast<float>(r)};
    baseY = static_cast<float>(r);
}

int Jewel::PosChecker(int px, int py) const {
    const auto& column = shared::CellScript::map[px];
    if (IsLock(column[py])) return -1;
    int result = py;
    // Jewels still in the column are passed over; holes never become the target.
    for (int u = py - 1; u >= 0 && !IsLock(column[u]); --u)
        if (!shared::JewelSpawn::JewelList[px][u] && IsCell(column[u])) result = u;
    return result;
}

bool Jewel::WinChecker() const {
    const int px = static_cast<int>(PosMap.x);
    if (px < 0 || px >= kColumns) return false;
    return static_cast<int>(std::lround(object().localPosition.y)) == GameEditor::MinCell(px);
}

void Jewel::PlayMoveAnimation(Vec2 posmap2) {
    StartRoutine(MoveAnimation(posmap2));
}

Routine Jewel::MoveAnimation(Vec2 posmap2) {
    int state = JewelState::kRest;
    if (posmap2.x > PosMap.x)
        state = JewelState::kNudgeRight;
    else if (posmap2.x < PosMap.x)
        state = JewelState::kNudgeLeft;
    else if (posmap2.y > PosMap.y)
        state = JewelState::kNudgeUp;
    else if (posmap2.y < PosMap.y)
        state = JewelState::kNudgeDown;
    SetState(state);
    co_await WaitSeconds{0.2f};
    SetState(JewelState::kRest);
}

void Jewel::JewelProcessing() {
    ++checksPending;
    StartRoutine(JewelProcess());
}

// What a match check leads to, by the run lengths n through this jewel J (each run is empty
// or at least 3 long, so n is 0, 3, 4 or 5 and more):
//   3    a plain clear of the run;
//   4    the jewel second from the left or bottom becomes a bomb and the rest clear, unless
//        that jewel is J and already carries a power-up: then all four clear;
//   5+   J becomes a colour bomb when it sits at the power-up place (the middle of a line of
//        five, or the corner of crossing runs) and the rest clear; elsewhere only J clears.
Routine Jewel::JewelProcess() {
    // Jewels that landed together must see each other at rest before anyone scans.
    co_await NextFrame{};
    --checksPending;
    x = static_cast<int>(PosMap.x);
    y = static_cast<int>(PosMap.y);
    if (!OnBoard(x, y)) co_return;
    checkedCode = shared::CellScript::map[x][y];
    listX = JewelController::RowChecker(type, y, x);
    listY = JewelController::ColumnChecker(type, x, y);
    const int n = listX.size() + listY.size();
    const auto isOwn = [this](Vec2 p) {
        return static_cast<int>(p.x) == x && static_cast<int>(p.y) == y;
    };
    if (n == 3) {
        CallDestroy({-1, -1}, 0);
    } else if (n == 4) {
        const Vec2 p = GameEditor::powerUp1(listX, listY);
        // Taken before the clear, which makes a plain jewel at p a bomb.
        const bool wasPowerUp = PowerUp != PowerUpCode::kNone;
        CallDestroy(p, PowerUpCode::kBomb);
        if (isOwn(p)) {
            if (wasPowerUp) {
                Destroying();
            } else {
                PowerUp = PowerUpCode::kBomb;
                Effect::SpawnEnchan(effect[0], Ref<Jewel>(this));
            }
        }
    } else if (n >= 5) {
        const Vec2 p = GameEditor::PowerUpType(listX, listY);
        if (isOwn(p)) {
            CallDestroy(p, PowerUpCode::kColourBomb);
            if (Sprite* s = sprite_.get()) s->SetEnabled(false);
            PowerUp = PowerUpCode::kColourBomb;
            type = JewelType::kColourBomb;
            Effect::SpawnType9(effect[1], Ref<Jewel>(this));
            GameEditor::LightingRandomPoint();
        } else {
            Destroying();
        }
    }
}

void Jewel::CallDestroy(Vec2 UnDestroyPosition, int /*pow*/) {
    // The row run, this jewel, then the column run: this jewel comes up more than once, and
    // is cleared at its first turn only (later turns find it being cleared).
    bool first = true;
    const auto visit = [&](Vec2 p) {
        const bool isFirst = first;
        first = false;
        const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        Jewel* g = OnBoard(px, py) ? shared::JewelSpawn::JewelList[px][py].get() : nullptr;
        if (!(p == UnDestroyPosition)) {
            if (isFirst && g && g->PowerUp == PowerUpCode::kNone) g->isSound = true;
            if (g && !g->isDestroy && g->type == type && !g->isCrossing()) g->Destroying();
        } else if (g && !g->isDestroy && g->type == type) {
            g->DoPowerUp(PowerUpCode::kBomb);
        }
    };
    for (const Vec2 p : listX)
        visit(p);
    visit({static_cast<float>(x), static_cast<float>(y)});
    for (const Vec2 p : listY)
        visit(p);
}

void Jewel::DoPowerUp(int pow) {
    // A jewel that already carries a power-up keeps it.
    if (pow != PowerUpCode::kBomb || PowerUp != PowerUpCode::kNone) return;
    PowerUp = PowerUpCode::kBomb;
    Effect::SpawnEnchan(effect[0], Ref<Jewel>(this));
    GameEditor::LightingRandomPoint();
    // The cell under the new bomb loses a layer, as if its jewel had been cleared.
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    if (OnBoard(px, py))
        if (Ref<Cell> cell = shared::CellScript::Cells[px][py]) cell->playAnimation();
}

void Jewel::Destroying() {
    StartRoutine(destroy());
}

// The clear routine. At once: the hint timers and the drop timer restart, the jewel leaves
// the grid and its cell loses a layer. 0.2 s later: the vanish, the cell effects around it
// break, its own power-up goes off and it scores. Its object goes 0.5 s after that.
Routine Jewel::destroy() {
    HoldBackTheHint();
    // The star jewel is never cleared, whatever reaches it.
    if (type >= JewelType::kStar) {
        co_await NextFrame{};
        co_return;
    }
    // A jewel can be reached twice in one move (a colour bomb's partner is both swept and
    // cleared); it is cleared, scored and set off once.
    if (isDestroy) co_return;
    SetHitBox(false);
    shared::Process::DropTimer = droptime;
    isDestroy = true;
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    if (OnBoard(px, py)) {
        if (shared::JewelSpawn::JewelList[px][py].get() == this)
            shared::JewelSpawn::JewelList[px][py] = nullptr;
        if (Ref<Cell> cell = shared::CellScript::Cells[px][py]) cell->playAnimation();
    }
    co_await WaitSeconds{0.2f};
    SetState(type);
    if (const int cx = static_cast<int>(PosMap.x), cy = static_cast<int>(PosMap.y); OnBoard(cx, cy))
        GameEditor::cellprocess(cx, cy);
    PowerProcess(PowerUp);
    const Vec3 at = object().position();
    Effect::SpawnNumber({at.x, at.y}, Number, NumberSprite, 0.5f);
    if (isSound && Sound::sound) Sound::sound->jewelclr();
    Destroy(gameObject(), 0.5f);
    co_await NextFrame{};
}

void Jewel::PowerProcess(int power) {
    const Vec3 at = object().position();
    switch (power) {
        case PowerUpCode::kBomb:
            Effect::SpawnBoom({at.x, at.y}, effect[2], 0.5f);
            GameEditor::DestroyAround(PosMap);
            break;
        case PowerUpCode::kRowLightning:
            Effect::RowLighting(at.y, effect[3]);
            GameEditor::RowLighting(PosMap);
            break;
        case PowerUpCode::kColumnLightning:
            Effect::ColumnLighting(at.x, effect[4]);
            GameEditor::ColumnLighting(PosMap);
            break;
        case PowerUpCode::kClock:
            if (Ref<ClockAndScoreBar> top = TopClock()) top->timeinc(BonusTime);
            break;
        default:
            break;  // a colour bomb acts only when swapped; the star never goes off
    }
}

void Jewel::playSound() {
    if (!Sound::sound) return;
    if (PowerUp == PowerUpCode::kBomb)
        Sound::sound->boom();
    else if (PowerUp == PowerUpCode::kRowLightning || PowerUp == PowerUpCode::kColumnLightning)
        Sound::sound->elec();
}

}  // namespace jc
