// One jewel on the board. It owns its own motion (falling to its row, gliding to a swap
// target, the short nudge of a refused swap), its place in the jewel grid, its match check
// and its clear routine. The board grid holds Ref<Jewel>, so a jewel that is gone reads as none.
#pragma once

#include <array>
#include <string>

#include "board/Board.h"
#include "board/JewelCodes.h"
#include "clearing/Score.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace jc {

class Animator;
class BoxHitArea;
class SceneObject;
class Sprite;

class Jewel : public Behaviour<Jewel> {
  public:
    // --- position and motion
    Vec2 PosMap{-1, -1};     // the cell this jewel holds in JewelSpawn::JewelList
    int indexinlist = 0;     // row found by the last fall search; -1 when it cannot fall
    int type = 0;            // a colour 0..6, or a JewelType
    float X = -1;            // local x of a swap target; -1 none
    float Y = -1;            // local y of a swap target; -1 none
    float baseY = -1;        // row the jewel is falling to; -1 none
    bool isDestroy = false;  // being cleared
    int PowerUp = PowerUpCode::kNone;
    bool isMove = false;  // falling or gliding: no match, no touch

    // --- match check and clear
    PosList listX;         // row run of the last match check, ascending x; empty when none
    PosList listY;         // column run of the last match check, ascending y
    int x = 0, y = 0;      // whole-number board position taken at the last match check
    int checkedCode = 0;   // the cell code at (x, y) when that check looked
    bool isSound = false;  // plays the clear sound when cleared: one jewel per match
    float droptime = 0.45f;
    float BonusTime = 22;
    // Templates set in the scene: [0] bomb mark, [1] colour-bomb mark, [2] explosion, [3] row
    // flash, [4] column flash, [5] lightning strike, [6] line mark.
    std::array<Ref<SceneObject>, 7> effect;
    Ref<SceneObject> Number;                                    // floating score template
    std::array<std::string, Score::kTopStep + 1> NumberSprite;  // a floating score per step
    // Match checks started and not yet looked: a landed jewel may still clear next frame.
    int checksPending = 0;

    void OnCreate() override;
    void OnFrame() override;

    void MoveToStart();
    void MoveToX(float x);
    void MoveToY(float y);
    void JewelDrop() { drop(); }
    void drop();
    int PosChecker(int x, int y) const;
    bool WinChecker() const;
    void PlayMoveAnimation(Vec2 posmap2);
    void JewelProcessing();
    // Clears the jewels of the runs found by the last match check; the same-type jewel at
    // UnDestroyPosition stays and becomes a bomb. `pow` is not used.
    void CallDestroy(Vec2 UnDestroyPosition, int pow);
    // Only pow 1 on a plain jewel does anything: it becomes a bomb.
    void DoPowerUp(int pow);
    void Destroying();
    void PowerProcess(int power);
    // The sound of this jewel's power-up (bomb or lightning); nothing in the game calls it.
    void playSound();
    // Both runs of its last match check were found: such a jewel is not cleared by a run
    // through it, and no power-up is made on a run that holds it.
    bool isCrossing() const { return !listX.empty() && !listY.empty(); }
    // Falling, or gliding to a swap target still ahead. (A target on the jewel's own line is
    // never run, and stays set.)
    bool isMoving() const;

    // The "Render" child and what hangs on it, taken once when the jewel is made.
    Ref<SceneObject> render() const { return render_; }
    Ref<Animator> animator() const { return animator_; }
    Ref<Sprite> sprite() const { return sprite_; }
    Ref<BoxHitArea> hitBox() const { return hitBox_; }
    void SetState(int state);

  private:
    Routine MoveAnimation(Vec2 posmap2);
    Routine JewelProcess();
    Routine destroy();
    void SetHitBox(bool on);
    // One step of a swap glide along one axis at the swap speed; true on arrival.
    bool GlideTowards(float& coordinate, float target);
    void ReportWinIfDone();

    Ref<SceneObject> render_;
    Ref<Animator> animator_;
    Ref<Sprite> sprite_;
    Ref<BoxHitArea> hitBox_;
};

}  // namespace jc
