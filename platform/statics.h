// Process-wide state lives in static fields of the game's classes. Each class with some
// registers a reset to its program-start values here, and the test harness calls them all
// between tests so no test sees another's leftovers.
//
//     void MapLoader::ResetStatics() { Mode = 1; score = 0; ... }
//     JC_REGISTER_STATICS(MapLoader);   // in MapLoader.cpp
#pragma once

namespace jc {

class Statics {
  public:
    using ResetFn = void (*)();
    static bool Register(ResetFn reset);
    static void ResetAll();
};

}  // namespace jc

#define JC_REGISTER_STATICS(Class)                                   \
    [[maybe_unused]] static const bool jcStaticsRegistered_##Class = \
        ::jc::Statics::Register(&Class::ResetStatics)
