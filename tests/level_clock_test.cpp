// The level clock and its bar, the time a clock jewel adds, the classic score bar and its
// level-up, and the outcome latches.
#include <gtest/gtest.h>

#include <algorithm>

#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "platform/presentation.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

Menu& TheMenu() {
    return *Find("top")->GetComponent<Menu>();
}

float BarLength() {
    return TheMenu().TimeBar[1]->localScale.x;
}

TEST(LevelClockTest, ACampaignLevelIsLost205SecondsInWithTheBarShrinkingTo0) {
    // Test that the clock starts 5 s after the play screen with the bar full (28.2), is half
    // way at 105 s, and runs out at 205 s: the bar is then empty, the level lost, the fail
    // cue played once, and nothing changes for the next seconds.
    test::TempAssets assets;
    assets.WriteMap("1-slow", test::UniformMap(3));  // three layers a cell: no star this soon
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    test::StartPlay(game, 1, "1-slow");
    game.Seconds(5 + 2 / 60.0);
    EXPECT_TRUE(Menu::isRun);
    EXPECT_NEAR(BarLength(), 28.2f, 0.01f);
    game.Seconds(100);
    EXPECT_NEAR(BarLength(), 14.1f, 0.02f);
    EXPECT_FALSE(Menu::IsLose);

    ASSERT_TRUE(game.FramesUntil([] { return Menu::IsLose; }, test::FramesIn(101)));
    // The start, the 5 s wait and the float countdown each cost at most a frame.
    EXPECT_NEAR(Time::time(), 205, 3 / 60.0);
    EXPECT_LT(BarLength(), 0.01f);
    game.Frames(1);
    for (const char* cap : {"BarStart", "BarEnd"})
        EXPECT_FALSE(Find(cap)->GetComponent<Sprite>()->enabled())
            << cap << ": the bar shows a dot";
    EXPECT_LE(MapLoader::time, 0);
    EXPECT_FALSE(Menu::isRun);
    EXPECT_FALSE(Menu::IsWin);
    EXPECT_FALSE(Find("NoMove(Clone)")) << "a rebuild stopped the clock on the way";
    game.Seconds(3);
    EXPECT_EQ(game.audio().CountPlayed("Sound/fail"), 1);
}

TEST(LevelClockTest, TheHeaderShowsTheWholeSecondsLeftBesideTheBar) {
    // Test that beside the campaign bar the header shows the seconds left, counted up to the
    // whole second (200 until the clock has run a moment, 1 in its last second, 0 at the end),
    // and no more than the level's time while a clock jewel's last step carries it past; and
    // that classic has no such number.
    test::TempAssets assets;
    assets.WriteMap("1-slow", test::UniformMap(3));
    {
        test::TestGame classic({.assets = assets.path()});
        test::StartPlay(classic, 0, "1-slow");
        classic.Seconds(6);
        EXPECT_FALSE(Find("Seconds"));
    }
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "1-slow");
    const auto shown = [] { return Find("Seconds")->GetComponent<Text>()->text; };
    game.Frames(1);
    EXPECT_EQ(shown(), "200");
    game.Seconds(5.5);
    EXPECT_EQ(shown(), "200");
    struct Case {
        float time;
        const char* text;
    };
    for (const Case& c : {Case{199.01f, "200"}, Case{199.0f, "199"}, Case{150.5f, "151"},
                          Case{0.4f, "1"}, Case{200.4f, "200"}}) {
        MapLoader::time = c.time + Time::frameTime();  // the next frame counts one down first
        game.Frames(1);
        EXPECT_EQ(shown(), c.text) << c.time;
    }
    ASSERT_TRUE(game.FramesUntil([] { return Menu::IsLose; }, test::FramesIn(210)));
    game.Frames(1);
    EXPECT_EQ(shown(), "0");
}

TEST(LevelClockTest, AClockJewelAddsTwentyTwoPointFourSecondsInFiftySixSteps) {
    // Test that 22 s of bonus, in single precision, rise the clock by 56 steps of 0.4 s, one
    // per 0.01 s wait, so by 22.4 s when no step is capped.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
    MapLoader::time = 100;
    TheMenu().timeinc(22);
    game.Frames(30);
    // One step a frame, since a 0.01 s wait ends in the next one.
    EXPECT_NEAR(MapLoader::time, 100 + 30 * 0.4f, 1e-3);
    game.Seconds(2);
    EXPECT_NEAR(MapLoader::time, 122.4f, 1e-3);
}

TEST(LevelClockTest, AClockJewelAt190SecondsEndsAtMost0Point4AboveTheFullClock) {
    // Test that a clock jewel cleared with 190 s on a running clock adds steps only while the
    // clock is below 200 s, so it never reads more than 200.4 s, and that the countdown goes on
    // meanwhile.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
    game.Seconds(5.1);
    ASSERT_TRUE(Menu::isRun);
    MapLoader::time = 190;
    TheMenu().timeinc(22);
    float highest = 0;
    int highestFrame = 0;
    for (int i = 1; i <= 120; ++i) {
        game.Frames(1);
        if (MapLoader::time > highest) {
            highest = MapLoader::time;
            highestFrame = i;
        }
    }
    EXPECT_GT(highest, 200);
    EXPECT_LE(highest, 200.4f);
    // From the last step on, only the countdown moves the clock.
    EXPECT_NEAR(MapLoader::time, highest - (120 - highestFrame) / 60.0f, 1e-3);
}

TEST(LevelClockTest, AfterALossTheClockJewelAndTheWinDoNothing) {
    // Test that once the level is lost a clock jewel's time and the star's win are refused,
    // and that once it is won the clock running out declares no loss.
    test::TempAssets assets;
    {
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
        Menu::IsLose = true;
        MapLoader::time = 50;
        TheMenu().timeinc(22);
        TheMenu().Win();
        game.Seconds(1);
        EXPECT_EQ(MapLoader::time, 50);
        EXPECT_FALSE(Menu::IsWin);
        EXPECT_EQ(game.audio().CountPlayed("Sound/pass"), 0);
    }
    {
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
        game.Seconds(5.1);
        TheMenu().Win();
        EXPECT_TRUE(Menu::IsWin);
        EXPECT_FALSE(Menu::isRun);
        // Something (a colour bomb's sweep ending) sets the clock going again.
        Menu::isRun = true;
        MapLoader::time = 0.05f;
        game.Seconds(1);
        EXPECT_FALSE(Menu::IsLose);
        EXPECT_EQ(game.audio().CountPlayed("Sound/fail"), 0);
        EXPECT_EQ(game.audio().CountPlayed("Sound/pass"), 1);
    }
}

TEST(LevelClockTest, TheLossIsDeclaredOnceWhenASweepSetsTheClockGoingAgain) {
    // Test that a clock set running again after it ran out (a colour bomb's sweep ending
    // after the loss) plays the fail cue no second time.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
    game.Seconds(5.1);
    MapLoader::time = 0.01f;
    game.Frames(2);
    ASSERT_TRUE(Menu::IsLose);
    Menu::isRun = true;
    game.Seconds(1);
    EXPECT_EQ(game.audio().CountPlayed("Sound/fail"), 1);
    EXPECT_EQ(BarLength(), 0);
}

TEST(LevelClockTest, TheClassicBarFillsAt5000AndLevelsUpOnceAt5001KeepingTheScore) {
    // Test that the classic bar starts empty and is full (28.2) at 5000 points without a
    // level-up, and that 5001 clears the board and, 1.5 s later, opens the next classic level
    // with the level number one higher, the score kept and the bar empty again.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 0, "classic", 4);
    game.Frames(1);
    EXPECT_EQ(BarLength(), 0);
    ASSERT_TRUE(test::UntilBoardQuiet(game));
    game.FramesUntil([] { return Menu::isRun; });
    Menu::scorebar = 5000;
    game.Seconds(3);
    EXPECT_NEAR(BarLength(), 28.2f, 1e-3);
    EXPECT_GT(test::JewelCount(), 0);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 4);

    Menu::scorebar = 5001;
    game.Frames(1);
    EXPECT_FALSE(JewelSpawn::spawnStart);
    EXPECT_EQ(test::JewelCount(), 0) << "every jewel is being cleared";
    const Ref<SceneObject> oldTop = Find("top");
    game.Seconds(1.4);
    EXPECT_TRUE(oldTop) << "the next level opens only 1.5 s later";
    const std::int64_t score = MapLoader::score;
    EXPECT_GE(score, 630) << "the cleared jewels scored";
    game.Seconds(0.2);
    EXPECT_FALSE(oldTop);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 5);
    EXPECT_EQ(MapLoader::Mode, PlayMode::kClassic);
    EXPECT_EQ(MapLoader::score, score);
    EXPECT_EQ(Menu::scorebar, 0);
    EXPECT_EQ(BarLength(), 0);
    EXPECT_EQ(Find("Level")->GetComponent<Text>()->text, "5");
}

}  // namespace
}  // namespace jc
