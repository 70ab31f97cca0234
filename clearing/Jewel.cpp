// A jewel's motion, fall search and clear bookkeeping. Motions are per-frame steps at a fixed
// speed times the smoothed frame time, with a snap onto the target within 0.15 units, so an
// overshoot is caught by the next frame's snap.
#include "clearing/Jewel.h"

#include <cmath>

#include "clearing/Effect.h"
#include "clearing/GameEditor.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "play/CellScript.h"
#include "play/JewelController.h"
#include "play/JewelSpawn.h"
#include "play/Menu.h"
#include "play/Process.h"

namespace jc {

namespace {
constexpr float kSnap = 0.15f;
constexpr float kFallSpeed = 10;
constexpr float kSwapSpeed = 8;

bool IsLock(int code) {
    return code % 10 == 4;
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

void Jewel::SetHitBox(bool on) {
    if (BoxHitArea* box = hitBox_.get()) box->SetEnabled(on);
}

void Jewel::SetState(int state) {
    if (Animator* a = animator_.get()) a->SetInteger("state", state);
}

void Jewel::ReportWinIfDone() {
    if (type != 99 || !WinChecker()) return;
    if (Ref<SceneObject> top = Find("top"))
        if (Ref<Menu> menu = top->GetComponent<Menu>()) menu->Win();
}

void Jewel::MoveToStart() {
    Y = -1;
    isMove = true;
    // A fall keeps the board busy: no hint and no move search until it is over.
    Touch::supportTime = 3;
    Touch::supportTimeRp = 1.5f;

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
    // A jewel that lands on a lock (only the first fill puts one there) takes no part in runs.
    if (OnBoard(px, py) && !IsLock(CellScript::map[px][py])) JewelProcessing();
    ReportWinIfDone();
    SetState(103);
    SetHitBox(true);
}

void Jewel::MoveToX(float target) {
    isMove = true;
    Vec3& p = object().localPosition;
    if (std::fabs(target - p.x) > kSnap) {
        SetHitBox(false);
        if (target < p.x)
            p.x -= kSwapSpeed * Time::smoothFrameTime();
        else if (target > p.x)
            p.x += kSwapSpeed * Time::smoothFrameTime();
        return;
    }
    p.x = target;
    isMove = false;
    X = -1;
    SetHitBox(true);
    ReportWinIfDone();
}

void Jewel::MoveToY(float target) {
    isMove = true;
    Vec3& p = object().localPosition;
    if (std::fabs(target - p.y) > kSnap) {
        SetHitBox(false);
        if (target < p.y)
            p.y -= kSwapSpeed * Time::smoothFrameTime();
        else if (target > p.y)
            p.y += kSwapSpeed * Time::smoothFrameTime();
        return;
    }
    p.y = target;
    isMove = false;
    Y = -1;
    SetHitBox(true);
    ReportWinIfDone();
}

void Jewel::drop() {
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    if (!OnBoard(px, py)) return;
    const int r = PosChecker(px, py);
    indexinlist = r;
    if (r == -1 || r == py) return;
    isMove = true;
    JewelSpawn::JewelList[px][py] = nullptr;
    JewelSpawn::JewelList[px][r] = Ref<Jewel>(this);
    PosMap = {static_cast<float>(px), static_cast<float>(r)};
    baseY = static_cast<float>(r);
}

int Jewel::PosChecker(int px, int py) const {
    const auto& column = CellScript::map[px];
    if (IsLock(column[py])) return -1;
    int result = py;
    // Jewels still in the column are passed over; holes never become the target.
    for (int u = py - 1; u >= 0 && !IsLock(column[u]); --u)
        if (!JewelSpawn::JewelList[px][u] && column[u] > 0) result = u;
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
    int state = 100;
    if (posmap2.x > PosMap.x)
        state = 13;
    else if (posmap2.x < PosMap.x)
        state = 12;
    else if (posmap2.y > PosMap.y)
        state = 10;
    else if (posmap2.y < PosMap.y)
        state = 11;
    SetState(state);
    co_await WaitSeconds{0.2f};
    SetState(100);
}

void Jewel::JewelProcessing() {
    StartRoutine(JewelProcess());
}

Routine Jewel::JewelProcess() {
    // Jewels that landed together must see each other at rest before anyone scans.
    co_await NextFrame{};
    x = static_cast<int>(PosMap.x);
    y = static_cast<int>(PosMap.y);
    if (!OnBoard(x, y)) co_return;
    listX = JewelController::RowChecker(type, y, x);
    listY = JewelController::ColumnChecker(type, x, y);
    // What the runs lead to (a plain clear, a bomb, a colour bomb) is decided by the clearing
    // rules, which are filled in here with the clearing work.
}

void Jewel::Destroying() {
    StartRoutine(destroy());
}

Routine Jewel::destroy() {
    Touch::supportTime = 3;
    Touch::supportTimeRp = 1.5f;
    // The star jewel is never cleared, whatever reaches it.
    if (type >= 99) {
        co_await NextFrame{};
        co_return;
    }
    SetHitBox(false);
    Process::DropTimer = droptime;
    const int px = static_cast<int>(PosMap.x), py = static_cast<int>(PosMap.y);
    if (OnBoard(px, py)) {
        JewelSpawn::JewelList[px][py] = nullptr;
        isDestroy = true;
        if (Ref<Cell> cell = CellScript::Cells[px][py]) cell->playAnimation();
    } else {
        isDestroy = true;
    }
    co_await WaitSeconds{0.2f};
    SetState(type);
    GameEditor::cellprocess(PosMap);
    PowerProcess(PowerUp);
    const Vec3 at = object().position();
    Effect::SpawnNumber({at.x, at.y}, Number, NumberSprite, 0.5f);
    if (isSound && Sound::sound) Sound::sound->jewelclr();
    Destroy(gameObject(), 0.5f);
    co_await NextFrame{};
}

void Jewel::PowerProcess(int /*power*/) {
    // The bomb, the lightnings and the clock jewel go off here; they come with the power-up
    // effects.
}

}  // namespace jc
