// What the board input object does while the player waits: the hint, the no-move handling and
// the pause. Two timers drive the hint (their settings are HintTimes, board/BoardState.h): the
// search timer runs out a while after the board last moved and the move finder then picks a
// pair to hold; the idle timer runs out a while after the player last touched a jewel (longer
// at a level's start) and the held pair lights up, once per idle period. Both count only while
// the clock or score bar runs, and every falling, clearing or selected jewel sets them back, so
// a busy board never shows a hint.
#include <string>

#include "board/JewelCodes.h"
#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/PauseUI.h"
#include "progress/ClassicHightScore.h"

namespace jc {

namespace {

void PlayClick() {
    if (Sound::sound) Sound::sound->click();
}

void PlayFail() {
    if (Sound::sound) Sound::sound->fail();
}

void Show(const Ref<SceneObject>& o, bool shown) {
    if (SceneObject* p = o.get()) p->SetActive(shown);
}

}  // namespace

void Touch::SupposterTimeCountdown() {
    if (Menu::isRun && supportTimeRp <= 0 && JewelSpawn::spawnStart)
        Supposter();
    else if (Menu::isRun)
        supportTimeRp -= Time::frameTime();

    if (supportTime > 0 && Menu::isRun) {
        isSP = false;
        supportTime -= Time::frameTime();
        return;
    }
    if (isSP || !Menu::isRun) return;
    isSP = true;
    for (const Ref<Jewel>& j : SupportObj)
        if (Jewel* p = j.get()) p->SetState(JewelState::kHint);
}

void Touch::Supposter() {
    // A held pair waits for its highlight; a new search runs only once it has been dropped.
    if (SupportObj[0]) return;
    sp.SetVirtualJewel();
    SupportObj = sp.MoveSupportGameObject();
    if (SupportObj[0]) return;
    if (MapLoader::Mode == PlayMode::kCampaign) {
        StartRoutine(waitnomove());
        supportTimeRp = HintTimes::kSearchAfterRefill;
        return;
    }
    ClassicNoMove();
}

void Touch::ClassicNoMove() {
    // The search keeps finding nothing in every later frame: the game ends once, and it stops
    // as a campaign loss stops its clock, so the score bar still filling from the last clears
    // cannot start a level-up under the lose panel.
    if (Menu::IsLose) return;
    Menu::IsLose = true;
    Menu::isRun = false;
    ShowLoss();
}

Routine Touch::waitnomove() {
    // The selection stays; only its marker goes.
    RemoveSelectEffect(JewelSelected);
    GameEditor::down = true;
    // The clock stands still for the whole rebuild.
    Menu::isRun = false;
    if (nomove) Destroy(Instantiate(nomove), 2.5f);
    co_await WaitSeconds{2.5f};
    JewelSpawn::isRespawn = true;
    co_await WaitSeconds{1.0f};
    Menu::isRun = true;
    GameEditor::down = false;
}

void Touch::ShowLoss() {
    Show(LoseUI, true);
    Show(PlayingUI, false);
    PlayFail();
}

void Touch::PauseButton() {
    if (!Input::PointerPressed() || isPause || Menu::IsLose || Menu::IsWin) return;
    const Vec2 pointer = Input::PointerPosition();
    const Ref<SceneObject> hit = CheckTouch({pointer.x, pointer.y, 0});
    if (!hit || hit->name() != "pause") return;
    // Set at once, so that presses and the back key during the button's 0.15 s do nothing.
    isPause = true;
    StartRoutine(waittodopause(1, 0));
}

Routine Touch::waittodopause(int sprite, int sprite1) {
    PlayClick();
    auto showSprite = [this](int index) {
        if (SceneObject* button = pausebutton.get())
            if (Ref<Sprite> s = button->GetComponent<Sprite>())
                s->sprite = pausesprite[static_cast<std::size_t>(index)];
    };
    showSprite(sprite);
    co_await WaitSeconds{0.15f};
    showSprite(sprite1);
    // The clock may have run out or the star landed meanwhile: a game that has ended is not
    // paused, or its end panel would sit under a pause panel with the time stopped.
    if (Menu::IsLose || Menu::IsWin) {
        isPause = false;
        co_return;
    }
    OpenPausePanel();
}

void Touch::OpenPausePanel() {
    if (SceneObject* panel = PauseUI.get())
        if (const Ref<jc::PauseUI> ui = panel->GetComponent<jc::PauseUI>()) ui->Opening();
    Show(PauseUI, true);
    Time::SetTimeScale(0);
}

void Touch::BackKey() {
    // While paused the pause panel has the back key; one that dropped a selection made by
    // the keys did only that.
    if (!Input::BackPressed() || backTaken_ || isPause || Menu::IsWin || Menu::IsLose) return;
    isPause = true;
    OpenPausePanel();
}

void Touch::autoplay() {
    Jewel* first = SupportObj[0].get();
    Jewel* second = SupportObj[1].get();
    if (!first || !second) return;
    const Ref<SceneObject> a = first->gameObject(), b = second->gameObject();
    if (first->type == JewelType::kColourBomb) {
        StartRoutine(GameEditor::DestroyAllType(b));
        JewelSwap(a, b);
        first->Destroying();
        second->Destroying();
    }
    // Two jewels that a colour bomb has just cleared have left the grid: swapping their
    // entries would put them back into it, where nothing would ever take them out again.
    if (first->isDestroy || second->isDestroy) return;
    ListSwap(a, b);
    first->JewelProcessing();
    second->JewelProcessing();
    JewelSwap(a, b);
}

void Touch::classiclose() {
    KeepClassicHightScore(MapLoader::score);
    ShowLoss();
}

}  // namespace jc
