// Reading and writing input scripts. Numbers are written in the shortest form that reads back to
// the same float, so a replayed pointer lands on exactly the pixel the recording saw.
#include "platform/input_script.h"

#include <charconv>
#include <system_error>

#include "platform/backend.h"
#include "platform/float_text.h"
#include "platform/quoted.h"

namespace jc {

namespace {

// The carriage return counts as a blank, so a file with CRLF line ends reads the same. A newline
// needs no case here, as ReadInputScript cuts the lines first.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into the line's own text, so that text must outlive them. Runs of blanks
// give no empty words, and a blank line gives an empty list.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word has to be the number: "12px" stops short of the end and is refused. A value too
// large for T fails through ec, and so does a minus sign when T is unsigned, as it is for the
// seed.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Both key kinds share one word, because their direction is written after the key's name. The
// return after the switch is reached only by a value outside the enum.
const char* KindWord(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down:
            return "down";
        case InputEvent::Kind::Move:
            return "move";
        case InputEvent::Kind::Up:
            return "up";
        case InputEvent::Kind::Back:
            return "back";
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            return "key";
    }
    return "back";
}

// One line's meaning, or the reason it has none.
struct LineReader {
    // This refers to the caller's script, which fills up line by line. Header and Event both
    // return an empty string when the line was taken and the error's text when it was not.
    InputScript& script;
    bool seenEvent = false;
    bool seenSeed = false, seenSize = false, seenArgs = false;

    std::string Header(const std::vector<std::string_view>& t) {
        const std::string_view word = t[0];
        if (seenEvent) return Quoted(word) + " must come before the first event";
        if (word == "seed") {
            if (seenSeed) return "a second 'seed' line";
            std::uint64_t seed = 0;
            if (t.size() != 2 || !ParseWhole(t[1], seed))
                return "'seed' takes one whole number >= 0";
            seenSeed = true;
            script.seed = seed;
            return {};
        }
        if (word == "size") {
            if (seenSize) return "a second 'size' line";
            int w = 0, h = 0;
            constexpr int kLargest = ScreenSize::kLargestSide;
            // A word such as 0 or -5 parses as an int, so the range is checked as well. Both sides
            // pass before either is stored, so width and height are set together or not at all.
            if (t.size() != 3 || !ParseWhole(t[1], w) || !ParseWhole(t[2], h) || w < 1 || h < 1 ||
                w > kLargest || h > kLargest)
                return "'size' takes a width and a height in pixels, each from 1 to " +
                       std::to_string(kLargest) + " (the largest window there is)";
            seenSize = true;
            script.width = w;
            script.height = h;
            return {};
        }
        if (seenArgs) return "a second 'args' line";
        seenArgs = true;
        // Starting at 1 skips the word 'args' itself. A line with nothing after it is accepted,
        // leaves the list empty and still counts as the one allowed.
        for (std::size_t i = 1; i < t.size(); ++i)
            script.args.emplace_back(t[i]);
        return {};
    }

    std::string Event(const std::vector<std::string_view>& t) {
        InputEvent e;
        if (!ParseWhole(t[0], e.frame) || e.frame < 1)
            return Quoted(t[0]) + " is neither seed, size, args nor a frame number >= 1";
        // Several events may share a frame: 12, 12, 15 is accepted, while 12 then 11 is refused.
        // The list therefore stays sorted by frame, with events of one frame in the order they
        // were written.
        if (!script.events.empty() && e.frame < script.events.back().frame)
            return "frame " + std::to_string(e.frame) + " comes after frame " +
                   std::to_string(script.events.back().frame);
        if (t.size() < 2) return "frame " + std::to_string(e.frame) + " has no event";
        const std::string_view word = t[1];
        if (word == "back") {
            if (t.size() != 2) return "'back' takes nothing after it";
            e.kind = InputEvent::Kind::Back;
        } else if (word == "key") {
            // The count is checked before t[2] is read, and a wrong count ends as the same empty
            // key as an unknown name. The test below then stops at the missing key, so t[3] is
            // read only when it exists.
            const std::optional<Key> key = t.size() == 4 ? KeyNamed(t[2]) : std::nullopt;
            if (!key || (t[3] != "down" && t[3] != "up"))
                return "'key' takes a key's name (Up, Down, Left, Right, W, A, S, D, Space, "
                       "Enter, Tab, Shift, P), then down or up";
            e.kind = t[3] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.key = *key;
        } else {
            if (word == "down")
                e.kind = InputEvent::Kind::Down;
            else if (word == "move")
                e.kind = InputEvent::Kind::Move;
            else if (word == "up")
                e.kind = InputEvent::Kind::Up;
            else
                return Quoted(word) + " is not down, move, up, back or key";
            // The kind is already set at this point, which lets the message name the word through
            // KindWord.
            if (t.size() != 4 || !ParseFloat(t[2], e.position.x) || !ParseFloat(t[3], e.position.y))
                return "'" + std::string(KindWord(e.kind)) +
                       "' takes the pointer's x and y in pixels";
        }
        seenEvent = true;
        script.events.push_back(e);
        return {};
    }
};

}  // namespace

InputScriptResult ReadInputScript(std::string_view text) {
    InputScriptResult result;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The reader works directly on result.script, so a failure has to empty it again before
    // returning.
    LineReader reader{result.script};
    int number = 0;
    // The bound includes the size itself: "seed 7\n" has 7 characters, so a second pass starts at
    // 7, finds an empty line and leaves at the break. An empty text likewise reads as one blank
    // line and gives an empty script without an error.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t cut = text.find('\n', start);
        std::string_view line = text.substr(
            start, cut == std::string_view::npos ? std::string_view::npos : cut - start);
        ++number;
        // The cut comes before the split into words, so a '#' ends the line even in the middle of
        // a word: "seed 7#x" reads as seed 7.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> t = Tokens(line);
        if (!t.empty()) {
            const bool header = t[0] == "seed" || t[0] == "size" || t[0] == "args";
            std::string error = header ? reader.Header(t) : reader.Event(t);
            if (!error.empty()) {
                // Reading stops at the first bad line. Its number counts from 1 and includes blank
                // and comment lines, so it matches what an editor shows.
                result.errorLine = number;
                result.error = std::move(error);
                result.script = {};
                return result;
            }
        }
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return result;
}

std::string WriteInputScript(const InputScript& script) {
    std::string out =
        "# Jewel Cascade input script: frame, then down/move/up X Y, back, or key NAME down/up\n";
    // The headers go out ahead of the events because the reader refuses a header once it has seen
    // one.
    if (script.seed) out += "seed " + std::to_string(*script.seed) + "\n";
    if (script.width && script.height)
        out +=
            "size " + std::to_string(*script.width) + " " + std::to_string(*script.height) + "\n";
    if (!script.args.empty()) {
        out += "args";
        for (const std::string& a : script.args)
            out += " " + a;
        out += "\n";
    }
    for (const InputEvent& e : script.events) {
        out += std::to_string(e.frame) + " " + KindWord(e.kind);
        if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp)
            out += " " + std::string(KeyName(e.key)) +
                   (e.kind == InputEvent::Kind::KeyDown ? " down" : " up");
        else if (e.kind != InputEvent::Kind::Back)
            out += " " + ShortestFloat(e.position.x) + " " + ShortestFloat(e.position.y);
        out += "\n";
    }
    return out;
}

// Turns one frame's snapshot back into events: the pointer first, then the back key, then the keys
// in the order of the enum, whatever order they were really pressed in.
std::vector<InputEvent> EventsBetween(const InputFrame& before, const InputFrame& now,
                                      long long frame) {
    using Kind = InputEvent::Kind;
    std::vector<InputEvent> out;
    const auto add = [&](Kind kind) { out.push_back({frame, kind, now.position}); };
    if (now.pressed && now.released) {
        // Both edges in one frame: the order is the one that leaves the button as it ends.
        add(now.held ? Kind::Up : Kind::Down);
        add(now.held ? Kind::Down : Kind::Up);
    } else if (now.pressed) {
        add(Kind::Down);
    } else if (now.released) {
        add(Kind::Up);
    } else if (before.held && now.held && !(now.position == before.position)) {
        // Motion counts only while the button is down in both frames. A press or release carries
        // its own position, and ApplyInputEvent ignores a move with the button up.
        add(Kind::Move);
    }
    if (now.back) add(Kind::Back);
    for (int i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        const auto key = [&](Kind kind) { out.push_back({frame, kind, {}, k}); };
        const bool down = now.keysPressed.has(k), up = now.keysReleased.has(k);
        if (down && up) {
            // As with the pointer: the order that leaves the key as the frame ends.
            const bool held = now.keysHeld.has(k);
            key(held ? Kind::KeyUp : Kind::KeyDown);
            key(held ? Kind::KeyDown : Kind::KeyUp);
        } else if (down) {
            key(Kind::KeyDown);
        } else if (up) {
            key(Kind::KeyUp);
        }
    }
    return out;
}

// Edges add up within a frame: a down and then an up leave pressed and released both set and held
// false. Clearing them between frames is left to the caller, as InputQueue::Take does.
void ApplyInputEvent(InputFrame& frame, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Down:
            frame.pressed = true;
            frame.held = true;
            frame.position = event.position;
            break;
        case InputEvent::Kind::Move:
            // A hover changes nothing, so the position keeps its last value between touches.
            if (frame.held) frame.position = event.position;
            break;
        case InputEvent::Kind::Up:
            frame.released = true;
            frame.held = false;
            frame.position = event.position;
            break;
        case InputEvent::Kind::Back:
            frame.back = true;
            break;
        case InputEvent::Kind::KeyDown:
            // A second down with no up between, as a keyboard's own repeat sends, is no new press.
            if (frame.keysHeld.has(event.key)) break;
            frame.keysPressed.add(event.key);
            frame.keysHeld.add(event.key);
            break;
        case InputEvent::Kind::KeyUp:
            // An up for a key that is not down is dropped, so no release is reported without a
            // press before it.
            if (!frame.keysHeld.has(event.key)) break;
            frame.keysReleased.add(event.key);
            frame.keysHeld.remove(event.key);
            break;
    }
}

}  // namespace jc
