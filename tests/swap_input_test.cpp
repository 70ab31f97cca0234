// Swapping by pointer: selecting a jewel, taking a partner by dragging or by a second press,
// the cancels, the cooldown and the input lock, accepted and refused swaps, and the colour
// bomb's swaps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/BoardInvariants.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// Row 0 holds 0 1 2 1 1 5 6: swapping (1, 0) and (2, 0) lines up three 1s, swapping (5, 0)
// and (6, 0) lines up nothing. (2, 1) is a diagonal neighbour of (1, 0).
const std::vector<std::string> kBoard = {"..3....", "0121156"};

// The classic play screen on `jewels` (kBoard unless given), with the sound cues recorded.
struct SwapBoard {
    explicit SwapBoard(const std::vector<std::string>& jewels = kBoard) {
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 0, test::Codes(1), jewels);
    }
    void Tap(int x, int y) {
        game.PressAt(test::BoardPoint(x, y));
        game.ReleaseAt(test::BoardPoint(x, y));
        game.Frames(1);
    }
    void DragTo(int x, int y) {
        game.backend().MoveTo(game.ToScreen(test::BoardPoint(x, y)));
        game.Frames(1);
    }
    Ref<Touch> touch() { return Find("Touch")->GetComponent<Touch>(); }
    bool Selected(int x, int y) {
        return touch()->JewelSelected &&
               touch()->JewelSelected == test::JewelAt(x, y)->gameObject();
    }
    bool Marked(int x, int y) {
        const SceneObject& cell = CellScript::Cells[x][y]->object();
        for (int i = 0; i < cell.childCount(); ++i)
            if (cell.Child(i)->name() == "Select" && !cell.Child(i)->isDestroyPending())
                return true;
        return false;
    }
    int Nudges() { return game.audio().CountPlayed("Sound/unSwap"); }

    test::TempAssets assets;
    test::TestGame game{{.assets = assets.path()}};
};

TEST(SwapTest, DraggingAcrossANeighbourSwapsOnceAsSoonAsThePointerIsOverIt) {
    // Test that pressing a jewel and dragging onto its neighbour swaps the two in the first
    // frame the pointer is over the neighbour, and that dragging on makes no second attempt.
    SwapBoard b;
    const Ref<Jewel> first = test::JewelAt(1, 0), second = test::JewelAt(2, 0);
    const Ref<Jewel> third = test::JewelAt(3, 0);
    b.game.PressAt(test::BoardPoint(1, 0));
    b.game.Frames(1);
    EXPECT_TRUE(b.Marked(1, 0));
    b.DragTo(2, 0);
    EXPECT_TRUE(JewelSpawn::JewelList[2][0] == first);
    EXPECT_TRUE(JewelSpawn::JewelList[1][0] == second);
    EXPECT_FALSE(b.Marked(1, 0));
    b.DragTo(3, 0);
    b.DragTo(4, 0);
    b.game.Frames(20);
    EXPECT_EQ(first->PosMap, (Vec2{2, 0}));
    EXPECT_EQ(second->PosMap, (Vec2{1, 0}));
    EXPECT_EQ(third->PosMap, (Vec2{3, 0}));
    EXPECT_EQ(b.Nudges(), 0);
}

TEST(SwapTest, AHoverAfterAClickNeitherSwapsNorCancels) {
    // Test that after a click on a jewel, moving the mouse with its button up over the
    // neighbour or over a diagonal jewel leaves the selection as it is (the pointer stays where
    // the click left it, as a finger would), and that a press on the neighbour then swaps.
    for (const auto& [what, x, y] : {std::tuple{"neighbour", 2, 0}, std::tuple{"diagonal", 2, 1}}) {
        SCOPED_TRACE(what);
        SwapBoard b;
        const Ref<Jewel> first = test::JewelAt(1, 0);
        b.Tap(1, 0);
        b.game.backend().MoveTo(b.game.ToScreen(test::BoardPoint(x, y)));
        b.game.Frames(5);
        EXPECT_TRUE(b.Selected(1, 0));
        EXPECT_TRUE(b.Marked(1, 0));
        EXPECT_EQ(first->PosMap, (Vec2{1, 0}));
        EXPECT_FALSE(b.touch()->isMove) << "a hover started the cooldown";
        b.Tap(2, 0);
        EXPECT_EQ(first->PosMap, (Vec2{2, 0}));
    }
}

TEST(SwapTest, APartnerThatIsNoNeighbourCancelsAndTheSameJewelOrNothingKeepsTheSelection) {
    // Test that a second press on a diagonal neighbour or a jewel two cells away ends the
    // selection silently, so a press on the neighbour then selects it afresh, while a press
    // on the selected jewel again or on empty space keeps it, so the neighbour then swaps.
    struct Case {
        const char* what;
        int x, y;
        bool cancels;
    };
    const Case cases[] = {
        {"diagonal", 2, 1, true},
        {"two apart", 3, 0, true},
        {"the same jewel", 1, 0, false},
        {"empty space", 6, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapBoard b;
        const Ref<Jewel> first = test::JewelAt(1, 0);
        b.Tap(1, 0);
        b.Tap(c.x, c.y);
        EXPECT_EQ(b.Selected(1, 0), !c.cancels);
        EXPECT_EQ(b.Marked(1, 0), !c.cancels);
        EXPECT_EQ(b.Nudges(), 0);
        b.game.Seconds(0.3);  // past any cooldown
        b.Tap(2, 0);
        EXPECT_EQ(first->PosMap, c.cancels ? (Vec2{1, 0}) : (Vec2{2, 0}));
        EXPECT_EQ(b.Selected(2, 0), c.cancels);
    }
}

TEST(SwapTest, AnAcceptedSwapStartsTheCooldownToo) {
    // Test that for 0.2 s after a swap that goes through, as after a refused one, a press on
    // the board selects nothing, and that a press after it selects again.
    for (const auto& [what, x, nudges] :
         {std::tuple{"accepted", 1, 0}, std::tuple{"refused", 5, 1}}) {
        SCOPED_TRACE(what);
        SwapBoard b;
        b.Tap(x, 0);
        b.Tap(x + 1, 0);
        EXPECT_EQ(b.Nudges(), nudges);
        b.game.Seconds(0.1);
        b.Tap(0, 0);
        EXPECT_FALSE(b.touch()->JewelSelected);
        EXPECT_FALSE(b.Marked(0, 0));
        b.game.Seconds(0.1);
        b.Tap(0, 0);
        EXPECT_TRUE(b.Selected(0, 0));
    }
}

TEST(SwapTest, PressesWithinAFifthOfASecondAfterAnAttemptAreIgnored) {
    // Test that for 0.2 s after a swap attempt a press on the board neither selects nor
    // cancels anything, and that a press after it selects again.
    SwapBoard b;
    b.Tap(5, 0);
    b.Tap(6, 0);  // a refused swap: the attempt starts the cooldown
    EXPECT_EQ(b.Nudges(), 1);
    b.game.Seconds(0.1);
    b.Tap(1, 0);
    EXPECT_FALSE(b.touch()->JewelSelected);
    EXPECT_FALSE(b.Marked(1, 0));
    b.game.Seconds(0.1);
    b.Tap(1, 0);
    EXPECT_TRUE(b.Selected(1, 0));
}

TEST(SwapTest, TheInputLockHoldsPressesAndKeepsASelectionUntilItIsLowered) {
    // Test that while the input lock is up a press selects nothing, and a selection made
    // before it stays untouched by a press on a neighbour, until the lock is lowered: the
    // pointer still over the neighbour then swaps.
    SwapBoard b;
    const Ref<Jewel> first = test::JewelAt(1, 0);
    GameEditor::down = true;
    b.Tap(1, 0);
    EXPECT_FALSE(b.touch()->JewelSelected);
    GameEditor::down = false;
    b.Tap(1, 0);
    GameEditor::down = true;
    b.Tap(2, 0);
    b.game.Frames(5);
    EXPECT_TRUE(b.Selected(1, 0));
    EXPECT_TRUE(b.Marked(1, 0));
    EXPECT_EQ(first->PosMap, (Vec2{1, 0}));
    GameEditor::down = false;
    b.game.Frames(1);
    EXPECT_EQ(first->PosMap, (Vec2{2, 0}));
}

TEST(SwapTest, ASwapThatLinesUpNothingNudgesBothAndSoundsTheUnSwapCue) {
    // Test that swapping two neighbours that would line up nothing leaves the grid and both
    // jewels as they were, nudges each toward the other for 0.2 s and plays the un-swap cue.
    SwapBoard b;
    const Ref<Jewel> left = test::JewelAt(5, 0), right = test::JewelAt(6, 0);
    b.Tap(5, 0);
    b.Tap(6, 0);
    EXPECT_EQ(left->animator()->GetInteger("state"), 13);
    EXPECT_EQ(right->animator()->GetInteger("state"), 12);
    EXPECT_EQ(b.Nudges(), 1);
    EXPECT_TRUE(JewelSpawn::JewelList[5][0] == left);
    EXPECT_TRUE(JewelSpawn::JewelList[6][0] == right);
    b.game.Seconds(0.25);
    EXPECT_EQ(left->animator()->GetInteger("state"), 100);
    EXPECT_EQ(left->object().localPosition.x, 5);
    EXPECT_EQ(right->object().localPosition.x, 6);
}

TEST(SwapTest, TwoOfAColourLeftOnEitherSideOfTheGapLineUpNothing) {
    // Test that on the row 1101234, swapping the 1 at (1, 0) into the 0 at (2, 0) is refused:
    // the 1s at (0, 0) and (3, 0) would meet it with a gap between, so both jewels nudge, the
    // un-swap cue sounds once and the grid stays as it was.
    SwapBoard b({"1101234"});
    std::vector<Ref<Jewel>> before;
    for (int x = 0; x < kColumns; ++x)
        before.push_back(test::JewelAt(x, 0));
    b.Tap(1, 0);
    b.Tap(2, 0);
    EXPECT_EQ(b.Nudges(), 1);
    EXPECT_EQ(before[1]->animator()->GetInteger("state"), 13);
    b.game.Seconds(0.5);
    for (int x = 0; x < kColumns; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(test::JewelAt(x, 0) == before[static_cast<std::size_t>(x)]);
        EXPECT_EQ(before[static_cast<std::size_t>(x)]->PosMap, (Vec2{static_cast<float>(x), 0}));
        EXPECT_FALSE(before[static_cast<std::size_t>(x)]->isDestroy);
    }
}

TEST(SwapTest, AnAcceptedSwapExchangesTheCellsAtOnceAndChecksBothAFrameLater) {
    // Test that a swap that lines up three for either jewel, the selected one or its partner,
    // exchanges their grid entries and board positions in the frame of the second press, that
    // both look for runs in the next frame, and that both glide into their new cells.
    for (const bool selectedLinesUp : {true, false}) {
        SCOPED_TRACE(selectedLinesUp ? "the selected jewel lines up" : "its partner lines up");
        SwapBoard b;
        const Ref<Jewel> ones = test::JewelAt(1, 0), two = test::JewelAt(2, 0);
        b.Tap(selectedLinesUp ? 1 : 2, 0);
        b.Tap(selectedLinesUp ? 2 : 1, 0);
        EXPECT_TRUE(JewelSpawn::JewelList[2][0] == ones);
        EXPECT_TRUE(JewelSpawn::JewelList[1][0] == two);
        EXPECT_EQ(ones->PosMap, (Vec2{2, 0}));
        EXPECT_EQ(two->PosMap, (Vec2{1, 0}));
        EXPECT_EQ(ones->listX.size(), 0);
        b.game.Frames(1);
        EXPECT_EQ(ones->listX.size(), 3);
        EXPECT_TRUE(ones->isDestroy);
        EXPECT_FALSE(two->isDestroy);
        b.game.Seconds(0.2);
        EXPECT_EQ(ones->object().localPosition.x, 2);
        EXPECT_EQ(two->object().localPosition.x, 1);
    }
}

// Row 0 holds 2 1 2 1 1 5 6: swapping (1, 0) and (2, 0) clears the 1s at (2, 0) to (4, 0); the
// jewel that glided into (2, 0) is cleared while it arrives. At the drop 0.45 s later, (2, 1),
// (3, 1) and (4, 1) fall, and the 2 landing in (2, 0) clears with the two 2s on its left.
const std::vector<std::string> kCascade = {"4.2356.", "2121156"};

// Frames with the board rules checked after each; the first broken rule, or none.
std::optional<BoardViolation> FramesChecked(test::TestGame& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.Frames(1);
        if (auto v = CheckBoardInvariants()) return v;
    }
    return std::nullopt;
}

TEST(SwapOnTheMoveTest, NoSwapWithAJewelThatFallsGlidesOrIsBeingCleared) {
    // Test that a swap attempt with a jewel that is falling, gliding or being cleared moves
    // nothing and sounds nothing, that a selected jewel that starts to fall or to be cleared
    // loses its selection, and that a press on a jewel being cleared selects nothing, so that
    // no jewel is ever left out of the grid or drawn away from its cell.
    struct Case {
        const char* what;
        std::function<void(SwapBoard&)> act;
        bool cooldown;  // the attempt counted: the cooldown runs right after it
    };
    const auto dropNext = [] {
        return Process::DropTimer <= 0 && !Find("Screen")->GetComponent<Process>()->isdroped;
    };
    const Case cases[] = {
        {"the partner vanishing where it glided",
         [](SwapBoard& b) {
             b.Tap(2, 1);
             b.Tap(2, 0);
         },
         false},
        {"the selected jewel falling, then a neighbour pressed",
         [](SwapBoard& b) {
             b.Tap(2, 1);
             const Ref<Jewel> a = test::JewelAt(2, 1);
             ASSERT_TRUE(b.game.FramesUntil([&] { return a->baseY != -1; }, 120));
             EXPECT_FALSE(b.Marked(2, 1));
             b.Tap(1, 0);
         },
         false},
        {"the selected jewel cleared by the cascade, then a neighbour pressed",
         [](SwapBoard& b) {
             b.Tap(0, 0);
             const Ref<Jewel> a = test::JewelAt(0, 0);
             ASSERT_TRUE(b.game.FramesUntil([&] { return a->isDestroy; }, 120));
             b.game.Frames(1);
             EXPECT_FALSE(b.touch()->JewelSelected);
             b.Tap(0, 1);
         },
         false},
        {"a partner that starts to fall in the frame it is pressed",
         [&](SwapBoard& b) {
             b.Tap(5, 1);
             ASSERT_TRUE(b.game.FramesUntil(dropNext, 120));
             b.Tap(4, 1);
             EXPECT_FALSE(b.Marked(5, 1));
             EXPECT_EQ(test::JewelAt(5, 1)->PosMap, (Vec2{5, 1}));
         },
         true},
        {"a press on the jewel being cleared",
         [](SwapBoard& b) {
             b.Tap(2, 0);
             EXPECT_FALSE(b.touch()->JewelSelected);
             EXPECT_FALSE(b.Marked(2, 0));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapBoard b(kCascade);
        b.Tap(1, 0);
        b.Tap(2, 0);
        b.game.Seconds(0.25);
        ASSERT_FALSE(b.touch()->isMove);
        c.act(b);
        EXPECT_EQ(b.touch()->isMove, c.cooldown);
        if (c.cooldown) {
            EXPECT_FALSE(b.touch()->JewelSelected);
        }
        const std::optional<BoardViolation> v = FramesChecked(b.game, test::FramesIn(1.5));
        EXPECT_FALSE(v) << v->rule << ": " << v->detail;
        EXPECT_EQ(b.Nudges(), 0);
        // Whatever is selected by now rests where it is drawn.
        if (const Jewel* j = b.touch()->JewelSelected
                                 ? b.touch()->JewelSelected->GetComponent<Jewel>().get()
                                 : nullptr) {
            EXPECT_TRUE(!j->isMoving() && !j->isDestroy);
        }
    }
}

TEST(SwapColourBombTest, AColourBombSweepsItsPartnersColourButNotTheStar) {
    // Test that a colour bomb swapped with a jewel, whichever of the two is pressed first,
    // clears both at once and sweeps every jewel of the partner's colour, each scoring once
    // though the sweep reaches one of the two first; that two colour bombs sweep the colour
    // bombs; and that a colour bomb and the star jewel go through the swap test and are
    // refused.
    struct Case {
        const char* what;
        char partner;  // at (2, 4), beside the colour bomb at (1, 4)
        char others;   // at (3, 8) and (6, 1), after the swapped two in the sweep's order
        int swept;     // jewels cleared by the whole sweep, the two swapped ones included
        int nudges;
        bool bombFirst = true;  // the colour bomb pressed first, else its partner
    };
    const Case cases[] = {{"with a jewel", '2', '2', 4, 0},
                          {"a jewel with it, pressed first", '2', '2', 4, 0, false},
                          {"with a colour bomb", 'B', 'B', 4, 0},
                          {"with the star", 'S', '2', 0, 1},
                          {"the star with it, pressed first", 'S', '2', 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> board = {"...x...", ".......", ".......", ".......", ".By.3..",
                                          ".......", ".......", "......x", "3......"};
        board[0][3] = board[7][6] = c.others;
        board[4][2] = c.partner;
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 0, test::Codes(1), board);
        const int before = test::JewelCount();
        const int first = c.bombFirst ? 1 : 2;
        for (const int x : {first, 3 - first}) {
            game.PressAt(test::BoardPoint(x, 4));
            game.ReleaseAt(test::BoardPoint(x, 4));
            game.Frames(1);
        }
        EXPECT_EQ(!test::JewelAt(1, 4) && !test::JewelAt(2, 4), c.swept > 0);
        EXPECT_EQ(GameEditor::down, c.swept > 0);
        game.Seconds(1.5);
        EXPECT_FALSE(GameEditor::down);
        EXPECT_EQ(before - test::JewelCount(), c.swept);
        EXPECT_EQ(MapLoader::score, c.swept ? 3 * 10 + 20 : 0);  // the fourth is in the combo
        EXPECT_EQ(game.audio().CountPlayed("Sound/unSwap"), c.nudges);
        int threes = 0;
        for (const auto& column : JewelSpawn::JewelList)
            for (const Ref<Jewel>& j : column)
                threes += j && j->type == 3 ? 1 : 0;
        EXPECT_EQ(threes, 2);  // the other colour is left alone
    }
}

TEST(SwapColourBombTest, APartnerInIceBreaksTheIceAndKeepsItsLayers) {
    // Test that a colour bomb swapped with a jewel held in ice breaks the ice (code 25 becomes
    // 2 in both the cell and the map, with the ice cue) instead of counting a layer off the
    // overlay code, which would leave the cell reading as a lock. Regression: 25 became 24.
    std::vector<std::vector<int>> codes = test::Codes(3);
    codes[4][2] = 25;  // (2, 4)
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    // The sweep reaches the 2 at (0, 8) first and waits there, so the partner's own clear
    // meets the ice before the sweep could break it.
    test::StartPlayBoard(game, assets, 1, codes,
                         {"2......", ".......", ".......", ".......", ".B2.3..", ".......",
                          ".......", ".......", "3......"});
    const int cellsLeft = MapLoader::CellNotEmpty;
    for (const auto& [x, y] : {std::pair{1, 4}, std::pair{2, 4}}) {
        game.PressAt(test::BoardPoint(x, y));
        game.ReleaseAt(test::BoardPoint(x, y));
        game.Frames(1);
    }
    game.Seconds(1.5);
    EXPECT_EQ(CellScript::Cells[2][4]->Type, 2);
    EXPECT_EQ(CellScript::map[2][4], 2);
    EXPECT_EQ(CellScript::Cells[2][4]->object().childCount(), 0);  // the ice mark went
    EXPECT_EQ(game.audio().CountPlayed("Sound/icecash"), 1);
    EXPECT_EQ(game.audio().CountPlayed("Sound/lockcash"), 0);
    EXPECT_EQ(MapLoader::CellNotEmpty, cellsLeft);  // (1, 4) lost a layer, nothing was cleared
}

TEST(SwapMarkerTest, TheMarkerGoesOnTheSelectedCellAfterItsIceAndLeavesTheIce) {
    // Test that the selection marker is put as the last child of the selected jewel's cell,
    // after an ice mark, at (0, 0, -1.1), and that ending the selection takes the marker and
    // leaves the ice mark.
    std::vector<std::vector<int>> codes = test::Codes(3);
    codes[8][1] = 35;
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, codes, kBoard);
    const Ref<Cell> cell = CellScript::Cells[1][0];
    ASSERT_EQ(cell->object().childCount(), 1);
    const Ref<SceneObject> ice = cell->object().Child(0);
    game.PressAt(test::BoardPoint(1, 0));
    game.Frames(1);
    ASSERT_EQ(cell->object().childCount(), 2);
    const Ref<SceneObject> marker = cell->object().Child(1);
    EXPECT_EQ(marker->name(), "Select");
    EXPECT_EQ(marker->localPosition, (Vec3{0, 0, -1.1f}));
    game.backend().MoveTo(game.ToScreen(test::BoardPoint(3, 0)));  // two apart: cancel
    game.Frames(1);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(ice);
}

TEST(SwapLockTest, ThePlayScreenOpensWithInputLiveUnlessItsMapCannotBeRead) {
    // Test that a lock left up by the last screen is lowered when the play screen opens, and
    // that a level map that cannot be read keeps it up, so presses select nothing.
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken map" : "good map");
        test::TempAssets assets;
        assets.WriteMap("1-board", broken ? "1\t2\n" : test::UniformMap(1));
        test::TestGame game({.assets = assets.path()});
        GameEditor::down = true;
        test::StartPlay(game, 1, "1-board");
        game.Frames(2);
        EXPECT_EQ(GameEditor::down, broken);
        EXPECT_EQ(Log::Has(LogCode::MapInvalid), broken);
    }
}

}  // namespace
}  // namespace jc
