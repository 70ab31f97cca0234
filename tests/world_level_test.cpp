// The world and level screens: the world page from the store, the locks, the level buttons and
// their numbers, paging by drag with its 20-pixel rule and its trailing reference, the page
// kept per world, and the ways back.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "frontend/GlobalConsts.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "progress/WorldData.h"
#include "progress/level.h"
#include "progress/screens/GroupMove.h"
#include "progress/screens/SelectMapTouch.h"
#include "progress/screens/WorldTouch.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

using test::At;
using test::PictureOf;
using test::Tap;

// The level screen's button for `lv` (1..297) of the world it shows.
Ref<SceneObject> ButtonOf(int lv) {
    Ref<SceneObject> found;
    Engine::current().ForEachObject([&](SceneObject& o) {
        if (const Ref<level> l = o.GetComponent<level>(); l && l->map->Level == lv)
            found = Ref<SceneObject>(o);
    });
    return found;
}

std::string NumberOn(const Ref<SceneObject>& button) {
    return button->Child(1)->GetComponent<Text>()->text;
}

int Page() {
    return SelectMapTouch::GroupIndex;
}

TEST(WorldScreenTest, WhateverTheStoreNamesTheOnePageShowsAllThreeWorldsWithoutPageDots) {
    // Test that the world screen, which shows every world on its one page, puts the three
    // world buttons inside the view under its own title whatever "WORLD" holds (absent, a
    // hand-edited 1 or 2, a value naming no world), and shows no page dots.
    for (const int stored : {-1, 1, 2, 7}) {
        SCOPED_TRACE(stored);
        test::TestGame game;
        if (stored >= 0) game.store().SetInt("WORLD", stored);
        test::ToWorld(game);
        EXPECT_EQ(WorldTouch::WorldIndex, 0);
        EXPECT_FLOAT_EQ(Find("Worlds")->localPosition.x, 0);
        for (const char* name : {"World1", "World2", "World3"}) {
            const Vec2 p = game.ToScreen(At(name));
            EXPECT_TRUE(p.x > 0 && p.x < 720 && p.y > 0 && p.y < 1280) << name;
        }
        for (int d = 0; d < 3; ++d)
            EXPECT_FALSE(Find("Dot" + std::to_string(d + 1))) << d;
        EXPECT_EQ(PictureOf("Title"), "title_worlds");
    }
}

TEST(WorldScreenTest, EachWorldCarriesItsOwnNameAndALockedOneIsDimmed) {
    // Test that every world button shows its own world's name, the locked ones too but dimmed,
    // and that a world once opened shows its name as brightly as the first.
    test::TestGame game;
    test::ToWorld(game);
    const char* names[3] = {"Starlight", "Crystal Caves", "Sunset Dunes"};
    const auto nameOf = [](int w) {
        const Ref<SceneObject> label = Find("World" + std::to_string(w + 1))->FindChild("Name");
        return label ? label->GetComponent<Text>() : Ref<Text>();
    };
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        const Ref<Text> name = nameOf(w);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text, names[w]);
        EXPECT_EQ(name->color.a<1, w> 0) << "dimmed while locked";
    }
    test::OpenLevels({{100, 0}});
    test::ToLevels(game, 1);
    test::ToWorldFromLevels(game);
    EXPECT_EQ(nameOf(1)->color.a, nameOf(0)->color.a);
    EXPECT_LT(nameOf(2)->color.a, 1);
}

TEST(WorldScreenTest, AllThreeWorldsAreOnThePageTheScreenShows) {
    // Test that with the strip where the screen puts it every world button lies inside the view.
    test::TestGame game;
    test::ToWorld(game);
    for (const char* name : {"World1", "World2", "World3"}) {
        const Vec2 p = game.ToScreen(At(name));
        EXPECT_GT(p.x, 0) << name;
        EXPECT_LT(p.x, 720) << name;
        EXPECT_GT(p.y, 0) << name;
        EXPECT_LT(p.y, 1280) << name;
    }
}

TEST(WorldScreenTest, ATapOnAnOpenWorldOpensItsLevelsAndALockedWorldCannotBeTapped) {
    // Test that a fresh game has world 1 open (its counter "1/99", no lock) and worlds 2 and 3
    // locked, that tapping a locked world does nothing, and that each open world opens the
    // level screen on its own levels at once.
    test::TestGame game;
    test::ToWorld(game);
    EXPECT_EQ(Find("World1")->Child(1)->GetComponent<Text>()->text, "1/99");
    EXPECT_FALSE(Find("World1")->Child(0)->activeSelf());
    for (const char* locked : {"World2", "World3"}) {
        Tap(game, locked);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT) << locked;
    }
    test::OpenLevels({{100, 0}, {199, 0}});
    test::ToLevels(game, 1);
    test::ToWorldFromLevels(game);  // a world screen that has loaded the table as changed
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w);
        Tap(game, "World" + std::to_string(w + 1));
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
        EXPECT_EQ(WorldData::world, w);
        EXPECT_EQ(SelectMapTouch::world, w + 1);
        ASSERT_EQ(WorldData::Maps.size(), 99u);
        EXPECT_TRUE(WorldData::Maps.front() == DataLoader::DataPlayer[99 * w]);
        EXPECT_EQ(PictureOf("Title"), "title_world" + std::to_string(w + 1));
        test::ToWorldFromLevels(game);
    }
}

TEST(LevelScreenTest, NinetyNineButtonsOnFivePagesShowTheirNumbersWithinTheWorld) {
    // Test that a world's 99 levels are laid out 20 to a page and 19 on the last, four to a row,
    // and that levels 100, 198 and 199 show 1, 99 and 1.
    test::TestGame game;
    test::ToWorld(game);
    test::OpenLevels({{100, 1}, {198, 2}, {199, 3}});
    test::ToLevels(game, 2);
    const int expected[] = {20, 20, 20, 20, 19};
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(Find("Group" + std::to_string(g + 1))->childCount(), expected[g]) << g;
    EXPECT_EQ(NumberOn(ButtonOf(100)), "1");
    EXPECT_EQ(NumberOn(ButtonOf(198)), "99");
    EXPECT_EQ(ButtonOf(198)->Child(0)->GetComponent<Sprite>()->sprite, "Sprites/level_stars2");
    const Ref<SceneObject> first = ButtonOf(100), fourth = ButtonOf(103), fifth = ButtonOf(104);
    EXPECT_FLOAT_EQ(fourth->localPosition.x - first->localPosition.x, 3);
    EXPECT_FLOAT_EQ(fifth->localPosition.x, first->localPosition.x);
    EXPECT_FLOAT_EQ(fifth->localPosition.y - first->localPosition.y, -1.15f);
    test::ToWorldFromLevels(game);
    Tap(game, "World3");
    EXPECT_EQ(NumberOn(ButtonOf(199)), "1");
}

TEST(LevelScreenTest, ALockedLevelShowsTheLockedLookAndCannotBeTapped) {
    // Test that a locked level has the locked picture, no star and no number, and that a tap on
    // it starts nothing, while an open one next to it starts its level.
    test::TestGame game;
    test::ToWorld(game);
    Tap(game, "World1");
    const Ref<SceneObject> locked = ButtonOf(2);
    EXPECT_EQ(locked->GetComponent<Sprite>()->sprite, "Sprites/level_button_locked");
    EXPECT_FALSE(locked->Child(0)->activeSelf());
    EXPECT_EQ(NumberOn(locked), "");
    Tap(game, locked->position().xy());
    game.Seconds(0.5);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
    EXPECT_EQ(ButtonOf(1)->GetComponent<Sprite>()->sprite, "Sprites/level_button");
    EXPECT_EQ(NumberOn(ButtonOf(1)), "1");
    Tap(game, ButtonOf(1)->position().xy());
    game.Seconds(0.5);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
}

// Press on level 1, move the held pointer `dx` screen pixels sideways, release there.
void DragFromLevel1(test::TestGame& game, float dx) {
    const Vec2 from = game.ToScreen(ButtonOf(1)->position().xy());
    game.backend().Press(from);
    game.Frames(1);
    game.backend().MoveTo({from.x + dx, from.y});
    game.Frames(1);
    game.backend().Release({from.x + dx, from.y});
    game.Frames(1);
}

TEST(LevelScreenTest, ADragIsMoreThanTwentyPixels) {
    // Test that a press moved 20 pixels and let go is still a tap on the level, and one moved
    // 20.5 pixels is a drag that pages on and starts nothing.
    {
        test::TestGame game;
        test::ToWorld(game);
        Tap(game, "World1");
        DragFromLevel1(game, -20);
        EXPECT_EQ(test::FramesUntilScene(game, GlobalConsts::SCENE_PLAY, 30), 9);
    }
    {
        test::TestGame game;
        test::ToWorld(game);
        Tap(game, "World1");
        DragFromLevel1(game, -20.5f);
        game.Seconds(1);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
        EXPECT_EQ(Page(), 1);
        EXPECT_FLOAT_EQ(Find("Groups")->localPosition.x, -5.5f);
        EXPECT_EQ(PictureOf("Dot2"), "dot_current");
    }
}

TEST(LevelScreenTest, ADragPastTheFirstOrTheLastPageIsADragThatGoesNowhere) {
    // Test that dragging right on the first page or left on the last one changes neither the
    // page nor the stored page, yet its release over a level is no tap.
    struct Case {
        int page;
        float dx;
    };
    for (const Case c : {Case{0, 60}, Case{4, -60}}) {
        SCOPED_TRACE(c.page);
        test::TestGame game;
        if (c.page) game.store().SetInt("WORLD1GROUPMAP", c.page);
        test::ToWorld(game);
        test::OpenLevels({{81, 0}});
        test::ToLevels(game, 1);
        ASSERT_EQ(Page(), c.page);
        const Vec2 on =
            game.ToScreen(Find("Group" + std::to_string(c.page + 1))->Child(0)->position().xy());
        game.backend().Press(on);
        game.Frames(1);
        game.backend().MoveTo({on.x + c.dx, on.y});
        game.Frames(1);
        game.backend().Release(on);
        game.Frames(1);
        game.Seconds(1);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(game.store().HasKey("WORLD1GROUPMAP"), c.page != 0);
        EXPECT_EQ(game.store().GetInt("WORLD1GROUPMAP", 0), c.page);
    }
}

TEST(LevelScreenTest, ThePageIsStoredWhenTheChangeBeginsSoLeavingMidSlideReopensThere) {
    // Test that a drag stores the page it aims at before the strip arrives, for that world only,
    // and that leaving by the back key during the slide and coming back opens on that page.
    test::TestGame game;
    test::ToWorld(game);
    Tap(game, "World1");
    const Vec2 from = game.ToScreen(At("Dot3") + Vec2{0, 4});
    game.backend().Press(from);
    game.Frames(1);
    game.backend().MoveTo({from.x - 40, from.y});
    game.Frames(1);
    EXPECT_EQ(game.store().GetInt("WORLD1GROUPMAP", -1), 1);
    EXPECT_EQ(Page(), 0);  // the strip is on its way
    game.backend().Release({from.x - 40, from.y});
    game.Back();
    game.Frames(1);
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
    EXPECT_FALSE(game.store().HasKey("WORLD2GROUPMAP"));
    Tap(game, "World1");
    EXPECT_EQ(Page(), 1);
    EXPECT_FLOAT_EQ(Find("Groups")->localPosition.x, -5.5f);
    EXPECT_EQ(PictureOf("Dot2"), "dot_current");
}

TEST(LevelScreenTest, TheDragReferenceTrailsTheHeldPointerByFourTenthsOfASecond) {
    // Test that the drag is measured from where the pointer was 0.4 s before: a pointer that
    // crept 12 pixels, rested and then moved 15 more is not dragging, and its release is a tap;
    // a drag after a rest turns the page at a player's slow pace as at a quick one, and its
    // release over an open level starts nothing.
    struct Case {
        const char* what;
        int pressOn;     // the level pressed
        float creep;     // pixels crept left, one a frame, before the rest
        double rest;     // seconds held still
        float distance;  // then pixels dragged left,
        float speed;     // this many a frame
        int page;
        bool starts;
    };
    const Case cases[] = {
        {"creep, rest, a small move", 1, 12, 0.5, 15, 15, 0, true},
        {"rest, then a slow drag", 8, 0, 0.5, 120, 4, 1, false},
        {"a long rest, then a slower drag within the level", 8, 0, 2, 66, 2, 1, false},
        {"no rest, a quick drag", 8, 0, 0, 240, 12, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::ToWorld(game);
        test::OpenLevels({{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
        test::ToLevels(game, 1);
        const Vec2 from = game.ToScreen(ButtonOf(c.pressOn)->position().xy());
        game.backend().Press(from);
        game.Frames(1);
        float x = from.x;
        for (int i = 0; i < static_cast<int>(c.creep); ++i) {
            game.backend().MoveTo({x -= 1, from.y});
            game.Frames(1);
        }
        game.Seconds(c.rest);
        for (float moved = 0; moved < c.distance; moved += c.speed) {
            game.backend().MoveTo({x -= c.speed, from.y});
            game.Frames(1);
        }
        game.backend().Release({x, from.y});
        game.Frames(1);
        EXPECT_EQ(test::FramesUntilScene(game, GlobalConsts::SCENE_PLAY, 60) > 0, c.starts);
        EXPECT_EQ(Page(), c.page);
    }
}

TEST(LevelScreenTest, TheStripPagesByTheDirectionOfItsLastStep) {
    // Test that two drags to the left page on twice and one to the right pages back.
    test::TestGame game;
    test::ToWorld(game);
    Tap(game, "World1");
    const Vec2 from = game.ToScreen(At("Dot3") + Vec2{0, 4});
    for (const auto& [dx, page] :
         {std::pair{-40.0f, 1}, std::pair{-40.0f, 2}, std::pair{40.0f, 1}}) {
        game.backend().Press(from);
        game.Frames(1);
        game.backend().MoveTo({from.x + dx, from.y});
        game.Frames(1);
        game.backend().Release({from.x + dx, from.y});
        game.Seconds(1);
        EXPECT_EQ(Page(), page);
        EXPECT_FLOAT_EQ(Find("Groups")->localPosition.x, -5.5f * static_cast<float>(page));
        EXPECT_EQ(Find("Groups")->GetComponent<GroupMove>()->X, GroupMove::kIdle);
    }
}

}  // namespace
}  // namespace jc
