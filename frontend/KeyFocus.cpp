// The focus ring. Which buttons can take the focus is asked afresh every frame, since drawers
// slide, pages turn and panels open under it; the focused button keeps the focus for as long as
// it can take it.
#include "frontend/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "frontend/Focusable.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

namespace {

// Buttons whose centres lie this close in height read as one row.
constexpr float kRowSlack = 0.3f;

// Top row first, each row from the left.
std::vector<std::size_t> ReadingOrder(const std::vector<Vec2>& centres) {
    std::vector<std::size_t> order(centres.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return centres[a].y > centres[b].y; });
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && centres[order[start]].y - centres[order[end]].y <= kRowSlack)
            ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](std::size_t a, std::size_t b) { return centres[a].x < centres[b].x; });
        start = end;
    }
    return order;
}

}  // namespace

std::optional<std::pair<int, int>> ArrowWay() {
    struct Way {
        Key arrow, letter;
        int dx, dy;
    };
    static constexpr Way kWays[] = {{Key::Up, Key::W, 0, 1},
                                    {Key::Down, Key::S, 0, -1},
                                    {Key::Left, Key::A, -1, 0},
                                    {Key::Right, Key::D, 1, 0}};
    for (const Way& w : kWays)
        if (Input::KeyRepeated(w.arrow) || Input::KeyRepeated(w.letter))
            return std::pair{w.dx, w.dy};
    return std::nullopt;
}

Vec2 TapPoint(const SceneObject& button) {
    const Ref<BoxHitArea> box = button.GetComponent<BoxHitArea>();
    return button.worldTransform().Apply(box ? box->offset : Vec2{});
}

void KeyFocus::OnCreate() {
    // A screen opened from the keys takes them at once: the mode is the last frame's.
    modeWasOn_ = Input::KeyMode();
    ring_ = CreateObject("FocusRing");
    ring_->AddComponent<Sprite>().order = ringOrder;
    ring_->SetActive(false);
}

void KeyFocus::Focus(const Ref<SceneObject>& button) {
    focus_ = button;
    arriving_ = true;
}

std::vector<KeyFocus::Candidate> KeyFocus::Gather() const {
    Engine& engine = Engine::current();
    const Camera& cam = engine.camera();
    const Vec2 a = cam.ScreenToWorld({0, 0});
    const Vec2 b = cam.ScreenToWorld(
        {static_cast<float>(cam.screenWidth), static_cast<float>(cam.screenHeight)});
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    std::vector<Candidate> out;
    engine.ForEachObject([&](SceneObject& o) {
        if (!o.GetComponent<Focusable>() || !o.activeInHierarchy()) return;
        const Vec2 c = TapPoint(o);
        if (c.x < lo.x || c.x > hi.x || c.y < lo.y || c.y > hi.y) return;
        const Ref<SceneObject> hit = engine.HitTest(c);
        const Ref<BoxHitArea> box = o.GetComponent<BoxHitArea>();
        // A tap there reaches it; or it is a locked button, whose hit area is off, and nothing
        // else lies over it.
        if (hit.get() == &o || (!hit && box && !box->enabled()))
            out.push_back({Ref<SceneObject>(o), c});
    });
    return out;
}

Ref<SceneObject> KeyFocus::Default(const std::vector<Candidate>& in) const {
    if (in.empty()) return {};
    std::vector<Vec2> centres;
    for (const Candidate& c : in)
        centres.push_back(c.centre);
    const std::vector<std::size_t> order = ReadingOrder(centres);
    // Of those marked first, the last open one: a locked one (its hit area off) is passed over.
    Ref<SceneObject> marked;
    for (const std::size_t i : order) {
        const SceneObject& b = *in[i].button;
        const Ref<BoxHitArea> box = b.GetComponent<BoxHitArea>();
        if (b.GetComponent<Focusable>()->first && box && box->enabled()) marked = in[i].button;
    }
    return marked ? marked : in[order.front()].button;
}

Ref<SceneObject> KeyFocus::Toward(const std::vector<Candidate>& in, int dx, int dy) const {
    const Vec2 from = TapPoint(*focus_);
    // The nearest button that way, straight on before off to the side, within 45 degrees of
    // the arrow. Up and down may then reach further round, to a row laid out otherwise (the
    // back button over a grid of levels); left and right never leave the row's height for a
    // button far above or below.
    Ref<SceneObject> best, wide;
    float bestScore = 0, wideScore = 0;
    for (const Candidate& c : in) {
        if (c.button == focus_) continue;
        const Vec2 d = c.centre - from;
        const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
        if (along <= 0.05f) continue;
        const float across =
            std::fabs(d.x * static_cast<float>(dy)) + std::fabs(d.y * static_cast<float>(dx));
        // Near first, and straight on before off to the side.
        const float score = std::hypot(along, across) + across;
        if (across <= along && (!best || score < bestScore)) {
            best = c.button;
            bestScore = score;
        }
        if (!wide || score < wideScore) {
            wide = c.button;
            wideScore = score;
        }
    }
    return best ? best : dy != 0 ? wide : Ref<SceneObject>();
}

Ref<SceneObject> KeyFocus::Along(const std::vector<Candidate>& in, int step) const {
    std::vector<Vec2> centres;
    for (const Candidate& c : in)
        centres.push_back(c.centre);
    const std::vector<std::size_t> order = ReadingOrder(centres);
    const int n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (in[order[static_cast<std::size_t>(i)]].button == focus_) at = i;
    if (at < 0) return Default(in);
    return in[order[static_cast<std::size_t>(((at + step) % n + n) % n)]].button;
}

void KeyFocus::OnFrame() {
    const bool on = Input::KeyMode();
    const bool wasOn = modeWasOn_;
    modeWasOn_ = on;
    if (!on) {
        selectKey_ = -1;
        PlaceRing(false);
        return;
    }
    const std::vector<Candidate> in = Gather();
    const auto canTake = [&](const Ref<SceneObject>& b) {
        return std::any_of(in.begin(), in.end(), [&](const Candidate& c) { return c.button == b; });
    };
    if (focus_ && canTake(focus_)) arriving_ = false;
    const bool keep = focus_ && (canTake(focus_) || (arriving_ && focus_->activeInHierarchy()));
    if (!keep) {
        // A button still shown but out of reach is covered, by a panel or a folding drawer:
        // the focus comes back to it once it can take it again.
        if (focus_ && focus_->activeInHierarchy() && !arriving_) behind_ = focus_;
        focus_ = behind_ && behind_ != focus_ && canTake(behind_) ? behind_ : Default(in);
        if (focus_ == behind_) behind_ = nullptr;
        arriving_ = false;
    }
    if (!focus_) {
        selectKey_ = -1;
        PlaceRing(false);
        return;
    }
    if (!wasOn) {
        // The key that put the player on the keys shows where they are, and does no more.
        PlaceRing(true);
        return;
    }
    if (selectKey_ >= 0) {
        // A tap in progress: the focus stays on its button until the key comes up.
        if (Input::KeyReleased(static_cast<Key>(selectKey_))) {
            Input::LiftPointerForKeys();
            selectKey_ = -1;
        }
        PlaceRing(true);
        return;
    }
    for (const Key k : {Key::Enter, Key::Space}) {
        if (!Input::KeyPressed(k)) continue;
        Input::HoldPointerForKeys(TapPoint(*focus_));
        selectKey_ = static_cast<int>(k);
        if (!Input::KeyHeld(k)) {
            // Down and up within one frame: a tap all the same, released a frame after its press.
            Input::LiftPointerForKeys();
            selectKey_ = -1;
        }
        PlaceRing(true);
        return;
    }
    if (Input::KeyRepeated(Key::Tab)) {
        if (const Ref<SceneObject> next = Along(in, Input::KeyHeld(Key::Shift) ? -1 : 1))
            focus_ = next;
    } else if (const auto way = ArrowWay()) {
        if (const Ref<SceneObject> next = Toward(in, way->first, way->second)) {
            focus_ = next;
        } else if (pastEdge) {
            if (const Ref<SceneObject> handed = pastEdge(focus_, way->first, way->second))
                Focus(handed);
        }
    }
    PlaceRing(true);
}

void KeyFocus::PlaceRing(bool shown) {
    SceneObject* r = ring_.get();
    if (!r) return;
    const SceneObject* b = shown ? focus_.get() : nullptr;
    if (!b) {
        if (r->activeSelf()) r->SetActive(false);
        return;
    }
    const Ref<Focusable> f = b->GetComponent<Focusable>();
    const Ref<BoxHitArea> box = b->GetComponent<BoxHitArea>();
    const WorldTransform t = b->worldTransform();
    const Vec2 scale{std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
    const Vec2 size = box ? box->size : Vec2{1, 1};
    const float margin = f ? f->margin : 0.1f;
    Sprite& s = *r->GetComponent<Sprite>();
    s.sprite = ringSprite[static_cast<std::size_t>(f ? f->ring : Focusable::Ring::Round)];
    s.size = {(size.x + 2 * margin) * scale.x, (size.y + 2 * margin) * scale.y};
    s.order = ringOrder;
    const Vec2 c = TapPoint(*b);
    // Just in front of the button, so nothing of its own covers the ring.
    r->SetPosition({c.x, c.y, t.z - 0.05f});
    if (!r->activeSelf()) r->SetActive(true);
}

}  // namespace jc
