// The content of the loading screen "1. Loading".
#pragma once

namespace jc {

void BuildLoadingScene();

}  // namespace jc
