// Process-wide state lives in static fields of the game's classes. A class declares them in one
// struct, each field once with its value as the program starts, and names each one as a static
// reference into the process's single copy of that struct:
//
//     struct SoundFields { Ref<Sound> sound; bool isSound = false; };
//     class Sound { public: static inline bool& isSound = staticFields<SoundFields>.isSound; };
//
// The copy signs itself up for the reset the first time a class names it, and the reset puts a
// fresh struct in its place, so a field is reset by being declared: there is no list of fields
// to keep in step. The test harness resets them all between tests, so no test sees another's
// leftovers.
#pragma once

namespace jc {

class Statics {
  public:
    using ResetFn = void (*)();
    static bool Register(ResetFn reset);
    static void ResetAll();
};

namespace detail {
template <class Fields>
struct StaticFieldsCopy : Fields {
    StaticFieldsCopy() : Fields() { Statics::Register(&Reset); }
    static void Reset();
};
}  // namespace detail

// The process's single copy of Fields.
template <class Fields>
inline detail::StaticFieldsCopy<Fields> staticFields{};

template <class Fields>
void detail::StaticFieldsCopy<Fields>::Reset() {
    static_cast<Fields&>(staticFields<Fields>) = Fields{};
}

}  // namespace jc
