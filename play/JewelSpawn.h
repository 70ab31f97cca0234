// The spawner on "Screen": the first fill, which puts a jewel on every reachable cell at once
// (at the start and for every rebuild), and the refill of the cells a cascade has emptied.
#pragma once

#include <array>
#include <string>

#include "board/Board.h"
#include "input/Supporter.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class Jewel;
class SceneObject;

class JewelSpawn : public Behaviour<JewelSpawn> {
  public:
    static BoardGrid<Ref<Jewel>> JewelList;  // the jewel resting at each position
    static std::array<int, kColumns> posX;   // jewels the current refill made per column
    static bool spawnStart;                  // refills allowed
    static bool isRespawn;                   // request: rebuild the whole board next frame

    // A first fill gives up looking for a board with a move after this many boards.
    static constexpr int kMaxFillTries = 1000;

    std::array<std::string, 7> JewelSprites;  // jewel sprite per colour
    Ref<SceneObject> jewel;                   // jewel template: a Jewel and its "Render" child
    Ref<SceneObject> parent;                  // the board root
    Ref<SceneObject> clock;                   // clock mark template
    Ref<SceneObject> star;                    // star mark template, for a rebuilt star jewel
    Supporter sp;

    void OnStart() override;
    void OnFrame() override {
        if (!isRespawn) return;
        isRespawn = false;
        Respawn();
    }

    int RandomJewel() const;
    void StartGameSpawn(const BoardGrid<int>& map);
    void Respawn();
    void SpawnJe();
    void Spawn(int x, int y);

    static void ResetStatics();

  private:
    Ref<Jewel> MakeJewel(int type, Vec3 localPosition);
};

}  // namespace jc
