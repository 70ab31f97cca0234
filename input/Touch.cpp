// Board input and swap resolution. One frame of Touch, in this order:
//   (a) the input cooldown: about 0.2 s of game time after each swap attempt;
//       then a selection whose jewel has started to fall or to be cleared ends;
//   (b) board input, only while the input lock and the cooldown are both off;
//   (c) the pause button, (d) the back key and (e) the hint timers, which run whether or not
//       (b) did (TouchIdle.cpp).
// The press and the holding step are one rule for both gestures: dragging onto a neighbour
// swaps as soon as the pointer enters it, and lifting and pressing the neighbour swaps at the
// second press.
#include "input/Touch.h"

#include <cmath>
#include <string_view>

#include "board/JewelCodes.h"
#include "clearing/Effect.h"
#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "clearing/JewelController.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

namespace {

Jewel* JewelOf(const Ref<SceneObject>& obj) {
    SceneObject* o = obj.get();
    return o ? o->GetComponent<Jewel>().get() : nullptr;
}

bool NamedJewel(const Ref<SceneObject>& obj) {
    const SceneObject* o = obj.get();
    return o && o->name().find("Jewel") != std::string::npos;
}

// Takes out one entry equal to p, if there is one.
void RemoveOne(PosList& list, Vec2 p) {
    PosList kept;
    bool removed = false;
    for (const Vec2 q : list) {
        if (!removed && q == p) {
            removed = true;
            continue;
        }
        kept.push_back(q);
    }
    list = kept;
}

}  // namespace

void Touch::OnCreate() {
    SupportObj = {};
    postmp = postmp1 = postmp3 = postmp4 = -1;
    clicktime = 0.2f;
    // The play screen opens with board input live, whatever lock the last screen left. This
    // happens before any object of the screen starts, so a lock that one of them raises when
    // it starts (a level map that cannot be read) holds.
    GameEditor::down = false;
    // A board opened from the keys shows its cursor at once: the mode is the last frame's.
    keysWereOn_ = Input::KeyMode();
}

void Touch::OnStart() {
    supportTimeRp = HintTimes::kSearchAfterRefill;
    sp = Supporter();
}

void Touch::OnFrame() {
    InputCooldown();
    DropSelectionOnTheMove();
    const KeyIntent keys = TakeKeys();
    if (!GameEditor::down && !isMove) {
        if (KeysOnBoard())
            KeyBoardInput(keys);
        else
            BoardInput({Input::PointerPressed(), Input::PointerPosition()});
    }
    PauseButton();
    PauseKey();
    BackKey();
    SupposterTimeCountdown();
}

void Touch::DropSelectionOnTheMove() {
    // A selected jewel that starts to fall or to be cleared is no longer where the player
    // picked it: the selection ends, whatever else holds the board input back.
    if (!ishold) return;
    const Jewel* j = JewelOf(JewelSelected);
    if (j && !j->isMoving() && !j->isDestroy) return;
    EndSelection();
}

void Touch::EndSelection() {
    RemoveSelectEffect(JewelSelected);
    JewelSelected = nullptr;
    JewelMatch = nullptr;
    ishold = false;
    isCheck = false;
}

void Touch::InputCooldown() {
    if (!isMove) return;
    if (clicktime > 0) clicktime -= Time::frameTime();
    if (clicktime <= 0) {
        clicktime = 0.2f;
        isMove = false;
    }
}

void Touch::BoardInput(const BoardPointer& p) {
    const Vec2 pointer = p.position;
    if (p.pressed && !ishold && !JewelSelected) {
        Pointer = CheckTouch({pointer.x, pointer.y, 0});
        // Moving and clearing jewels cannot be picked up.
        if (const Jewel* j = NamedJewel(Pointer) ? JewelOf(Pointer) : nullptr;
            j && !j->isMove && !j->isDestroy) {
            JewelSelected = Pointer;
            addSelectEffect(JewelSelected);
            Pointer = nullptr;
            ishold = true;
        }
        isCheck = false;
    }
    if (!ishold) return;

    // Holding: no hint while the player is choosing.
    supportTime = HintTimes::kIdle;
    removeSupportEffect(SupportObj);
    ObjPointer = CheckTouch({pointer.x, pointer.y, 0});
    // Pressing the selected jewel again or empty space leaves the selection as it is.
    if (!NamedJewel(ObjPointer) || ObjPointer == JewelSelected || isCheck) return;
    isCheck = true;
    JewelMatch = ObjPointer;
    if (DistanceCheck(JewelSelected, JewelMatch)) {
        WaitToBack(JewelSelected, JewelMatch);
        return;
    }
    EndSelection();
}

Ref<SceneObject> Touch::CheckTouch(Vec3 mouseposition) const {
    const Vec2 world = Camera::Main().ScreenToWorld({mouseposition.x, mouseposition.y});
    return Engine::current().HitTest(world);
}

void Touch::addSelectEffect(Ref<SceneObject> obj) {
    const Jewel* j = JewelOf(obj);
    if (!j || !vienxanh) return;
    const int x = static_cast<int>(j->PosMap.x), y = static_cast<int>(j->PosMap.y);
    if (!OnBoard(x, y)) return;
    const Ref<Cell> cell = CellScript::Cells[x][y];
    if (!cell) return;
    // The last child of the cell, after a lock or ice mark if there is one.
    Ref<SceneObject> marker = Instantiate(vienxanh, cell->gameObject());
    marker->SetName(vienxanh->name());
    marker->localPosition = {0, 0, kMarkZ};
    selectMarker_ = marker;
}

void Touch::RemoveSelectEffect(Ref<SceneObject> /*obj*/) {
    // The marker is kept by handle rather than found as the cell's first child: under a lock
    // or ice the first child is the overlay, and the selected jewel may have fallen to another
    // cell, or been cleared, since it was picked. Only one selection is ever marked, so its
    // marker goes whenever its selection ends, even when the jewel itself is already gone.
    Destroy(selectMarker_);
    selectMarker_ = nullptr;
}

bool Touch::DistanceCheck(Ref<SceneObject> obj1, Ref<SceneObject> obj2) const {
    const SceneObject* a = obj1.get();
    const SceneObject* b = obj2.get();
    if (!a || !b) return false;
    const float dx = std::fabs(a->localPosition.x - b->localPosition.x);
    const float dy = std::fabs(a->localPosition.y - b->localPosition.y);
    return dx < 2 && dy < 2 && dx != dy;
}

void Touch::WaitToBack(Ref<SceneObject> obj1, Ref<SceneObject> obj2) {
    RemoveSelectEffect(obj1);
    supportTimeRp = HintTimes::kSearch;
    isMove = true;
    Jewel* a = JewelOf(obj1);
    Jewel* b = JewelOf(obj2);
    // A jewel on the move or being cleared has a board position that is not where it is drawn
    // (a falling one already holds its target cell, a vanishing one holds none): swapping it
    // would leave a jewel drawn away from its cell, or one that nothing ever clears. Such an
    // attempt counts all the same (the marker goes, the cooldown starts), and nothing moves
    // or sounds.
    const auto settled = [](const Jewel* j) { return j && !j->isMoving() && !j->isDestroy; };
    if (settled(a) && settled(b)) SwapOrNudge(obj1, obj2, *a, *b);
    ishold = false;
    JewelSelected = nullptr;
    JewelMatch = nullptr;
}

void Touch::SwapOrNudge(Ref<SceneObject> obj1, Ref<SceneObject> obj2, Jewel& a, Jewel& b) {
    if (a.type == JewelType::kColourBomb && b.type != JewelType::kStar) {
        // A colour bomb sweeps its partner's colour; both are cleared where they stand while
        // they glide toward each other's cells. Two colour bombs sweep the colour bombs.
        StartRoutine(GameEditor::DestroyAllType(obj2));
        JewelSwap(obj1, obj2);
        a.Destroying();
        b.Destroying();
    } else if (b.type == JewelType::kColourBomb && a.type != JewelType::kStar) {
        StartRoutine(GameEditor::DestroyAllType(obj1));
        JewelSwap(obj1, obj2);
        a.Destroying();
        b.Destroying();
    } else if (BackChecker(obj1, obj2) || BackChecker(obj2, obj1)) {
        // Both tests are taken before anything moves. The grid shows the swap before the
        // match checks look, one frame later, while the jewels are still gliding.
        ListSwap(obj1, obj2);
        a.JewelProcessing();
        b.JewelProcessing();
        JewelSwap(obj1, obj2);
    } else {
        a.PlayMoveAnimation(b.PosMap);
        b.PlayMoveAnimation(a.PosMap);
        if (Sound::sound) Sound::sound->unSwap();
    }
}

bool Touch::BackChecker(Ref<SceneObject> obj1, Ref<SceneObject> obj2) const {
    const Jewel* a = JewelOf(obj1);
    const Jewel* b = JewelOf(obj2);
    if (!a || !b) return false;
    const Vec2 p1 = a->PosMap, p2 = b->PosMap;
    const int t = a->type;
    const int x2 = static_cast<int>(p2.x), y2 = static_cast<int>(p2.y);
    // Taken on the grid before the swap, so `a` itself may show up at p1.
    PosList row = JewelController::RowChecker(t, y2, x2);
    PosList col = JewelController::ColumnChecker(t, x2, y2);
    RemoveOne(row, p2);
    RemoveOne(col, p2);
    RemoveOne(row, p1);
    RemoveOne(col, p1);
    // Two left on opposite sides of the gap a leaves behind line up with nothing.
    if (row.size() == 2 && !d_cheker(row)) row.clear();
    if (col.size() == 2 && !d_cheker(col)) col.clear();
    return row.size() >= 2 || col.size() >= 2;
}

bool Touch::d_cheker(const PosList& r) {
    if (r.size() != 2) return false;
    return std::fabs(r[0].x - r[1].x) <= 2 && std::fabs(r[0].y - r[1].y) <= 2;
}

void Touch::ListSwap(Ref<SceneObject> obj1, Ref<SceneObject> obj2) {
    Jewel* a = JewelOf(obj1);
    Jewel* b = JewelOf(obj2);
    if (!a || !b) return;
    const Vec2 p1 = a->PosMap, p2 = b->PosMap;
    const int x1 = static_cast<int>(p1.x), y1 = static_cast<int>(p1.y);
    const int x2 = static_cast<int>(p2.x), y2 = static_cast<int>(p2.y);
    if (!OnBoard(x1, y1) || !OnBoard(x2, y2)) return;
    JewelSpawn::JewelList[x1][y1] = nullptr;
    JewelSpawn::JewelList[x2][y2] = nullptr;
    JewelSpawn::JewelList[x1][y1] = Ref<Jewel>(b);
    JewelSpawn::JewelList[x2][y2] = Ref<Jewel>(a);
    a->PosMap = p2;
    b->PosMap = p1;
}

void Touch::JewelSwap(Ref<SceneObject> obj1, Ref<SceneObject> obj2) {
    Jewel* a = JewelOf(obj1);
    Jewel* b = JewelOf(obj2);
    if (!a || !b) return;
    const Vec3 pa = a->object().localPosition, pb = b->object().localPosition;
    postmp = std::trunc(pa.x);
    postmp1 = std::trunc(pb.x);
    postmp3 = std::trunc(pa.y);
    postmp4 = std::trunc(pb.y);
    a->X = postmp1;
    b->X = postmp;
    a->Y = postmp4;
    b->Y = postmp3;
}

void Touch::removeSupportEffect(std::array<Ref<Jewel>, 2>& pair) {
    for (Ref<Jewel>& j : pair) {
        if (Jewel* p = j.get()) p->SetState(JewelState::kRest);
        j = nullptr;
    }
}

}  // namespace jc
