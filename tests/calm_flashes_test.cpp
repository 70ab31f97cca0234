// The calmer flashes switch: the lightning strikes, the row and column beams, the explosion and
// the colour bomb's sweep drawn softly, frame by frame as a window draws them, with nothing else
// of the game changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "content/JewelLooks.h"
#include "platform/draw_list.h"
#include "play/MapLoader.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

const JewelLooks looks;

struct Light {
    float peak = 0;  // the most light any one of the effect's objects gave in a frame
    float jump = 0;  // the largest change of one object's light from one frame to the next
};

// Draws `frames` frames and follows every object that shows `sprite`: its light in a frame is
// the opacity of its picture and of the glow drawn over it.
Light Follow(test::TestGame& game, DrawListBuilder& builder, const std::string& sprite,
             int frames) {
    Light out;
    std::map<std::uint64_t, float> last;
    for (int f = 0; f < frames; ++f) {
        game.Frames(1);
        std::map<std::uint64_t, float> now;
        for (const DrawItem& i : builder.Build(game.engine()))
            if (i.kind == DrawItem::Kind::Sprite && i.name == sprite) now[i.serial] += i.color.a;
        for (auto& [serial, before] : last)
            if (!now.contains(serial)) now[serial] = 0;  // gone: its last frame counts as dark
        for (const auto& [serial, light] : now) {
            out.peak = std::max(out.peak, light);
            const auto it = last.find(serial);
            out.jump = std::max(out.jump, std::fabs(light - (it == last.end() ? 0 : it->second)));
        }
        std::erase_if(now, [](const auto& p) { return p.second == 0; });
        last = std::move(now);
    }
    return out;
}

TEST(CalmFlashesTest, TheSwitchDrawsEveryFlashSoftlyAndChangesNothingElse) {
    // Test that with the calmer flashes switch on, each flash of the play screen (explosion,
    // row and column beams, a lightning strike, and the strikes of a colour bomb's sweep) gives
    // less than half the light it gives with the switch off and never brightens or dims by
    // more than a small step from one frame to the next, where the full strike flickers; and
    // that the clear itself (the jewels it takes, the score) is the same either way.
    struct Case {
        const char* what;
        const char* sprite;
        std::vector<std::string> board;
        std::function<void(test::TestGame&)> setOff;
        bool flickers;  // the full look jumps between bright and dim
    };
    const auto powerUp = [](int p) {
        return [p](test::TestGame&) {
            const Ref<Jewel> j = test::JewelAt(2, 5);
            j->PowerUp = p;
            j->Destroying();
        };
    };
    const std::vector<std::string> one = {"1......", ".......", ".......", "..2....", ".......",
                                          ".......", ".......", ".......", "......3"};
    const Case cases[] = {
        {"explosion", "Sprites/fx_boom", one, powerUp(1), false},
        {"row beam", "Sprites/fx_rowflash", one, powerUp(2), false},
        {"column beam", "Sprites/fx_colflash", one, powerUp(3), false},
        {"lightning strike", "Sprites/fx_strike", one,
         [](test::TestGame&) { GameEditor::LightingRandomPoint(); }, true},
        {"colour bomb's sweep",
         "Sprites/fx_strike",
         {"2......", ".......", ".......", ".......", ".B2....", ".......", ".......", "......2",
          "2......"},
         [](test::TestGame& game) {
             for (const int x : {1, 2}) {
                 game.PressAt(test::BoardPoint(x, 4));
                 game.ReleaseAt(test::BoardPoint(x, 4));
                 game.Frames(1);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Light light[2];
        std::int64_t score[2] = {};
        int left[2] = {};
        for (const bool calm : {false, true}) {
            test::TempAssets assets;
            test::TestGame game({.assets = assets.path()});
            if (calm) game.store().SetString("calmflashes", "ON");
            test::StartPlayBoard(game, assets, 1, test::Codes(3), c.board);
            DrawListBuilder builder(looks);
            builder.Build(game.engine());
            c.setOff(game);
            light[calm] = Follow(game, builder, c.sprite, test::FramesIn(2.0));
            score[calm] = MapLoader::score;
            left[calm] = test::JewelCount();
        }
        EXPECT_GT(light[false].peak, 0.9f) << "the full look is not full";
        EXPECT_LT(light[true].peak, 0.5f * light[false].peak);
        EXPECT_LE(light[true].jump, 0.1f);
        if (c.flickers) {
            EXPECT_GT(light[false].jump, 0.3f);
        }
        EXPECT_EQ(score[true], score[false]);
        EXPECT_EQ(left[true], left[false]);
    }
}

}  // namespace
}  // namespace jc
