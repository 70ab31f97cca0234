// The board-wide operations. Everything they clear goes through the jewel's own clear routine,
// so it scores, breaks the cell effects around it and sets off its own power-up in turn, 0.2 s
// later: chains of power-ups unfold one step at a time.
#include "clearing/GameEditor.h"

#include <array>

#include "board/JewelCodes.h"
#include "clearing/Cell.h"
#include "clearing/Effect.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"

namespace jc {

namespace {

constexpr Vec2 kNoPosition{-1, -1};

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// A fixed list of board positions that never allocates; RandomPoint fills two of them.
struct Positions {
    std::array<Vec2, kColumns * kRows> items;
    int count = 0;
    void push(Vec2 p) { items[static_cast<std::size_t>(count++)] = p; }
    Vec2 take(int i) {
        const Vec2 p = items[static_cast<std::size_t>(i)];
        for (int k = i + 1; k < count; ++k)
            items[static_cast<std::size_t>(k - 1)] = items[static_cast<std::size_t>(k)];
        --count;
        return p;
    }
};

void StrikeAt(const Jewel& j) {
    Effect::LightingPoint(j.object().position(), j.effect[5]);
}

}  // namespace

void GameEditor::DropAll() {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (Jewel* j = shared::JewelSpawn::JewelList[x][y].get(); j && !j->isDestroy)
                j->JewelDrop();
}

int GameEditor::MinCell(int x) {
    for (int y = 0; y < kRows; ++y)
        if (IsCell(shared::CellScript::map[x][y])) return y;
    return -1;
}

bool GameEditor::NeiChecker(const PosList& l) {
    for (const Vec2 p : l) {
        const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
        if (!OnBoard(px, py)) continue;
        if (const Jewel* j = shared::JewelSpawn::JewelList[px][py].get(); j && j->isCrossing())
            return false;
    }
    return true;
}

Vec2 GameEditor::powerUp1(const PosList& r, const PosList& c) {
    if (r.size() == 4 && NeiChecker(r)) return r[1];
    if (c.size() == 4 && NeiChecker(c)) return c[1];
    return kNoPosition;
}

Vec2 GameEditor::PowerUpType(const PosList& r, const PosList& c) {
    // Crossing runs meet at the checking jewel: the column run's x, the row run's y.
    if (!r.empty() && !c.empty()) return {c[0].x, r[0].y};
    if (!r.empty() && NeiChecker(r)) return r[2];
    if (!c.empty() && NeiChecker(c)) return c[2];
    return kNoPosition;
}

void GameEditor::HitPosition(int x, int y) {
    // A jewel falling into (x, y) already holds it. The star and jewels under a lock or ice
    // are never cleared here; the lock or ice breaks instead.
    if (Jewel* j = shared::JewelSpawn::JewelList[x][y].get();
        j && j->type != JewelType::kStar && !HasOverlay(shared::CellScript::map[x][y])) {
        j->Destroying();
    } else if (Ref<Cell> cell = shared::CellScript::Cells[x][y]) {
        cell->RemoveCellEffect();
    }
}

void GameEditor::DestroyAround(Vec2 PosMap) {
    const int cx = static_cast<int>(PosMap.x), cy = static_cast<int>(PosMap.y);
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y)
            if (OnBoard(x, y)) HitPosition(x, y);
}

void GameEditor::RowLighting(Vec2 PosMap) {
    const int y = static_cast<int>(PosMap.y);
    if (y < 0 || y >= kRows) return;
    // Breaking the neighbours after each position frees the next jewel along the line
    // before the line reaches it.
    for (int x = 0; x < kColumns; ++x) {
        HitPosition(x, y);
        cellprocess(x, y);
    }
}

void GameEditor::ColumnLighting(Vec2 PosMap) {
    const int x = static_cast<int>(PosMap.x);
    if (x < 0 || x >= kColumns) return;
    for (int y = 0; y < kRows; ++y) {
        HitPosition(x, y);
        cellprocess(x, y);
    }
}

void GameEditor::cellprocess(int x, int y) {
    const int around[4][2] = {{x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}};
    for (const auto& [nx, ny] : around) {
        if (!OnBoard(nx, ny) || !HasEffect(shared::CellScript::map[nx][ny])) continue;
        if (Ref<Cell> cell = shared::CellScript::Cells[nx][ny]) cell->RemoveCellEffect();
    }
}

Routine GameEditor::DestroyAllType(Ref<SceneObject> obj) {
    const Ref<Jewel> partner = obj ? obj->GetComponent<Jewel>() : Ref<Jewel>();
    if (!partner) co_return;
    const int t = partner->type;
    down = true;
    if (shared::MapLoader::Mode == PlayMode::kCampaign) shared::Menu::isRun = false;
    // The board keeps dropping and refilling between the steps: each position is read as it
    // is when the sweep reaches it, so new jewels of the colour further on are swept too.
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            bool struck = false;
            if (Jewel* j = shared::JewelSpawn::JewelList[x][y].get();
                j && j->type == t && !j->isMove) {
                if (!HasEffect(shared::CellScript::map[x][y]))
                    j->Destroying();
                else if (Ref<Cell> cell = shared::CellScript::Cells[x][y])
                    cell->RemoveCellEffect();
                StrikeAt(*j);
                struck = true;
            }
            if (struck) co_await WaitSeconds{0.3f};
        }
    down = false;
    shared::Menu::isRun = true;
}

void GameEditor::LightingRandomPoint() {
    // No campaign cell left to clear: the star stage, where strikes open the star's way down.
    // (Classic play keeps whatever count the last campaign board left.)
    if (shared::MapLoader::CellNotEmpty < 1) {
        const Vec2 p = RandomStarWinPosLower();
        if (p.x == -1) return;
        Jewel* j =
            shared::JewelSpawn::JewelList[static_cast<int>(p.x)][static_cast<int>(p.y)].get();
        if (!j) return;
        j->Destroying();
        StrikeAt(*j);
        return;
    }
    const Vec2 p = RandomPoint();
    if (p.x == -1) return;
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    Jewel* j = shared::JewelSpawn::JewelList[x][y].get();
    if (!j) return;
    if (Cell* c = shared::CellScript::Cells[x][y].get(); c && HasEffect(c->Type))
        c->RemoveCellEffect();
    else
        j->Destroying();
    StrikeAt(*j);
}

Vec2 GameEditor::RandomPoint() {
    Positions plain, effects;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const int code = shared::CellScript::map[x][y];
            const Cell* c = shared::CellScript::Cells[x][y].get();
            if (IsHole(code) || !c) continue;
            // A plain target still has layers to clear (in the campaign).
            if (!HasOverlay(code) && c->Type >= 1)
                plain.push(At(x, y));
            else if (HasEffect(c->Type))
                effects.push(At(x, y));
        }
    // Effect cells are tried first, each once; plain cells may come up again.
    for (int tries = 0; tries < 62; ++tries) {
        Vec2 p;
        if (effects.count > 0)
            p = effects.take(Random::Range(0, effects.count));
        else if (plain.count > 0)
            p = plain.items[static_cast<std::size_t>(Random::Range(0, plain.count))];
        else
            return kNoPosition;
        const Jewel* j =
            shared::JewelSpawn::JewelList[static_cast<int>(p.x)][static_cast<int>(p.y)].get();
        if (j && !j->isMove) return p;
    }
    return kNoPosition;
}

Vec2 GameEditor::RandomStarWinPosLower() {
    const Jewel* star = shared::MapLoader::starwin.get();
    if (!star) return kNoPosition;
    const int sx = static_cast<int>(star->PosMap.x), sy = static_cast<int>(star->PosMap.y);
    if (sx < 0 || sx >= kColumns) return kNoPosition;
    Positions below;
    for (int y = 0; y < sy && y < kRows; ++y)
        if (IsCell(shared::CellScript::map[sx][y])) below.push(At(sx, y));
    if (below.count == 0) return kNoPosition;
    return below.items[static_cast<std::size_t>(Random::Range(0, below.count))];
}

void GameEditor::addLighting() {
    // Jewels under a lock or ice, and moving ones, may be chosen too.
    for (int tries = 0; tries < 63; ++tries) {
        const int x = Random::Range(0, kColumns), y = Random::Range(0, kRows);
        if (IsHole(shared::CellScript::map[x][y])) continue;
        Jewel* j = shared::JewelSpawn::JewelList[x][y].get();
        // Colours only, and only plain ones.
        if (!j || j->type >= JewelType::kColourBomb || j->PowerUp != PowerUpCode::kNone) continue;
        j->PowerUp = Random::Range(PowerUpCode::kRowLightning, PowerUpCode::kColumnLightning + 1);
        Effect::SpawnSet(Ref<Jewel>(j), j->effect[6], j->PowerUp);
        return;
    }
}

}  // namespace jc
