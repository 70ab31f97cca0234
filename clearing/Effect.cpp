// Marks, effects and the floating score of a cleared jewel. A missing template only loses the
// picture: the score, the counters and the sounds never depend on the scene's art.
#include "clearing/Effect.h"

#include "board/JewelCodes.h"
#include "clearing/EffectTimer.h"
#include "clearing/Jewel.h"
#include "clearing/Score.h"
#include "clearing/ScreenCalls.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

namespace {

// The jewel's "Render" child with every earlier mark removed, or none.
Ref<SceneObject> ClearedRender(Ref<Jewel> jewel) {
    Jewel* j = jewel.get();
    if (!j) return {};
    Ref<SceneObject> render = j->render();
    if (SceneObject* r = render.get())
        for (int i = 0; i < r->childCount(); ++i)
            Destroy(r->Child(i));
    return render;
}

Ref<SceneObject> PutMark(Ref<SceneObject> mark, Ref<Jewel> jewel, Vec3 at) {
    Ref<SceneObject> render = ClearedRender(jewel);
    if (!render || !mark) return {};
    Ref<SceneObject> copy = Instantiate(mark, render);
    copy->localPosition = at;
    return copy;
}

// A short-lived effect at the top of the scene, not under the board root.
void SpawnAt(Ref<SceneObject> obj, Vec3 at, float lifetime) {
    if (!obj) return;
    Destroy(Instantiate(obj, at), lifetime);
}

}  // namespace

void Effect::SpawnNumber(Vec2 pos, Ref<SceneObject> obj,
                         const std::array<std::string, Score::kTopStep + 1>& s, float time) {
    const Ref<SceneObject> number = obj ? Instantiate(obj) : Ref<SceneObject>();
    const int k = ScoreJewel();
    if (SceneObject* n = number.get()) {
        if (Ref<SceneObject> render = n->FindChild("Render")) {
            if (Ref<Sprite> sprite = render->GetComponent<Sprite>())
                sprite->sprite = s[static_cast<std::size_t>(k)];
            // Jewels cleared together count up the combo one by one: every other one rises in
            // the higher lane, so a run's scores, or a bomb's, read apart.
            if (Ref<Animator> a = render->GetComponent<Animator>())
                a->SetInteger("state", EffectTimer::Combo % 2);
        }
        n->localPosition = {pos.x, pos.y, kEffectZ};
    }
    if (Ref<ScoreText> screen = ScreenScore()) screen->Scoreupdate();
    CountScoredJewel();
    if (number) Destroy(number, time);
}

void Effect::SpawnEnchan(Ref<SceneObject> obj, Ref<Jewel> parent) {
    if (Ref<SceneObject> mark = PutMark(obj, parent, {0.13f, 0.13f, kMarkZ}))
        mark->localScale = {2, 2, 1};
}

void Effect::SpawnType9(Ref<SceneObject> obj, Ref<Jewel> parent) {
    if (Ref<SceneObject> mark = PutMark(obj, parent, {0, 0, kMarkZ}))
        mark->localScale = {1.44f, 1.44f, 1};
}

void Effect::SpawnSet(Ref<Jewel> obj, Ref<SceneObject> SetPref, int power) {
    // The mark is drawn along its own vertical axis and turned across the row or down the
    // column.
    if (Ref<SceneObject> mark = PutMark(SetPref, obj, {0, 0, kEffectZ}))
        mark->localRotation = power == PowerUpCode::kRowLightning ? 110.0f : 20.0f;
}

void Effect::SpawnStarWin(Ref<Jewel> obj, Ref<SceneObject> StarPref, bool isshow) {
    Ref<SceneObject> render = ClearedRender(obj);
    if (!render || !StarPref) return;
    // The template keeps this setting, so the copy starts with it.
    if (StarPref->childCount() > 0)
        if (Ref<Animator> a = StarPref->Child(0)->GetComponent<Animator>()) a->SetEnabled(isshow);
    Ref<SceneObject> mark = Instantiate(StarPref, render);
    mark->localPosition = {0, 0, kEffectZ};
}

void Effect::SpawnClock(Ref<SceneObject> obj, Ref<Jewel> parent, Vec3 q) {
    Ref<SceneObject> render = ClearedRender(parent);
    if (!render || !obj) return;
    Ref<SceneObject> mark = Instantiate(obj, render);
    mark->localRotation = q.z;  // the board is flat: only the turn about z shows
    mark->localPosition = {0, 0, kMarkZ};
    mark->localScale = {1, 1, 1};
}

void Effect::SpawnBoom(Vec2 pos, Ref<SceneObject> obj, float time) {
    if (Sound::sound) Sound::sound->boom();
    SpawnAt(obj, {pos.x, pos.y, kEffectZ}, time);
}

void Effect::RowLighting(float y, Ref<SceneObject> obj) {
    if (Sound::sound) Sound::sound->elec();
    SpawnAt(obj, {0, y, kEffectZ}, 0.4f);
}

void Effect::ColumnLighting(float x, Ref<SceneObject> obj) {
    if (Sound::sound) Sound::sound->elec();
    SpawnAt(obj, {x, 0, kEffectZ}, 0.4f);
}

void Effect::LightingPoint(Vec3 pos, Ref<SceneObject> obj) {
    if (Sound::sound) Sound::sound->bliz();
    SpawnAt(obj, {pos.x, pos.y, kEffectZ}, 0.5f);
}

}  // namespace jc
