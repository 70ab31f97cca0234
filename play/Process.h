// The drop timer and the star on "Screen": after the last clear of a cascade step has settled
// for 0.45 s, every jewel drops into the gaps, the board is refilled, and, once every campaign
// cell has been cleared, the star jewel is made on the top cell of a random column. The
// component starts disabled; the start routine enables it with the first fill.
#pragma once

#include "board/BoardState.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;

// DropTimer and showstar are the board's shared state (board/BoardState.h).
class Process : public Behaviour<Process>, public shared::Process {
  public:
    bool isdroped = true;      // the drop of this settle delay has been done
    bool one = false;          // the star placement has been started on this play screen
    Ref<SceneObject> star;     // star mark template
    Ref<SceneObject> stareff;  // flying star template, with a StarMove

    void OnCreate() override;
    void OnStart() override { isdroped = true; }
    void OnFrame() override { DropTimerCd(); }

    void DropTimerCd();
    // Starts the star placement once it has been asked for, at most once per play screen.
    void ShowStar();
    // The highest row of column x with a cell, or -1.
    static int MaxCell(int x);
    // Column x has no cell at all.
    static bool ColumnNull(int x);

  private:
    // Turns the jewel on the top cell of a random column into the star jewel, one frame after
    // choosing; a cell empty at that moment makes it choose again.
    Routine AddStarWin();
};

}  // namespace jc
