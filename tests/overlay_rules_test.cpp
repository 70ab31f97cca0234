// Jewels under a lock or on ice take part in no run: a neighbour there ends a run, and a jewel
// there finds none of its own, whether it lands there or is swapped there.
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "play/BoardInvariants.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

TEST(OverlayRulesTest, AJewelLandingOnIceBesideTwoOfItsColourMatchesNothing) {
    // Test that a jewel falling onto an iced cell next to two resting jewels of its colour
    // clears nothing and leaves the ice, while the same landing on a plain cell clears the
    // three.
    for (const int code : {1, 15, 25, 14}) {
        SCOPED_TRACE(code);
        std::vector<std::vector<int>> codes = test::Codes(1);
        codes[8][2] = code;  // the bottom row, column 2
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, codes, {"11....."});
        const Ref<Jewel> falling = test::PlaceJewel(2, 0, 1);
        falling->object().localPosition.y = 3;
        falling->baseY = 0;
        game.Seconds(0.5);
        const bool plain = code == 1;
        EXPECT_EQ(JewelSpawn::JewelList[0][0] == nullptr, plain);
        EXPECT_EQ(JewelSpawn::JewelList[2][0] == nullptr, plain);
        EXPECT_EQ(CellScript::map[2][0], code);
        EXPECT_EQ(CellScript::Cells[2][0]->Type, plain ? 0 : code);
        EXPECT_FALSE(CheckBoardInvariants()) << CheckBoardInvariants()->rule;
    }
}

TEST(OverlayRulesTest, ASwapMakesNoRunOnAnIcedCell) {
    // Test that a swap that would line up three only through an iced cell is refused like any
    // swap without a run (nudges and the un-swap cue), and that when the swap goes through for
    // the other jewel's run, the jewel moved onto the ice is not cleared by its own check with
    // the two of its colour beside it (the ice breaks later, when the clear above it has
    // taken 0.2 s, and frees it then).
    struct Case {
        const char* what;
        std::vector<std::string> jewels;  // the iced cell is (2, 0)
        bool accepted;
    };
    const Case cases[] = {
        // (2, 1) onto the ice would line up with the two 1s on its left; the 2 coming up finds
        // nothing.
        {"a run only through the ice", {"..1....", "112...."}, false},
        // The 2 coming up from the ice lines up with the 2s beside (2, 1).
        {"the other jewel's run", {"221....", "112...."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> codes = test::Codes(1);
        codes[8][2] = 15;
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, codes, c.jewels);
        const Ref<Jewel> up = test::JewelAt(2, 1), iced = test::JewelAt(2, 0);
        for (const auto& [x, y] : {std::pair{2, 1}, std::pair{2, 0}}) {
            game.PressAt(test::BoardPoint(x, y));
            game.ReleaseAt(test::BoardPoint(x, y));
            game.Frames(1);
        }
        game.Frames(3);  // both match checks have looked
        EXPECT_EQ(game.audio().CountPlayed("Sound/unSwap"), c.accepted ? 0 : 1);
        EXPECT_EQ(up->PosMap, c.accepted ? (Vec2{2, 0}) : (Vec2{2, 1}));
        const Ref<Jewel> onIce = c.accepted ? up : iced;
        EXPECT_TRUE(JewelSpawn::JewelList[2][0] == onIce);
        EXPECT_FALSE(onIce->isDestroy);
        EXPECT_TRUE(JewelSpawn::JewelList[0][0] && JewelSpawn::JewelList[1][0]);
        EXPECT_EQ(CellScript::map[2][0], 15);
        EXPECT_FALSE(CheckBoardInvariants()) << CheckBoardInvariants()->rule;
    }
}

}  // namespace
}  // namespace jc
