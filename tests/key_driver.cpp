// The key driver.
#include "tests/key_driver.h"

#include <gtest/gtest.h>

#include "platform/input_script.h"
#include "platform/input_tape.h"

namespace jc::test {

// Key words become script text, which is parsed back into events and replayed frame by frame, so a
// misspelt key name shows up as a parse error; single keys skip the script and go straight to the
// backend.
std::string KeyScript(std::string_view keys, long long first, int gap) {
    std::string out;
    long long frame = first;
    std::size_t i = 0;
    while (i < keys.size()) {
        while (i < keys.size() && keys[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < keys.size() && keys[i] != ' ')
            ++i;
        // Blanks at the end of `keys` leave an empty word here, which must not become a line.
        if (i == start) break;
        const std::string_view word = keys.substr(start, i - start);
        const std::string at = std::to_string(frame) + " ";
        const std::string after = std::to_string(frame + 1) + " ";
        if (word == "Back") {
            out += at + "back\n";
        } else if (word == "Shift+Tab") {
            // Shift goes down first and up last, so it is held around the whole Tab press.
            out += at + "key Shift down\n" + at + "key Tab down\n";
            out += after + "key Tab up\n" + after + "key Shift up\n";
        } else {
            out += at + "key " + std::string(word) + " down\n";
            out += after + "key " + std::string(word) + " up\n";
        }
        // With first 12 and gap 2, words start at 12, 14, 16; a gap below 1 would make frames go
        // back, which the reader refuses.
        frame += gap;
    }
    return out;
}

void TypeKeys(TestGame& game, std::string_view keys, int gap) {
    const long long first = game.engine().time().frame + 1;
    const InputScriptResult read = ReadInputScript(KeyScript(keys, first, gap));
    // A failure returns from this function only, before any frame has run; the calling test goes
    // on.
    ASSERT_TRUE(read.ok()) << read.errorLine << ": " << read.error;
    // Without events, back() below would be undefined.
    if (read.script.events.empty()) return;
    const ScreenSize screen = game.backend().screenSize();
    InputReplay replay(read.script.events, screen.width, screen.height);
    game.backend().SetReplay(&replay);
    const long long last = read.script.events.back().frame;
    while (game.engine().time().frame < last)
        game.Frames(1);
    // The replay is a local, so the backend must drop its pointer before this function returns.
    game.backend().SetReplay(nullptr);
    // The tap that Enter or Space makes on a focused button lands a frame after the key.
    game.Frames(1);
}

void KeyDown(TestGame& game, Key key) {
    game.backend().KeyDown(key);
}

void KeyUp(TestGame& game, Key key) {
    game.backend().KeyUp(key);
}

}  // namespace jc::test
