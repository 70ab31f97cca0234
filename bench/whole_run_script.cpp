// Writes the input script of a whole run as a player makes it, for the window's whole-process
// figures (scripts/measure.sh --whole-run): the loading screen, "Arcade", world 1, its level 1
// played by the solver to the win panel, "Menu" back to the level screen, the back key twice to
// the home menu, "classic", and the classic board left alone until its hint has pulsed for 20 s.
// The buttons are found by name and pressed where they are drawn, so the script follows the
// layout when the layout moves; a replay of it in the window is the same game frame for frame.
//
//   jewels_whole_run_script > bench/whole-run.script
#include <cstdio>
#include <functional>
#include <string>

#include "app/input_files.h"
#include "app/options.h"
#include "content/GameContent.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/recording_ads.h"
#include "platform/input_tape.h"
#include "platform/presentation.h"
#include "platform/store.h"
#include "play/Menu.h"
#include "scenes/Scenes.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kSecond = 60;  // frames

class WholeRun {
  public:
    WholeRun() : engine_(backend_, store_, ads_, {kSeed, JC_SOURCE_ASSETS}) {
        RegisterGameScenes(engine_);
        backend_.SetRecorder(&recorder_);
        engine_.LoadFirstScene(GlobalConsts::SCENE_LOADING);
    }

    // The run, step by step; false when a step did not reach where it should.
    bool Play() {
        return Until(GlobalConsts::SCENE_HOME, 10 * kSecond) && Wait(kSecond) &&
               Tap(Find("Arcade")) && Until(GlobalConsts::SCENE_WORD_SELECT, kSecond) &&
               Wait(kSecond) && Tap(Find("World1")) &&
               Until(GlobalConsts::SCENE_MAP_SELECT, kSecond) && Wait(kSecond) &&
               Tap(LevelButton(1)) && Until(GlobalConsts::SCENE_PLAY, kSecond) && Win() &&
               Shown("menu", 10 * kSecond) && Wait(3 * kSecond) && Tap(Find("menu")) &&
               Until(GlobalConsts::SCENE_MAP_SELECT, 2 * kSecond) && Wait(kSecond) && Back() &&
               Until(GlobalConsts::SCENE_WORD_SELECT, kSecond) && Wait(kSecond) && Back() &&
               Until(GlobalConsts::SCENE_HOME, kSecond) && Wait(kSecond) && Tap(Find("classic")) &&
               Until(GlobalConsts::SCENE_PLAY, kSecond) && Wait(30 * kSecond);
    }

    std::string Script() const {
        Options options;
        return WriteInputScript(RecordedScript(options, kSeed, recorder_.width(),
                                               recorder_.height(), frames_, recorder_.events()));
    }

  private:
    void Frame(const std::function<void()>& before = {}) {
        RunPlan plan;
        plan.frames = 1;
        plan.beforeFrame = before;
        backend_.Run(engine_, plan);
        ++frames_;
    }
    bool Wait(int frames) {
        for (int i = 0; i < frames; ++i)
            Frame();
        return true;
    }
    bool Until(std::string_view scene, int most) {
        for (int i = 0; i < most && engine_.sceneName() != scene; ++i)
            Frame();
        if (engine_.sceneName() == scene) return true;
        std::fprintf(stderr, "whole run: no \"%.*s\" after %d frames\n",
                     static_cast<int>(scene.size()), scene.data(), most);
        return false;
    }
    // Until an object of that name shows (the win panel's buttons, a while after the win).
    bool Shown(std::string_view name, int most) {
        for (int i = 0; i < most && !Find(name); ++i)
            Frame();
        if (Find(name)) return true;
        std::fprintf(stderr, "whole run: no \"%.*s\" after %d frames\n",
                     static_cast<int>(name.size()), name.data(), most);
        return false;
    }
    // A press in one frame and its release in the next, on the object's centre.
    bool Tap(const Ref<SceneObject>& o) {
        if (!o) {
            std::fprintf(stderr, "whole run: nothing to tap in \"%s\"\n",
                         std::string(engine_.sceneName()).c_str());
            return false;
        }
        const Vec3 at = o->position();
        const Vec2 pixel = engine_.camera().WorldToScreen({at.x, at.y});
        backend_.Press(pixel);
        Frame();
        backend_.Release(pixel);
        Frame();
        return true;
    }
    bool Back() {
        backend_.Back();
        Frame();
        return true;
    }
    // The solver plays until the win panel opens, at most the level's clock and a bit.
    bool Win() {
        Bot bot(engine_, backend_, Bot::Style::Solver, kSeed);
        for (int i = 0; i < 240 * kSecond && !Menu::IsWin && !Menu::IsLose; ++i) {
            Frame([&bot] { bot.BeforeFrame(); });
            bot.AfterFrame();
        }
        if (Menu::IsWin) return true;
        std::fprintf(stderr, "whole run: level 1 was not won\n");
        return false;
    }
    // The level screen's button of level `number` on its open page.
    Ref<SceneObject> LevelButton(int number) {
        Ref<SceneObject> found;
        engine_.ForEachObject([&](SceneObject& o) {
            const Ref<SceneObject> label = o.childCount() > 1 ? o.Child(1) : Ref<SceneObject>();
            const Ref<Text> text = label ? label->GetComponent<Text>() : Ref<Text>();
            if (o.name() == "level1(Clone)" && text && text->text == std::to_string(number))
                found = Ref<SceneObject>(o);
        });
        return found;
    }

    HeadlessBackend backend_;
    MemoryStore store_;
    RecordingAdsSdk ads_;
    Engine engine_;
    InputRecorder recorder_{720, 1280};
    long long frames_ = 0;
};

}  // namespace
}  // namespace jc

int main() {
    jc::WholeRun run;
    if (!run.Play()) return 1;
    std::fputs(run.Script().c_str(), stdout);
    return 0;
}
