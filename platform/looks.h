// How the presentation values the game writes turn into motion: an animator's controller and
// "state", or a cell's clip, become an offset, a scale, a turn and an opacity at a moment.
// Pure functions of time, so every backend animates alike and tests need no window.
//
// The one idea: looks never keep state. The draw list remembers when a value was written; a
// look is asked "what do you look like this long after it".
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

// Controllers the backends know; an animator with any other controller looks as it is.
namespace controllers {
inline constexpr std::string_view kJewel = "jewel";      // driven by the integer "state"
inline constexpr std::string_view kBreak = "break";      // a cell mark shattering once enabled
inline constexpr std::string_view kTwinkle = "twinkle";  // the star mark, while enabled
inline constexpr std::string_view kPulse = "pulse";      // a gentle ambient throb
// Short-lived effects, played once from the moment the object appears.
inline constexpr std::string_view kBoom = "boom";
inline constexpr std::string_view kRowFlash = "rowflash";
inline constexpr std::string_view kColumnFlash = "colflash";
inline constexpr std::string_view kStrike = "strike";
inline constexpr std::string_view kFloatScore = "floatscore";
}  // namespace controllers

// Jewel "state" values.
namespace jewelstate {
inline constexpr int kNudgeUp = 10, kNudgeDown = 11, kNudgeLeft = 12, kNudgeRight = 13;
inline constexpr int kRest = 100, kHint = 101, kLanded = 103;
}  // namespace jewelstate

// Ambient loops (the hint pulse, the star's twinkle) change their picture this many times a
// second only: a board at rest should cost a phone next to nothing.
inline constexpr float kAmbientFps = 10.0f;

// `since`: scaled seconds since the state was last written (or the animator was enabled, or
// the object appeared when nothing was written).
Look AnimatorLook(std::string_view controller, bool hasState, int state, bool enabled,
                  double since);

// Whether that look is an endless ambient loop (the hint pulse, the star's twinkle): a screen
// showing only those is at rest, and the window may step it in batches.
bool IsAmbientLoop(std::string_view controller, bool hasState, int state, bool enabled);

// The colour a jewel type is known by, for its vanish burst.
Color JewelColor(int type);

// A cell's layer clip: the picture it fades from and the one it ends on (empty: nothing).
struct ClipFrame {
    bool known = false;
    std::string_view from;
    std::string_view to;
    float progress = 1;  // 0..1, eased
};
ClipFrame CellClip(std::string_view clip, double since);

}  // namespace jc
