// The board input object: turns pointer presses into jewel swaps. A press on a free jewel
// selects it; the first other jewel the pointer is then over is its partner, whether the player
// drags onto it or lifts and presses again. A partner that is not an orthogonal neighbour
// cancels the selection; a neighbour is swapped if either jewel would line up three, set off
// when one of them is a colour bomb, and otherwise both nudge and the un-swap cue sounds.
// The same object runs the idle-time services (TouchIdle.cpp): the hint of a possible move,
// the rebuild of a campaign board without moves and the end of a classic one, and the pause
// button and back key.
//
// The keys play through the same steps (TouchKeys.cpp): the cursor's cell is where the pointer
// would press, Space or Enter presses it, and an arrow with a jewel selected puts the pointer
// on the neighbour, so a swap by keys meets every guard a pointer swap meets.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/Board.h"
#include "board/BoardState.h"
#include "input/BoardCursor.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "play/Supporter.h"

namespace jc {

class Jewel;
class SceneObject;

// supportTime, supportTimeRp and isPause are the board's shared state (board/BoardState.h).
class Touch : public Behaviour<Touch>, public shared::Touch {
  public:
    Ref<SceneObject> Pointer;        // hit by the press that started a selection
    Ref<SceneObject> ObjPointer;     // under the pointer in the latest holding frame
    Ref<SceneObject> JewelSelected;  // the selected jewel
    Ref<SceneObject> JewelMatch;     // its swap partner
    // Scratch of the visual swap: the first jewel's x, the second's x, the first's y, the
    // second's y, each truncated.
    float postmp = -1, postmp1 = -1, postmp3 = -1, postmp4 = -1;
    bool isMove = false;   // input cooldown after a swap attempt
    bool ishold = false;   // a jewel is selected and its partner is being looked for
    bool isCheck = false;  // a partner has been taken during this selection
    float clicktime = 0.2f;
    Ref<SceneObject> vienxanh;             // selection marker template
    std::array<Ref<Jewel>, 2> SupportObj;  // the hint pair; empty while none is held
    Supporter sp;

    // --- hints, no-move handling and the pause
    bool isSP = false;                       // the highlight has been started this idle period
    Ref<SceneObject> nomove;                 // no-move notice template
    Ref<SceneObject> pausebutton;            // the on-screen pause button, with a sprite
    std::array<std::string, 2> pausesprite;  // [0] at rest, [1] pressed
    Ref<SceneObject> PlayingUI;              // the in-game overlay
    Ref<SceneObject> PauseUI;
    Ref<SceneObject> LoseUI;

    BoardCursor cursor;  // the keys' cell

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The object whose hit box holds the pointer's screen position, or none.
    Ref<SceneObject> CheckTouch(Vec3 mouseposition) const;
    void addSelectEffect(Ref<SceneObject> obj);
    void RemoveSelectEffect(Ref<SceneObject> obj);
    // The neighbour test on current local positions: one step along x or along y.
    bool DistanceCheck(Ref<SceneObject> obj1, Ref<SceneObject> obj2) const;
    // Resolves a swap attempt of the selected jewel obj1 with its partner obj2. Nothing is
    // swapped while either is moving or being cleared; the attempt still counts.
    void WaitToBack(Ref<SceneObject> obj1, Ref<SceneObject> obj2);
    // obj1, moved into obj2's cell, would line up with at least two jewels of its type.
    bool BackChecker(Ref<SceneObject> obj1, Ref<SceneObject> obj2) const;
    // Two cells at most 2 apart in x and in y.
    static bool d_cheker(const PosList& r);
    // Exchanges the two jewels in the jewel grid and their board positions.
    static void ListSwap(Ref<SceneObject> obj1, Ref<SceneObject> obj2);
    // Sets both jewels gliding to each other's place.
    void JewelSwap(Ref<SceneObject> obj1, Ref<SceneObject> obj2);
    // Ends the hint highlight of a pair and empties it.
    static void removeSupportEffect(std::array<Ref<Jewel>, 2>& pair);

    // The search timer and the idle timer; once both have run out the held pair is lit.
    void SupposterTimeCountdown();
    // Finds a pair to hint when none is held; with none on the board a campaign board is
    // rebuilt and a classic game ends.
    void Supposter();
    // Plays the held pair as a move, without the swap test.
    void autoplay();
    // Ends a classic game, keeping its best score.
    void classiclose();

  private:
    // Where the board input presses this frame and whether it does: the pointer, or the keys
    // played as the pointer at the cursor.
    struct BoardPointer {
        bool pressed = false;
        Vec2 position;  // screen pixels
    };
    // What the keys aimed at this frame, for the steps after the board input.
    struct KeyIntent {
        bool select = false;                  // Space or Enter went down
        std::optional<CursorCell> neighbour;  // an arrow with a jewel selected
        bool drop = false;                    // Space, Enter or the back key, a jewel selected
    };

    void InputCooldown();
    void DropSelectionOnTheMove();
    void BoardInput(const BoardPointer& p);
    void PauseButton();
    void BackKey();
    // The keys on the board: nothing while a panel is over it, or while the pointer is in use.
    bool KeysOnBoard() const;
    // Shows the cursor, moves it, and reads what the keys ask of the board input.
    KeyIntent TakeKeys();
    // The keys' part of the board input, run where the pointer's is: the drop of a selection,
    // and the cursor following a jewel it swapped.
    void KeyBoardInput(const KeyIntent& keys);
    void PauseKey();
    void EndSelection();
    Routine waitnomove();
    Routine waittodopause(int sprite, int sprite1);
    // Shows the pause panel, which notes first what closing it must give back, and stops the
    // time.
    void OpenPausePanel();
    // The lose panel over the board, the in-game overlay hidden, the fail cue.
    void ShowLoss();
    // The classic loss, entered once.
    void ClassicNoMove();
    // The swap, the colour bomb's sweep or the nudge of two settled jewels.
    void SwapOrNudge(Ref<SceneObject> obj1, Ref<SceneObject> obj2, Jewel& a, Jewel& b);

    Ref<SceneObject> selectMarker_;  // the marker of the current selection
    bool keySelection_ = false;      // the keys made the current selection, or took it over
    bool backTaken_ = false;         // this frame's back key dropped a selection
    bool keysWereOn_ = false;        // the player was on the keys in the last frame
};

}  // namespace jc
