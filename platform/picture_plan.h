// Which pictures each screen draws and which screens a player can reach from it, as the game
// stands now. A window that rasterises its art makes a screen's pictures before the player can
// open it, and lets go of those that no screen within reach draws, so that it holds a few
// screens' pictures rather than every picture at every size. The game's answer is game content;
// the engine only asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace jc {

struct PlannedPicture {
    std::string sprite;     // "Sprites/bg1"
    Vec2 size;              // world units, as drawn at rest (DrawItem::baseSize)
    bool backdrop = false;  // drawn only beside the view, on a screen of another shape
    friend bool operator==(const PlannedPicture&, const PlannedPicture&) = default;
};

class PicturePlan {
  public:
    virtual ~PicturePlan() = default;

    // What `scene` draws as it opens, then what it may draw while it is open (the panels, the
    // effects): the first list is needed in its first frame, the second a moment later.
    // `built`: it is the scene on screen, so what it picked as it was built (a classic game's
    // background) can be read; before that only what is sure is listed.
    virtual std::vector<PlannedPicture> Opening(std::string_view scene, bool built) const = 0;
    // Asked only of the scene on screen, once it is built.
    virtual std::vector<PlannedPicture> Later(std::string_view scene) const = 0;
    // The pictures the screens a player can open next from `scene` open with: those are made
    // while `scene` shows. A screen that cannot be left soon (the loading screen) may reach
    // further than the next one.
    virtual std::vector<PlannedPicture> Ahead(std::string_view scene) const = 0;
};

}  // namespace jc
