// How to play: a few pages, each a small picture made of the game's own pieces over a few
// lines, one shown at a time. The arrows "prev" and "next" turn the pages, and so does a drag
// sideways anywhere on the panel (to the left for the next page), once per press; neither goes
// past the first or the last page. It opens on the first page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/menu/HomePanel.h"
#include "platform/math.h"

namespace jc {

class HelpPanel final : public Behaviour<HelpPanel, HomePanel> {
  public:
    static constexpr float kDragPixels = 20;  // as on the level screen

    // Button: [0] "close", [1] "prev", [2] "next".
    std::vector<Ref<SceneObject>> pages;
    std::vector<Ref<SceneObject>> dots;    // one per page
    std::array<std::string, 2> dotSprite;  // 0 another page, 1 this page
    int page = 0;

    // Shows page `to` (kept within the pages) with its dot, the arrows dimmed at the ends.
    void ShowPage(int to);

  protected:
    void Opened() override { ShowPage(0); }
    void PanelAction(const std::string& buttonname) override;
    void PanelInput() override;

  private:
    Vec2 pressedAt_;      // screen pixels, where the current press began
    bool turned_ = true;  // the current press has turned its page (or there is none)
};

}  // namespace jc
