// The keyboard and the gamepads as the game's keys (platform/input.h): arrows and WASD, Space,
// Enter, Tab, Shift and P from the keyboard; the d-pad and the left stick as the arrows, A as
// Enter, B as the back key and Start as P from any SDL game controller, opened as it is
// plugged in and let go as it is pulled out. SDL stays behind this header's source.
//
// One key can be held by several things at once (the Up arrow and the d-pad's up): it goes down
// when the first of them goes down and up when the last lets go, so the game never sees a key
// pressed twice without a release between.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "platform/input_script.h"

union SDL_Event;

namespace jc {

class SdlKeys {
  public:
    SdlKeys();
    ~SdlKeys();
    SdlKeys(const SdlKeys&) = delete;
    SdlKeys& operator=(const SdlKeys&) = delete;

    // The events of the game's input that this SDL event makes, appended to `out` (key downs
    // and ups, and Back for Escape, the platform's back button and a gamepad's B). True when
    // the event was the keyboard's or a gamepad's, whether it made any.
    bool Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    // Lets go of every key: the window lost the keyboard, so no release will come.
    void ReleaseAll(std::vector<InputEvent>& out);
    // Gamepads open now.
    int controllersOpen() const { return static_cast<int>(pads_.size()); }
    // The keyboard's key that stands for `key` (SDL's keycode), for a test that types.
    static std::int32_t KeycodeOf(Key key);

  private:
    // Who holds a key: the keyboard, a pad's buttons, a pad's stick.
    enum Source : std::uint8_t { kKeyboard, kButtons, kStick, kSources };
    struct Pad {
        std::int32_t id = 0;  // SDL's instance id
        void* controller = nullptr;
        std::uint16_t held[kSources] = {};  // per source, bits by Key
    };
    void Set(Source source, Pad* pad, Key key, bool down, std::vector<InputEvent>& out);
    bool Holds(Key key) const;
    Pad* PadOf(std::int32_t id);
    void Open(int deviceIndex);
    void Close(std::int32_t id, std::vector<InputEvent>& out);

    std::uint16_t keyboard_ = 0;  // bits by Key
    std::vector<Pad> pads_;
};

}  // namespace jc
