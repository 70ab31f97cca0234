// The picture of one frame as a list: every active sprite, text and overlay with its world
// placement, opacity and animation applied, back to front. A window backend turns the list into
// pixels; tests read it without one. The headless backend never builds it.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/looks.h"
#include "platform/math.h"
#include "platform/presentation.h"

namespace jc {

class Engine;
class SceneObject;
struct WorldTransform;

struct DrawItem {
    enum class Kind : std::uint8_t { Sprite, Text, Overlay };
    Kind kind = Kind::Sprite;
    std::string_view name;  // sprite path, the text itself, or the overlay's texture
    Vec2 center;            // world
    Vec2 size;              // world units, animation included; negative mirrors
    Vec2 baseSize;          // world units without any animation's scale, its own or its
                            // parents': the size art is made at
    float rotation = 0;     // degrees counter-clockwise
    float z = 0;
    int order = 0;
    std::uint64_t serial = 0;  // of the component; equal depths keep creation order
    std::uint8_t part = 0;     // several pictures of one component
    Color color;               // tint times the opacity handed down
    bool additive = false;     // a glow, added to what is below
    bool ambient = false;      // moved only by an endless ambient loop (the hint pulse)
    bool backdrop = false;     // goes on into the bars beside the view (Sprite::backdrop)
    bool wholeScreen = false;  // in the bars too, on any screen (Sprite::wholeScreen); an overlay
                               // always covers the whole screen
    TextAlign align = TextAlign::Center;
    float textHeight = 0;  // world units of a line, scale included
};

class DrawListBuilder {
  public:
    // Animators and clips move as `looks` say; it must outlive the builder.
    explicit DrawListBuilder(const Looks& looks) : looks_(&looks) {}

    // The items of this frame: world items back to front, then the overlays back to front.
    // The views into names stay valid until the game next changes those components.
    const std::vector<DrawItem>& Build(const Engine& engine);
    const std::vector<DrawItem>& items() const { return items_; }
    // Of the last list built, how many scaled seconds its ambient loops hold their looks
    // (the soonest of them); infinity when none shows, 0 when one may change at any moment.
    double ambientHold() const { return ambientHold_; }

  private:
    // What the builder saw of an animator: when it first appeared and when it was last
    // enabled or disabled (written values carry their own time).
    struct Track {
        bool enabled = false;
        double since = 0;  // scaled time
        std::uint64_t frame = 0;
    };

    // `rest`: the parent's placement without any animation on the way down, which sizes the
    // art (a mark on a landing jewel squashes with it, but its picture is made once).
    void Visit(const SceneObject& object, const WorldTransform& parent, const WorldTransform& rest,
               float alpha, bool ambient);
    Look LookOf(const Animator& animator, bool& ambient);

    const Looks* looks_;
    std::vector<DrawItem> items_;
    std::unordered_map<std::uint64_t, Track> tracks_;  // by animator serial
    std::uint64_t buildNumber_ = 0;
    double now_ = 0;
    double ambientHold_ = 0;
    double unscaledNow_ = 0;
};

}  // namespace jc
