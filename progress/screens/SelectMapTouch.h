// The level screen's input: sideways drags page through the five pages of level buttons, a tap
// on an open level starts it, and the back button and back key return to the world screen.
// The page is remembered per world in the store from the moment a page change begins.
#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/statics.h"

namespace jc {

// SelectMapTouch's process-wide fields, with their values as the program starts.
struct SelectMapTouchFields {
    int GroupIndex = 0;  // the page shown, 0..4; changes when the strip arrives
    int world = 1;       // the chosen world, 1..3, in the page key
};

class SelectMapTouch final : public Behaviour<SelectMapTouch> {
  public:
    static inline int& GroupIndex = staticFields<SelectMapTouchFields>.GroupIndex;
    static inline int& world = staticFields<SelectMapTouchFields>.world;

    bool isHold = false;
    Vec3 previuosPosition;  // screen pixels: the drag reference, trailing the pointer by 0.4 s
    bool isMove = false;    // this press became a drag, so its release is no tap
    Ref<SceneObject> worldparent;                // the page strip, with a GroupMove
    std::array<Ref<SceneObject>, 5> botButton;   // page dots
    std::array<std::string, 2> botButtonSprite;  // 0 other page, 1 this page

    void OnCreate() override;
    void OnFrame() override { TouchProcess(); }

    void worldsetposistion(int index);
    void ButtonBotSetting(int index);
    void ClickProcess(Ref<SceneObject> obj);
    void TouchProcess();
    Routine waitToloadlevel(Ref<SceneObject> obj);
    Routine waitback(Ref<SceneObject> obj);
    Routine refreshPreMousePosition();

    // "WORLD" + n + "GROUPMAP": the last page shown for world n.
    static std::string PageKey(int worldNumber);

    // The keys past the page's left (dx -1) or right (1) edge from the level button `from`:
    // the page turns as a drag turns it, and the level of the same row at the near edge of the
    // page coming in is returned for the focus; none past the first or the last page, or from
    // a button that is not a level.
    Ref<SceneObject> PageByKeys(const Ref<SceneObject>& from, int dx);

  private:
    void AimAt(int page);
    int storedPage_ = -1;  // what the store holds under the page key; -1 nothing yet
};

}  // namespace jc
