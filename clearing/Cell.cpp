// Cell layers and effect marks.
#include "clearing/Cell.h"

#include <cmath>

#include "board/Board.h"
#include "board/BoardState.h"
#include "clearing/Effect.h"
#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

void Cell::OnStart() {
    x = static_cast<int>(std::lround(object().localPosition.x));
    y = static_cast<int>(std::lround(object().localPosition.y));
    CellEffectAdd();
}

void Cell::CellEffectAdd() {
    if (!HasEffect(Type)) return;
    const int mark = EffectMark(Type);
    if (mark < 0 || mark >= static_cast<int>(CellEffect.size()) || !CellEffect[mark]) return;
    Ref<SceneObject> copy = Instantiate(CellEffect[mark], gameObject());
    copy->localPosition = {0, 0, kEffectZ};
    if (IsIce(Type)) copy->localScale = {0.4f, 0.41f, 1};
}

void Cell::playAnimation() {
    // A jewel cleared out of a lock or ice (a colour bomb's partner can be one) breaks the
    // overlay, as a power-up reaching the cell does. Counting a layer off the overlay code
    // instead would leave an ice cell reading as a lock and take its mark away early.
    if (HasEffect(Type)) {
        RemoveCellEffect();
        return;
    }
    if (object().childCount() > 0) Destroy(object().Child(0));
    if (shared::MapLoader::Mode != PlayMode::kCampaign) return;
    if (Type < 0) Type = 0;
    if (Type > 0) {
        Animationplayer();
        Type -= 1;
        if (Type > 0) return;
    }
    if (isEmpty) return;
    isEmpty = true;
    shared::MapLoader::CellNotEmpty -= 1;
    if (shared::MapLoader::CellNotEmpty <= 0 && !shared::MapLoader::Starwin) {
        shared::MapLoader::Starwin = true;
        shared::Process::showstar = true;
    }
}

void Cell::Animationplayer() {
    Ref<AnimationPlayer> player = GetComponent<AnimationPlayer>();
    if (!player) return;
    switch (Type) {
        case 1:
            player->Play("graytotranf");
            break;
        case 2:
            player->Play("bluetogray");
            break;
        case 3:
            player->Play("redtoblue");
            break;
        default:
            break;
    }
}

void Cell::RemoveCellEffect() {
    const int v = Type;
    if (!HasEffect(v)) return;
    Type = BaseLayers(v);
    if (OnBoard(x, y)) {
        shared::CellScript::map[x][y] = Type;
        // Freed from its lock or ice, the jewel here may now complete a run.
        if (Ref<Jewel> jewel = shared::JewelSpawn::JewelList[x][y]) jewel->JewelProcessing();
    }
    Ref<SceneObject> mark = object().childCount() > 0 ? object().Child(0) : Ref<SceneObject>();
    if (mark)
        if (Ref<Animator> a = mark->GetComponent<Animator>()) a->SetEnabled(true);
    if (Sound::sound) {
        if (IsLock(v))
            Sound::sound->lockcash();
        else
            Sound::sound->icecash();
    }
    if (mark) Destroy(mark, 0.5f);
}

}  // namespace jc
