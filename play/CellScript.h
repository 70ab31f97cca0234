// The board root: reads the level map into the grid of cell codes, builds one cell object per
// board position and slides the board into view at the start of a game.
#pragma once

#include <optional>
#include <string>

#include "board/Board.h"
#include "board/BoardState.h"
#include "clearing/Cell.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class SceneObject;

// map, Cells and movedone are the board's shared state (board/BoardState.h).
class CellScript : public Behaviour<CellScript>, public shared::CellScript {
  public:
    Ref<SceneObject> cell;       // cell template: a sprite, an animation player and a Cell
    Vec2 Size{kColumns, kRows};  // columns and rows walked by the campaign build
    Ref<SceneObject> parent;     // the board root, which slides in and holds cells and jewels

    void OnStart() override;
    void OnFrame() override {
        if (!movedone) GribMove();
    }

    // The cell codes of the asset "Maps/<mapname>"; all holes when it cannot be read.
    static BoardGrid<int> mapReader(const std::string& mapname);
    // The same, or nothing (with one line logged) when the map is missing or malformed.
    static std::optional<BoardGrid<int>> loadLevelMap(const std::string& mapname);
    void GribCreate(const BoardGrid<int>& codes);
    void GribMove();
};

}  // namespace jc
