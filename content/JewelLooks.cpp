// The animations of the play screen, written as curves over time. Durations are short: a jewel
// must never look busy when the player wants to make the next move.
#include "content/JewelLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace jc {

namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(double t) {
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}
float EaseOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}
// Rises and falls back to zero over [0, 1].
float Bump(float t) {
    return std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
}
// Time of an ambient loop, held still between its few pictures a second.
double Ambient(double since) {
    return std::floor(since * kAmbientFps) / kAmbientFps;
}

Look Landed(double since) {
    // A quick squash on impact and a springy recovery.
    constexpr float kDuration = 0.28f;
    Look k;
    const float t = Clamp01(since / kDuration);
    if (t >= 1) return k;
    const float wave = std::sin(t * 2.2f * kPi) * (1 - t) * (1 - t);
    k.scale = {1 + 0.13f * wave, 1 - 0.16f * wave};
    k.offset = {0, -0.07f * wave};
    return k;
}

Look Nudge(int state, double since) {
    // Toward the refused partner and back.
    constexpr float kDuration = 0.3f;
    constexpr float kReach = 0.3f;
    Look k;
    const float t = Clamp01(since / kDuration);
    if (t >= 1) return k;
    const float d = kReach * Bump(EaseOutCubic(t));
    switch (state) {
        case JewelState::kNudgeUp:
            k.offset = {0, d};
            break;
        case JewelState::kNudgeDown:
            k.offset = {0, -d};
            break;
        case JewelState::kNudgeLeft:
            k.offset = {-d, 0};
            break;
        default:
            k.offset = {d, 0};
            break;
    }
    return k;
}

Look Hint(double since) {
    // A slow breathing with a shine, so the player's eye finds the pair without a jolt. It may
    // pulse for as long as the player thinks, so it changes its picture half as often as the
    // other ambient loops: six pictures a breath of 1.2 s.
    constexpr double kBreath = 1.2;
    const double t = std::floor(since * kHintFps) / kHintFps;
    const float phase = static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * t / kBreath));
    Look k;
    k.scale = {1 + 0.1f * phase, 1 + 0.1f * phase};
    k.glow = 0.35f * phase;
    return k;
}

Look Vanish(int type, double since) {
    // Each colour leaves its own way: the spin and the burst differ, the pop is shared.
    constexpr float kDuration = 0.34f;
    const float t = Clamp01(since / kDuration);
    Look k;
    static constexpr std::array<float, 10> kSpin = {90, -120, 180, -90, 140, -160, 220, 0, 0, 360};
    const float spin = type >= 0 && type < 10 ? kSpin[static_cast<std::size_t>(type)] : 90.0f;
    const float pop = t < 0.22f ? 1 + 0.28f * EaseOutCubic(t / 0.22f)
                                : 1.28f * (1 - EaseInOut((t - 0.22f) / 0.78f));
    k.scale = {pop, pop};
    k.rotation = spin * EaseInOut(t);
    k.alpha = t < 0.5f ? 1 : 1 - (t - 0.5f) / 0.5f;
    k.glow = 0.6f * Bump(t * 1.6f);
    k.burst = "Sprites/fx_sparkle";
    k.burstScale = 0.5f + 1.3f * EaseOutCubic(t);
    k.burstAlpha = t >= 1 ? 0 : 0.9f * (1 - t);
    k.burstTint = JewelColor(type);
    return k;
}

Look Jewel(bool hasState, int state, double since) {
    if (!hasState) return {};
    if (state == JewelState::kLanded) return Landed(since);
    if (state >= JewelState::kNudgeUp && state <= JewelState::kNudgeRight)
        return Nudge(state, since);
    if (state == JewelState::kHint) return Hint(since);
    if ((state >= 0 && state <= 6) || state == 9) return Vanish(state, since);
    return {};
}

// The calm looks: no change of brightness faster than a slow fade, peaks well under half the
// full light, and no glow drawn over the picture.
constexpr float kCalmPeak = 0.4f;

Look Calm(std::string_view controller, double since) {
    Look k;
    if (controller == controllers::kBoomCalm) {
        const float t = Clamp01(since / 0.5);
        const float s = 0.35f + 1.1f * EaseOutCubic(t);
        k.scale = {s, s};
        k.alpha = kCalmPeak * Bump(t);
    } else if (controller == controllers::kRowFlashCalm ||
               controller == controllers::kColumnFlashCalm) {
        // The beam still runs along its line, so the player sees which line went; it only
        // glows softly, rising and fading instead of bursting.
        const float t = Clamp01(since / 0.4);
        const float along = 0.2f + 0.8f * EaseOutCubic(std::min(1.0f, t * 2.5f));
        const float across = 0.7f - 0.4f * t;
        k.scale =
            controller == controllers::kRowFlashCalm ? Vec2{along, across} : Vec2{across, along};
        k.alpha = kCalmPeak * Bump(t);
    } else if (controller == controllers::kStrikeCalm) {
        // One soft rise and fall in place of the flicker: also each step of a colour bomb's
        // sweep, which strikes every 0.3 s.
        const float t = Clamp01(since / 0.5);
        k.alpha = kCalmPeak * Bump(t);
        k.scale = {1, 0.6f + 0.4f * EaseOutCubic(std::min(1.0f, t * 2))};
        k.offset = {0, 0.5f * (1 - k.scale.y)};
    }
    return k;
}

bool IsCalm(std::string_view controller) {
    return controller == controllers::kBoomCalm || controller == controllers::kRowFlashCalm ||
           controller == controllers::kColumnFlashCalm || controller == controllers::kStrikeCalm;
}

Look OnceFromBirth(std::string_view controller, int state, double since) {
    Look k;
    if (IsCalm(controller)) {
        k = Calm(controller, since);
    } else if (controller == controllers::kBoom) {
        const float t = Clamp01(since / 0.5);
        const float s = 0.35f + 1.25f * EaseOutCubic(t);
        k.scale = {s, s};
        k.rotation = 25 * t;
        k.alpha = 1 - t * t;
        k.glow = 0.5f * (1 - t);
    } else if (controller == controllers::kRowFlash || controller == controllers::kColumnFlash) {
        // The beam shoots out along its line, then thins away.
        const float t = Clamp01(since / 0.4);
        const float along = 0.2f + 0.8f * EaseOutCubic(std::min(1.0f, t * 2.5f));
        const float across = 1.0f - 0.85f * t * t;
        k.scale = controller == controllers::kRowFlash ? Vec2{along, across} : Vec2{across, along};
        k.alpha = 1 - t * t * t;
        k.glow = 0.4f * (1 - t);
    } else if (controller == controllers::kStrike) {
        // A strike flickers like real lightning: bright, dim, bright, gone.
        const float t = Clamp01(since / 0.5);
        const int beat = static_cast<int>(since * 30);
        k.alpha = (1 - t) * (beat % 3 == 1 ? 0.45f : 1.0f);
        k.scale = {1, 0.6f + 0.4f * EaseOutCubic(std::min(1.0f, t * 4))};
        k.offset = {0, 0.5f * (1 - k.scale.y)};
        k.glow = 0.5f * (1 - t);
    } else if (controller == controllers::kFloatScore) {
        // The lane lifts every other score of a run or a bomb a little, so neighbours never
        // sit on one line.
        const float t = Clamp01(since / 0.5);
        const float pop = t < 0.2f ? 0.6f + 0.6f * EaseOutCubic(t / 0.2f) : 1.2f - 0.2f * t;
        k.scale = {pop, pop};
        k.offset = {0, (state == 1 ? kScoreLaneLift : 0.0f) + 0.55f * EaseOutCubic(t)};
        k.alpha = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    } else if (controller == controllers::kBanner) {
        // In with a small pop, held while the board slides in, and faded out before its copy
        // goes at 2 s, so it never vanishes in one frame.
        const float t = static_cast<float>(since);
        const float in = Clamp01(t / 0.25);
        const float s = 0.85f + 0.15f * EaseOutCubic(in);
        k.scale = {s, s};
        k.alpha = t < 0.25f ? in : t < 1.2f ? 1 : 1 - Clamp01((t - 1.2f) / 0.6f);
    }
    return k;
}

}  // namespace

Look JewelLooks::AnimatorLook(std::string_view controller, bool hasState, int state, bool enabled,
                              double since) const {
    if (controller == controllers::kJewel) return enabled ? Jewel(hasState, state, since) : Look{};
    if (controller == controllers::kBreak) {
        if (!enabled) return {};
        // The mark bursts outward and is gone.
        const float t = Clamp01(since / 0.35);
        Look k;
        const float s = 1 + 0.45f * EaseOutCubic(t);
        k.scale = {s, s};
        k.alpha = 1 - t;
        k.glow = 0.6f * (1 - t);
        return k;
    }
    if (controller == controllers::kTwinkle) {
        if (!enabled) return {};
        const double t = Ambient(since);
        Look k;
        const float beat = static_cast<float>(0.5 + 0.5 * std::sin(2 * kPi * t / 1.4));
        k.rotation = static_cast<float>(std::fmod(t * 40.0, 360.0));
        k.scale = {0.92f + 0.16f * beat, 0.92f + 0.16f * beat};
        k.glow = 0.3f * beat;
        return k;
    }
    if (controller == controllers::kPulse) {
        if (!enabled) return {};
        const double t = Ambient(since);
        const float beat = static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * t / 1.6));
        Look k;
        k.scale = {1 + 0.06f * beat, 1 + 0.06f * beat};
        k.glow = 0.2f * beat;
        return k;
    }
    if (!enabled) return {};
    return OnceFromBirth(controller, hasState ? state : 0, since);
}

bool JewelLooks::IsAmbientLoop(std::string_view controller, bool hasState, int state,
                               bool enabled) const {
    if (!enabled) return false;
    if (controller == controllers::kJewel) return hasState && state == JewelState::kHint;
    return controller == controllers::kTwinkle || controller == controllers::kPulse;
}

double JewelLooks::AmbientHold(std::string_view controller, bool hasState, int state,
                               double since) const {
    // The loops hold each picture for a tick of their rate: until the next one.
    const bool hint = controller == controllers::kJewel && hasState && state == JewelState::kHint;
    const double fps = hint ? kHintFps : kAmbientFps;
    return (std::floor(since * fps) + 1) / fps - since;
}

Color JewelColor(int type) {
    switch (type) {
        case 0:
            return {1.0f, 0.25f, 0.3f, 1};
        case 1:
            return {0.25f, 0.9f, 0.4f, 1};
        case 2:
            return {0.3f, 0.55f, 1.0f, 1};
        case 3:
            return {1.0f, 0.85f, 0.2f, 1};
        case 4:
            return {0.75f, 0.35f, 1.0f, 1};
        case 5:
            return {1.0f, 0.55f, 0.15f, 1};
        case 6:
            return {0.95f, 0.97f, 1.0f, 1};
        default:
            return {1.0f, 0.95f, 0.7f, 1};
    }
}

ClipFrame JewelLooks::ClipLook(std::string_view clip, double since) const {
    // A layer lifts off: the old picture swells and fades while the next shows through.
    struct Entry {
        std::string_view name, from, to;
    };
    static constexpr std::array<Entry, 3> kClips = {{
        {"redtoblue", "Sprites/cell3", "Sprites/cell2"},
        {"bluetogray", "Sprites/cell2", "Sprites/cell1"},
        {"graytotranf", "Sprites/cell1", ""},
    }};
    for (const Entry& e : kClips) {
        if (e.name != clip) continue;
        return {true, e.from, e.to, EaseInOut(Clamp01(since / 0.35))};
    }
    return {};
}

}  // namespace jc
