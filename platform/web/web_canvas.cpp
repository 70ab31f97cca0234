// The canvas's operations are laid out as the window lays out its own: whole pixels for the
// box of a sprite, its raster at its size at rest, text sized in pixels from its world height,
// and nothing outside the view but the backdrops, which are carried on into the bars, and the
// shades and overlays that dim the whole window over them.
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/web/page.h"

namespace jc {

namespace {

float Unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// FNV-1a: a changed text is seen even where it keeps its place and length.
std::int32_t Hash(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

bool SameOps(const std::vector<WebOp>& a, const std::vector<WebOp>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(WebOp)) == 0);
}

}  // namespace

int WebCanvas::SpriteNumber(std::string_view name) {
    const auto it = spriteNumbers_.find(std::string(name));
    if (it != spriteNumbers_.end()) return it->second;
    const int number = static_cast<int>(spriteNumbers_.size()) + 1;
    spriteNumbers_.emplace(std::string(name), number);
    jc_page_name_sprite(number, name.data(), static_cast<int>(name.size()));
    return number;
}

void WebCanvas::MakeOps(const std::vector<DrawItem>& items, const Camera& camera) {
    ops_.clear();
    const float ppu = 1.0f / camera.UnitsPerPixel();
    view_ = camera.ViewBox();
    screenWidth_ = camera.screenWidth;
    screenHeight_ = camera.screenHeight;

    for (const DrawItem& item : items) {
        WebOp op;
        op.r = Unit(item.color.r);
        op.g = Unit(item.color.g);
        op.b = Unit(item.color.b);
        op.a = Unit(item.color.a);
        if (op.a <= 0) continue;
        if (item.additive) op.flags |= WebOp::Additive;
        if (item.backdrop || item.wholeScreen || item.kind == DrawItem::Kind::Overlay)
            op.flags |= WebOp::InBars;
        if (item.kind == DrawItem::Kind::Overlay) {
            op.w = static_cast<float>(screenWidth_);
            op.h = static_cast<float>(screenHeight_);
            if (item.name.empty()) {
                op.kind = WebOp::Fill;
            } else {
                op.sprite = SpriteNumber(item.name);
                op.rasterWidth = RasterSize(op.w);
                op.rasterHeight = RasterSize(op.h);
            }
            ops_.push_back(op);
            continue;
        }
        const Vec2 p = camera.WorldToScreen(item.center);
        if (item.kind == DrawItem::Kind::Text) {
            const int px = static_cast<int>(std::lround(item.textHeight * ppu));
            if (px < 4) continue;
            op.kind = WebOp::Text;
            // The views of a frame's texts point into the game's own strings, which do not
            // change while the page draws them.
            op.text = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(item.name.data()));
            op.textLength = static_cast<std::int32_t>(item.name.size());
            op.textHash = Hash(item.name);
            op.textPixels = px;
            if (item.align == TextAlign::Left) op.flags |= WebOp::AlignLeft;
            if (item.align == TextAlign::Right) op.flags |= WebOp::AlignRight;
            op.x = p.x;
            op.y = p.y;
            ops_.push_back(op);
            continue;
        }
        const float w = std::fabs(item.size.x) * ppu, h = std::fabs(item.size.y) * ppu;
        if (w < 0.5f || h < 0.5f || item.name.empty()) continue;
        op.sprite = SpriteNumber(item.name);
        op.rasterWidth = RasterSize(item.baseSize.x * ppu);
        op.rasterHeight = RasterSize(item.baseSize.y * ppu);
        const PixelBox box = SpriteBox(p, w, h);
        op.x = static_cast<float>(box.x);
        op.y = static_cast<float>(box.y);
        op.w = static_cast<float>(box.w);
        op.h = static_cast<float>(box.h);
        // Screen y points down, so a counter-clockwise world turn is clockwise on the screen;
        // tenths of a degree, as the window turns them.
        const long tenths = std::lround(-item.rotation * 10.0f) % 3600;
        op.angle = static_cast<float>(tenths) * 3.14159265f / 1800.0f;
        if (item.size.x < 0) op.flags |= WebOp::MirrorX;
        if (item.size.y < 0) op.flags |= WebOp::MirrorY;
        // What lies wholly off the view (off the screen, for what goes into the bars) is not
        // drawn.
        const float reach = std::hypot(op.w, op.h) / 2 + 1;
        const float cx = op.x + op.w / 2, cy = op.y + op.h / 2;
        const bool inBars = (op.flags & WebOp::InBars) != 0;
        const float left = inBars ? 0.0f : static_cast<float>(view_.x);
        const float top = inBars ? 0.0f : static_cast<float>(view_.y);
        const float right =
            inBars ? static_cast<float>(screenWidth_) : static_cast<float>(view_.x + view_.w);
        const float bottom =
            inBars ? static_cast<float>(screenHeight_) : static_cast<float>(view_.y + view_.h);
        if (cx + reach < left || cx - reach > right || cy + reach < top || cy - reach > bottom)
            continue;
        ops_.push_back(op);
    }
}

bool WebCanvas::Draw(const std::vector<DrawItem>& items, const Camera& camera) {
    MakeOps(items, camera);
    const bool sameView = view_ == lastView_;
    if (!last_.empty() && sameView && SameOps(ops_, last_)) return false;
    // A screen of the view's own shape has no bars to draw into.
    const bool bars = view_.x > 0 || view_.y > 0 || view_.x + view_.w < screenWidth_ ||
                      view_.y + view_.h < screenHeight_;
    const int missing = jc_page_draw(ops_.data(), static_cast<int>(ops_.size()), view_.x, view_.y,
                                     view_.w, view_.h, bars ? 1 : 0);
    ++drawn_;
    lastView_ = view_;
    if (missing > 0)
        last_.clear();  // drawn again when the pictures have come
    else
        std::swap(ops_, last_);
    return true;
}

}  // namespace jc
