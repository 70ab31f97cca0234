// The animation switch.
#include "frontend/Render.h"

namespace jc {

void Render::defautanimationstate(int state) {
    Anim->SetInteger("state", state);
}

}  // namespace jc
