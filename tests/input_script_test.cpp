// Input scripts: the text a recording writes reads back to the same script, every malformed line
// is named by its number, and replaying recorded events rebuilds the input the game saw.
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jc {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScriptTest, AWrittenScriptReadsBackToTheSameScript) {
    // Test that seed, size, start options and every kind of event survive writing and reading,
    // pixel positions to the last bit of their float.
    InputScript s;
    s.seed = 18446744073709551615ull;
    s.width = 720;
    s.height = 1280;
    s.args = {"--mode", "classic", "--map", "1-mixed"};
    s.events = {{3, Kind::Down, {412.5f, 630.25f}},
                {3, Kind::Up, {412.5f, 630.25f}},
                {4, Kind::Move, {123.456789f, 1e-7f}},
                {90, Kind::Back, {}},
                {90, Kind::Down, {-3.75f, 2000.1f}}};
    const InputScriptResult r = ReadInputScript(WriteInputScript(s));
    ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;
    EXPECT_EQ(r.script.seed, s.seed);
    EXPECT_EQ(r.script.width, s.width);
    EXPECT_EQ(r.script.height, s.height);
    EXPECT_EQ(r.script.args, s.args);
    EXPECT_EQ(r.script.events, s.events);
}

TEST(InputScriptTest, CommentsBlankLinesAndCarriageReturnsAreIgnored) {
    // Test that a hand-written script with comments, blank lines, CR LF line ends and blanks of
    // any width reads as the events it shows.
    const InputScriptResult r = ReadInputScript(
        "# a bug report\r\n\r\nseed 7   # the seed of that game\r\n"
        "args\t--mode classic\r\n  10\tdown 1 2\r\n11 up 1 2 # lifted\r\n12 back");
    ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;
    EXPECT_EQ(r.script.seed, 7u);
    EXPECT_FALSE(r.script.width);
    EXPECT_EQ(r.script.args, (std::vector<std::string>{"--mode", "classic"}));
    EXPECT_EQ(r.script.events,
              (std::vector<InputEvent>{
                  {10, Kind::Down, {1, 2}}, {11, Kind::Up, {1, 2}}, {12, Kind::Back, {}}}));
}

TEST(InputScriptTest, AByteOrderMarkIsNoWordAndTheLargestWindowReads) {
    // Test that a script an editor began with a UTF-8 byte-order mark reads as without it, and
    // that a size of 16384 pixels a side, the largest window there is, reads.
    const InputScriptResult r = ReadInputScript("\xEF\xBB\xBFsize 16384 16384\n3 back\n");
    ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;
    EXPECT_EQ(r.script.width, 16384);
    EXPECT_EQ(r.script.height, 16384);
    EXPECT_EQ(r.script.events, (std::vector<InputEvent>{{3, Kind::Back, {}}}));
}

TEST(InputScriptTest, AMalformedLineIsNamedByItsNumberAndNothingIsKept) {
    // Test that each kind of bad line is refused with its line number, so that a replay never
    // starts on half a script, and that what is said of it shows no control byte of the line.
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"seed 1\nseed 2\n", 2},                // a header twice
        {"seed -1\n", 1},                       // a seed below 0
        {"seed 1 2\n", 1},                      // a seed with more after it
        {"size 720\n", 1},                      // one side only
        {"size 0 1280\n", 1},                   // no width
        {"size 42949673 1\n", 1},               // wider than any window
        {"size 720 16385\n", 1},                // taller than any window
        {"3 \x1b[2Jdown 1 2\n", 1},             // an escape sequence in a word
        {"5 down 1 2\nseed 3\n", 2},            // a header after the events
        {"5 down 1 2\n4 up 1 2\n", 2},          // frames going back
        {"0 down 1 2\n", 1},                    // frames count from 1
        {"#\n\n7 tap 1 2\n", 3},                // an unknown event
        {"7 down 1\n", 1},                      // a point without y
        {"7 down 1 2 3\n", 1},                  // a point with more after it
        {"7 down nan 2\n", 1},                  // not a number a pointer can be at
        {"7 move inf 2\n", 1},                  //
        {"7 back 1 2\n", 1},                    // the back key has no point
        {"7\n", 1},                             // a frame without an event
        {"seven down 1 2\n", 1},                // neither a header nor a frame
        {"7 down 0x10 2\n", 1},                 // decimal only
        {"args --mode classic\nargs -x\n", 2},  // a second argument line
        {"7 key Jump down\n", 1},               // no such key
        {"7 key up down\n", 1},                 // names are as written: Up
        {"7 key Up\n", 1},                      // neither down nor up
        {"7 key Up sideways\n", 1},             //
        {"7 key Up down now\n", 1},             // more after it
    };
    for (const Case& c : cases) {
        const InputScriptResult r = ReadInputScript(c.text);
        EXPECT_EQ(r.errorLine, c.line) << c.text;
        EXPECT_FALSE(r.error.empty()) << c.text;
        EXPECT_TRUE(r.script.events.empty()) << c.text;
        EXPECT_TRUE(std::none_of(r.error.begin(), r.error.end(), [](char b) {
            return static_cast<unsigned char>(b) < 0x20;
        })) << c.text;
    }
}

TEST(InputScriptTest, RecordedEventsRebuildEveryFramesInput) {
    // Test that the events recorded between snapshots, applied to the carried-over pointer,
    // give back each snapshot exactly: presses, drags, releases, a tap within one frame, a lift
    // and press within one frame, and the back key.
    std::vector<InputFrame> frames(10);
    frames[1] = {.pressed = true, .held = true, .position = {100, 200}};
    frames[2] = {.held = true, .position = {140, 200}};
    frames[3] = {.held = true, .position = {180, 210}};
    frames[4] = {.released = true, .position = {190, 210}};
    frames[5] = {.position = {190, 210}};
    frames[6] = {.pressed = true, .released = true, .position = {30, 40}};
    frames[7] = {.position = {30, 40}, .back = true};
    frames[8] = {.pressed = true, .held = true, .position = {50, 60}};
    frames[9] = {.pressed = true, .released = true, .held = true, .position = {70, 80}};

    InputFrame carried, before;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const std::vector<InputEvent> events =
            EventsBetween(before, frames[f], static_cast<long long>(f + 1));
        InputFrame rebuilt{.held = carried.held, .position = carried.position};
        for (const InputEvent& e : events)
            ApplyInputEvent(rebuilt, e);
        EXPECT_EQ(rebuilt.pressed, frames[f].pressed) << "frame " << f;
        EXPECT_EQ(rebuilt.released, frames[f].released) << "frame " << f;
        EXPECT_EQ(rebuilt.held, frames[f].held) << "frame " << f;
        EXPECT_EQ(rebuilt.back, frames[f].back) << "frame " << f;
        EXPECT_EQ(rebuilt.position, frames[f].position) << "frame " << f;
        carried = rebuilt;
        before = frames[f];
    }
}

TEST(InputScriptTest, KeysSurviveTheTextAndRebuildEveryFramesKeys) {
    // Test that key lines are written and read back as they were, every key by its name, and
    // that the key events recorded between snapshots give back each snapshot's keys: a key held
    // over frames, a tap within one frame, a lift and press within one frame, two keys at once.
    InputScript s;
    for (int i = 0; i < kKeyCount; ++i)
        s.events.push_back({i + 1, i % 2 ? Kind::KeyUp : Kind::KeyDown, {}, static_cast<Key>(i)});
    const InputScriptResult r = ReadInputScript(WriteInputScript(s));
    ASSERT_TRUE(r.ok()) << r.errorLine << ": " << r.error;
    EXPECT_EQ(r.script.events, s.events);
    EXPECT_EQ(ReadInputScript("5 key Enter down\n6 key Enter up").script.events,
              (std::vector<InputEvent>{{5, Kind::KeyDown, {}, Key::Enter},
                                       {6, Kind::KeyUp, {}, Key::Enter}}));

    const auto keys = [](std::initializer_list<Key> list) {
        KeySet set;
        for (const Key k : list)
            set.add(k);
        return set;
    };
    std::vector<InputFrame> frames(6);
    frames[1].keysPressed = frames[1].keysHeld = keys({Key::Left});
    frames[2].keysHeld = keys({Key::Left});
    frames[3].keysReleased = keys({Key::Left});
    frames[3].keysPressed = frames[3].keysHeld = keys({Key::Shift, Key::Tab});
    frames[4].keysPressed = frames[4].keysReleased = keys({Key::Space, Key::Tab});
    frames[4].keysHeld = keys({Key::Shift, Key::Tab});
    frames[5].keysReleased = keys({Key::Shift, Key::Tab});
    InputFrame carried, before;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        InputFrame rebuilt;
        rebuilt.keysHeld = carried.keysHeld;
        for (const InputEvent& e : EventsBetween(before, frames[f], static_cast<long long>(f + 1)))
            ApplyInputEvent(rebuilt, e);
        EXPECT_TRUE(rebuilt.keysPressed == frames[f].keysPressed) << "frame " << f;
        EXPECT_TRUE(rebuilt.keysReleased == frames[f].keysReleased) << "frame " << f;
        EXPECT_TRUE(rebuilt.keysHeld == frames[f].keysHeld) << "frame " << f;
        carried = rebuilt;
        before = frames[f];
    }
}

TEST(KeyTrackerTest, AKeyPutsThePlayerOnTheKeysAndThePointersPressBackOnThePointer) {
    // Test that the key mode starts off and stays off through the back key, comes on with a
    // key's press and stays on through key releases, the back key and a pointer merely moving,
    // and goes off with a pointer's press;
    // and that a held key repeats only from its repeat delay on, every repeat interval.
    KeyTracker t;
    const auto step = [&](auto change) {
        InputFrame f;
        change(f);
        t.Update(f);
        return f;
    };
    EXPECT_FALSE(step([](InputFrame&) {}).keyMode);
    EXPECT_FALSE(step([](InputFrame& f) { f.back = true; }).keyMode);
    EXPECT_TRUE(step([](InputFrame& f) { f.keysPressed.add(Key::P); }).keyMode);
    EXPECT_TRUE(step([](InputFrame& f) { f.keysReleased.add(Key::P); }).keyMode);
    EXPECT_TRUE(step([](InputFrame& f) { f.back = true; }).keyMode);
    EXPECT_TRUE(step([](InputFrame& f) { f.position = {5, 5}; }).keyMode);
    EXPECT_FALSE(step([](InputFrame& f) { f.pressed = f.held = true; }).keyMode);

    std::vector<int> repeats;
    for (int frame = 0; frame < kKeyRepeatDelayFrames + 2 * kKeyRepeatEveryFrames + 1; ++frame) {
        const InputFrame f = step([&](InputFrame& in) {
            if (frame == 0) in.keysPressed.add(Key::Down);
            in.keysHeld.add(Key::Down);
        });
        if (f.keysRepeated.has(Key::Down)) repeats.push_back(frame);
    }
    EXPECT_EQ(repeats, (std::vector<int>{0, kKeyRepeatDelayFrames,
                                         kKeyRepeatDelayFrames + kKeyRepeatEveryFrames,
                                         kKeyRepeatDelayFrames + 2 * kKeyRepeatEveryFrames}));
}

TEST(InputScriptTest, ThePointerMovesOnlyWhileItIsDown) {
    // Test that a move with the button up leaves the pointer where it was, as a finger lifted
    // from the screen does, while the press and the release themselves place it.
    InputFrame f;
    ApplyInputEvent(f, {1, Kind::Move, {5, 5}});
    EXPECT_EQ(f.position, (Vec2{0, 0}));
    ApplyInputEvent(f, {2, Kind::Down, {10, 10}});
    ApplyInputEvent(f, {2, Kind::Move, {20, 10}});
    EXPECT_EQ(f.position, (Vec2{20, 10}));
    ApplyInputEvent(f, {3, Kind::Up, {25, 10}});
    ApplyInputEvent(f, {4, Kind::Move, {90, 90}});
    EXPECT_EQ(f.position, (Vec2{25, 10}));
}

}  // namespace
}  // namespace jc
