// The idle-time services of the board input: when the hint lights up and what sets it back,
// the rebuild of a campaign board without moves, the end of a classic one, the pause button
// and the back key, and the two scene controls autoplay and classiclose.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/presentation.h"
#include "play/BoardInvariants.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "progress/DataLoader.h"
#include "progress/StoredLevelTable.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

Touch& TheTouch() {
    return *Find("Touch")->GetComponent<Touch>();
}

bool AnyHint() {
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column)
            if (j && j->animator()->GetInteger("state") == 101) return true;
    return false;
}

// Steps frames and notes the last one in which the board moved the way that sets the hint
// back: a jewel falling, or one starting to be cleared.
class BusyWatch {
  public:
    explicit BusyWatch(test::TestGame& game) : game_(game) {}

    void Frame() {
        bool busy = false;
        Each([&](const Jewel& j) { busy = busy || j.baseY != -1; });
        game_.Frames(1);
        Each([&](const Jewel& j) {
            if (j.isDestroy && cleared_.insert(j.serial()).second) busy = true;
        });
        if (busy) lastBusy = Time::time();
        if (Menu::isRun && runningSince < 0) runningSince = Time::time();
    }
    // Frames until `done`; the time it came, or -1.
    double Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i) {
            Frame();
            if (done()) return Time::time();
        }
        return -1;
    }
    // When the hint timers started their count: the later of the last move and the start of
    // the clock.
    double quietSince() const { return std::max(lastBusy, runningSince); }

    double lastBusy = 0;
    double runningSince = -1;

  private:
    template <class F>
    void Each(F f) {
        game_.engine().ForEachObject([&](SceneObject& o) {
            if (Ref<Jewel> j = o.GetComponent<Jewel>()) f(*j);
        });
    }

    test::TestGame& game_;
    std::set<std::uint64_t> cleared_;
};

void Tap(test::TestGame& game, Vec2 world) {
    game.PressAt(world);
    game.ReleaseAt(world);
    game.Frames(1);
}

Vec2 PauseButton() {
    const Vec3 at = Find("pause")->position();
    return {at.x, at.y};
}

TEST(HintsTest, AtLevelStartTheHintComes3sOfRunningTimeAfterTheFillHasLanded) {
    // Test that a level starts with 7.5 s on the idle timer and 5 s on the search timer, that
    // the falls of the first fill and its cascades set them back, and that the pair is found
    // 1.5 s and lit 3 s of running time after the board last moved.
    test::TempAssets assets;
    assets.WriteMap("1-start", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "1-start");
    game.Frames(1);
    EXPECT_EQ(Touch::supportTime, 7.5f);
    EXPECT_EQ(Touch::supportTimeRp, 5);
    BusyWatch watch(game);
    const double found =
        watch.Until([] { return static_cast<bool>(TheTouch().SupportObj[0]); }, 20);
    ASSERT_GT(found, 0);
    EXPECT_NEAR(found, watch.quietSince() + 1.5, 2.5 / 60);
    EXPECT_FALSE(AnyHint());
    const double lit = watch.Until(AnyHint, 5);
    ASSERT_GT(lit, 0);
    EXPECT_NEAR(lit, watch.quietSince() + 3, 2.5 / 60);
    // The two lit jewels are the pair the finder holds.
    for (const Ref<Jewel>& j : TheTouch().SupportObj)
        EXPECT_EQ(j->animator()->GetInteger("state"), 101);
}

TEST(HintsTest, APairFoundLateAndASelectionWaitForTheNextIdlePeriod) {
    // Test that a pair found after the idle timer ran out stays unlit for the rest of that
    // idle period, that no hint lights up while a jewel stays selected, and that the hint
    // lights up 3 s of running time after the selection is cancelled.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    // Nothing falls on this board, so nothing sets the timers back: the clock starts at 5 s,
    // the idle timer (3 s) runs out at 8 s with no pair yet, the search (5 s) finds one at 10 s.
    test::StartPlayBoard(game, assets, 0, test::Codes(1), {"..3....", "0121156"},
                         /*refill=*/true);
    for (int i = 0; i < test::FramesIn(15); ++i) {
        game.Frames(1);
        ASSERT_FALSE(AnyHint()) << "at " << Time::time() << " s";
    }
    EXPECT_TRUE(TheTouch().SupportObj[0]);

    Tap(game, test::BoardPoint(6, 0));
    ASSERT_TRUE(TheTouch().JewelSelected);
    for (int i = 0; i < test::FramesIn(6); ++i) {
        game.Frames(1);
        ASSERT_FALSE(AnyHint()) << "at " << Time::time() << " s";
    }
    // A partner that is no neighbour ends the selection.
    Tap(game, test::BoardPoint(0, 0));
    ASSERT_FALSE(TheTouch().JewelSelected);
    const double cancelled = Time::time();
    BusyWatch watch(game);
    const double lit = watch.Until(AnyHint, 5);
    EXPECT_NEAR(lit, cancelled + 3, 2.5 / 60);
}

TEST(HintsTest, AfterASwapTheHintWaits3sPastTheLastFallOrClear) {
    // Test that a swap's clears, drop and refill set the hint back, so that it comes no
    // sooner than 3 s of running time after the last jewel fell or started clearing.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    // Swapping (1, 0) and (2, 0) lines up three 1s; the refill then fills the whole board.
    test::StartPlayBoard(game, assets, 0, test::Codes(1), {"..3....", "0121156"},
                         /*refill=*/true);
    game.Seconds(6);
    ASSERT_TRUE(Menu::isRun);
    const double swapped = Time::time();
    Tap(game, test::BoardPoint(1, 0));
    Tap(game, test::BoardPoint(2, 0));
    BusyWatch watch(game);
    const double lit = watch.Until(AnyHint, 15);
    ASSERT_GT(lit, 0);
    EXPECT_GT(watch.lastBusy, swapped + 1) << "the swap cleared and the refill fell";
    EXPECT_NEAR(lit, watch.quietSince() + 3, 2.5 / 60);
}

TEST(HintsTest, ACampaignBoardWithoutMovesIsRebuiltWithTheClockStandingStill) {
    // Test that a campaign board without a move shows the no-move notice for 2.5 s with input
    // locked and the clock standing still, is rebuilt 2.5 s after the notice appeared, and
    // plays on 1.0 s later without having lost any time.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows(), /*refill=*/true);
    const Ref<Jewel> old = test::JewelAt(3, 3);
    ASSERT_TRUE(game.FramesUntil([] { return static_cast<bool>(Find("NoMove(Clone)")); },
                                 test::FramesIn(15)));
    const double shown = Time::time();
    const float clock = MapLoader::time;
    const Ref<SceneObject> notice = Find("NoMove(Clone)");
    EXPECT_TRUE(GameEditor::down);
    EXPECT_FALSE(Menu::isRun);
    EXPECT_EQ(Touch::supportTimeRp, 5) << "the next search waits 5 s";

    game.FramesUntil([&] { return Time::time() >= shown + 2.5 - 1.5 / 60; });
    EXPECT_TRUE(old) << "not rebuilt before 2.5 s";
    EXPECT_EQ(Touch::supportTimeRp, 5) << "the search timer stood still with the clock";
    game.Frames(2);
    EXPECT_FALSE(notice);
    EXPECT_FALSE(old);
    EXPECT_EQ(test::JewelCount(), 63);
    EXPECT_EQ(MapLoader::time, clock);
    EXPECT_TRUE(GameEditor::down);

    game.FramesUntil([&] { return Time::time() >= shown + 3.5 - 1.5 / 60; });
    EXPECT_FALSE(Menu::isRun);
    game.Frames(1);
    EXPECT_TRUE(Menu::isRun);
    EXPECT_FALSE(GameEditor::down);
    EXPECT_EQ(MapLoader::time, clock);
    game.Seconds(1);
    EXPECT_NEAR(MapLoader::time, clock - 1, 0.02f);
}

TEST(HintsTest, AColourBombWhoseOnlyNeighbourIsTheStarIsNoMoveAndTheBoardIsRebuilt) {
    // Test that a campaign board whose one would-be move is a colour bomb beside the star (a
    // swap the board refuses) never hints that pair and gets the no-move notice and rebuild.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    std::vector<std::string> rows = test::NoMoveRows();
    std::vector<std::vector<int>> codes = test::Codes(1);
    rows[0][0] = 'B';  // (0, 8), the top left corner
    rows[0][1] = 'S';
    rows[1][0] = '.';  // (0, 7) is a hole: the star is the bomb's one neighbour
    codes[1][0] = 0;
    test::StartPlayBoard(game, assets, 1, codes, rows, /*refill=*/true);
    bool bombHinted = false;
    const bool rebuilt = game.FramesUntil(
        [&] {
            for (const Ref<Jewel>& j : TheTouch().SupportObj)
                bombHinted = bombHinted || (j && j->type == 9);
            return static_cast<bool>(Find("NoMove(Clone)"));
        },
        test::FramesIn(15));
    EXPECT_TRUE(rebuilt);
    EXPECT_FALSE(bombHinted);
}

TEST(HintsTest, APauseGivesBackTheLockAndTheStillClockItFound) {
    // Test that closing the pause panel leaves the board input locked and the clock standing
    // still where they were so when it opened: before the clock has started, and during the
    // no-move notice, whose rebuild then runs with the board locked and the rules kept.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows(), /*refill=*/true);
    const auto pauseAndResume = [&] {
        game.Back();
        game.Frames(2);
        ASSERT_TRUE(Touch::isPause);
        game.Back();
        game.Frames(1);
        ASSERT_FALSE(Touch::isPause);
    };
    ASSERT_FALSE(Menu::isRun) << "the clock starts a few seconds in";
    pauseAndResume();
    EXPECT_FALSE(Menu::isRun);

    ASSERT_TRUE(game.FramesUntil([] { return static_cast<bool>(Find("NoMove(Clone)")); },
                                 test::FramesIn(15)));
    const float clock = MapLoader::time;
    pauseAndResume();
    EXPECT_TRUE(GameEditor::down);
    EXPECT_FALSE(Menu::isRun);
    ASSERT_TRUE(game.FramesUntil([] { return !GameEditor::down; }, test::FramesIn(5)));
    EXPECT_TRUE(Menu::isRun);
    EXPECT_EQ(MapLoader::time, clock);
    EXPECT_FALSE(CheckBoardInvariants());
}

TEST(HintsTest, AClassicBoardWithoutMovesEndsTheGameOnce) {
    // Test that a classic board without a move ends the game: lost, the in-game overlay
    // hidden, the fail cue played, and all of it once, however long the board stays so.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    test::StartPlayBoard(game, assets, 0, test::Codes(1), test::NoMoveRows(), /*refill=*/true);
    const Ref<SceneObject> overlay = Find("PlayingUI");
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(game.FramesUntil([] { return Menu::IsLose; }, test::FramesIn(15)));
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(Menu::isRun);
    game.Seconds(5);
    EXPECT_EQ(game.audio().CountPlayed("Sound/fail"), 1);
}

TEST(HintsTest, TwoQuickPressesOnPausePauseOnce) {
    // Test that the pause button clicks, shows its pressed look, and 0.15 s later pauses the
    // game; a second press meanwhile does nothing.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Sound::isSound = true;
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
    const Ref<Sprite> look = Find("pause")->GetComponent<Sprite>();
    Tap(game, PauseButton());
    EXPECT_TRUE(Touch::isPause);
    EXPECT_EQ(look->sprite, "Sprites/pause_pressed");
    EXPECT_EQ(Time::timeScale(), 1);
    game.Frames(2);
    Tap(game, PauseButton());
    game.Seconds(0.2);
    EXPECT_EQ(look->sprite, "Sprites/pause");
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(game.audio().CountPlayed("Sound/click"), 1);
}

TEST(HintsTest, NeitherPauseNorTheBackKeyPausesAWonOrLostGame) {
    // Test that after a win or a loss the pause button and the back key leave the game as it
    // is, and that otherwise the back key pauses at once, without a cue.
    struct Case {
        const char* what;
        bool won, lost, back;
        bool pauses;
    };
    const Case cases[] = {
        {"button after a win", true, false, false, false},
        {"back key after a win", true, false, true, false},
        {"button after a loss", false, true, false, false},
        {"back key after a loss", false, true, true, false},
        {"back key while playing", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
        Menu::IsWin = c.won;
        Menu::IsLose = c.lost;
        if (c.back) {
            game.Back();
            game.Frames(1);
        } else {
            Tap(game, PauseButton());
        }
        game.Seconds(0.3);
        EXPECT_EQ(Touch::isPause, c.pauses);
        EXPECT_EQ(Time::timeScale(), c.pauses ? 0 : 1);
        EXPECT_EQ(game.audio().CountPlayed("Sound/click"), 0);
    }
}

TEST(HintsTest, APauseButtonPressedJustBeforeTheEndOpensNothingAndTheMenusStayAlive) {
    // Test that when the clock runs out or the level is won in the 0.15 s between a press on
    // the pause button and its panel, no pause panel opens and time runs on, so the end
    // panel's "menu" leads to a level screen whose levels start.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        test::TempAssets assets;
        std::filesystem::copy_file(std::filesystem::path(JC_SOURCE_ASSETS) / "WorldData",
                                   assets.path() / "WorldData");
        test::TestGame game({.assets = assets.path()});
        DataLoader::DataPlayer = LoadLevelTable();
        test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows());
        Menu::isRun = true;
        MapLoader::time = won ? 100 : 2.5f / 60;  // runs out in the third frame
        Tap(game, PauseButton());
        ASSERT_TRUE(Touch::isPause);
        if (won) Find("top")->GetComponent<Menu>()->Win();
        game.Seconds(0.3);
        ASSERT_TRUE(won ? Menu::IsWin : Menu::IsLose);
        EXPECT_FALSE(Find("PausePanel"));
        EXPECT_FALSE(Touch::isPause);
        EXPECT_EQ(Time::timeScale(), 1);

        // A press in one frame and its release in the next, as a finger taps.
        const auto tap = [&](const char* name) {
            const Ref<SceneObject> o = Find(name);
            ASSERT_TRUE(o) << name;
            const Vec2 at = o->position().xy();
            game.PressAt(at);
            game.Frames(1);
            game.ReleaseAt(at);
        };
        const auto until = [&](std::string_view scene) {
            return game.FramesUntil([&] { return game.engine().sceneName() == scene; }, 30);
        };
        tap("menu");
        ASSERT_TRUE(until(GlobalConsts::SCENE_MAP_SELECT));
        game.Frames(1);
        tap("level1(Clone)");
        EXPECT_TRUE(until(GlobalConsts::SCENE_PLAY));
    }
}

TEST(HintsTest, AutoplayPlaysTheHeldPairAndAColourBombLeavesNoClearedJewelInTheGrid) {
    // Test that autoplay swaps the held pair in the grid and plays it like a move, and that a
    // pair led by a colour bomb sweeps the partner's colour and clears both jewels, which then
    // stay out of the grid.
    {
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 0, test::Codes(1), {"..3....", "0121156"});
        Touch& touch = TheTouch();
        touch.SupportObj = {test::JewelAt(1, 0), test::JewelAt(2, 0)};
        const Ref<Jewel> one = test::JewelAt(1, 0), two = test::JewelAt(2, 0);
        touch.autoplay();
        EXPECT_TRUE(test::JewelAt(2, 0) == one);
        EXPECT_TRUE(test::JewelAt(1, 0) == two);
        game.Seconds(0.5);
        EXPECT_TRUE(one->isDestroy) << "the three 1s lined up";
    }
    {
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        test::StartPlayBoard(game, assets, 0, test::Codes(1), {"2.2....", "B1....2"});
        Touch& touch = TheTouch();
        const Ref<Jewel> bomb = test::JewelAt(0, 0), partner = test::JewelAt(0, 1);
        touch.SupportObj = {bomb, partner};
        touch.autoplay();
        EXPECT_TRUE(bomb->isDestroy);
        EXPECT_TRUE(partner->isDestroy);
        EXPECT_FALSE(CheckBoardInvariants()) << CheckBoardInvariants()->rule;
        game.Seconds(1.5);
        EXPECT_FALSE(test::JewelAt(2, 1)) << "the sweep took the other 2s";
        EXPECT_FALSE(test::JewelAt(6, 0));
        EXPECT_FALSE(CheckBoardInvariants());
    }
}

TEST(HintsTest, ClassicloseKeepsAHigherScoreAndShowsTheEndWithoutLosing) {
    // Test that classiclose stores the game's score as the best classic score only when it is
    // higher, hides the in-game overlay and plays the fail cue, but does not mark the game lost.
    struct Case {
        const char* stored;
        std::int64_t score;
        const char* after;
    };
    const Case cases[] = {{"100", 250, "250"},
                          {"249", 250, "250"},
                          {"250", 250, "250"},
                          {"900", 250, "900"},
                          {"junk", 5, "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        test::TempAssets assets;
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        game.store().SetString("ClassicHightScore", c.stored);
        test::StartPlayBoard(game, assets, 0, test::Codes(1), test::NoMoveRows());
        MapLoader::score = c.score;
        TheTouch().classiclose();
        EXPECT_EQ(game.store().GetString("ClassicHightScore", ""), c.after);
        EXPECT_FALSE(Find("PlayingUI"));
        EXPECT_FALSE(Menu::IsLose);
        EXPECT_EQ(game.audio().CountPlayed("Sound/fail"), 1);
    }
}

}  // namespace
}  // namespace jc
