// Every sprite the scenes name exists and draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/presentation.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

// Checks that a fixed set of sprite names can be drawn. The names, some listed and some built as
// numbered or suffixed families, are shown in turn on one reused object, and the lit pixels of
// each captured picture are counted. Each pass must set the name, run a frame and only then
// capture, or the picture would still show the previous sprite. The log is looked at once, after
// the last sprite.
std::vector<std::string> CatalogueNames() {
    std::vector<std::string> names = {"jewel9",
                                      "jewel99",
                                      "mark_lock",
                                      "mark_ice",
                                      "mark_bomb",
                                      "mark_rowlightning",
                                      "mark_collightning",
                                      "mark_clock",
                                      "mark_star",
                                      "select",
                                      "level_label",
                                      "pause",
                                      "pause_pressed",
                                      "panel",
                                      "hud",
                                      "fx_boom",
                                      "fx_rowflash",
                                      "fx_colflash",
                                      "fx_strike",
                                      "fx_sparkle"};
    // Both ends count, giving jewel0 to jewel6; jewel9 and jewel99 fall outside the run and are
    // listed above.
    for (int i = 0; i <= 6; ++i)
        names.push_back("jewel" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) {
        names.push_back("cell" + std::to_string(i));
        names.push_back("bg" + std::to_string(i));
    }
    for (int i = 0; i <= 9; ++i)
        names.push_back("digit" + std::to_string(i));
    for (int i = 0; i <= 12; ++i)
        names.push_back("points" + std::to_string(i));
    for (const char* b : {"resume", "restart", "menu", "next"}) {
        names.push_back(std::string("button_") + b);
        names.push_back(std::string("button_") + b + "_pressed");
    }
    return names;
}

TEST(SpriteCatalogueTest, EverySpriteTheScenesNameLoadsAndDrawsSomething) {
    // Test that each sprite of the shared catalogue is shipped, rasterises without a logged
    // fault and covers a fair part of its box on screen.
    test::WindowGame game({360, 640});
    Sprite* sprite = nullptr;
    game.BuildFixture([&] {
        sprite = &CreateObject("Shown")->AddComponent<Sprite>();
        // The box is 3 units wide, which the 1.5 in the pixel count below halves.
        sprite->size = {3, 3};
    });
    for (const std::string& name : CatalogueNames()) {
        SCOPED_TRACE(name);
        sprite->sprite = "Sprites/" + name;
        game.Frames(1);
        const SdlBackend::Picture p = game.Capture();
        const Vec2 c = game.ToScreen({0, 0});
        // Half the box in whole pixels: at 1/32 unit per pixel this is 48, so 96 by 96 pixels are
        // scanned.
        const int half = static_cast<int>(1.5f / game.engine().camera().UnitsPerPixel());
        int lit = 0, all = 0;
        for (int y = static_cast<int>(c.y) - half; y < static_cast<int>(c.y) + half; ++y)
            for (int x = static_cast<int>(c.x) - half; x < static_cast<int>(c.x) + half; ++x, ++all)
                lit += (p.at(x, y) & 0xffffff) != 0 ? 1 : 0;
        // Needs more than 2% lit: of 9216 pixels, at least 185. An empty scan fails too, as 0 is
        // not above 0.
        EXPECT_GT(lit, all / 50);
    }
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

}  // namespace
}  // namespace jc
