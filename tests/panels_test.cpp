// The pause, lose and win panels of the play screen: the held-button rule, what each button
// does, the best score and the stars they show, the world page they leave for, the save a won
// level leaves, and the advertising calls in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/StoredLevelTable.h"
#include "progress/WorldData.h"
#include "tests/board_fixtures.h"
#include "tools/players/state_line.h"

namespace jc {
namespace {

Vec2 At(const char* name) {
    const Ref<SceneObject> o = Find(name);
    EXPECT_TRUE(o) << name;
    const Vec3 p = o ? o->position() : Vec3{};
    return {p.x, p.y};
}

// A press and, a frame later, its release: a panel button acts on the release.
void Click(test::TestGame& game, Vec2 world) {
    game.PressAt(world);
    game.Frames(1);
    game.ReleaseAt(world);
    game.Frames(1);
}

std::string SpriteOf(const char* name) {
    return Find(name)->GetComponent<Sprite>()->sprite;
}

std::string TextOf(const char* name) {
    return Find(name)->GetComponent<Text>()->text;
}

Menu& TheMenu() {
    return *Find("top")->GetComponent<Menu>();
}

// The play screen on a board without moves, with the sound cues recorded.
struct PanelBoard {
    explicit PanelBoard(int mode = 1) {
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, mode, test::Codes(1), test::NoMoveRows());
    }
    void Pause() {
        game.PressAt(At("pause"));
        game.ReleaseAt(At("pause"));
        game.Seconds(0.2);
        ASSERT_EQ(Time::timeScale(), 0);
    }
    int Clicks() { return game.audio().CountPlayed("Sound/click"); }

    test::TempAssets assets;
    test::TestGame game{{.assets = assets.path()}};
};

TEST(PanelsTest, APressUnderTheReopenedPausePanelReachesNoJewel) {
    // Test that after pausing, resuming and pausing again, pressing two neighbouring jewels
    // under the panel selects and swaps nothing.
    PanelBoard b;
    b.Pause();
    Click(b.game, At("resume"));
    ASSERT_EQ(Time::timeScale(), 1);
    ASSERT_FALSE(GameEditor::down);
    b.Pause();
    const Ref<Jewel> left = test::JewelAt(2, 4), right = test::JewelAt(3, 4);
    for (const Vec2 p : {test::BoardPoint(2, 4), test::BoardPoint(3, 4)}) {
        b.game.PressAt(p);
        b.game.ReleaseAt(p);
        b.game.Frames(1);
        EXPECT_FALSE(Find("Touch")->GetComponent<Touch>()->JewelSelected);
    }
    EXPECT_TRUE(test::JewelAt(2, 4) == left);
    EXPECT_TRUE(test::JewelAt(3, 4) == right);
    EXPECT_TRUE(Find("PausePanel"));
}

TEST(PanelsTest, EveryOpeningOfThePausePanelHidesTheBannerAndStopsTheBoard) {
    // Test that the second pause, by the button or the back key, hides the banner, locks the
    // board and stops the clock as the first did, and that resuming gives both back.
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "back key");
        PanelBoard b;
        Menu::isRun = true;
        const auto open = [&] {
            if (button) {
                b.Pause();
            } else {
                b.game.Back();
                b.game.Frames(2);
            }
        };
        open();
        Click(b.game, At("resume"));
        ASSERT_TRUE(Menu::isRun);
        b.game.Frames(3);
        b.game.ads().ClearCalls();
        open();
        ASSERT_TRUE(Find("PausePanel"));
        std::string last;
        for (const std::string& line : b.game.ads().calls())
            if (line.rfind("ShowBanner", 0) == 0 || line.rfind("HideBanner", 0) == 0) last = line;
        EXPECT_EQ(last.substr(0, last.find(' ')), "HideBanner");
        EXPECT_TRUE(GameEditor::down);
        EXPECT_FALSE(Menu::isRun);
        Click(b.game, At("resume"));
        EXPECT_FALSE(GameEditor::down);
        EXPECT_TRUE(Menu::isRun);
    }
}

TEST(PanelsTest, APanelButtonActsOnlyWhenReleasedOverTheButtonItsPressBeganOn) {
    // Test the held-button rule on "resume": the pressed look while held; a release elsewhere
    // or a press begun elsewhere does nothing but restore the looks; sliding off and back on
    // before the release still resumes.
    struct Case {
        const char* what;
        const char* pressOn;  // object name, or "" for a point off every button
        std::vector<const char*> slideOver;
        const char* releaseOn;
        bool resumes;
    };
    const Case cases[] = {
        {"press and release on resume", "resume", {}, "resume", true},
        {"release outside", "resume", {}, "", false},
        {"press outside, slide onto resume", "", {"resume"}, "resume", false},
        {"slide off and back on", "resume", {"", "menu"}, "resume", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelBoard b;
        b.Pause();
        const Vec2 outside = {0, 1.5f};  // on the panel, clear of its buttons
        auto point = [&](const char* name) { return *name ? At(name) : outside; };
        b.game.PressAt(point(c.pressOn));
        b.game.Frames(1);
        if (*c.pressOn) {
            EXPECT_EQ(SpriteOf("resume"), "Sprites/button_resume_pressed");
        }
        for (const char* over : c.slideOver) {
            b.game.backend().MoveTo(b.game.ToScreen(point(over)));
            b.game.Frames(1);
        }
        b.game.ReleaseAt(point(c.releaseOn));
        b.game.Frames(1);
        EXPECT_EQ(Touch::isPause, !c.resumes);
        EXPECT_EQ(Time::timeScale(), c.resumes ? 1 : 0);
        if (!c.resumes) {
            EXPECT_EQ(SpriteOf("resume"), "Sprites/button_resume");
        }
    }
}

TEST(PanelsTest, TheClassicPausePanelHasMenuAndResumeAndMenuGoesHome) {
    // Test that in classic the pause panel shows "menu" at x 0.6 and "resume" at -0.6 without
    // "restart", and that "menu" sets the time going and goes to the home screen.
    PanelBoard b(0);
    b.Pause();
    EXPECT_EQ(Find("menu")->localPosition, (Vec3{0.6f, 0, 0}));
    EXPECT_EQ(Find("resume")->localPosition, (Vec3{-0.6f, 0, 0}));
    EXPECT_FALSE(Find("restart"));
    EXPECT_GT(At("menu").x, At("resume").x);
    Click(b.game, At("menu"));
    EXPECT_EQ(b.game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(PanelsTest, TheBackKeyClosesThePausePanelAndOpensItAgainEachOnce) {
    // Test that the back key closes the open pause panel with a click, that the next back key
    // opens it again (its second showing) and leaves it open, and that the one after closes it.
    PanelBoard b;
    b.Pause();
    const int clicks = b.Clicks();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        b.game.Back();
        b.game.Frames(1);
        EXPECT_FALSE(Touch::isPause);
        EXPECT_FALSE(Find("PausePanel"));
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(GameEditor::down);
        EXPECT_EQ(b.Clicks(), clicks + round + 1);
        b.game.Frames(3);
        b.game.Back();
        b.game.Frames(1);
        EXPECT_TRUE(Touch::isPause);
        EXPECT_TRUE(Find("PausePanel"));
        EXPECT_EQ(Time::timeScale(), 0);
        b.game.Frames(3);
        EXPECT_TRUE(Find("PausePanel"));
    }
}

TEST(PanelsTest, TheBackKeyInTheFrameRightAfterAResumePausesAgain) {
    // Test that a back key pressed in the very next frame after one that closed the pause
    // panel, by the back key or by "resume", opens it again and leaves it open (it must not
    // count as the open panel's own), and that the back key in the frame after that closes it.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "resume" : "back key");
        PanelBoard b;
        b.Pause();
        if (byButton) {
            Click(b.game, At("resume"));
        } else {
            b.game.Back();
            b.game.Frames(1);
        }
        ASSERT_FALSE(Touch::isPause);
        b.game.Back();
        b.game.Frames(1);
        EXPECT_TRUE(Touch::isPause);
        EXPECT_TRUE(Find("PausePanel"));
        EXPECT_EQ(Time::timeScale(), 0);
        b.game.Back();
        b.game.Frames(1);
        EXPECT_FALSE(Touch::isPause) << "the next frame's back key closes it";
        EXPECT_FALSE(Find("PausePanel"));
    }
}

TEST(PanelsTest, ThePausePanelsRestartPlaysTheLevelAgain) {
    // Test that "restart" on the pause panel sets the time going and loads the play screen
    // again, where the clock is full.
    PanelBoard b;
    b.game.Seconds(6);
    b.Pause();
    ASSERT_LT(MapLoader::time, 200);
    Click(b.game, At("restart"));
    EXPECT_EQ(Time::timeScale(), 1);
    b.game.Frames(1);  // the new screen's start
    EXPECT_EQ(MapLoader::time, 200);
    EXPECT_FALSE(Touch::isPause);
}

TEST(PanelsTest, TheClassicLosePanelStoresAHigherScoreNotAnEqualOneAndShowsTheBest) {
    // Test that a classic loss stores the score as the best classic score only when it is
    // greater than the stored one (a stored "0500" stays as it is against 500), and that the
    // lose panel shows the score and the best either way.
    struct Case {
        const char* stored;
        std::int64_t score;
        const char* kept;
        const char* shown;
    };
    const Case cases[] = {{"300", 500, "500", "500"},
                          {"499", 500, "500", "500"},
                          {"0500", 500, "0500", "500"},
                          {"900", 500, "900", "900"},
                          {"12x", 500, "500", "500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        game.store().SetString("ClassicHightScore", c.stored);
        test::StartPlayBoard(game, assets, 0, test::Codes(1), test::NoMoveRows(),
                             /*refill=*/true);
        MapLoader::score = c.score;
        ASSERT_TRUE(game.FramesUntil([] { return Menu::IsLose; }, test::FramesIn(15)));
        game.Frames(1);
        EXPECT_TRUE(Find("LosePanel"));
        EXPECT_EQ(game.store().GetString("ClassicHightScore", ""), c.kept);
        EXPECT_EQ(TextOf("FinalScore"), "500");
        EXPECT_EQ(TextOf("BestLine"), c.shown);
        EXPECT_TRUE(GameEditor::down);
    }
}

TEST(PanelsTest, ADamagedBestClassicScoreCountsAs0AtEveryStepAndIsSaidOnce) {
    // Test that a stored best classic score that is no whole number shows as 0 on the header,
    // lets the classic level-up open the next level with best 0, is shown as the beaten best on
    // the lose panel there, and is logged once in all.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    game.store().SetString("ClassicHightScore", "12x");
    test::StartPlay(game, 0, "classic");
    game.Frames(1);
    EXPECT_EQ(TextOf("BestScore"), "0");
    ASSERT_TRUE(game.FramesUntil([] { return Menu::isRun; }));
    Menu::scorebar = 5001;
    game.Seconds(1.6);
    ASSERT_EQ(MapLoader::MapPlayer->Level, 2);
    EXPECT_EQ(MapLoader::MapPlayer->HightScore, 0);
    EXPECT_EQ(TextOf("BestScore"), "0");
    MapLoader::score = 640;
    TheMenu().LoseUI->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(TextOf("BestLine"), "640");
    EXPECT_EQ(game.store().GetString("ClassicHightScore", ""), "640");
    EXPECT_EQ(Log::Count(LogCode::StoredScoreInvalid), 1);
}

TEST(PanelsTest, TheLosePanelsRestartReplaysTheLevelOrStartsClassicAnew) {
    // Test that "restart" on the lose panel acts on the press: in the campaign it plays the
    // same level again with the score reset, in classic it starts a new classic game at level
    // 1 with score 0.
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        PanelBoard b(mode);
        MapLoader::MapPlayer->Level = 7;
        MapLoader::score = 1234;
        TheMenu().LoseUI->SetActive(true);
        b.game.Frames(1);
        b.game.PressAt(At("restart"));
        b.game.Frames(2);
        EXPECT_EQ(MapLoader::Mode, static_cast<PlayMode>(mode));
        EXPECT_EQ(MapLoader::MapPlayer->Level, mode == 1 ? 7 : 1);
        EXPECT_EQ(MapLoader::score, 0);
        EXPECT_FALSE(Menu::IsLose);
        EXPECT_FALSE(Find("LosePanel"));
    }
}

TEST(PanelsTest, MenuOpensTheLevelScreenOnTheWorldOfTheLevel) {
    // Test that "menu" on each panel, from level 150 and from level 99, opens the level screen
    // on world page (level - 1) / 99: 1 and 0, with the time running.
    for (const char* panel : {"pause", "lose", "win"}) {
        for (const int level : {150, 99}) {
            SCOPED_TRACE(std::string(panel) + " " + std::to_string(level));
            PanelBoard b;
            DataLoader::DataPlayer = LoadLevelTable();
            MapLoader::MapPlayer->Level = level;
            WorldData::world = 2;
            const std::string which = panel;
            if (which == "pause") {
                b.Pause();
                Click(b.game, At("menu"));
            } else {
                if (which == "lose") TheMenu().LoseUI->SetActive(true);
                if (which == "win") TheMenu().Win();
                b.game.Frames(1);
                // An end panel leaves with the time running, however it came to stand still.
                Time::SetTimeScale(0);
                Click(b.game, At("menu"));
            }
            EXPECT_EQ(b.game.engine().sceneName(), GlobalConsts::SCENE_MAP_SELECT);
            EXPECT_EQ(WorldData::world, level == 150 ? 1 : 0);
            EXPECT_EQ(Time::timeScale(), 1);
        }
    }
}

// A won campaign level on the real play screen, with the level table loaded as the world
// screen loads it and level `level`'s own record played.
struct WonLevel {
    // `best` is the record's best score before this play.
    WonLevel(int level, std::int64_t score, float timeLeft, std::int64_t best = 0) {
        Sound::isSound = true;
        DataLoader::DataPlayer = LoadLevelTable();
        const PlayerRef record = DataLoader::DataPlayer[static_cast<std::size_t>(level - 1)];
        record->HightScore = best;
        MapLoader::StartCampaign(record);
        game.Load(GlobalConsts::SCENE_PLAY);
        Win(score, timeLeft);
    }
    void Win(std::int64_t score, float timeLeft) {
        game.Frames(1);
        MapLoader::score = score;
        MapLoader::time = timeLeft;
        TheMenu().Win();
        game.Frames(1);
    }
    int GoldStars() {
        int n = 0;
        game.engine().ForEachObject([&](SceneObject& o) {
            n += o.name() == "GoldStar(Clone)" && !o.isDestroyPending() ? 1 : 0;
        });
        return n;
    }
    Player Saved(int level) {
        return *ReadLevelDocument(game.store().GetString("DATA", ""))
                    .Maps.at(static_cast<std::size_t>(level - 1));
    }

    test::TestGame game;
};

TEST(PanelsTest, TheWinPanelAddsWholeSecondsAndRatesTheFinalScore) {
    // Test that the time bonus is 500 a whole second left (100.7 s: 50000), added to the
    // score before the rating, and that 60000, 60001, 80000 and 80001 earn 1, 2, 2 and 3
    // stars, which the state line repeats.
    struct Case {
        std::int64_t score;
        float timeLeft;
        const char* bonus;
        const char* final;
        int stars;
    };
    const Case cases[] = {{1234, 100.7f, "50000", "51234", 1},
                          {60000, 0.9f, "0", "60000", 1},
                          {59501, 1.0f, "500", "60001", 2},
                          {80000, 0.2f, "0", "80000", 2},
                          {30001, 100.0f, "50000", "80001", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.final);
        WonLevel w(5, c.score, c.timeLeft);
        EXPECT_TRUE(Find("WinPanel"));
        EXPECT_TRUE(GameEditor::down);
        EXPECT_EQ(TextOf("TimeBonus"), c.bonus);
        EXPECT_EQ(TextOf("FinalScore"), c.final);
        EXPECT_EQ(w.GoldStars(), c.stars);
        EXPECT_EQ(w.game.audio().CountPlayed("Sound/pass"), 1);
        // The state line tells the panel's rating, even once the clock has moved on.
        MapLoader::time = 199;
        const std::string line = StateLine(GlobalConsts::SCENE_PLAY);
        EXPECT_NE(line.find(" stars=" + std::to_string(c.stars)), std::string::npos) << line;
    }
}

TEST(PanelsTest, TheWinPanelShowsTheHigherBestBeforeSavingAndOnlyNextSaves) {
    // Test that the best shown is the larger of the stored best and the final score before
    // anything is saved, and that "restart" leaves the record and the save as they were.
    for (const std::int64_t stored : {std::int64_t{70000}, std::int64_t{1000}}) {
        SCOPED_TRACE(stored);
        WonLevel w(5, 51234, 0, stored);
        EXPECT_EQ(TextOf("BestLine"), stored == 70000 ? "70000" : "51234");
        EXPECT_EQ(MapLoader::MapPlayer->HightScore, stored);
        Click(w.game, At("restart"));
        EXPECT_EQ(w.game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
        EXPECT_EQ(MapLoader::MapPlayer->HightScore, stored);
        EXPECT_EQ(w.Saved(5).HightScore, 0);
        w.game.Frames(1);  // the new screen's start
        EXPECT_FALSE(Menu::IsWin);
    }
}

TEST(PanelsTest, NextRecordsTheWinAndPlaysTheNextLevel) {
    // Test that "next" on level 98 saves its score and stars, opens level 99 in the save and
    // the table and plays it; that on level 297 it saves nothing and goes home; and that a
    // lower replay keeps the better record.
    {
        WonLevel w(98, 71000, 0.5f);
        Click(w.game, At("next"));
        EXPECT_EQ(w.game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
        EXPECT_EQ(w.Saved(98).HightScore, 71000);
        EXPECT_EQ(w.Saved(98).Stars, 2);
        EXPECT_TRUE(w.Saved(99).UnLocked);
        EXPECT_TRUE(DataLoader::DataPlayer[98]->UnLocked);
        EXPECT_EQ(MapLoader::MapPlayer->Level, 99);
    }
    {
        WonLevel w(297, 90000, 10);
        const std::string before = w.game.store().GetString("DATA", "");
        Click(w.game, At("next"));
        EXPECT_EQ(w.game.engine().sceneName(), GlobalConsts::SCENE_HOME);
        EXPECT_EQ(w.game.store().GetString("DATA", ""), before);
    }
    {
        WonLevel w(5, 90000, 0);
        Click(w.game, At("next"));
        ASSERT_EQ(w.Saved(5).Stars, 3);
        MapLoader::StartCampaign(DataLoader::DataPlayer[4]);
        w.game.Load(GlobalConsts::SCENE_PLAY);
        w.Win(20000, 0);
        Click(w.game, At("next"));
        EXPECT_EQ(w.Saved(5).HightScore, 90000);
        EXPECT_EQ(w.Saved(5).Stars, 3);
    }
}

TEST(PanelsTest, PanelsCallTheAdvertisingInTheirOrder) {
    // Test the banner and interstitial calls of each panel, in order: the pause panel hides
    // the banner and shows it on leaving (twice for "menu" in the campaign), the win panel
    // hides it and "next" asks for the interstitial before the banner, the lose panel asks for
    // the interstitial, hides the banner and shows it on leaving.
    struct Case {
        const char* what;
        int mode;
        const char* panel;
        const char* button;
        std::vector<std::string> calls;
    };
    const std::string show = "ShowBanner", hide = "HideBanner", inter = "IsInterstitialLoaded";
    const Case cases[] = {
        {"pause, menu, campaign", 1, "pause", "menu", {hide, show, show}},
        {"pause, menu, classic", 0, "pause", "menu", {hide, show}},
        {"pause, resume", 1, "pause", "resume", {hide, show}},
        {"pause, restart", 1, "pause", "restart", {hide, show}},
        {"win, menu", 1, "win", "menu", {hide, show}},
        {"win, restart", 1, "win", "restart", {hide, show}},
        {"win, next", 1, "win", "next", {hide, inter, show}},
        {"lose, menu", 1, "lose", "menu", {inter, hide, show}},
        {"lose, restart", 0, "lose", "restart", {inter, hide, show}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        DataLoader::DataPlayer = LoadLevelTable();
        if (c.mode == 1)
            MapLoader::StartCampaign(DataLoader::DataPlayer[4]);
        else
            MapLoader::StartClassic();
        game.Load(GlobalConsts::SCENE_PLAY);
        game.Frames(2);
        ASSERT_TRUE(game.ads().calls().size() > 0) << "the banner was requested";
        game.ads().ClearCalls();
        const std::string panel = c.panel;
        if (panel == "pause") {
            game.Back();
            game.Frames(2);
        } else {
            if (panel == "win") TheMenu().Win();
            if (panel == "lose") TheMenu().LoseUI->SetActive(true);
            game.Frames(1);
        }
        if (panel == "lose") {
            game.PressAt(At(c.button));
            game.Frames(1);
        } else {
            Click(game, At(c.button));
        }
        std::vector<std::string> calls;
        for (const std::string& line : game.ads().calls()) {
            const std::string verb = line.substr(0, line.find(' '));
            if (verb == show || verb == hide || verb == inter || verb == "ShowInterstitial")
                calls.push_back(verb);
        }
        // The next scene's own calls (the level screen hides the banner, the play screen's
        // Ads object shows it) come after the panel's.
        calls.resize(std::min(calls.size(), c.calls.size()));
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
}  // namespace jc
