// The spawner on "Screen": the first fill, which puts a jewel on every reachable cell at once
// (at the start and for every rebuild), and the refill of the cells a cascade has emptied.
#pragma once

#include <array>
#include <string>

#include "board/Board.h"
#include "board/BoardState.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "play/Supporter.h"

namespace jc {

class Jewel;
class SceneObject;

// JewelList, posX, spawnStart and isRespawn are the board's shared state (board/BoardState.h).
class JewelSpawn : public Behaviour<JewelSpawn>, public shared::JewelSpawn {
  public:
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

  private:
    Ref<Jewel> MakeJewel(int type, Vec3 localPosition);
};

}  // namespace jc
