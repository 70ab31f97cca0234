// The keys on a screen of buttons: a ring round one button, moved by the arrows (or WASD) to the
// nearest button that way and by Tab and Shift+Tab in reading order; Enter or Space is a tap on
// it, pressed with the key and released with it, so the button shows its held picture while the
// key is down and then does what a finger's tap does to it. The back key stays the screen's.
//
// The buttons are the screen's objects that carry a Focusable and that a tap at their centre
// would reach: shown, in view, and front-most there. So a panel over a screen takes the focus
// to its own buttons (its shade covers the rest), a folded drawer's buttons under its handle
// cannot take it, and a locked button can (its hit area is off, so nothing answers a tap on it:
// the ring on it and its padlock are all it says). With no such button (the play screen without
// a panel, where the board cursor has the keys) the ring stays hidden.
//
// The ring shows while the player is on the keys, from the key that put them there, which only
// shows it. A panel that opens over the focused button takes the focus; closed, it gives it back.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class SceneObject;

class KeyFocus final : public Behaviour<KeyFocus> {
  public:
    std::array<std::string, 3> ringSprite;  // by Focusable::Ring
    int ringOrder = 60;                     // drawn in front of the buttons and their labels
    // An arrow from `focused` with no button that way (dx, dy as the arrow: -1, 0 or 1): the
    // screen may hand the focus on (the level screen turns its page), or give none.
    std::function<Ref<SceneObject>(const Ref<SceneObject>& focused, int dx, int dy)> pastEdge;

    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> focused() const { return focus_; }
    Ref<SceneObject> ring() const { return ring_; }
    // Gives the focus to `button`, which keeps it while it comes into view (a page sliding in).
    void Focus(const Ref<SceneObject>& button);

  private:
    struct Candidate {
        Ref<SceneObject> button;
        Vec2 centre;
    };
    std::vector<Candidate> Gather() const;
    Ref<SceneObject> Default(const std::vector<Candidate>& in) const;
    Ref<SceneObject> Toward(const std::vector<Candidate>& in, int dx, int dy) const;
    Ref<SceneObject> Along(const std::vector<Candidate>& in, int step) const;
    void PlaceRing(bool shown);

    Ref<SceneObject> ring_;
    Ref<SceneObject> focus_;
    Ref<SceneObject> behind_;  // the focused button a panel came over
    bool arriving_ = false;    // focus_ was handed on and may still be out of view
    bool modeWasOn_ = false;   // the player was on the keys in the last frame
    int selectKey_ = -1;       // the Key (Space or Enter) whose press is holding the pointer
};

// The centre of a button's hit box in the world, where a tap on it lands.
Vec2 TapPoint(const SceneObject& button);

// The way (dx, dy, one of them 0) of the first arrow, or of W, S, A or D, that went down or
// repeats in this frame: up is +y, as the world's y and the board's rows go. The board's cursor
// and the focus ring read the arrows alike.
std::optional<std::pair<int, int>> ArrowWay();

}  // namespace jc
