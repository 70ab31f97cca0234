// The flying star: a picture that flies to the star jewel when it is placed and follows it,
// even while it falls, until the star jewel's own mark takes over and starts to shine.
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace jc {

class StarMove : public Behaviour<StarMove> {
  public:
    float X = -1;  // target x; -1 none
    float Y = -1;  // target y; -1 none

    void OnStart() override { StartRoutine(Arrive()); }
    void OnFrame() override;

    void MoveToX(float x);
    void MoveToY(float y);

  private:
    Routine Arrive();
};

}  // namespace jc
