// The notice's items carry serials far above any component's and the house ads', so the canvas
// repaints only the strip when the notice comes and goes.
#include "platform/notice_view.h"

#include <cstdint>

namespace jc {

namespace {

constexpr std::uint64_t kFirstSerial = (std::uint64_t{1} << 55) + 64;
// The two lines the game shows fit the strip with room to spare at each end.
constexpr float kTextHeight = 0.23f;
constexpr Color kStrip{0.05f, 0.04f, 0.12f, 0.86f};
constexpr Color kLine{1.0f, 0.93f, 0.74f, 1.0f};

}  // namespace

void AddNoticeItems(std::string_view text, const Camera& camera, std::vector<DrawItem>& items) {
    const Vec2 center{camera.center.x,
                      camera.center.y + camera.viewHeight / 2 - kNoticeStrip.y / 2};
    DrawItem strip;
    strip.kind = DrawItem::Kind::Sprite;
    strip.name = "Sprites/fade";  // plain white: the colour is the tint
    strip.center = center;
    strip.size = strip.baseSize = kNoticeStrip;
    strip.color = kStrip;
    strip.serial = kFirstSerial;
    items.push_back(strip);
    DrawItem line;
    line.kind = DrawItem::Kind::Text;
    line.name = text;
    line.center = center;
    line.textHeight = kTextHeight;
    line.color = kLine;
    line.serial = kFirstSerial + 1;
    items.push_back(line);
}

}  // namespace jc
