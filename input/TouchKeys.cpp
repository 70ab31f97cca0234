// The keys on the board. They add ways to act and no rule: the cursor's cell is where the
// pointer would press, and the board input runs its one press-and-hold rule on that point, so
// a key swap is refused, cooled down and nudged exactly where a pointer swap would be.
//
// Arrows (or WASD) move the cursor while nothing is selected; Space or Enter presses the jewel
// under it; with a jewel selected an arrow puts the pointer on that neighbour, which is the
// swap attempt, and Space, Enter or the back key drop the selection instead. P is the pause
// button. A key that brings the cursor back after the pointer was used only shows it.
#include <utility>

#include "clearing/Jewel.h"
#include "frontend/KeyFocus.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "play/Menu.h"

namespace jc {

namespace {

std::optional<CursorCell> CellOf(const Ref<SceneObject>& obj) {
    const SceneObject* o = obj.get();
    const Ref<Jewel> j = o ? o->GetComponent<Jewel>() : Ref<Jewel>();
    if (!j) return std::nullopt;
    return CursorCell{static_cast<int>(j->PosMap.x), static_cast<int>(j->PosMap.y)};
}

}  // namespace

bool Touch::KeysOnBoard() const {
    return Input::KeyMode() && !isPause && !Menu::IsWin && !Menu::IsLose;
}

Touch::KeyIntent Touch::TakeKeys() {
    backTaken_ = false;
    if (!ishold) keySelection_ = false;
    const bool wasOn = keysWereOn_;
    keysWereOn_ = Input::KeyMode();
    cursor.Show(keysWereOn_);
    KeyIntent k;
    if (!KeysOnBoard()) return k;
    if (ishold && !keySelection_) {
        // The keys take over a selection the pointer made: the cursor goes to its jewel.
        if (const std::optional<CursorCell> c = CellOf(JewelSelected)) cursor.MoveTo(*c);
        keySelection_ = true;
    }
    if (!wasOn) return k;
    // Row 0 is the bottom one: up is toward higher rows.
    const std::optional<std::pair<int, int>> way = ArrowWay();
    const bool select = Input::KeyPressed(Key::Space) || Input::KeyPressed(Key::Enter);
    if (!ishold) {
        if (way) cursor.Step(way->first, way->second);
        k.select = select;
    } else {
        if (way) k.neighbour = cursor.Beside(way->first, way->second);
        k.drop = select || Input::BackPressed();
    }
    return k;
}

void Touch::KeyBoardInput(const KeyIntent& keys) {
    if (keys.drop && ishold) {
        EndSelection();
        backTaken_ = Input::BackPressed();
        return;
    }
    const Ref<SceneObject> selected = JewelSelected;
    const CursorCell at = keys.neighbour.value_or(cursor.cell());
    BoardInput({keys.select, cursor.ScreenPoint(at)});
    if (ishold) keySelection_ = true;
    // A swap the board took moved the selected jewel into the neighbour's cell: the cursor
    // goes with it, as a finger ends where it dragged. A refused one leaves both where they were.
    if (keys.neighbour && CellOf(selected) == keys.neighbour) cursor.MoveTo(*keys.neighbour);
}

void Touch::PauseKey() {
    if (!Input::KeyPressed(Key::P) || isPause || Menu::IsLose || Menu::IsWin) return;
    isPause = true;
    StartRoutine(waittodopause(1, 0));
}

}  // namespace jc
