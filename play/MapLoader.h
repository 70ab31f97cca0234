// The game on the play screen: its mode, the level record, the clock and score, and the start
// routine that brings the board in. The state is process-wide so that it carries across
// scene loads (a classic level-up keeps the score).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "clearing/ScreenCalls.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "progress/Player.h"

namespace jc {

class Jewel;
class SceneObject;
class Sprite;
class Text;

// Mode, MapPlayer, TIMEPLAYER, time, score, CellNotEmpty, Starwin and starwin are the
// board's shared state (board/BoardState.h).
class MapLoader : public Behaviour<MapLoader, ScoreText>, public shared::MapLoader {
  public:
    Ref<Sprite> BackGround;
    std::vector<std::string> BackGroundSprite;  // at least three
    std::array<Ref<Text>, 3> TextMenu;          // score, best score, level number
    std::array<Ref<SceneObject>, 2> lv;         // banner templates: label, two-digit number
    std::array<std::string, 10> numbersprite;   // digit sprites 0..9

    void OnCreate() override { time = TIMEPLAYER; }
    void OnStart() override { StartRoutine(startRoutine()); }

    void setbackground();
    void setLvlabel();
    void Scoreupdate() override;

    // A fresh classic record for classic level `level`, with the stored best classic score.
    static PlayerRef NewClassicRecord(int level);
    // Sets up a game the way the level screen (campaign) or the home menu (classic) does
    // before it loads the play screen.
    static void StartCampaign(PlayerRef record);
    // A campaign level by its map and number on a fresh unlocked record, for a start without
    // the level table (the command line, tests and benchmarks).
    static void StartCampaign(const std::string& mapName, int level);
    static void StartClassic();

  private:
    Routine startRoutine();
};

}  // namespace jc
