// Walks the scene from its roots, so an animator's look (on a jewel's "Render" child, say)
// carries to the marks hanging under it, and collects what is to be drawn.
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace jc {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265f;

// The object's placement with its animation's offset, turn and scale on top.
WorldTransform Compose(const WorldTransform& p, const SceneObject& o, const Look& look) {
    // The offset is added to localPosition, so it is in the parent's units and the object's own
    // scale does not stretch it. The depth stays the object's own: no look can change the drawing
    // order.
    const Vec3 at{o.localPosition.x + look.offset.x, o.localPosition.y + look.offset.y,
                  o.localPosition.z};
    const Vec3 scale{o.localScale.x * look.scale.x, o.localScale.y * look.scale.y, o.localScale.z};
    return p.Place(at, scale, o.localRotation + look.rotation);
}

// The world size and turn of a unit box under a transform; a mirrored transform gives a
// negative height.
void Placement(const WorldTransform& w, Vec2 size, DrawItem& item) {
    item.center = {w.tx, w.ty};
    // Without a turn or shear the angle is exactly 0 or 180. With a = -1 and d = 1 the result is a
    // half turn plus a negative height, which together mirror left to right; with both at -1 the
    // signs cancel and only the half turn remains.
    if (w.b == 0 && w.c == 0) {
        item.rotation = w.a < 0 ? 180.0f : 0.0f;
        item.size = {size.x * std::fabs(w.a),
                     size.y * std::fabs(w.d) * (w.a * w.d < 0 ? -1.0f : 1.0f)};
        return;
    }
    // The lengths of the transformed x and y axes are the scales, and the x axis gives the angle.
    // Lengths lose their sign, so a negative determinant is what tells a mirrored transform.
    const float ex = std::hypot(w.a, w.b), ey = std::hypot(w.c, w.d);
    const float det = w.a * w.d - w.b * w.c;
    item.center = {w.tx, w.ty};
    item.rotation = std::atan2(w.b, w.a) * kRadToDeg;
    item.size = {size.x * ex, size.y * ey * (det < 0 ? -1.0f : 1.0f)};
}

Color Fade(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// The presentation classes are final, so an exact type test serves, and the game is one
// executable, so each class has one type_info: comparing addresses is enough. It is many
// times cheaper than a dynamic_cast, and the draw list asks it of every component each frame.
template <class T>
bool Is(const Component& c) {
    return &typeid(c) == &typeid(T);
}

// std::sort does not keep the order of equal items, so serial and part must settle the ties;
// without them, pictures at one depth could swap places. Objects and components draw serials from
// one counter, so a burst, which carries its object's serial, never ties with a component.
bool DrawsBefore(const DrawItem& p, const DrawItem& q) {
    if (p.z != q.z) return p.z > q.z;  // farther from the camera first
    if (p.order != q.order) return p.order < q.order;
    if (p.serial != q.serial) return p.serial < q.serial;
    return p.part < q.part;
}

}  // namespace

const std::vector<DrawItem>& DrawListBuilder::Build(const Engine& engine) {
    items_.clear();
    // Counted up before the walk, so the first build is number 1 and a Track's frame of 0 can only
    // mean a new entry.
    ++buildNumber_;
    ambientHold_ = std::numeric_limits<double>::infinity();
    now_ = engine.time().now;
    unscaledNow_ = engine.time().unscaledNow;
    engine.ForEachObject([this](SceneObject& o) {
        if (!o.parent()) Visit(o, WorldTransform{}, WorldTransform{}, 1.0f, false);
    });
    // An animator not reached in this build, because it was destroyed or sits under an inactive
    // object, loses its track. When it shows again, its time starts from that moment.
    std::erase_if(tracks_, [this](const auto& t) { return t.second.frame != buildNumber_; });
    const auto overlays =
        std::stable_partition(items_.begin(), items_.end(),
                              [](const DrawItem& i) { return i.kind != DrawItem::Kind::Overlay; });
    std::sort(items_.begin(), overlays, DrawsBefore);
    // Lower overlay depths are in front, so they come last.
    std::sort(overlays, items_.end(), [](const DrawItem& p, const DrawItem& q) {
        // Depths 3 and -5 sort as 3, then -5, so the overlay at -5 is painted last and covers the
        // other.
        if (p.order != q.order) return p.order > q.order;
        return p.serial < q.serial;
    });
    return items_;
}

Look DrawListBuilder::LookOf(const Animator& a, bool& ambient) {
    // Creates the entry on first sight, with frame still 0, which the next test relies on.
    Track& t = tracks_[a.serial()];
    if (t.frame == 0 || t.enabled != a.enabled()) {
        t.enabled = a.enabled();
        t.since = now_;
    }
    t.frame = buildNumber_;
    const bool has = a.HasInteger("state");
    // The clock runs from the later of the two events. An animator seen since 10.0 whose state was
    // written at 12.0 is 0.5 seconds into its look at 12.5; if it was re-enabled at 12.2, it is
    // 0.3 seconds in.
    const double since = has ? std::max(t.since, a.writtenAtTime()) : t.since;
    const int state = has ? a.GetInteger("state") : 0;
    if (looks_->IsAmbientLoop(a.controller, has, state, a.enabled())) {
        ambient = true;
        ambientHold_ =
            std::min(ambientHold_, looks_->AmbientHold(a.controller, has, state, now_ - since));
    }
    return looks_->AnimatorLook(a.controller, has, state, a.enabled(), now_ - since);
}

void DrawListBuilder::Visit(const SceneObject& o, const WorldTransform& parent,
                            const WorldTransform& rest, float alpha, bool ambient) {
    // Leaves out the whole subtree, whatever the children's own flags say.
    if (!o.activeSelf()) return;
    const int n = o.componentCount();
    Look look;
    const AnimationPlayer* player = nullptr;
    // A pass of its own, because a sprite may come before the animator in the component list and
    // still needs its look. A disabled animator is asked too, since its look may depend on that
    // flag; a disabled player is ignored.
    for (int i = 0; i < n; ++i) {
        const Component& c = o.componentAt(i);
        if (Is<Animator>(c)) look = LookOf(static_cast<const Animator&>(c), ambient);
        if (Is<AnimationPlayer>(c) && c.enabled()) player = static_cast<const AnimationPlayer*>(&c);
    }
    const std::size_t firstItem = items_.size();
    const WorldTransform w = Compose(parent, o, look);
    // Keeps the parents' animation but leaves out this object's own, so a burst does not squash or
    // turn with the object it surrounds.
    const WorldTransform still = Compose(parent, o, Look{});
    const WorldTransform atRest = Compose(rest, o, Look{});
    // The product is also what the children receive, so fading an object fades everything under
    // it.
    alpha *= look.alpha;

    if (!look.burst.empty() && look.burstAlpha > 0) {
        DrawItem b;
        b.name = look.burst;
        Placement(still, {look.burstScale, look.burstScale}, b);
        b.baseSize = {1, 1};
        b.z = w.z + 0.001f;  // just behind its object
        b.color = Fade(look.burstTint, look.burstAlpha * alpha);
        b.additive = true;
        b.serial = o.serial();
        items_.push_back(b);
    }

    for (int i = 0; i < n; ++i) {
        Component& c = o.componentAt(i);
        if (!c.enabled()) continue;
        if (Is<Sprite>(c)) {
            const auto* s = static_cast<const Sprite*>(&c);
            DrawItem item;
            item.serial = s->serial();
            item.order = s->order;
            item.z = w.z;
            item.backdrop = s->backdrop;
            item.wholeScreen = s->wholeScreen;
            Placement(w, s->size, item);
            DrawItem base;
            Placement(atRest, s->size, base);
            item.baseSize = {std::fabs(base.size.x), std::fabs(base.size.y)};
            // Clips run on unscaled time and so keep moving while the time scale is 0.
            if (const ClipFrame clip =
                    player ? looks_->ClipLook(player->current(), unscaledNow_ - player->startedAt())
                           : ClipFrame{};
                clip.known) {
                // The clip owns the cell's look; its last picture stays once it is over.
                const float p = clip.progress;
                // At progress 0.25 the old picture has opacity 0.75 and is 1.045 times its size,
                // while the new one has opacity 0.25.
                if (p < 1 && !clip.from.empty()) {
                    DrawItem from = item;
                    from.name = clip.from;
                    const float swell = 1 + 0.18f * p;
                    from.size = {item.size.x * swell, item.size.y * swell};
                    from.color = Fade(s->tint, alpha * (1 - p));
                    items_.push_back(from);
                }
                if (!clip.to.empty()) {
                    DrawItem to = item;
                    to.name = clip.to;
                    // Same depth, order and serial as the outgoing picture, so the part alone puts
                    // this one on top.
                    to.part = 1;
                    to.color = Fade(s->tint, alpha * (p < 1 ? p : 1.0f));
                    items_.push_back(to);
                }
                // Also skips the sprite's own picture and its glow.
                continue;
            }
            if (s->sprite.empty() || alpha <= 0) continue;
            item.name = s->sprite;
            item.color = Fade(s->tint, alpha);
            items_.push_back(item);
            if (look.glow > 0) {
                DrawItem g = item;
                g.part = 1;
                g.additive = true;
                g.color = Fade(s->tint, alpha * look.glow);
                items_.push_back(g);
            }
        } else if (Is<Text>(c)) {
            const auto* t = static_cast<const Text*>(&c);
            if (t->text.empty() || alpha <= 0) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.name = t->text;
            item.serial = t->serial();
            item.order = t->order;
            item.z = w.z;
            Placement(w, {1, 1}, item);
            item.textHeight = t->height * std::fabs(item.size.y);
            item.baseSize = item.size;
            item.align = t->align;
            item.color = Fade(t->color, alpha);
            items_.push_back(item);
        } else if (Is<Overlay>(c)) {
            const auto* v = static_cast<const Overlay*>(&c);
            if (v->tint.a * alpha <= 0) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Overlay;
            item.name = v->texture;
            item.serial = v->serial();
            item.order = v->depth;
            item.color = Fade(v->tint, alpha);
            items_.push_back(item);
        }
    }

    // Marks what this object added, its burst included. The flag is only ever raised on the way
    // down, so children of an ambient object are marked by their own visits.
    if (ambient)
        for (std::size_t i = firstItem; i < items_.size(); ++i)
            items_[i].ambient = true;
    const int kids = o.childCount();
    for (int i = 0; i < kids; ++i)
        if (const Ref<SceneObject> k = o.Child(i)) Visit(*k, w, atRest, alpha, ambient);
}

}  // namespace jc
