// Process-wide state lives in static fields of the game's classes. Each class with some
// registers a reset to its program-start values here, and the test harness calls them all
// between tests so no test sees another's leftovers.
//
//     namespace { struct Start { bool isRun = false; ... }; }   // the values, written once
//     bool Menu::isRun = Start{}.isRun;
//     void Menu::ResetStatics() { const Start start; isRun = start.isRun; ... }
//     JC_REGISTER_STATICS(Menu);   // in Menu.cpp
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
