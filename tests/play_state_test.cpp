// The start of a game on the play screen: the level number and banner, the background, the
// best score, and what a new start resets.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>

#include "clearing/Effect.h"
#include "clearing/EffectTimer.h"
#include "clearing/GameEditor.h"
#include "frontend/Sound.h"
#include "input/Touch.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/Process.h"
#include "progress/DataLoader.h"
#include "progress/WorldData.h"
#include "progress/screens/SelectMapTouch.h"
#include "progress/screens/WorldTouch.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

std::string TextOf(const char* name) {
    return Find(name)->GetComponent<Text>()->text;
}

TEST(PlayStateTest, TheLevelNumberCountsWithinItsWorldOnTextAndBanner) {
    // Test that levels 7, 99, 100, 198, 199 and 297 show 7, 99, 1, 99, 1 and 99, with the
    // banner's two digits (a leading 0 for one digit), and that the banner goes after 2 s.
    struct Case {
        int level;
        const char* shown;
        const char* tens;
        const char* units;
    };
    const Case cases[] = {{7, "7", "0", "7"},    {99, "99", "9", "9"}, {100, "1", "0", "1"},
                          {198, "99", "9", "9"}, {199, "1", "0", "1"}, {297, "99", "9", "9"}};
    test::TempAssets assets;
    assets.WriteMap("2-any", test::UniformMap(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 1, "2-any", c.level);
        game.Frames(1);
        EXPECT_EQ(TextOf("Level"), c.shown);
        Ref<SceneObject> banner = Find("LevelNumber(Clone)");
        ASSERT_TRUE(banner);
        EXPECT_TRUE(Find("LevelLabel(Clone)"));
        EXPECT_EQ(banner->Child(0)->GetComponent<Sprite>()->sprite,
                  std::string("Sprites/digit") + c.tens);
        EXPECT_EQ(banner->Child(1)->GetComponent<Sprite>()->sprite,
                  std::string("Sprites/digit") + c.units);
        game.Seconds(2.05);
        EXPECT_FALSE(banner);
        EXPECT_FALSE(Find("LevelLabel(Clone)"));
    }
}

TEST(PlayStateTest, ACampaignNameWithoutABackgroundShowsTheFirstAndSaysSoOnce) {
    // Test that a campaign level whose name does not begin with 1, 2 or 3 shows the first
    // background and logs the background fallback (not a bad map) once, however often it is
    // started, while its valid map plays.
    test::TempAssets assets;
    for (const char* name : {"classic", "4-any", "0-any", "-any"}) {
        SCOPED_TRACE(name);
        assets.WriteMap(name, test::UniformMap(1));
        test::TestGame game({.assets = assets.path()});
        for (int start = 0; start < 2; ++start) {
            test::StartPlay(game, 1, name);
            game.Frames(1);
            EXPECT_EQ(Find("BackGround")->GetComponent<Sprite>()->sprite, "Sprites/bg1");
        }
        EXPECT_EQ(Log::Count(LogCode::BackgroundFallback), 1);
        EXPECT_FALSE(Log::Has(LogCode::MapInvalid));
        EXPECT_TRUE(CellScript::Cells[3][4]);
    }
}

TEST(PlayStateTest, BackgroundComesFromTheLevelNameOrAtRandomInClassic) {
    // Test that a campaign level shows the background its name's first digit names, and that
    // classic starts pick among all three.
    test::TempAssets assets;
    assets.WriteMap("3-any", test::UniformMap(1));
    assets.WriteMap("classic", test::UniformMap(1));
    {
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 1, "3-any");
        game.Frames(1);
        EXPECT_EQ(Find("BackGround")->GetComponent<Sprite>()->sprite, "Sprites/bg3");
    }
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        test::TestGame game({.seed = seed, .assets = assets.path()});
        test::StartPlay(game, 0, "classic");
        game.Frames(1);
        seen.insert(Find("BackGround")->GetComponent<Sprite>()->sprite);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Sprites/bg1", "Sprites/bg2", "Sprites/bg3"}));
}

TEST(PlayStateTest, ACampaignStartResetsTheGameAndAClassicLevelUpKeepsTheScore) {
    // Test that starting a campaign level resets the score, the star state, the outcome, the
    // bonus counters and the clock, and that a classic start keeps the score it was given and
    // shows the stored best classic score.
    test::TempAssets assets;
    assets.WriteMap("1-any", test::UniformMap(1));
    assets.WriteMap("classic", test::UniformMap(1));
    {
        test::TestGame game({.assets = assets.path()});
        MapLoader::score = 500;
        MapLoader::Starwin = true;
        MapLoader::time = 3;
        Menu::IsWin = Menu::IsLose = Touch::isPause = true;
        Effect::SetCount = Effect::bonusLighting = 12;
        Time::SetTimeScale(0);
        test::StartPlay(game, 1, "1-any");
        game.Frames(1);
        EXPECT_EQ(MapLoader::score, 0);
        EXPECT_FALSE(MapLoader::Starwin);
        EXPECT_EQ(MapLoader::time, 200);
        EXPECT_FALSE(Menu::IsWin || Menu::IsLose || Touch::isPause);
        EXPECT_EQ(Effect::SetCount + Effect::bonusLighting, 0);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(Touch::supportTime, 7.5f);
    }
    {
        test::TestGame game({.assets = assets.path()});
        game.store().SetString("ClassicHightScore", "123456789012");
        test::StartPlay(game, 0, "classic", 2);
        MapLoader::score = 4321;  // carried over from the previous classic level
        game.Frames(1);
        EXPECT_EQ(MapLoader::score, 4321);
        EXPECT_EQ(TextOf("BestScore"), "123456789012");
        EXPECT_EQ(TextOf("Level"), "2");
        Find("Screen")->GetComponent<MapLoader>()->Scoreupdate();
        EXPECT_EQ(TextOf("Score"), "4321");
    }
}

TEST(PlayStateTest, TheResetBetweenGamesPutsEverySharedFieldBackToItsProgramStartValue) {
    // Test that whatever a game has left in the process-wide fields, the reset between tests
    // gives each its value at program start, so no test starts from another's leftovers.
    struct Field {
        const char* name;
        std::function<void()> change;
        std::function<bool()> atStart;
    };
    const Field fields[] = {
        {"MapLoader::Mode", [] { MapLoader::Mode = PlayMode::kClassic; },
         [] { return MapLoader::Mode == PlayMode::kCampaign; }},
        {"MapLoader::MapPlayer", [] { MapLoader::MapPlayer = std::make_shared<Player>(); },
         [] { return !MapLoader::MapPlayer; }},
        {"MapLoader::TIMEPLAYER", [] { MapLoader::TIMEPLAYER = 1; },
         [] { return MapLoader::TIMEPLAYER == 200; }},
        {"MapLoader::time", [] { MapLoader::time = 1; }, [] { return MapLoader::time == 200; }},
        {"MapLoader::score", [] { MapLoader::score = 1; }, [] { return MapLoader::score == 0; }},
        {"MapLoader::CellNotEmpty", [] { MapLoader::CellNotEmpty = 1; },
         [] { return MapLoader::CellNotEmpty == 0; }},
        {"MapLoader::Starwin", [] { MapLoader::Starwin = true; },
         [] { return !MapLoader::Starwin; }},
        {"Menu::isRun", [] { Menu::isRun = true; }, [] { return !Menu::isRun; }},
        {"Menu::IsWin", [] { Menu::IsWin = true; }, [] { return !Menu::IsWin; }},
        {"Menu::IsLose", [] { Menu::IsLose = true; }, [] { return !Menu::IsLose; }},
        {"Menu::scorebar", [] { Menu::scorebar = 1; }, [] { return Menu::scorebar == 0; }},
        {"CellScript::map", [] { CellScript::map[3][4] = 1; },
         [] { return CellScript::map == BoardGrid<int>{}; }},
        {"CellScript::movedone", [] { CellScript::movedone = false; },
         [] { return CellScript::movedone; }},
        {"JewelSpawn::posX", [] { JewelSpawn::posX[2] = 1; },
         [] { return JewelSpawn::posX == std::array<int, kColumns>{}; }},
        {"JewelSpawn::spawnStart", [] { JewelSpawn::spawnStart = true; },
         [] { return !JewelSpawn::spawnStart; }},
        {"JewelSpawn::isRespawn", [] { JewelSpawn::isRespawn = true; },
         [] { return !JewelSpawn::isRespawn; }},
        {"Process::DropTimer", [] { Process::DropTimer = 1; },
         [] { return Process::DropTimer == 0; }},
        {"Process::showstar", [] { Process::showstar = true; }, [] { return !Process::showstar; }},
        {"Touch::supportTime", [] { Touch::supportTime = 1; },
         [] { return Touch::supportTime == 3; }},
        {"Touch::supportTimeRp", [] { Touch::supportTimeRp = 1; },
         [] { return Touch::supportTimeRp == 1.5f; }},
        {"Touch::isPause", [] { Touch::isPause = true; }, [] { return !Touch::isPause; }},
        {"GameEditor::down", [] { GameEditor::down = true; }, [] { return !GameEditor::down; }},
        {"Effect::SetCount", [] { Effect::SetCount = 1; }, [] { return Effect::SetCount == 0; }},
        {"Effect::bonusLighting", [] { Effect::bonusLighting = 1; },
         [] { return Effect::bonusLighting == 0; }},
        {"EffectTimer::Combo", [] { EffectTimer::Combo = 1; },
         [] { return EffectTimer::Combo == 0; }},
        {"EffectTimer::isResetCombo", [] { EffectTimer::isResetCombo = false; },
         [] { return EffectTimer::isResetCombo; }},
        {"Sound::isSound", [] { Sound::isSound = true; }, [] { return !Sound::isSound; }},
        {"Music::isMusic", [] { Music::isMusic = true; }, [] { return !Music::isMusic; }},
        {"DataLoader::DataPlayer", [] { DataLoader::DataPlayer.resize(3); },
         [] { return DataLoader::DataPlayer.empty(); }},
        {"WorldData::Maps", [] { WorldData::Maps.resize(3); },
         [] { return WorldData::Maps.empty(); }},
        {"WorldData::world", [] { WorldData::world = 2; }, [] { return WorldData::world == 0; }},
        {"SelectMapTouch::GroupIndex", [] { SelectMapTouch::GroupIndex = 3; },
         [] { return SelectMapTouch::GroupIndex == 0; }},
        {"SelectMapTouch::world", [] { SelectMapTouch::world = 3; },
         [] { return SelectMapTouch::world == 1; }},
        {"WorldTouch::WorldIndex", [] { WorldTouch::WorldIndex = 2; },
         [] { return WorldTouch::WorldIndex == 0; }},
    };
    test::TempAssets assets;
    assets.WriteMap("1-any", test::UniformMap(1));
    {
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 1, "1-any");
        game.Seconds(6);
        for (const Field& f : fields)
            f.change();
    }  // the harness resets, as it does between tests
    for (const Field& f : fields)
        EXPECT_TRUE(f.atStart()) << f.name;
}

}  // namespace
}  // namespace jc
