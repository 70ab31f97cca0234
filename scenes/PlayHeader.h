// The play screen's time or score bar on the header's lower rim.
#pragma once

#include "platform/engine.h"

namespace jc {

class Menu;

// The bar's frame and its strip, which `menu` stretches, with its two round ends.
void AddTimeBar(Menu& menu);

}  // namespace jc
