// The keys on the menus and the panels: the focus ring, where each key moves it and what Enter
// and Space do there, which is what a tap on the focused button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/GlobalConsts.h"
#include "frontend/KeyFocus.h"
#include "frontend/Sound.h"
#include "frontend/menu/HelpPanel.h"
#include "frontend/menu/Menumove.h"
#include "input/Touch.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "progress/DataLoader.h"
#include "progress/StoredLevelTable.h"
#include "progress/level.h"
#include "progress/screens/SelectMapTouch.h"
#include "tests/board_fixtures.h"
#include "tests/key_driver.h"
#include "tests/menu_driver.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

// The name of the button the ring is on, or "" while the ring is hidden.
std::string Focused() {
    const Ref<SceneObject> o = Find("KeyFocus");
    const Ref<KeyFocus> focus = o ? o->GetComponent<KeyFocus>() : Ref<KeyFocus>();
    if (!focus || !focus->ring() || !focus->ring()->activeSelf() || !focus->focused()) return "";
    return focus->focused()->name();
}

// The level number on the focused level button, or 0.
int FocusedLevel() {
    const Ref<KeyFocus> focus = Find("KeyFocus")->GetComponent<KeyFocus>();
    const SceneObject* b = focus->focused().get();
    const Ref<level> l = b ? b->GetComponent<level>() : Ref<level>();
    return l ? l->map->Level : 0;
}

struct Case {
    const char* keys;
    std::string focused;  // after the keys ("" when they leave the screen)
    std::string scene;    // the scene after the keys and a second
};

TEST(MenuKeysTest, EachKeyOnTheHomeMenu) {
    // Test that on the home menu the first key shows the ring on "Arcade"; that the arrows move
    // it to the nearest button that way and Tab and Shift+Tab along the reading order, round
    // and round; that a button under the folded drawer's handle cannot take it; and that Enter
    // or Space on a button is its tap: "Arcade" opens the world screen, "classic" a classic
    // game, the handle the drawer; and that the back key still ends the game.
    const Case cases[] = {
        {"Down", "Arcade", GlobalConsts::SCENE_HOME},
        {"Space", "Arcade", GlobalConsts::SCENE_HOME},
        {"Down Down", "classic", GlobalConsts::SCENE_HOME},
        {"S S S", "drawer", GlobalConsts::SCENE_HOME},
        {"Down Down Down Right", "drawer", GlobalConsts::SCENE_HOME},
        {"Down Up", "more", GlobalConsts::SCENE_HOME},
        {"Down Tab", "classic", GlobalConsts::SCENE_HOME},
        {"Down Tab Tab Tab", "more", GlobalConsts::SCENE_HOME},
        {"Down Tab Tab Tab Tab", "Arcade", GlobalConsts::SCENE_HOME},
        {"Down Shift+Tab", "more", GlobalConsts::SCENE_HOME},
        {"Down Enter", "", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Space", "", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Down Enter", "", GlobalConsts::SCENE_PLAY},
        {"Down Down Down Enter", "drawer", GlobalConsts::SCENE_HOME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        test::TestGame game;
        test::ToHome(game);
        test::TypeKeys(game, c.keys);
        if (!c.focused.empty()) {
            EXPECT_EQ(Focused(), c.focused);
        }
        game.Seconds(1);
        EXPECT_EQ(game.engine().sceneName(), c.scene);
    }
    test::TestGame game;
    test::ToHome(game);
    test::TypeKeys(game, "Down Back");
    EXPECT_TRUE(game.engine().quitRequested());
}

TEST(MenuKeysTest, TheDrawerByKeys) {
    // Test that once the drawer is open by keys its buttons take the focus in a row, the
    // calmer flashes switch first, then sound, help, music and the handle; that Enter on a
    // switch turns it over and keeps it in the store; and that the handle folds the drawer
    // again, its buttons then out of reach.
    test::TestGame game;
    test::ToHome(game);
    test::TypeKeys(game, "Down Down Down Enter");
    game.Seconds(1);
    const char* row[] = {"music", "help", "sound", "calm"};
    for (const char* name : row) {
        test::TypeKeys(game, "Left");
        EXPECT_EQ(Focused(), name);
    }
    test::TypeKeys(game, "Enter");
    EXPECT_EQ(game.store().GetString("calmflashes", ""), "ON");
    EXPECT_EQ(test::PictureOf("calm"), "button_calm_on");
    test::TypeKeys(game, "Right Space");
    EXPECT_EQ(game.store().GetString("sound", ""), "OFF");
    test::TypeKeys(game, "Right Right Enter");
    EXPECT_EQ(game.store().GetString("music", ""), "OFF");
    test::TypeKeys(game, "Right Enter");
    game.Seconds(1);
    EXPECT_FALSE(Find("Menumove")->GetComponent<Menumove>()->isMove);
    test::TypeKeys(game, "Tab");
    EXPECT_EQ(Focused(), "more") << "a folded button took the focus";
}

TEST(MenuKeysTest, TheHomePanelsByKeys) {
    // Test that Enter on the star opens Records with the ring on its close button and Enter
    // there closes it, the ring back on the star; and that How to play opens with the ring on
    // its next arrow, Enter turns its pages, and the back key closes it, the ring back on "?".
    test::TestGame game;
    test::ToHome(game);
    test::TypeKeys(game, "Down Up Enter");
    game.Frames(2);  // the panel opens, and the ring finds it
    ASSERT_TRUE(Find("RecordsPanel"));
    EXPECT_EQ(Focused(), "close");
    test::TypeKeys(game, "Enter");
    game.Frames(2);
    EXPECT_FALSE(Find("RecordsPanel"));
    EXPECT_EQ(Focused(), "more");

    test::TypeKeys(game, "Down Down Down Enter");
    game.Seconds(1);
    test::TypeKeys(game, "Left Left Enter");
    game.Frames(2);
    ASSERT_TRUE(Find("HelpPanel"));
    EXPECT_EQ(Focused(), "next");
    test::TypeKeys(game, "Enter Enter");
    EXPECT_EQ(Find("HelpPanel")->GetComponent<HelpPanel>()->page, 2);
    test::TypeKeys(game, "Left Enter");
    EXPECT_EQ(Find("HelpPanel")->GetComponent<HelpPanel>()->page, 1);
    test::TypeKeys(game, "Back");
    game.Frames(2);
    EXPECT_FALSE(Find("HelpPanel"));
    EXPECT_EQ(Focused(), "help");
}

TEST(MenuKeysTest, AKeyHeldOnAButtonShowsItsHeldPictureUntilItsRelease) {
    // Test that while Enter is held on "Arcade" the button shows its held picture and nothing
    // happens yet, and that the release is the tap.
    test::TestGame game;
    test::ToHome(game);
    test::TypeKeys(game, "Down");
    test::KeyDown(game, Key::Enter);
    game.Frames(5);
    EXPECT_EQ(test::PictureOf("Arcade"), "button_arcade_pressed");
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    test::KeyUp(game, Key::Enter);
    game.Frames(3);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_WORD_SELECT);
}

TEST(MenuKeysTest, ThePointerHidesTheRingAndTheKeyThatBringsItBackOnlyShowsIt) {
    // Test that a press of the pointer hides the ring and that the next key shows it on the
    // button it was on, without moving it; the key after that moves it.
    test::TestGame game;
    test::ToHome(game);
    test::TypeKeys(game, "Down Down");
    ASSERT_EQ(Focused(), "classic");
    test::Tap(game, Vec2{0, -4});
    EXPECT_EQ(Focused(), "");
    test::TypeKeys(game, "Up");
    EXPECT_EQ(Focused(), "classic");
    test::TypeKeys(game, "Up");
    EXPECT_EQ(Focused(), "Arcade");
}

TEST(MenuKeysTest, EachKeyOnTheWorldScreen) {
    // Test that on the world screen the ring starts on the newest open world; that a locked
    // world takes the focus but Enter on it does nothing; that Enter on an open world opens
    // its levels and on the back button goes home; and that the back key goes home.
    const Case cases[] = {
        {"Down", "World1", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Down", "World2", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Down Enter", "World2", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Down Down", "World3", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Up", "back", GlobalConsts::SCENE_WORD_SELECT},
        {"Down Enter", "", GlobalConsts::SCENE_MAP_SELECT},
        {"Down Up Enter", "back", GlobalConsts::SCENE_HOME},
        {"Back", "", GlobalConsts::SCENE_HOME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        test::TestGame game;
        test::ToWorld(game);
        test::TypeKeys(game, c.keys);
        if (c.scene == GlobalConsts::SCENE_WORD_SELECT) {
            EXPECT_EQ(Focused(), c.focused);
        }
        game.Seconds(1);
        EXPECT_EQ(game.engine().sceneName(), c.scene);
    }
    // With the second world open, it takes the focus first.
    test::TestGame game;
    test::ToWorld(game);
    test::OpenLevels({{100, 0}});
    test::ToLevels(game, 1);
    test::ToWorldFromLevels(game);
    test::TypeKeys(game, "Down");
    EXPECT_EQ(Focused(), "World2");
}

TEST(MenuKeysTest, EachKeyOnTheLevelScreen) {
    // Test that on the level screen the ring starts on the newest open level of the page; that
    // the arrows move it over the grid, a locked level taking it but Enter on it doing nothing;
    // that right past the page's right edge turns to the next page and left past its left
    // edge back, the ring on the same row at the edge the page comes in from, and nowhere past
    // the first page; that up from the top row reaches the back button; and that Enter starts
    // a level and the back key returns to the world screen.
    struct LevelCase {
        const char* keys;
        int level;  // focused after the keys and a second; 0 none (the back button)
        int page;   // GroupIndex after them
        std::string scene;
    };
    const LevelCase cases[] = {
        {"Down", 3, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Right", 4, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Right Enter", 4, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Down", 7, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Left Left Left", 1, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Right Right", 21, 1, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Down Right Right", 25, 1, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Right Right Left", 4, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Up", 0, 0, GlobalConsts::SCENE_MAP_SELECT},
        {"Down Enter", 0, 0, GlobalConsts::SCENE_PLAY},
        {"Down Up Enter", 0, 0, GlobalConsts::SCENE_WORD_SELECT},
        {"Back", 0, 0, GlobalConsts::SCENE_WORD_SELECT},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.keys);
        test::TestGame game;
        test::ToWorld(game);
        test::OpenLevels({{2, 1}, {3, 0}});
        test::ToLevels(game, 1);
        std::string keys = c.keys;
        // Each page turn waits for the strip to come to rest.
        std::size_t at = 0;
        while (at < keys.size()) {
            const std::size_t end = std::min(keys.find(' ', at), keys.size());
            test::TypeKeys(game, keys.substr(at, end - at));
            game.Seconds(1);
            at = end + 1;
        }
        EXPECT_EQ(game.engine().sceneName(), c.scene);
        if (c.scene != GlobalConsts::SCENE_MAP_SELECT) continue;
        EXPECT_EQ(FocusedLevel(), c.level);
        if (c.level == 0 && c.keys != std::string("Back")) {
            EXPECT_EQ(Focused(), "btn_back");
        }
        EXPECT_EQ(SelectMapTouch::GroupIndex, c.page);
    }
}

// The play screen on a board without moves, as the panel tests have it.
struct PanelBoard {
    explicit PanelBoard(int mode) {
        Sound::isSound = true;
        DataLoader::DataPlayer = LoadLevelTable();
        test::StartPlayBoard(game, assets, mode, test::Codes(1), test::NoMoveRows());
    }
    test::TempAssets assets;
    test::TestGame game{{.assets = assets.path()}};
};

TEST(MenuKeysTest, EachKeyOnThePanels) {
    // Test that each panel over the board takes the keys with the ring on its main button
    // ("resume", "restart", "next"), that the arrows move it along the row and Enter or Space
    // does what a tap does there; and that P pauses and the back key closes the pause panel.
    struct PanelCase {
        const char* panel;  // "pause" (P), "lose" or "win"
        const char* keys;
        std::string focused;
        std::string scene;  // after a second
        bool paused;
    };
    const PanelCase cases[] = {
        {"pause", "", "resume", GlobalConsts::SCENE_PLAY, true},
        {"pause", "Right", "restart", GlobalConsts::SCENE_PLAY, true},
        {"pause", "Left", "menu", GlobalConsts::SCENE_PLAY, true},
        {"pause", "Enter", "", GlobalConsts::SCENE_PLAY, false},
        {"pause", "Back", "", GlobalConsts::SCENE_PLAY, false},
        {"pause", "Left Space", "", GlobalConsts::SCENE_MAP_SELECT, false},
        {"lose", "", "restart", GlobalConsts::SCENE_PLAY, false},
        {"lose", "Left", "menu", GlobalConsts::SCENE_PLAY, false},
        {"lose", "Left Enter", "", GlobalConsts::SCENE_MAP_SELECT, false},
        {"win", "", "next", GlobalConsts::SCENE_PLAY, false},
        {"win", "Left Left", "menu", GlobalConsts::SCENE_PLAY, false},
        {"win", "Left Left Enter", "", GlobalConsts::SCENE_MAP_SELECT, false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + ": " + c.keys);
        PanelBoard b(1);
        const std::string panel = c.panel;
        test::TypeKeys(b.game, "Right");  // onto the keys: the cursor shows
        if (panel == "pause") {
            test::TypeKeys(b.game, "P");
            b.game.Seconds(0.3);
        } else {
            Menu& menu = *Find("top")->GetComponent<Menu>();
            if (panel == "lose") menu.LoseUI->SetActive(true);
            if (panel == "win") menu.Win();
            b.game.Frames(2);
        }
        test::TypeKeys(b.game, c.keys);
        b.game.Frames(1);
        if (!c.focused.empty()) {
            EXPECT_EQ(Focused(), c.focused);
        }
        b.game.Seconds(1);
        EXPECT_EQ(b.game.engine().sceneName(), c.scene);
        if (c.scene == GlobalConsts::SCENE_PLAY) {
            EXPECT_EQ(Touch::isPause, c.paused);
        }
    }
}

TEST(MenuKeysTest, AWholeLevelFromTheHomeMenuToNextByKeysAlone) {
    // Test that the keys alone take a player from the home menu through the world and level
    // screens onto level 1, win it with the bot playing through the board's cursor, and go on
    // with "next" on the win panel: level 1's result is kept, level 2 opened and started.
    test::TestGame game;
    test::ToHome(game);
    // The first key puts the player on the keys; each screen after takes them at once, its
    // ring on "Arcade", on the newest open world, on the newest open level.
    const std::pair<const char*, const char*> walk[] = {
        {"Down Enter", GlobalConsts::SCENE_WORD_SELECT},
        {"Enter", GlobalConsts::SCENE_MAP_SELECT},
        {"Enter", GlobalConsts::SCENE_PLAY}};
    for (const auto& [keys, scene] : walk) {
        test::TypeKeys(game, keys);
        game.Seconds(0.5);
        ASSERT_EQ(game.engine().sceneName(), scene);
    }
    ASSERT_EQ(MapLoader::MapPlayer->Level, 1);
    Bot bot(game.engine(), game.backend(), Bot::Style::Solver);
    bot.SetKeys(true);
    bot.Play(test::FramesIn(200));
    ASSERT_TRUE(Menu::IsWin) << bot.Summary();
    game.Frames(2);
    EXPECT_EQ(Focused(), "next");
    test::TypeKeys(game, "Enter");
    game.Seconds(0.5);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    ASSERT_EQ(MapLoader::MapPlayer->Level, 2);
    const std::vector<PlayerRef> table = LoadLevelTable();
    EXPECT_GE(table[0]->Stars, 1);
    EXPECT_GT(table[0]->HightScore, 0);
    EXPECT_TRUE(table[1]->UnLocked);
}

TEST(MenuKeysTest, TheLosePanelSaysWhyTheGameEnded) {
    // Test that the lose panel says "Time's up" for a campaign level and "No more moves" for a
    // classic game.
    for (const auto& [mode, line] : {std::pair{1, "Time's up"}, std::pair{0, "No more moves"}}) {
        PanelBoard b(mode);
        Find("top")->GetComponent<Menu>()->LoseUI->SetActive(true);
        b.game.Frames(1);
        EXPECT_EQ(Find("Reason")->GetComponent<Text>()->text, line);
    }
}

}  // namespace
}  // namespace jc
