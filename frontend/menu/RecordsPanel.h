// Records: for each world the levels won of its 99 and the stars gathered of its 297, and the
// best classic score, read from the save each time the panel opens. A level counts as won
// once a win of it has been recorded, which gives it its stars.
#pragma once

#include <array>

#include "frontend/menu/HomePanel.h"
#include "platform/presentation.h"

namespace jc {

class RecordsPanel final : public Behaviour<RecordsPanel, HomePanel> {
  public:
    // Button: [0] "close".
    std::array<Ref<Text>, 3> levels;  // "won/99", world 1 first
    std::array<Ref<Text>, 3> stars;   // "gathered/297"
    Ref<Text> classicBest;

  protected:
    void Opened() override;
};

}  // namespace jc
