// Presentation as data. The game sets these values; a backend decides how they look, and the
// headless backend draws nothing at all, so the game cannot tell the difference.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace jc {

// A picture, named by path under the assets folder ("Sprites/jewel3"). Drawn centred on the
// object with the object's world transform; `order` breaks ties of equal depth.
class Sprite final : public Behaviour<Sprite> {
  public:
    std::string sprite;
    Color tint;
    int order = 0;
    Vec2 size{1, 1};  // world units at scale 1
    // A background carried on past the view's edges: drawn only on a screen whose shape
    // leaves bars beside the view, and then in the bars as well as in the view.
    bool backdrop = false;
    // Drawn in the bars beside the view as well as in it, on a screen of any shape: a panel's
    // shade dims the whole window, the art carried on around the view included. Besides these
    // and the overlays, nothing is drawn in the bars.
    bool wholeScreen = false;
};

enum class TextAlign { Left, Center, Right };

class Text final : public Behaviour<Text> {
  public:
    std::string text;
    float height = 0.4f;  // world units of one line at scale 1
    Color color;
    TextAlign align = TextAlign::Center;
    int order = 0;
};

// A state machine whose look a backend owns; the game drives it by integer parameters.
class Animator final : public Behaviour<Animator> {
  public:
    std::string controller;  // which kind of animation this is ("jewel", "cell", ...)

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;  // 0 when never set
    bool HasInteger(std::string_view name) const;
    // Scaled engine time of the last write, even of an unchanged value: a jewel that lands a
    // second time writes the same "landed" state and must bounce again.
    double writtenAtTime() const { return writtenAtTime_; }

  private:
    std::vector<std::pair<std::string, int>> params_;
    double writtenAtTime_ = 0;
};

// Named clips; Play starts one from its beginning.
class AnimationPlayer final : public Behaviour<AnimationPlayer> {
  public:
    std::vector<std::string> clips;

    // False (and nothing changes) when the clip is not one of `clips`.
    bool Play(std::string_view clip);
    const std::string& current() const { return current_; }
    double startedAt() const { return startedAt_; }  // unscaled engine time

  private:
    std::string current_;
    double startedAt_ = 0;
};

// A picture over the whole screen, the bars beside the view included, with an opacity; lower
// depths are drawn in front.
class Overlay final : public Behaviour<Overlay> {
  public:
    std::string texture;
    Color tint;  // its alpha is the opacity
    int depth = 0;
};

// A 2D box the hit test finds; centred on the object plus `offset`, in local units.
class BoxHitArea final : public Behaviour<BoxHitArea> {
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    bool Contains(Vec2 world) const;
};

}  // namespace jc
