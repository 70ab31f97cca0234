// The pause, lose and win panels of the play screen, inactive until shown.
#pragma once

namespace jc {

class Menu;
class Touch;

// Builds the three panels and hands them to the outcome ("top") and the board input. Made
// after the board input, whose back key opens the pause panel before the panel's own step
// reads the same key in that frame.
void AddPanels(Menu& menu, Touch& touch);

}  // namespace jc
