// The menu driver.
#include "tests/menu_driver.h"

#include <gtest/gtest.h>

#include "frontend/GlobalConsts.h"
#include "platform/presentation.h"
#include "progress/PlayerPrefsSerializer.h"

namespace jc::test {

Vec2 At(std::string_view name) {
    const Ref<SceneObject> o = Find(name);
    EXPECT_TRUE(o) << "no object '" << name << "'";
    // A missing name has already failed the test without ending it, so a zero point is handed
    // back, and a tap there lands at the world's origin instead of reading a null object.
    return o ? o->position().xy() : Vec2{};
}

std::string PictureOf(std::string_view name) {
    const Ref<SceneObject> o = Find(name);
    // Each gap gets its own text, so a failed comparison tells a missing object from one that has
    // no sprite.
    if (!o) return "(no object)";
    const Ref<Sprite> s = o->GetComponent<Sprite>();
    if (!s) return "(no sprite)";
    const std::string_view folder = "Sprites/";
    return s->sprite.starts_with(folder) ? s->sprite.substr(folder.size()) : s->sprite;
}

void Tap(TestGame& game, Vec2 world) {
    game.PressAt(world);
    game.Frames(1);
    game.ReleaseAt(world);
    game.Frames(1);
}

void PressMoveRelease(TestGame& game, Vec2 from, Vec2 to) {
    game.PressAt(from);
    game.Frames(1);
    game.backend().MoveTo(game.ToScreen(to));
    game.Frames(1);
    game.ReleaseAt(to);
    game.Frames(1);
}

int FramesUntilScene(TestGame& game, std::string_view scene, int most) {
    for (int n = 1; n <= most; ++n) {
        game.Frames(1);
        // n counts the frame just run, so a scene that comes in at once gives 1, and callers can
        // take a result above 0 as arrival.
        if (game.engine().sceneName() == scene) return n;
    }
    return -1;
}

void ToHome(TestGame& game) {
    game.Load(GlobalConsts::SCENE_LOADING);
    // The fatal assertion leaves only this function: ToWorld still goes on to its tap when the
    // home menu never came.
    ASSERT_GT(FramesUntilScene(game, GlobalConsts::SCENE_HOME), 0);
}

void OpenDrawer(TestGame& game) {
    Tap(game, "drawer");
    game.Seconds(1.0);
}

void ToWorld(TestGame& game) {
    ToHome(game);
    Tap(game, "Arcade");
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
}

void ToLevels(TestGame& game, int number) {
    game.Back();
    game.Frames(1);
    Tap(game, "Arcade");
    Tap(game, "World" + std::to_string(number));
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
}

void ToWorldFromLevels(TestGame& game) {
    game.Back();
    game.Frames(1);
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
}

void OpenLevels(const std::vector<std::pair<int, int>>& levelsAndStars) {
    PlayerPrefsSerializer table;
    table.Maps = table.LoadPref();
    // The lookups below are unchecked, so a shorter table ends here, before an entry is changed or
    // stored. Level numbers start at 1: level 297 is index 296.
    ASSERT_GE(table.Maps.size(), 297u);
    for (const auto& [lv, stars] : levelsAndStars) {
        table.Maps[static_cast<std::size_t>(lv - 1)]->UnLocked = true;
        table.Maps[static_cast<std::size_t>(lv - 1)]->Stars = stars;
    }
    table.SavePref();
}

}  // namespace jc::test
