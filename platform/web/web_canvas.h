// A frame's draw list as operations for the page's 2D canvas, in device pixels: each sprite
// with the size its SVG is rasterised at (its size at rest, so an animation scales a picture
// made once) and the size it is drawn at, its turn, mirror, tint and blend; each text with its
// pixel height and alignment. The page draws them (library_jewels.js): first the bars beside
// the view with what goes on into them (the backdrops, the shades and overlays that dim the
// whole window), then the view, clipped to it.
//
// A frame equal to the last one drawn, operation for operation, is not handed to the page.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_list.h"

namespace jc {

// One operation, read by the page field by field from the wasm memory: keep in step with
// library_jewels.js.
struct WebOp {
    enum Kind : std::int32_t { Sprite = 0, Text = 1, Fill = 2 };
    enum Flag : std::int32_t {
        Additive = 1,
        InBars = 2,  // drawn in the bars beside the view too
        MirrorX = 4,
        MirrorY = 8,
        AlignLeft = 16,
        AlignRight = 32,
    };
    std::int32_t kind = Sprite;
    std::int32_t sprite = 0;      // the sprite's number (the page was told its name)
    std::int32_t text = 0;        // the text's address in memory, and its length in bytes
    std::int32_t textLength = 0;  //
    std::int32_t textHash = 0;    // so that a changed text in the same place is another frame
    std::int32_t flags = 0;
    float x = 0, y = 0, w = 0, h = 0;  // sprite and fill: the box; text: the anchor (x, y)
    float angle = 0;                   // radians, clockwise on the screen, about the centre
    float r = 1, g = 1, b = 1, a = 1;
    std::int32_t rasterWidth = 0, rasterHeight = 0;
    std::int32_t textPixels = 0;
};
static_assert(sizeof(WebOp) == 18 * 4, "the page reads 18 fields of 4 bytes");

class WebCanvas {
  public:
    // Makes the frame's operations and hands them to the page unless they equal the last
    // ones drawn; true when it did.
    bool Draw(const std::vector<DrawItem>& items, const Camera& camera);
    // The screen changed size or a picture was not ready: the next frame is drawn whatever it
    // is.
    void Invalidate() { last_.clear(); }
    long long drawn() const { return drawn_; }
    const std::vector<WebOp>& ops() const { return ops_; }

  private:
    int SpriteNumber(std::string_view name);
    void MakeOps(const std::vector<DrawItem>& items, const Camera& camera);

    std::vector<WebOp> ops_, last_;
    std::unordered_map<std::string, int> spriteNumbers_;
    PixelBox view_, lastView_;
    int screenWidth_ = 0, screenHeight_ = 0;
    long long drawn_ = 0;
};

}  // namespace jc
