// The home menu's panels: "?" opens How to play and the star Records; each holds the menu's
// input while it shows and gives it back as it found it; How to play pages by drag and by its
// arrows; Records tells what the save holds.
#include <gtest/gtest.h>

#include <string>

#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "frontend/menu/Menumove.h"
#include "platform/presentation.h"
#include "tests/menu_driver.h"

namespace jc {
namespace {

using test::At;
using test::Tap;

std::string TextOf(const char* name) {
    const Ref<SceneObject> o = Find(name);
    return o ? o->GetComponent<Text>()->text : "(no object)";
}

bool DrawerOpen() {
    return Find("Menumove")->GetComponent<Menumove>()->isMove;
}

// From a fresh start to the home menu by way of the world screen, so the save has its table.
void ToHomeWithTable(test::TestGame& game) {
    test::ToWorld(game);
    game.Back();
    game.Frames(1);
    ASSERT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
}

TEST(HomePanelsTest, EachPanelHoldsTheMenuWhileOpenAndGivesItBackAsItFoundIt) {
    // Test that "?" in the drawer opens How to play and the star opens Records, with a click;
    // that while one shows, "Arcade" under it, the drawer handle and the back key do nothing;
    // and that its close button or the back key closes it, leaving the game running and the
    // drawer as open as it was, after which the menu's buttons work again.
    struct Case {
        const char* opener;
        const char* panel;
        bool byBackKey;
    };
    const Case cases[] = {{"help", "HelpPanel", false},
                          {"help", "HelpPanel", true},
                          {"more", "RecordsPanel", false},
                          {"more", "RecordsPanel", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + (c.byBackKey ? ", back key" : ", close"));
        test::TestGame game;
        Sound::isSound = true;
        ToHomeWithTable(game);
        test::OpenDrawer(game);
        ASSERT_TRUE(DrawerOpen());
        const int clicks = game.audio().CountPlayed("Sound/click");
        Tap(game, c.opener);
        ASSERT_TRUE(Find(c.panel));
        EXPECT_EQ(game.audio().CountPlayed("Sound/click"), clicks + 1);

        const Vec2 arcade = At("Arcade");
        Tap(game, arcade);
        Tap(game, At("drawer"));
        game.Seconds(1);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
        EXPECT_TRUE(DrawerOpen());
        EXPECT_TRUE(Find(c.panel)) << "a press under the panel closed it";

        if (c.byBackKey) {
            game.Back();
            game.Frames(1);
        } else {
            Tap(game, "close");
        }
        EXPECT_FALSE(Find(c.panel));
        game.Frames(2);
        EXPECT_FALSE(game.engine().quitRequested());
        EXPECT_TRUE(DrawerOpen());
        Tap(game, arcade);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
    }
}

TEST(HomePanelsTest, HowToPlayPagesByDragAndArrowsWithinItsPages) {
    // Test that How to play opens on its first page, that a drag to the left or "next" shows
    // the next page and a drag to the right or "prev" the one before, one page a press even
    // when the drag began on an arrow, never past the first or the last, and that it opens on
    // the first page again.
    test::TestGame game;
    ToHomeWithTable(game);
    test::OpenDrawer(game);
    Tap(game, "help");
    const auto page = [] { return TextOf("Heading"); };
    const std::string first = page();
    EXPECT_EQ(first, "SWAP TO MATCH");
    EXPECT_EQ(test::PictureOf("Dot"), "dot_current");
    const Vec2 middle = At("HelpPanel");

    test::PressMoveRelease(game, middle, middle + Vec2{-0.6f, 0});
    const std::string second = page();
    EXPECT_NE(second, first);
    Tap(game, "next");
    const std::string third = page();
    EXPECT_NE(third, second);
    test::PressMoveRelease(game, middle, middle + Vec2{0.6f, 0});
    EXPECT_EQ(page(), second);
    Tap(game, "prev");
    EXPECT_EQ(page(), first);
    Tap(game, "prev");
    test::PressMoveRelease(game, middle, middle + Vec2{0.6f, 0});
    EXPECT_EQ(page(), first) << "past the first page";

    // A drag across "next", let go on it, turns one page and is no tap on it as well.
    test::PressMoveRelease(game, At("next") + Vec2{0.2f, 0}, At("next") + Vec2{-0.2f, 0});
    EXPECT_EQ(page(), second);

    std::string last;
    for (int i = 0; i < 12; ++i) {
        last = page();
        Tap(game, "next");
    }
    EXPECT_EQ(page(), last) << "past the last page";
    EXPECT_EQ(page(), "KEYS AND GAMEPAD");

    Tap(game, "close");
    Tap(game, "help");
    EXPECT_EQ(page(), first);
}

TEST(HomePanelsTest, RecordsTellsTheLevelsWonAndStarsOfEachWorldAndTheClassicBest) {
    // Test that Records shows, read from the save when it opens, the levels won of 99 and the
    // stars gathered of 297 in each world (an open level not won counts for neither) and the
    // best classic score.
    test::TestGame game;
    ToHomeWithTable(game);
    test::OpenLevels({{1, 3}, {2, 2}, {3, 1}, {4, 0}, {100, 3}});
    game.store().SetString("ClassicHightScore", "4321");
    Tap(game, "more");
    EXPECT_EQ(TextOf("Levels1"), "3/99");
    EXPECT_EQ(TextOf("Stars1"), "6/297");
    EXPECT_EQ(TextOf("Levels2"), "1/99");
    EXPECT_EQ(TextOf("Stars2"), "3/297");
    EXPECT_EQ(TextOf("Levels3"), "0/99");
    EXPECT_EQ(TextOf("Stars3"), "0/297");
    EXPECT_EQ(TextOf("ClassicBest"), "4321");

    Tap(game, "close");
    test::OpenLevels({{199, 2}});
    game.store().SetString("ClassicHightScore", "5000");
    Tap(game, "more");
    EXPECT_EQ(TextOf("Levels3"), "1/99");
    EXPECT_EQ(TextOf("Stars3"), "2/297");
    EXPECT_EQ(TextOf("ClassicBest"), "5000");
}

}  // namespace
}  // namespace jc
