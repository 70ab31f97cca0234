// The world screen: taps on the three worlds and the back button, the page dots and the title.
// The three worlds share one page, so the dots the screen has stay hidden.
// An open world is entered by tapping it; a locked one has its hit area turned off by the level
// table's loader, so it cannot be tapped.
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

// WorldTouch's process-wide field, with its value as the program starts.
struct WorldTouchFields {
    int WorldIndex = 0;  // the world page shown; the screen has one, 0
};

class WorldTouch final : public Behaviour<WorldTouch> {
  public:
    static inline int& WorldIndex = staticFields<WorldTouchFields>.WorldIndex;

    bool isHold = false;
    Vec3 previuosPosition;                       // screen pixels, where the pointer went down
    bool isMove = false;                         // never set here: every release is a tap
    Ref<SceneObject> worldparent;                // the strip holding the world buttons
    std::array<Ref<SceneObject>, 3> botButton;   // page dots
    std::array<std::string, 2> botButtonSprite;  // 0 other page, 1 this page
    Ref<SceneObject> title;                      // the screen's title
    std::array<std::string, 3> titlesprite;      // a title per page

    void OnCreate() override;
    void OnFrame() override { TouchProcess(); }

    void worldsetposistion(int index);
    void ButtonBotSetting(int index);
    void ClickProcess(Ref<SceneObject> obj);
    void TouchProcess();
    Routine waitback(Ref<SceneObject> obj);
};

}  // namespace jc
