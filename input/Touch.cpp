// The board input's process-wide timers and flag.
#include "input/Touch.h"

#include "platform/statics.h"

namespace jc {

float Touch::supportTime = 3;
float Touch::supportTimeRp = 1.5f;
bool Touch::isPause = false;

void Touch::ResetStatics() {
    supportTime = 3;
    supportTimeRp = 1.5f;
    isPause = false;
}
JC_REGISTER_STATICS(Touch);

}  // namespace jc
