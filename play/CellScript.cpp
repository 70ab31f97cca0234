// Level maps and the cell grid. A map that cannot be read leaves the board empty with input
// locked, and says why once.
#include "play/CellScript.h"

#include <algorithm>

#include "board/LevelMapAsset.h"
#include "clearing/GameEditor.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"

namespace jc {

namespace {
constexpr float kRestX = -2.87f;
constexpr float kSlideSpeed = 8;
}  // namespace

std::optional<BoardGrid<int>> CellScript::loadLevelMap(const std::string& mapname) {
    return ReadLevelMap(Engine::current().assets(), mapname,
                        "the board stays empty and input is locked");
}

BoardGrid<int> CellScript::mapReader(const std::string& mapname) {
    return loadLevelMap(mapname).value_or(BoardGrid<int>{});
}

void CellScript::OnStart() {
    // The old handles are dropped before anything can fail, so a start that returns early leaves
    // no cells of an earlier board in the grid.
    Cells = {};
    std::optional<BoardGrid<int>> codes;
    if (MapLoader::MapPlayer)
        codes = loadLevelMap(MapLoader::MapPlayer->Name);
    else
        Log::Write(LogCode::MapInvalid, "no level record to play; the board stays empty");
    // Set even when the load failed, so whoever reads the codes finds an empty grid and not the
    // previous level's.
    map = codes.value_or(BoardGrid<int>{});
    if (!codes) {
        // Nothing to play on: keep touches off the board, and build no cells at all (a
        // campaign board counts none left to clear).
        GameEditor::down = true;
        if (MapLoader::Mode == PlayMode::kCampaign) MapLoader::CellNotEmpty = 0;
        return;
    }
    GribCreate(map);
}

void CellScript::GribCreate(const BoardGrid<int>& codes) {
    if (!cell) return;
    const Ref<Cell> prototype = cell->GetComponent<Cell>();
    const Ref<Sprite> look = cell->GetComponent<Sprite>();
    auto make = [&](int x, int y, int v, const std::string& sprite) {
        // The sprite goes onto the template before it is copied, so the copy is born with it; the
        // template keeps the last look until the next call.
        if (Sprite* s = look.get()) s->sprite = sprite;
        Ref<SceneObject> copy = Instantiate(cell, parent);
        copy->localPosition = {static_cast<float>(x), static_cast<float>(y), -0.2f};
        copy->localScale = {1.98f, 1.945f, 1};
        Ref<Cell> c = copy->GetComponent<Cell>();
        if (c) c->Type = v;
        Cells[x][y] = c;
    };
    if (MapLoader::Mode == PlayMode::kCampaign) {
        MapLoader::CellNotEmpty = 0;
        // Size can narrow the walk but never widen it past the grid: a Size of 10 by 12 still
        // walks 7 columns and 9 rows, so codes and Cells are not indexed out of range.
        const int rows = std::min(static_cast<int>(Size.y), kRows);
        const int columns = std::min(static_cast<int>(Size.x), kColumns);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const int v = codes[x][y];
                if (IsHole(v)) continue;
                make(x, y, v,
                     prototype ? prototype->cellsprite[HasOverlay(v) ? BaseLayers(v) : v] : "");
                // One for each cell built, holes left out, which is the count CheckBoardInvariants
                // compares with the cells not yet cleared.
                MapLoader::CellNotEmpty += 1;
            }
        return;
    }
    // Outside the campaign all 63 positions get a cell with the first sprite, holes included, and
    // CellNotEmpty is left alone.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            make(x, y, codes[x][y], prototype ? prototype->cellsprite[0] : "");
}

void CellScript::GribMove() {
    if (!parent) return;
    Vec3& p = parent->localPosition;
    // The last step may overshoot, and the next frame corrects it: from -2.80 a frame of 0.02 s
    // moves 0.16 to -2.96, then the root is set to exactly -2.87 and movedone ends the calls from
    // OnFrame.
    if (p.x > kRestX) {
        p.x -= kSlideSpeed * Time::smoothFrameTime();
        return;
    }
    p.x = kRestX;
    movedone = true;
}

}  // namespace jc
