// The win panel: the time left becomes a bonus (500 points a whole second), the final score is
// rated one to three stars, and "next" records the result and plays the next level; "menu"
// and "restart" leave the record as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/handle.h"
#include "platform/math.h"
#include "play/PanelButtons.h"

namespace jc {

class Text;

class WinUI : public Behaviour<WinUI, PanelButtons> {
  public:
    // Button: [0] "menu", [1] "restart", [2] "next". ButtonSprite: [0] "menu", [1] "menu"
    // pressed, [2] "restart", [3] "restart" pressed, [4] "next", [5] "next" pressed.
    std::array<Ref<Text>, 3> text;         // [0] final score, [1] best score, [2] time bonus
    std::array<Ref<SceneObject>, 3> star;  // the places of the first, second, third star
    Ref<SceneObject> goldStar;             // an earned star
    Ref<SceneObject> StarParent;           // where earned stars go
    std::int64_t score = 0;                // the game's score plus the time bonus

    static constexpr std::int64_t kBonusPerSecond = 500;
    static constexpr std::int64_t kTwoStars = 60001;
    static constexpr std::int64_t kThreeStars = 80001;

    // The score with the bonus for the clock left, and the stars it earns.
    static std::int64_t FinalScore();
    static int StarsFor(std::int64_t _score);

    // Shown once per won level. The panel is made hidden, so this runs when it is first shown,
    // in the frame that shows it, whose picture has its lines and stars already.
    void OnCreate() override;
    void OnFrame() override { HeldButtons(); }

    // Makes the earned stars for a final score and returns how many.
    int setStar(std::int64_t _score);
    void spawnStar(Vec3 position);
    // Records the won level, opens the next and plays it.
    void SavePlayer();

    void ButtonAction(const std::string& buttonname) override;
    void holdeffect(const std::string& nameobj) override;
    void unSelect() override;
};

}  // namespace jc
