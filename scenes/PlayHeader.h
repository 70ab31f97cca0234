// The play screen's time or score bar on the header's lower rim, and the in-game overlay with
// the pause button under the board.
#pragma once

namespace jc {

class Menu;
class Touch;

// The bar's frame and its strip, which `menu` stretches, with its two round ends; in the
// campaign a shorter bar, and beside it the seconds left.
void AddTimeBar(Menu& menu, bool campaign);
// The overlay "PlayingUI" holding the pause button "pause", wired into `touch`.
void AddPlayingUI(Touch& touch);

}  // namespace jc
