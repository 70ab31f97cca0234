// SDL's keyboard and game controller events as the game's keys. A gamepad present when SDL
// starts is announced by SDL like one plugged in later, so both are opened in one place.
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <optional>

namespace jc {

namespace {

// One bit for each key in a 16-bit word, so Key values must stay below 16: the cast cuts off the
// bit of a higher one, and that key would never read as held.
std::uint16_t Bit(Key k) {
    return static_cast<std::uint16_t>(1u << static_cast<int>(k));
}

// Matched by keycode, which follows the keyboard layout, so W, A, S and D are found by letter and
// not by place.
std::optional<Key> KeyboardKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_p:
            return Key::P;
        default:
            return std::nullopt;
    }
}

std::optional<Key> PadKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Enter;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::P;
        default:
            return std::nullopt;
    }
}

// The stick counts as pushed past about half its travel and as let go below a quarter, so a
// thumb resting near the line does not chatter.
constexpr Sint16 kStickPush = 16000;
constexpr Sint16 kStickLetGo = 8000;

}  // namespace

SdlKeys::SdlKeys() = default;

// Indexed by the value of Key, so the codes must stand in the enum's order. Where KeyboardKey
// takes two keycodes for one key, this gives one of them: Return for Enter, left Shift for Shift.
std::int32_t SdlKeys::KeycodeOf(Key key) {
    static constexpr SDL_Keycode kCodes[kKeyCount] = {
        SDLK_UP, SDLK_DOWN,  SDLK_LEFT,   SDLK_RIGHT, SDLK_w,      SDLK_a, SDLK_s,
        SDLK_d,  SDLK_SPACE, SDLK_RETURN, SDLK_TAB,   SDLK_LSHIFT, SDLK_p};
    return kCodes[static_cast<int>(key)];
}

SdlKeys::~SdlKeys() {
    for (Pad& p : pads_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(p.controller));
}

bool SdlKeys::Holds(Key key) const {
    if (keyboard_ & Bit(key)) return true;
    for (const Pad& p : pads_)
        for (int s = kButtons; s < kSources; ++s)
            if (p.held[s] & Bit(key)) return true;
    return false;
}

// `pad` may be null only for kKeyboard. Otherwise the key is looked up across all sources before
// and after its bit changes, and an event goes out only if that answer differs. With the Up arrow
// down, pressing the d-pad's up sends nothing; letting go of the arrow sends nothing either, and
// letting go of the d-pad then sends KeyUp.
void SdlKeys::Set(Source source, Pad* pad, Key key, bool down, std::vector<InputEvent>& out) {
    std::uint16_t& bits = source == kKeyboard ? keyboard_ : pad->held[source];
    if (((bits & Bit(key)) != 0) == down) return;
    const bool before = Holds(key);
    bits = static_cast<std::uint16_t>(down ? bits | Bit(key) : bits & ~Bit(key));
    const bool after = Holds(key);
    if (before != after)
        out.push_back({1, after ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, key});
}

// The pointer leads into pads_, so it is good only until Open or Close changes that vector.
SdlKeys::Pad* SdlKeys::PadOf(std::int32_t id) {
    for (Pad& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void SdlKeys::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as devices come and go, while the instance id stays with the pad until
    // it is unplugged and is what its later events carry.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (PadOf(id)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    pads_.push_back({id, c, {}});
}

void SdlKeys::Close(std::int32_t id, std::vector<InputEvent>& out) {
    Pad* p = PadOf(id);
    if (!p) return;
    // Whatever it held goes up with it. SDL sends those releases itself as a pad goes; one gone
    // without them must still leave no key down for ever.
    for (int s = kButtons; s < kSources; ++s)
        for (int k = 0; k < kKeyCount; ++k)
            Set(static_cast<Source>(s), p, static_cast<Key>(k), false, out);
    // Only after the releases above: Set works through `p`, which the erase below makes invalid.
    SDL_GameControllerClose(static_cast<SDL_GameController*>(p->controller));
    std::erase_if(pads_, [id](const Pad& q) { return q.id == id; });
}

// The bits are cleared as well as reported, so a release that does arrive later finds nothing held
// and makes no second KeyUp.
void SdlKeys::ReleaseAll(std::vector<InputEvent>& out) {
    for (int k = 0; k < kKeyCount; ++k) {
        Set(kKeyboard, nullptr, static_cast<Key>(k), false, out);
        for (Pad& p : pads_)
            for (int s = kButtons; s < kSources; ++s)
                Set(static_cast<Source>(s), &p, static_cast<Key>(k), false, out);
    }
}

bool SdlKeys::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // The system's typing repeat is not the game's: the game repeats held keys itself,
            // in frames, so that a recording repeats alike.
            if (e.key.repeat) return true;
            const SDL_Keycode sym = e.key.keysym.sym;
            // Back is a single event and not a held key, so its release is swallowed and
            // ReleaseAll has nothing to undo for it.
            if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
                if (down) out.push_back({1, InputEvent::Kind::Back, {}});
                return true;
            }
            if (const std::optional<Key> k = KeyboardKey(sym))
                Set(kKeyboard, nullptr, *k, down, out);
            return true;
        }
        // `which` is a device index in this event but an instance id in the removal below, hence
        // the different parameters of Open and Close.
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which, out);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* p = PadOf(e.cbutton.which);
            if (!p) return true;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
                if (down) out.push_back({1, InputEvent::Kind::Back, {}});
                return true;
            }
            if (const std::optional<Key> k = PadKey(e.cbutton.button))
                Set(kButtons, p, *k, down, out);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* p = PadOf(e.caxis.which);
            if (!p) return true;
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            const Key less = x ? Key::Left : Key::Up;  // SDL's stick y grows downward
            const Key more = x ? Key::Right : Key::Down;
            // Widened to int so that the lowest value, -32768, can be negated.
            const int v = e.caxis.value;
            const auto follow = [&](Key k, int toward) {
                const bool held = (p->held[kStick] & Bit(k)) != 0;
                // From rest a reading of 12000 does not press the key, but a stick coming back
                // from 20000 still holds it at 12000 and lets go at 8000.
                const bool push = held ? toward > kStickLetGo : toward > kStickPush;
                Set(kStick, p, k, push, out);
            };
            // Both directions are checked on each motion, so a flick from -20000 to 20000 with no
            // reading between releases Left and then presses Right.
            follow(less, -v);
            follow(more, v);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace jc
