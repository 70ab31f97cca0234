// The content of the level screen "4. Level".
#pragma once

namespace jc {

void BuildLevelScene();

}  // namespace jc
