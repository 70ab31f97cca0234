// The looks of Jewel Cascade: how a jewel lands, nudges, pulses as a hint and vanishes, how a
// cell's layer lifts off, how the marks break and the effects play. app/ hands them to the
// window; scenes name the controllers below on their animators.
#pragma once

#include <string_view>

#include "board/JewelCodes.h"
#include "platform/looks.h"
#include "platform/math.h"

namespace jc {

// Controllers these looks know; an animator with any other controller looks as it is.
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
// The same four, calmer, for players sensitive to flashing light (the home drawer's switch):
// the same lifetimes and shapes, without the strike's flicker and at less than half the light.
inline constexpr std::string_view kBoomCalm = "boom.calm";
inline constexpr std::string_view kRowFlashCalm = "rowflash.calm";
inline constexpr std::string_view kColumnFlashCalm = "colflash.calm";
inline constexpr std::string_view kStrikeCalm = "strike.calm";
inline constexpr std::string_view kFloatScore = "floatscore";  // "state": its lane, 0 or 1
inline constexpr std::string_view kBanner = "banner";          // the level banner's two-second life
}  // namespace controllers

// A floating score in lane 1 rises this much higher than one in lane 0, so the points of
// jewels cleared side by side read one by one.
inline constexpr float kScoreLaneLift = 0.24f;

// Ambient loops (the hint pulse, the star's twinkle) change their picture this many times a
// second only: a board at rest should cost a phone next to nothing.
inline constexpr float kAmbientFps = 10.0f;
// The hint may pulse for as long as the player thinks, so it changes half as often.
inline constexpr float kHintFps = kAmbientFps / 2;

class JewelLooks final : public Looks {
  public:
    Look AnimatorLook(std::string_view controller, bool hasState, int state, bool enabled,
                      double since) const override;
    bool IsAmbientLoop(std::string_view controller, bool hasState, int state,
                       bool enabled) const override;
    double AmbientHold(std::string_view controller, bool hasState, int state,
                       double since) const override;
    // The cells' layer clips ("redtoblue", "bluetogray", "graytotranf").
    ClipFrame ClipLook(std::string_view clip, double since) const override;
};

// The colour a jewel type is known by, for its vanish burst.
Color JewelColor(int type);

}  // namespace jc
