// The state the game's rules share, in one place: the board's grids, the play screen's mode,
// clock and score, the outcome, the drop and hint timers, the input lock and the clear counters.
// It lives here, below the rules' three folders (clearing/, play/, input/), so that each of them
// can read it without including the others.
//
// The classes whose fields these are keep their names for them: `JewelSpawn::JewelList`,
// `Touch::supportTime` are static references into BoardState, inherited from the struct of the
// same name in `shared` below. A file in a folder below the class (the jewel's clear, in
// clearing/, restarts the hint timers of input/'s Touch) writes the same name with `shared::`
// before it: `shared::Touch::supportTime`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "board/Board.h"
#include "platform/handle.h"
#include "platform/statics.h"

namespace jc {

class Cell;
class Jewel;
class Player;
using PlayerRef = std::shared_ptr<Player>;

// The hint timers' settings, in seconds (Touch::supportTime and Touch::supportTimeRp).
namespace HintTimes {
// supportTime, the idle time before the hint lights up: at program start and after every frame
// a jewel is selected, is falling into its cell or has started being cleared.
inline constexpr float kIdle = 3;
// supportTime at a level's start, so that the first hint waits for the first fill to land.
inline constexpr float kFirstIdle = 7.5f;
// supportTimeRp, the time before the move finder looks: at program start and after a swap
// attempt, a falling jewel or a clear.
inline constexpr float kSearch = 1.5f;
// supportTimeRp when the board input starts, when a no-move rebuild begins and at a classic
// level-up: each of them refills the whole board first.
inline constexpr float kSearchAfterRefill = 5;
}  // namespace HintTimes

// MapLoader::Mode, by the game's own numbers.
enum class PlayMode : std::uint8_t { kClassic = 0, kCampaign = 1 };

// Every shared field with its value as the program starts, in the order of the classes that
// name them. The reset between tests puts the whole struct back, so a field added here is
// reset with the rest.
struct BoardState {
    // MapLoader: the game on the play screen.
    PlayMode Mode = PlayMode::kCampaign;
    PlayerRef MapPlayer{};          // the level being played; none at program start
    float TIMEPLAYER = 200;         // seconds allowed for a campaign level
    float time = 200;               // seconds left on the clock
    std::int64_t score = 0;         // the score of the current game
    std::int32_t CellNotEmpty = 0;  // campaign cells with layers left
    bool Starwin = false;           // every campaign cell has been cleared
    Ref<Jewel> starwin{};           // the star jewel, once it is on the board

    // Menu: the clock or the score bar, and the outcome.
    bool isRun = false;  // the clock (campaign) or the score bar (classic) runs
    bool IsWin = false;
    bool IsLose = false;
    std::int64_t scorebar = 0;  // classic level progress, 0 to 5001

    // CellScript: the cells.
    BoardGrid<int> map{};          // cell code of every board position
    BoardGrid<Ref<Cell>> Cells{};  // the cell object at each position; none at holes
    bool movedone = true;          // the slide-in has ended

    // JewelSpawn: the jewels.
    BoardGrid<Ref<Jewel>> JewelList{};  // the jewel resting at each position
    std::array<int, kColumns> posX{};   // jewels the current refill made per column
    bool spawnStart = false;            // refills allowed
    bool isRespawn = false;             // request: rebuild the whole board next frame

    // Process: the drop timer and the star.
    float DropTimer = 0;    // settle delay; every clear sets it to 0.45 s
    bool showstar = false;  // request: place the star jewel

    // Touch: the hint timers and the pause.
    float supportTime = HintTimes::kIdle;      // idle seconds left before the hint highlight
    float supportTimeRp = HintTimes::kSearch;  // seconds left before the next move search
    bool isPause = false;

    // GameEditor: the input lock.
    bool down = false;  // while true the board ignores touches

    // Effect: the clear counters toward the bonus power-ups.
    int SetCount = 0;       // cleared jewels since the last line grant
    int bonusLighting = 0;  // cleared jewels since the last bonus lightning

    // EffectTimer: the combo.
    int Combo = 0;             // jewels scored since the combo was last reset
    bool isResetCombo = true;  // no jewel has scored since the last tick
};

// The fields by the names of the classes that own them.
namespace shared {

struct MapLoader {
    static inline PlayMode& Mode = staticFields<BoardState>.Mode;
    static inline PlayerRef& MapPlayer = staticFields<BoardState>.MapPlayer;
    static inline float& TIMEPLAYER = staticFields<BoardState>.TIMEPLAYER;
    static inline float& time = staticFields<BoardState>.time;
    static inline std::int64_t& score = staticFields<BoardState>.score;
    static inline std::int32_t& CellNotEmpty = staticFields<BoardState>.CellNotEmpty;
    static inline bool& Starwin = staticFields<BoardState>.Starwin;
    static inline Ref<Jewel>& starwin = staticFields<BoardState>.starwin;
};

struct Menu {
    static inline bool& isRun = staticFields<BoardState>.isRun;
    static inline bool& IsWin = staticFields<BoardState>.IsWin;
    static inline bool& IsLose = staticFields<BoardState>.IsLose;
    static inline std::int64_t& scorebar = staticFields<BoardState>.scorebar;
};

struct CellScript {
    static inline BoardGrid<int>& map = staticFields<BoardState>.map;
    static inline BoardGrid<Ref<Cell>>& Cells = staticFields<BoardState>.Cells;
    static inline bool& movedone = staticFields<BoardState>.movedone;
};

struct JewelSpawn {
    static inline BoardGrid<Ref<Jewel>>& JewelList = staticFields<BoardState>.JewelList;
    static inline std::array<int, kColumns>& posX = staticFields<BoardState>.posX;
    static inline bool& spawnStart = staticFields<BoardState>.spawnStart;
    static inline bool& isRespawn = staticFields<BoardState>.isRespawn;
};

struct Process {
    static inline float& DropTimer = staticFields<BoardState>.DropTimer;
    static inline bool& showstar = staticFields<BoardState>.showstar;
};

struct Touch {
    static inline float& supportTime = staticFields<BoardState>.supportTime;
    static inline float& supportTimeRp = staticFields<BoardState>.supportTimeRp;
    static inline bool& isPause = staticFields<BoardState>.isPause;
};

struct GameEditor {
    static inline bool& down = staticFields<BoardState>.down;
};

struct Effect {
    static inline int& SetCount = staticFields<BoardState>.SetCount;
    static inline int& bonusLighting = staticFields<BoardState>.bonusLighting;
};

struct EffectTimer {
    static inline int& Combo = staticFields<BoardState>.Combo;
    static inline bool& isResetCombo = staticFields<BoardState>.isResetCombo;
};

}  // namespace shared
}  // namespace jc
