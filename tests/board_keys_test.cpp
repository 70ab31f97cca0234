// The board by keys: the cursor and what each key does on it, and a key swap held to every rule
// a pointer swap is held to, since both are the one press-and-hold rule of the board input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "play/JewelSpawn.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"
#include "tests/key_driver.h"
#include "tools/players/state_line.h"

namespace jc {
namespace {

// Row 0 holds 0 1 2 1 1 5 6: swapping (1, 0) and (2, 0) lines up three 1s, swapping (5, 0)
// and (6, 0) lines up nothing. Row 1 has one jewel, at (2, 1); the other cells have none.
const std::vector<std::string> kBoard = {"..3....", "0121156"};

struct KeyBoard {
    explicit KeyBoard(const std::vector<std::string>& jewels = kBoard,
                      const std::vector<std::vector<int>>& codes = test::Codes(1)) {
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 0, codes, jewels);
    }
    Ref<Touch> touch() { return Find("Touch")->GetComponent<Touch>(); }
    std::optional<CursorCell> Cursor() {
        const Touch& t = *touch();
        if (!t.cursor.shown() || !t.cursor.mark || !t.cursor.mark->activeSelf())
            return std::nullopt;
        return t.cursor.cell();
    }
    std::optional<CursorCell> Selected() {
        const Ref<SceneObject> s = touch()->JewelSelected;
        if (!s) return std::nullopt;
        const Vec2 p = s->GetComponent<Jewel>()->PosMap;
        return CursorCell{static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    int Nudges() { return game.audio().CountPlayed("Sound/unSwap"); }
    void Tap(int x, int y) {
        game.PressAt(test::BoardPoint(x, y));
        game.ReleaseAt(test::BoardPoint(x, y));
        game.Frames(1);
    }
    void Keys(std::string_view keys) { test::TypeKeys(game, keys); }

    test::TempAssets assets;
    test::TestGame game{{.assets = assets.path()}};
};

TEST(BoardKeysTest, EachKeyOnTheBoardDoesWhatItSays) {
    // Test that the first key only shows the cursor on the centre cell; that arrows and WASD
    // move it a cell and stop at the edge; that Space or Enter selects the jewel under it and
    // pressed again, or the back key, drop the selection (without pausing); that an arrow with
    // a jewel selected is the swap attempt toward that neighbour (the cursor going with the
    // jewel a swap moved) and an arrow toward a cell without a jewel leaves the selection; and
    // that P pauses as the pause button does.
    struct Case {
        const char* keys;
        std::optional<CursorCell> cursor;
        std::optional<CursorCell> selected;
        bool swapped = false;  // (1, 0) and (2, 0) exchanged
        int nudges = 0;
        bool paused = false;
    };
    const Case cases[] = {
        {"Right", CursorCell{3, 4}, {}},
        {"Space", CursorCell{3, 4}, {}},
        {"Right Right", CursorCell{4, 4}, {}},
        {"Right D Up W", CursorCell{4, 6}, {}},
        {"Right Left A Down S", CursorCell{1, 2}, {}},
        {"Right Right Right Right Right Right", CursorCell{6, 4}, {}},
        {"Right Up Up Up Up Up Up", CursorCell{3, 8}, {}},
        {"Right Down Down Down Down A A Space", CursorCell{1, 0}, CursorCell{1, 0}},
        {"Right Down Down Down Down A A Enter", CursorCell{1, 0}, CursorCell{1, 0}},
        {"Right Down Down Down Down A A Space Space", CursorCell{1, 0}, {}},
        {"Right Down Down Down Down A A Space Enter", CursorCell{1, 0}, {}},
        {"Right Down Down Down Down A A Space Back", CursorCell{1, 0}, {}},
        {"Right Down Down Down Down A A Space Right", CursorCell{2, 0}, {}, true},
        {"Right Down Down Down Down A A Space D", CursorCell{2, 0}, {}, true},
        {"Right Down Down Down Down A A Space Up", CursorCell{1, 0}, CursorCell{1, 0}},
        {"Right Down Down Down Down Right Right Space Right", CursorCell{5, 0}, {}, false, 1},
        {"Right Down Down Down Down Right Right Right Space Right", CursorCell{6, 0},
         CursorCell{6, 0}},
        {"P", CursorCell{3, 4}, {}, false, 0, true},
        {"Back", {}, {}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        KeyBoard b;
        const Ref<Jewel> one = test::JewelAt(1, 0);
        b.Keys(c.keys);
        b.game.Seconds(0.3);
        EXPECT_EQ(b.Cursor(), c.cursor);
        EXPECT_EQ(b.Selected(), c.selected);
        EXPECT_EQ(one->PosMap, c.swapped ? (Vec2{2, 0}) : (Vec2{1, 0}));
        EXPECT_EQ(b.Nudges(), c.nudges);
        EXPECT_EQ(Touch::isPause, c.paused);
    }
}

TEST(BoardKeysTest, TheCursorPassesOverHolesAndStartsOffOne) {
    // Test that on a board with holes the cursor starts on the cell of the board nearest the
    // centre when the centre is a hole, and that an arrow passes over holes to the next cell,
    // staying put when only holes lie that way.
    std::vector<std::vector<int>> codes = test::Codes(1);  // top row first
    const auto hole = [&](int x, int y) { codes[static_cast<std::size_t>(8 - y)][x] = 0; };
    hole(3, 4);
    hole(4, 3);
    hole(5, 3);
    hole(6, 3);
    KeyBoard b(kBoard, codes);
    b.Keys("Right");
    EXPECT_EQ(b.Cursor(), (CursorCell{3, 5}));  // up before right, left and down: reading order
    b.Keys("Down Down");
    EXPECT_EQ(b.Cursor(), (CursorCell{3, 2})) << "passed over the centre hole";
    b.Keys("Up Right");
    EXPECT_EQ(b.Cursor(), (CursorCell{3, 3})) << "the row to the right is all holes";
}

TEST(BoardKeysTest, ThePointerHidesTheCursorAndAKeyBringsItBackWhereItWas) {
    // Test that a press of the pointer hides the cursor, that the key that brings it back only
    // shows it, on the cell it had, and that the keys then take over a selection the pointer
    // made: the cursor goes to that jewel and an arrow swaps it.
    KeyBoard b;
    const Ref<Jewel> one = test::JewelAt(1, 0);
    b.Keys("Right Down");
    ASSERT_EQ(b.Cursor(), (CursorCell{3, 3}));
    b.Tap(1, 0);
    EXPECT_EQ(b.Cursor(), std::nullopt);
    EXPECT_EQ(b.Selected(), (CursorCell{1, 0}));
    b.Keys("Left");
    EXPECT_EQ(b.Cursor(), (CursorCell{1, 0})) << "the cursor went to the selected jewel";
    EXPECT_EQ(b.Selected(), (CursorCell{1, 0}));
    b.Keys("Right");
    EXPECT_EQ(one->PosMap, (Vec2{2, 0}));
    EXPECT_EQ(b.Cursor(), (CursorCell{2, 0}));
}

TEST(BoardKeysTest, AHeldArrowRepeatsAsTypingDoes) {
    // Test that an arrow held down moves the cursor once on its press and then, from 0.4 s on,
    // a cell every 0.1 s, until the edge.
    KeyBoard b;
    b.Keys("Right");
    test::KeyDown(b.game, Key::Left);
    b.game.Frames(1);
    EXPECT_EQ(b.Cursor(), (CursorCell{2, 4}));
    b.game.Frames(kKeyRepeatDelayFrames - 1);
    EXPECT_EQ(b.Cursor(), (CursorCell{2, 4}));
    b.game.Frames(1);
    EXPECT_EQ(b.Cursor(), (CursorCell{1, 4}));
    b.game.Frames(kKeyRepeatEveryFrames);
    EXPECT_EQ(b.Cursor(), (CursorCell{0, 4}));
    b.game.Frames(3 * kKeyRepeatEveryFrames);
    EXPECT_EQ(b.Cursor(), (CursorCell{0, 4}));
    test::KeyUp(b.game, Key::Left);
    b.game.Frames(1);
}

TEST(BoardKeysTest, TheStateLineNamesTheCursorsCellWhileItShows) {
    // Test that the state line ends with the cursor's cell while the cursor shows, and says
    // nothing of it once the pointer has hidden it.
    KeyBoard b;
    const auto line = [&] { return StateLine(b.game.engine().sceneName()); };
    EXPECT_EQ(line().find("cursor="), std::string::npos);
    b.Keys("Right Right Up");
    EXPECT_NE(line().find(" cursor=4,5"), std::string::npos) << line();
    b.Tap(0, 0);
    EXPECT_EQ(line().find("cursor="), std::string::npos) << line();
}

// Doing a thing on the board by pointer or by keys: the same gestures, so a table can ask both
// and expect one outcome.
struct Hand {
    std::function<void(KeyBoard&, int x, int y)> prepare;  // before the timed part: the cursor
    std::function<void(KeyBoard&, int x, int y)> select;   // the press on a jewel
    std::function<void(KeyBoard&, int x, int y, int dx, int dy)> toward;  // the partner
};

// The keys that bring the cursor from the centre to (x, y): the first only shows it.
int KeysToReach(int x, int y) {
    return 1 + std::abs(x - BoardCursor::kStart.x) + std::abs(y - BoardCursor::kStart.y);
}

Hand Pointer() {
    // It waits as long as the keys take to reach the cell, so both run on the same clock.
    return {[](KeyBoard& b, int x, int y) { b.game.Frames(2 * KeysToReach(x, y)); },
            [](KeyBoard& b, int x, int y) { b.Tap(x, y); },
            [](KeyBoard& b, int x, int y, int dx, int dy) { b.Tap(x + dx, y + dy); }};
}

void KeyTap(KeyBoard& b, Key k) {
    test::KeyDown(b.game, k);
    test::KeyUp(b.game, k);
    b.game.Frames(1);
}

Hand Keys() {
    return {[](KeyBoard& b, int x, int y) {
                b.Keys("Right");
                const CursorCell at = b.touch()->cursor.cell();
                ASSERT_EQ(at, BoardCursor::kStart) << "the pointer's wait would be off";
                std::string keys;
                for (int i = at.x; i < x; ++i)
                    keys += " Right";
                for (int i = x; i < at.x; ++i)
                    keys += " Left";
                for (int i = at.y; i < y; ++i)
                    keys += " Up";
                for (int i = y; i < at.y; ++i)
                    keys += " Down";
                b.Keys(keys);
                ASSERT_EQ(b.touch()->cursor.cell(), (CursorCell{x, y}));
            },
            [](KeyBoard& b, int, int) { KeyTap(b, Key::Space); },
            [](KeyBoard& b, int, int, int dx, int dy) {
                KeyTap(b, dx > 0 ? Key::Right : dx < 0 ? Key::Left : dy > 0 ? Key::Up : Key::Down);
            }};
}

TEST(BoardKeysTest, AKeySwapIsRefusedWhereverAPointerSwapIs) {
    // Test that each swap attempt made by the pointer and by the keys has one outcome: the
    // same grid, the same nudges and the same selection left, for a swap that lines up nothing,
    // a colour bomb with the star, a partner being cleared, a press in the cooldown after an
    // attempt, and an attempt under the input lock; and that an accepted swap goes through
    // both ways.
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::function<void(KeyBoard&, const Hand&)> act;
    };
    const auto attempt = [](int x, int y, int dx, int dy) {
        return [=](KeyBoard& b, const Hand& h) {
            h.prepare(b, x, y);
            h.select(b, x, y);
            h.toward(b, x, y, dx, dy);
        };
    };
    const Case cases[] = {
        {"lines up three", kBoard, attempt(1, 0, 1, 0)},
        {"lines up nothing", kBoard, attempt(5, 0, 1, 0)},
        {"a colour bomb with the star", {"..S....", "..B...."}, attempt(2, 0, 0, 1)},
        {"a partner being cleared",
         {"4.2356.", "2121156"},
         [](KeyBoard& b, const Hand& h) {
             b.Tap(1, 0);
             b.Tap(2, 0);  // the 1 gliding into (2, 0) is cleared there
             b.game.Seconds(0.05);
             h.prepare(b, 2, 1);  // past the cooldown, before the drop
             h.select(b, 2, 1);
             h.toward(b, 2, 1, 0, -1);
         }},
        {"a press in the cooldown", kBoard,
         [](KeyBoard& b, const Hand& h) {
             h.prepare(b, 5, 0);
             h.select(b, 5, 0);
             h.toward(b, 5, 0, 1, 0);
             b.game.Seconds(0.1);
             h.select(b, 5, 0);
         }},
        {"an attempt under the input lock", kBoard,
         [](KeyBoard& b, const Hand& h) {
             h.prepare(b, 1, 0);
             h.select(b, 1, 0);
             GameEditor::down = true;
             h.toward(b, 1, 0, 1, 0);
             b.game.Frames(3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Outcome {
            std::vector<int> grid;
            int nudges;
            std::optional<CursorCell> selected;
            bool operator==(const Outcome&) const = default;
        };
        const auto play = [&](const Hand& hand) {
            KeyBoard b(c.board);
            c.act(b, hand);
            b.game.Frames(1);
            Outcome o{{}, b.Nudges(), b.Selected()};
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < kColumns; ++x) {
                    const Jewel* j = test::JewelAt(x, y).get();
                    o.grid.push_back(j ? j->type : -1);
                }
            return o;
        };
        const Outcome byPointer = play(Pointer());
        const Outcome byKeys = play(Keys());
        EXPECT_EQ(byKeys.grid, byPointer.grid);
        EXPECT_EQ(byKeys.nudges, byPointer.nudges);
        EXPECT_EQ(byKeys.selected, byPointer.selected);
    }
}

}  // namespace
}  // namespace jc
