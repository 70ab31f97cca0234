// The keys' cell. The board's shape is the grid of cell codes: a hole is no place to stand.
#include "input/BoardCursor.h"

#include "board/Board.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "play/CellScript.h"

namespace jc {

namespace {
bool Stands(CursorCell c) {
    // The bounds test comes first so that map is never indexed outside the grid.
    return OnBoard(c.x, c.y) && IsCell(CellScript::map[c.x][c.y]);
}
}  // namespace

void BoardCursor::Show(bool shown) {
    if (shown) Settle();
    shown_ = shown;
    if (SceneObject* m = mark.get()) {
        if (m->activeSelf() != shown) m->SetActive(shown);
        Place();
    }
}

bool BoardCursor::Step(int dx, int dy) {
    Settle();
    // From (3, 4) with dx 1, a hole at (4, 4) is passed over and the cursor lands on (5, 4) if
    // that is a cell.
    for (CursorCell c{cell_.x + dx, cell_.y + dy}; OnBoard(c.x, c.y); c = {c.x + dx, c.y + dy})
        if (Stands(c)) {
            MoveTo(c);
            return true;
        }
    return false;
}

void BoardCursor::MoveTo(CursorCell c) {
    // Only the edge is checked: a hole is accepted here, and the next Step or Show(true) settles
    // the cursor off it.
    if (!OnBoard(c.x, c.y)) return;
    cell_ = c;
    Place();
}

std::optional<CursorCell> BoardCursor::Beside(int dx, int dy) const {
    const CursorCell c{cell_.x + dx, cell_.y + dy};
    if (!OnBoard(c.x, c.y)) return std::nullopt;
    return c;
}

Vec2 BoardCursor::ScreenPoint(CursorCell c) const {
    const SceneObject* m = mark.get();
    const Ref<SceneObject> board = m ? m->parent() : Ref<SceneObject>();
    const Vec2 local{static_cast<float>(c.x), static_cast<float>(c.y)};
    // A cell's indices are its position in the board's own space, so the board's transform carries
    // them to the world, even while it slides. With no board they are taken as world coordinates.
    const Vec2 world = board ? board->worldTransform().Apply(local) : local;
    return Camera::Main().WorldToScreen(world);
}

void BoardCursor::Settle() {
    if (Stands(cell_)) return;
    // The nearest cell of the board; among cells as near, the first in reading order.
    int best = -1;
    CursorCell found = cell_;
    for (int y = kRows - 1; y >= 0; --y)
        for (int x = 0; x < kColumns; ++x) {
            const CursorCell c{x, y};
            if (!Stands(c)) continue;
            // Squared distance is enough for comparing: from (3, 4), the cell (4, 5) scores 2 and
            // beats (5, 4) with 4. The strict test below keeps the first of equals, and rows run
            // from the highest y down.
            const int d = (x - cell_.x) * (x - cell_.x) + (y - cell_.y) * (y - cell_.y);
            if (best < 0 || d < best) {
                best = d;
                found = c;
            }
        }
    // With no cell on the whole board, best is still -1 and the cursor stays put.
    if (best >= 0) MoveTo(found);
}

void BoardCursor::Place() {
    if (SceneObject* m = mark.get())
        m->localPosition = {static_cast<float>(cell_.x), static_cast<float>(cell_.y),
                            m->localPosition.z};
}

}  // namespace jc
