// The keys' place on the board: one cell, shown as a frame while the player is on the keys.
// It starts on the centre cell, moves a cell at a time over holes to the next cell the board
// has, and stops at the edge. It is only a place: what the keys do there is the board input's
// (Touch), which plays them as the pointer at this cell, so every rule of a pointer swap holds.
#pragma once

#include <optional>

#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class SceneObject;

struct CursorCell {
    int x = 0, y = 0;
    friend bool operator==(CursorCell, CursorCell) = default;
};

class BoardCursor {
  public:
    static constexpr CursorCell kStart{3, 4};  // the centre cell of the 7 x 9 board

    // The frame, a child of the board root, so it slides in with the board; inactive until
    // the keys show it.
    Ref<SceneObject> mark;

    CursorCell cell() const { return cell_; }
    bool shown() const { return shown_; }

    // Shows or hides the frame. The cell is taken off a hole first: the board's shape is known
    // only once its map is read, after the cursor was made.
    void Show(bool shown);
    // One cell on in that direction (dx, dy of -1, 0 or 1, one of them 0), passing over holes;
    // false, and no move, when no cell of the board lies that way.
    bool Step(int dx, int dy);
    void MoveTo(CursorCell cell);

    // The cell beside this one in that direction, holes included, or none at the edge.
    std::optional<CursorCell> Beside(int dx, int dy) const;
    // The screen pixel at the centre of a cell, where the pointer would press it.
    Vec2 ScreenPoint(CursorCell cell) const;

  private:
    void Settle();
    void Place();

    CursorCell cell_ = kStart;
    bool shown_ = false;
};

}  // namespace jc
