// The content of the world screen "3. World".
#pragma once

namespace jc {

void BuildWorldScene();

}  // namespace jc
