// What the player did this frame, as one snapshot taken at the start of the frame.
// Mouse and touch are one pointer; the back key is Escape on a desktop (and a gamepad's B).
// The keys are the few the game reads, by what they mean rather than where a backend found
// them: a keyboard's arrows and a gamepad's d-pad and stick are the same four keys, Enter and
// the gamepad's A the same key, P and Start the same key. A backend turns what it has into
// these; everything above it (scripts, recordings, the game) sees only them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/camera.h"
#include "platform/math.h"

namespace jc {

enum class Key : std::uint8_t { Up, Down, Left, Right, W, A, S, D, Space, Enter, Tab, Shift, P };
inline constexpr int kKeyCount = 13;

// A key's name in input scripts ("Up", "Enter", "W"), and the key of a name.
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// A set of keys.
class KeySet {
  public:
    bool has(Key k) const { return (bits_ >> static_cast<int>(k)) & 1u; }
    void add(Key k) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << static_cast<int>(k))); }
    void remove(Key k) { bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << static_cast<int>(k))); }
    bool empty() const { return bits_ == 0; }
    void clear() { bits_ = 0; }
    friend bool operator==(KeySet, KeySet) = default;

  private:
    std::uint16_t bits_ = 0;
};

struct InputFrame {
    bool pressed = false;   // the pointer went down in this frame
    bool released = false;  // the pointer went up in this frame
    bool held = false;      // the pointer is down at the end of this frame
    Vec2 position;          // screen pixels, origin top-left; keeps its last value between touches
    bool back = false;      // the back key was pressed in this frame
    KeySet keysPressed{};   // went down in this frame
    KeySet keysReleased{};  // went up in this frame
    KeySet keysHeld{};      // down at the end of this frame

    // Worked out by the backend from the frames before (Backend::NextInput), never recorded:
    // a replay of the same keys gives the same values.
    KeySet keysRepeated{};  // pressed now, or held long enough to repeat now, as typing does
    bool keyMode = false;   // the player's latest input was a key, not the pointer
};

// A held key repeats as a keyboard's does: 0.4 s after its press, then every 0.1 s, counted in
// frames so that a replay repeats in the same frames.
inline constexpr int kKeyRepeatDelayFrames = 24;
inline constexpr int kKeyRepeatEveryFrames = 6;

// Carries what a frame's input means beyond itself: the repeat of held keys and whether the
// player is on the keys or the pointer. A key press puts the player on the keys; a pointer
// press or a drag puts them back on the pointer (a hover is no input, and the back key is the
// pointer player's too: a phone's back button).
class KeyTracker {
  public:
    void Update(InputFrame& frame);
    bool keyMode() const { return keyMode_; }

  private:
    int heldFrames_[kKeyCount] = {};
    bool keyMode_ = false;
};

// The pointer as the keys work it: Enter or Space on a focused button presses the pointer at
// the button's centre and lets it go there on the key's release, so the button does whatever a
// finger's tap does to it, through the one path its screen already has. It stands in for the
// player's pointer in the snapshots from the frame after it is asked for; the player's own
// press takes the pointer back at once. Not recorded: a replay of the same keys asks for it in
// the same frames.
class KeyPointer {
  public:
    // From the next frame on: pressed at `world`, then held there.
    void Hold(Vec2 world);
    // The release, in the frame after the press was shown (the next frame, or the one after
    // when the press has not been shown yet).
    void Lift();
    // Gone without a release: its screen went, and a release on the next screen would tap it.
    void Drop() { *this = {}; }
    bool holding() const { return state_ != State::Free; }
    // Puts the pointer's part of `frame` as the keys have it (after the frame's keys are read).
    void Apply(InputFrame& frame, const Camera& camera);

  private:
    enum class State { Free, Pressing, Holding };
    State state_ = State::Free;
    bool lift_ = false;
    Vec2 world_;
};

class Input {
  public:
    static bool PointerPressed();
    static bool PointerReleased();
    static bool PointerHeld();
    static Vec2 PointerPosition();
    static bool BackPressed();

    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    static bool KeyHeld(Key key);
    static bool KeyRepeated(Key key);
    // The player's latest input was a key: what the keys point at is shown.
    static bool KeyMode();

    // The keys' pointer (KeyPointer), on the running engine's backend.
    static void HoldPointerForKeys(Vec2 world);
    static void LiftPointerForKeys();
    static bool PointerHeldForKeys();
};

}  // namespace jc
