// The content of the home menu "2. Home".
#pragma once

namespace jc {

void BuildHomeScene();

}  // namespace jc
