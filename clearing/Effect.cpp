// The jewel marks used by the spawner and the star.
#include "clearing/Effect.h"

#include "clearing/Jewel.h"
#include "platform/presentation.h"
#include "platform/statics.h"

namespace jc {

int Effect::SetCount = 0;
int Effect::bonusLighting = 0;

void Effect::ResetStatics() {
    SetCount = 0;
    bonusLighting = 0;
}
JC_REGISTER_STATICS(Effect);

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

}  // namespace

void Effect::SpawnStarWin(Ref<Jewel> obj, Ref<SceneObject> StarPref, bool isshow) {
    Ref<SceneObject> render = ClearedRender(obj);
    if (!render || !StarPref) return;
    // The template keeps this setting, so the copy starts with it.
    if (StarPref->childCount() > 0)
        if (Ref<Animator> a = StarPref->Child(0)->GetComponent<Animator>()) a->SetEnabled(isshow);
    Ref<SceneObject> mark = Instantiate(StarPref, render);
    mark->localPosition = {0, 0, -1.2f};
}

void Effect::SpawnClock(Ref<SceneObject> obj, Ref<Jewel> parent, Vec3 q) {
    Ref<SceneObject> render = ClearedRender(parent);
    if (!render || !obj) return;
    Ref<SceneObject> mark = Instantiate(obj, render);
    mark->localRotation = q.z;  // the board is flat: only the turn about z shows
    mark->localPosition = {0, 0, -1.1f};
    mark->localScale = {1, 1, 1};
}

void Effect::SpawnNumber(Vec2 /*pos*/, Ref<SceneObject> /*obj*/,
                         const std::array<std::string, 13>& /*s*/, float /*time*/) {
    // Scoring a cleared jewel and its floating points come with the score and combo work.
}

}  // namespace jc
