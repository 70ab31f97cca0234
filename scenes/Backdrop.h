// The background carried on around the view, for windows of another shape: it shows the wide
// picture of whatever the background shows ("Sprites/bg2" becomes "Sprites/bg2_wide", whose
// middle is that picture), drawn only on a screen whose shape leaves bars beside the view and
// then over the whole screen, just in front of the background, so the art runs on without a
// seam. The board and everything else stay fitted in the view as before. The wide art covers
// every window from tall portrait to wide landscape; beyond those it is scaled up to cover.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class Sprite;

class Backdrop : public Behaviour<Backdrop> {
  public:
    Ref<Sprite> of;                // the background it carries on
    std::string suffix = "_wide";  // the wide picture's name after the background's
    Vec2 size{22.8f, 16.8f};       // world units the wide picture covers at scale 1

    void OnCreate() override;
    void OnStart() override { Follow(); }
    void OnFrame() override { Follow(); }
    // Names the wide picture after the background and scales it to the screen, now. A scene's
    // builder calls it once `of` is set: the frame a new scene is built in is drawn before
    // any start step (and a builder's creation steps run only once it is done), and that
    // frame must not show the bars without their art.
    void Follow();

  private:
    Ref<Sprite> own_;
};

}  // namespace jc
