// How the presentation values the game writes turn into motion: an animator's controller and
// "state", or an animation player's clip, become an offset, a scale, a turn and an opacity at a
// moment. The engine knows only this question; the game's answer (which controllers there are
// and how a jewel lands or vanishes) is game content, handed to the backend that draws.
//
// The one idea: looks never keep state. The draw list remembers when a value was written; a
// look is asked "what do you look like this long after it", so every backend animates alike
// and tests need no window.
#pragma once

#include <string_view>

#include "platform/math.h"

namespace jc {

// A change applied to an object's local transform and passed down to its children.
struct Look {
    Vec2 offset{0, 0};   // added to the local position, in the parent's units
    Vec2 scale{1, 1};    // multiplies the local scale
    float rotation = 0;  // degrees, added to the local rotation
    float alpha = 1;     // multiplies the opacity of the object and its children
    float glow = 0;      // 0..1: a brightening drawn over the object's own sprites
    // A burst picture drawn behind the object (a vanishing jewel's sparkle), empty for none.
    std::string_view burst;
    float burstScale = 1;
    float burstAlpha = 0;
    Color burstTint;
};

// An animation player's clip on a sprite: the picture it fades from and the one it ends on
// (empty: nothing).
struct ClipFrame {
    bool known = false;  // false: the clip is not one these looks draw; the sprite shows as set
    std::string_view from;
    std::string_view to;
    float progress = 1;  // 0..1, eased
};

class Looks {
  public:
    virtual ~Looks() = default;

    // `since`: scaled seconds since the state was last written (or the animator was enabled,
    // or the object appeared when nothing was written). An unknown controller looks as it is.
    virtual Look AnimatorLook(std::string_view controller, bool hasState, int state, bool enabled,
                              double since) const = 0;

    // Whether that look is an endless ambient loop (a pulse that never settles): a screen
    // showing only those is at rest, and a window may step it in batches.
    virtual bool IsAmbientLoop(std::string_view controller, bool hasState, int state,
                               bool enabled) const = 0;
    // For an ambient loop, how many scaled seconds from `since` its look stays as it is: a
    // window at rest may sleep that long. 0: it may change at any moment.
    virtual double AmbientHold(std::string_view controller, bool hasState, int state,
                               double since) const {
        (void)controller, (void)hasState, (void)state, (void)since;
        return 0;
    }

    // `since`: unscaled seconds since the clip was played.
    virtual ClipFrame ClipLook(std::string_view clip, double since) const = 0;
};

// Looks for a game that has none: everything shows as it is set.
class StillLooks final : public Looks {
  public:
    Look AnimatorLook(std::string_view, bool, int, bool, double) const override { return {}; }
    bool IsAmbientLoop(std::string_view, bool, int, bool) const override { return false; }
    ClipFrame ClipLook(std::string_view, double) const override { return {}; }
};

}  // namespace jc
