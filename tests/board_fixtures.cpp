// Board test helpers.
#include "tests/board_fixtures.h"

#include <cassert>
#include <optional>

#include "board/BoardLetters.h"
#include "board/JewelCodes.h"
#include "clearing/Effect.h"
#include "frontend/GlobalConsts.h"
#include "platform/presentation.h"
#include "play/BoardQuiet.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Process.h"

namespace jc::test {

namespace {
// Turns letters and codes into boards for tests in two ways. One builds bare jewel objects and
// fills the static grids directly; the other writes a map file, loads the play screen and lays
// jewels from the scene's template. Both end with the jewels in JewelSpawn::JewelList, which the
// counting, waiting and lookup helpers read, so those work on either kind of board. That grid is
// shared static state: it has to be cleared before jewels are laid, not after.
BoardPlace Letter(char c) {
    const std::optional<BoardPlace> place = ReadBoardLetter(c);
    assert(place && "a fixture board is spelt in the board's letters (board/BoardLetters.h)");
    return *place;
}
}  // namespace

std::string MapText(const std::vector<std::vector<int>>& rowsTopFirst) {
    std::string text;
    for (const auto& row : rowsTopFirst) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "\t" : "") + std::to_string(row[i]);
        text += "\n";
    }
    return text;
}

std::string UniformMap(int code) {
    return MapText(std::vector<std::vector<int>>(kRows, std::vector<int>(kColumns, code)));
}

// The scene is loaded last, so the map name and level are already in place when the play screen
// opens. In classic mode they are written after StartClassic, to replace whatever it left there.
void StartPlay(TestGame& game, int mode, const std::string& mapName, int level) {
    if (mode == 0) {
        MapLoader::StartClassic();
        MapLoader::MapPlayer->Name = mapName;
        MapLoader::MapPlayer->Level = level;
    } else {
        MapLoader::StartCampaign(mapName, level);
    }
    game.Load(GlobalConsts::SCENE_PLAY);
}

int JewelCount() {
    int n = 0;
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column)
            n += j ? 1 : 0;
    return n;
}

bool UntilBoardRests(TestGame& game, int maxFrames) {
    return game.FramesUntil(
        [] {
            // An empty grid has nothing falling, so without this check the wait would end at once,
            // before the first jewels have come in.
            if (JewelCount() == 0) return false;
            // A jewel counts as resting when its baseY is -1 and isMove is off; one jewel failing
            // either keeps the wait going.
            for (const auto& column : JewelSpawn::JewelList)
                for (const Ref<Jewel>& j : column)
                    if (j && (j->baseY != -1 || j->isMove)) return false;
            return true;
        },
        maxFrames);
}

bool UntilBoardQuiet(TestGame& game, int maxFrames) {
    return game.FramesUntil([] { return JewelCount() > 0 && IsBoardQuiet(); }, maxFrames);
}

void BuildBoard(TestGame& game, const std::vector<std::string>& rowsTopFirst, int code) {
    game.BuildFixture([rowsTopFirst, code] {
        // The grids are static and outlive a single game, so both are reset here before anything
        // is laid.
        JewelSpawn::JewelList = {};
        for (auto& column : CellScript::map)
            column.fill(code);
        Ref<SceneObject> root = CreateObject("Board");
        for (int r = 0; r < static_cast<int>(rowsTopFirst.size()); ++r) {
            // Rows are counted from the top of the board, so with nine rows a two-row board fills
            // y 8 and 7. StartPlayBoard counts from the bottom instead and would put the same rows
            // at y 1 and 0.
            const int y = kRows - 1 - r;
            for (int x = 0; x < static_cast<int>(rowsTopFirst[r].size()); ++x) {
                const BoardPlace place = Letter(rowsTopFirst[r][x]);
                if (!place.cell) CellScript::map[x][y] = 0;
                if (place.type < 0) continue;
                Ref<SceneObject> o = CreateObject("Jewel", root);
                o->localPosition = {static_cast<float>(x), static_cast<float>(y), -1};
                o->AddComponent<BoxHitArea>();
                Ref<SceneObject> render = CreateObject("Render", o);
                render->AddComponent<Sprite>();
                render->AddComponent<Animator>().controller = "jewel";
                Jewel& j = o->AddComponent<Jewel>();
                j.type = place.type;
                // The two special jewels carry their kind twice, as type and as power-up, and both
                // have to agree.
                j.PowerUp = place.type == JewelType::kColourBomb ? PowerUpCode::kColourBomb
                            : place.type == JewelType::kStar     ? PowerUpCode::kStar
                                                                 : PowerUpCode::kNone;
                j.PosMap = {static_cast<float>(x), static_cast<float>(y)};
                // JewelAt, JewelCount and the waits find a jewel through this entry, not through
                // the scene.
                JewelSpawn::JewelList[x][y] = Ref<Jewel>(j);
            }
        }
    });
}

Ref<Jewel> JewelAt(int x, int y) {
    return JewelSpawn::JewelList[x][y];
}

std::vector<std::string> NoMoveRows() {
    std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
    // The bottom row reads 0123450 and the one above it 3450123. A column alternates two colours,
    // such as 0 3 0, and the jewels beside the middle one are one colour step away from it, so a
    // sideways swap cannot bring in the missing 0.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            rows[static_cast<std::size_t>(kRows - 1 - y)][static_cast<std::size_t>(x)] =
                static_cast<char>('0' + (x + 3 * y) % 6);
    return rows;
}

std::vector<std::vector<int>> Codes(int code) {
    return std::vector<std::vector<int>>(kRows, std::vector<int>(kColumns, code));
}

// Needs the play screen loaded, since the template, the parent and the sprites come from the
// JewelSpawn on "Screen".
Ref<Jewel> PlaceJewel(int x, int y, int type, int powerUp) {
    const Ref<JewelSpawn> spawn = Find("Screen")->GetComponent<JewelSpawn>();
    Ref<SceneObject> o = Instantiate(spawn->jewel, spawn->parent);
    o->localPosition = {static_cast<float>(x), static_cast<float>(y), -1};
    Ref<Jewel> j = o->GetComponent<Jewel>();
    j->type = type;
    // Types 9 and 99 override the powerUp argument, so asking for type 9 with power-up 2 still
    // gives 9. The checks for 1 to 4 further down then pass such a jewel by.
    j->PowerUp = type == 9 ? 9 : type == 99 ? 99 : powerUp;
    j->PosMap = {static_cast<float>(x), static_cast<float>(y)};
    if (type >= 0 && type < 7) {
        j->sprite()->sprite = spawn->JewelSprites[static_cast<std::size_t>(type)];
    } else {
        j->sprite()->sprite = "";
        // Type 9 has its own sprite switched off and is given its effect below; type 99 keeps the
        // sprite component on.
        j->sprite()->SetEnabled(type != 9);
    }
    if (type == 9) Effect::SpawnType9(j->effect[1], j);
    if (type == 99) {
        Effect::SpawnStarWin(j, spawn->star, true);
        // The loader holds one star jewel, so laying a second makes that one the current star.
        MapLoader::starwin = j;
    }
    if (j->PowerUp == 1) Effect::SpawnEnchan(j->effect[0], j);
    if (j->PowerUp == 2 || j->PowerUp == 3) Effect::SpawnSet(j, j->effect[6], j->PowerUp);
    if (j->PowerUp == 4) Effect::SpawnClock(spawn->clock, j, {0, 0, 0});
    JewelSpawn::JewelList[x][y] = j;
    return j;
}

void StartPlayBoard(TestGame& game, TempAssets& assets, int mode,
                    const std::vector<std::vector<int>>& codes,
                    const std::vector<std::string>& jewels, bool refill) {
    // The map is written under the same name that StartPlay is given, and before the scene loads.
    const std::string name = mode == 0 ? "classic" : "1-fixture";
    assets.WriteMap(name, MapText(codes));
    StartPlay(game, mode, name);
    Ref<SceneObject> screen = Find("Screen");
    // Both switches are set before the first frame runs, so the loader's routine does not get a
    // frame in which to begin.
    screen->GetComponent<MapLoader>()->SetEnabled(false);
    screen->GetComponent<Process>()->SetEnabled(true);
    Find("Board")->localPosition.x = -2.87f;
    // Jewels laid before this frame would be lost from the grid when the spawner clears it.
    game.Frames(1);  // the board builds its cells, the spawner clears its grid
    // Written for false as well as true, because the flag is static and could still hold the value
    // of an earlier board.
    JewelSpawn::spawnStart = refill;
    const int rows = static_cast<int>(jewels.size());
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < static_cast<int>(jewels[r].size()); ++x) {
            // Just the jewel part of the letter is used here; holes come from the codes. With two
            // rows, the first is laid at y 1 and the second at y 0.
            const BoardPlace place = Letter(jewels[r][x]);
            if (place.type >= 0) PlaceJewel(x, rows - 1 - r, place.type);
        }
    game.Frames(1);  // cells and jewels start
}

Vec2 BoardPoint(int x, int y) {
    // Read afresh on each call, so a point taken before the board root moves no longer matches its
    // cell afterwards.
    const WorldTransform t = Find("Board")->worldTransform();
    return t.Apply({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace jc::test
