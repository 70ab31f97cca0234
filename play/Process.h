// The drop timer on "Screen": after the last clear of a cascade step has settled for 0.45 s,
// every jewel drops into the gaps, the board is refilled and the star placement is tested.
// The component starts disabled; the start routine enables it with the first fill.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class SceneObject;

class Process : public Behaviour<Process> {
  public:
    static float DropTimer;  // settle delay; every clear sets it to 0.45 s
    static bool showstar;    // request: place the star jewel

    bool isdroped = true;      // the drop of this settle delay has been done
    bool one = false;          // the star placement has been started on this play screen
    Ref<SceneObject> star;     // star mark template
    Ref<SceneObject> stareff;  // flying star template

    void OnCreate() override { isdroped = true; }
    void OnStart() override { isdroped = true; }
    void OnFrame() override { DropTimerCd(); }

    void DropTimerCd();
    // Places the star jewel once requested; comes with the star objective.
    void ShowStar();

    static void ResetStatics();
};

}  // namespace jc
