// Operations on the whole board: the fall pass that settles every column after a clear, the
// places where new power-ups are made, what the bomb, the lightnings and the colour bomb clear,
// the breaking of locks and ice next to a clear, the random lightning strike and the line
// grant, and the input lock that keeps touches off the board while the game rearranges it.
#pragma once

#include "board/Board.h"
#include "board/BoardState.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;

// down, the input lock, is the board's shared state (board/BoardState.h).
class GameEditor : public shared::GameEditor {
  public:
    // Every jewel not being cleared drops to the lowest free cell below it, bottom row first,
    // so a whole column settles in one pass.
    static void DropAll();
    // The lowest row of column x that has a cell, or -1.
    static int MinCell(int x);

    // Where a run of four leaves its bomb: the second position of the row run `r` or the
    // column run `c`, or (-1, -1) when the run holds a crossing jewel.
    static Vec2 powerUp1(const PosList& r, const PosList& c);
    // Where five or more leave a colour bomb: the corner of crossing runs, else the middle of
    // a line of five, or (-1, -1).
    static Vec2 PowerUpType(const PosList& r, const PosList& c);
    // No position of `l` holds a crossing jewel.
    static bool NeiChecker(const PosList& l);

    // The bomb's 3 x 3 area, a row lightning's row and a column lightning's column.
    static void DestroyAround(Vec2 PosMap);
    static void RowLighting(Vec2 PosMap);
    static void ColumnLighting(Vec2 PosMap);
    // The locks and ice on the four neighbours of (x, y) break.
    static void cellprocess(int x, int y);
    // The colour bomb's sweep over every resting jewel of obj's type, one every 0.3 s, with
    // input locked (and the campaign clock held) meanwhile.
    static Routine DestroyAllType(Ref<SceneObject> obj);
    // One random lightning strike: effect cells first, below the star in the star stage.
    static void LightingRandomPoint();
    static Vec2 RandomPoint();
    static Vec2 RandomStarWinPosLower();
    // The line grant: a random plain colour jewel becomes a row or column lightning.
    static void addLighting();

  private:
    // What a bomb or lightning does at one position: clear a free jewel there, or else break
    // the lock or ice of the cell.
    static void HitPosition(int x, int y);
};

}  // namespace jc
