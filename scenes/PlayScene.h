// The content of the play screen "5. Play".
#pragma once

namespace jc {

void BuildPlayScene();

}  // namespace jc
