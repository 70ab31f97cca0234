// First fill and refill. A first fill draws its colours cell by cell (column by column from
// the left, top row first), asks the move finder about the board those colours make, and
// draws a whole new board while there is no move. Only the board that is kept becomes jewel
// objects: drawing is what a rebuild repeats, and the random draws are the same either way.
#include "play/JewelSpawn.h"

#include "board/JewelCodes.h"
#include "clearing/Effect.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/quoted.h"
#include "play/CellScript.h"
#include "play/MapLoader.h"

namespace jc {

namespace {
constexpr float kSpawnHeight = 11;  // new jewels start this many rows above the board's bottom
}  // namespace

void JewelSpawn::OnStart() {
    spawnStart = true;
    JewelList = {};
    posX = {};
    sp = Supporter();
}

int JewelSpawn::RandomJewel() const {
    return Random::Range(0, MapLoader::Mode == PlayMode::kCampaign ? 6 : 7);
}

Ref<Jewel> JewelSpawn::MakeJewel(int type, Vec3 localPosition) {
    Ref<SceneObject> copy = Instantiate(jewel, parent);
    copy->localPosition = localPosition;
    Ref<Jewel> j = copy->GetComponent<Jewel>();
    if (!j) return {};
    j->type = type;
    if (Sprite* s = j->sprite().get())
        s->sprite = type >= 0 && type < static_cast<int>(JewelSprites.size())
                        ? JewelSprites[static_cast<std::size_t>(type)]
                        : std::string();
    return j;
}

void JewelSpawn::Respawn() {
    for (const auto& column : JewelList)
        for (const Ref<Jewel>& j : column)
            if (j) Destroy(j->gameObject());
    // The entries stay: until the end of this frame they still read as the old jewels, and
    // the fill overwrites the ones it reaches.
    StartGameSpawn(CellScript::map);
}

void JewelSpawn::StartGameSpawn(const BoardGrid<int>& map) {
    // A star jewel on the board comes back where it was (it is still readable in the frame
    // of a rebuild, though already destroyed).
    int starX = -1, starY = -1;
    if (const Jewel* s = MapLoader::starwin.get()) {
        starX = static_cast<int>(s->PosMap.x);
        starY = static_cast<int>(s->PosMap.y);
    }

    BoardGrid<int> types{};
    BoardGrid<bool> filled{};
    for (int attempt = 1;; ++attempt) {
        filled = {};
        bool any = false;
        for (int x = 0; x < kColumns; ++x)
            for (int y = kRows - 1; y >= 0; --y) {
                const int code = map[x][y];
                if (IsHole(code)) continue;
                types[x][y] = RandomJewel();
                filled[x][y] = any = true;
                // Nothing reaches the rows below the topmost lock of a column.
                if (HasEffect(code) && IsLock(code)) break;
            }
        if (!any) return;  // a board without cells has nothing to fill

        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                int seen = -1;
                if (filled[x][y])
                    seen = x == starX && y == starY ? JewelType::kStar : types[x][y];
                else if (const Jewel* old = JewelList[x][y].get())
                    seen = old->type;
                sp.virtualjewel[x][y] = HasOverlay(map[x][y]) ? -1 : seen;
            }
        const Supporter::Move r = sp.Search();
        sp.Result = Supporter::Cells(r);
        bool found = false;
        if (!Supporter::IsNone(r)) {
            found = filled[r.x0][r.y0] || JewelList[r.x0][r.y0];
        }
        if (found) break;
        if (attempt == kMaxFillTries) {
            Log::Write(LogCode::BoardNoMove,
                       "level map " +
                           Quoted(MapLoader::MapPlayer ? MapLoader::MapPlayer->Name : std::string(),
                                  kQuotedPath) +
                           ": no board with a move after " + std::to_string(kMaxFillTries) +
                           " tries; keeping the last one");
            break;
        }
    }

    for (int x = 0; x < kColumns; ++x)
        for (int y = kRows - 1; y >= 0; --y) {
            if (!filled[x][y]) continue;
            const bool isStar = x == starX && y == starY;
            Ref<Jewel> j = MakeJewel(isStar ? JewelType::kStar : types[x][y],
                                     {static_cast<float>(x), y + kSpawnHeight, -1});
            if (!j) continue;
            j->PosMap = {static_cast<float>(x), static_cast<float>(y)};
            j->baseY = static_cast<float>(y);
            if (isStar) {
                j->PowerUp = PowerUpCode::kStar;
                Effect::SpawnStarWin(j, star, true);
                if (Ref<SceneObject> mark = Find("StarWin(Clone)"); mark && mark->childCount() > 0)
                    if (Ref<Animator> a = mark->Child(0)->GetComponent<Animator>())
                        a->SetEnabled(true);
                MapLoader::starwin = j;
            }
            JewelList[x][y] = j;
        }
}

void JewelSpawn::SpawnJe() {
    if (!spawnStart) return;
    const BoardGrid<int>& map = CellScript::map;
    for (int x = 0; x < kColumns; ++x) {
        posX[x] = 0;
        int h = -1;
        for (int y = kRows - 1; y >= 0 && h < 0; --y)
            if (IsLock(map[x][y])) h = y;
        for (int y = h + 1; y < kRows; ++y) {
            if (IsHole(map[x][y])) continue;
            const Jewel* j = JewelList[x][y].get();
            if (!j || j->isDestroy) Spawn(x, y);
        }
    }
}

void JewelSpawn::Spawn(int x, int y) {
    const int t = RandomJewel();
    Ref<Jewel> j = MakeJewel(t, {static_cast<float>(x), posX[x] + kSpawnHeight, -1});
    if (!j) return;
    j->isMove = true;
    JewelList[x][y] = j;
    // A rare clock jewel; the draw happens in both modes so a seed plays the same either way.
    if (Random::Range(0, 100) == 83 && MapLoader::Mode == PlayMode::kCampaign) {
        Effect::SpawnClock(clock, j, {0, 0, 0});
        j->PowerUp = PowerUpCode::kClock;
    }
    posX[x] += 1;
    j->PosMap = {static_cast<float>(x), static_cast<float>(y)};
    j->baseY = static_cast<float>(y);
}

}  // namespace jc
