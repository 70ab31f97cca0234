// What a player in the window sees of a save the file refused: a line across the top of the
// picture for a few seconds, and another once saving works again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/run.h"
#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "platform/notice_view.h"
#include "platform/sqlite/sqlite_store.h"
#include "scenes/Scenes.h"
#include "tests/picture_sampling.h"
#include "tests/store_fixture.h"
#include "tests/window_harness.h"

namespace jc {
namespace {

float Light(test::Rgb c) {
    return (c.r + c.g + c.b) / 3;
}

// The notice's strip at the top of a 720 x 1280 window, as its line would cover it.
struct Strip {
    float edge = 0;     // how light the strip is at its left end, where no letter reaches
    int lineFrom = -1;  // the first column from the left with a light letter pixel; -1: none
    int lineTo = -1;    // and the last
};

Strip TopStrip(test::WindowGame& game, const SdlBackend::Picture& p) {
    const float top = game.engine().camera().center.y + game.engine().camera().viewHeight / 2;
    const Vec2 left = game.ToScreen({-kNoticeStrip.x / 2, top - kNoticeStrip.y / 2});
    const Vec2 right = game.ToScreen({kNoticeStrip.x / 2, top - kNoticeStrip.y / 2});
    Strip s;
    s.edge = Light(test::Patch(p, {left.x + 7, left.y}, 4));
    for (int x = static_cast<int>(left.x); x < static_cast<int>(right.x); ++x)
        for (int y = static_cast<int>(left.y) - 12; y <= static_cast<int>(left.y) + 12; ++y)
            if (const test::Rgb c =
                    test::Patch(p, {static_cast<float>(x), static_cast<float>(y)}, 0);
                c.r > 0.85f && c.g > 0.8f && c.b < 0.85f && c.b > 0.55f) {
                if (s.lineFrom < 0) s.lineFrom = x;
                s.lineTo = x;
                break;
            }
    return s;
}

// A window on a save file that a second process stands ready to lock, showing the game's save
// notices, from `firstScene` on.
struct LockedSaveWindow {
    explicit LockedSaveWindow(std::string_view firstScene)
        : other(Made(folder.file())),
          store(OpenSaveStore(folder.file())),
          game({.store = store.get()}) {
        ShowSaveNotices(*store, game.backend());
        RegisterGameScenes(game.engine());
        game.engine().LoadFirstScene(firstScene);
    }
    static std::filesystem::path Made(const std::filesystem::path& file) {
        test::MakeSave(file);
        return file;
    }

    test::SaveFolder folder;
    test::LockingProcess other;
    std::unique_ptr<KeyValueStore> store;
    test::WindowGame game;
};

TEST(SaveNoticeWindowTest, ARefusedSaveShowsItsLineForAFewSecondsAndTheNextSaveThatWorksAnother) {
    // Test that on the home menu of a window on a save file another program holds locked, a
    // setting changed shows "Progress can't be saved right now" at the top of the picture (a
    // dark strip with the line on it, the line clear of the strip's ends), that the line is
    // gone four seconds later, and that once the lock has gone the next save shows the shorter
    // "Progress saved again".
    Log::Clear();
    Log::SetEcho(false);
    LockedSaveWindow w(GlobalConsts::SCENE_HOME);
    test::LockingProcess& other = w.other;
    KeyValueStore* store = w.store.get();
    test::WindowGame& game = w.game;
    ASSERT_TRUE(store->isPersistent());
    game.Frames(60);
    const Strip before = TopStrip(game, game.Capture());
    EXPECT_EQ(before.lineFrom, -1) << "no notice before a save fails";

    ASSERT_TRUE(other.Lock());
    store->SetString("music", "OFF");
    ASSERT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    game.Frames(2);
    const Strip refused = TopStrip(game, game.Capture());
    game.Keep("save_notice_refused");
    EXPECT_LT(refused.edge, 0.15f);
    EXPECT_LT(refused.edge, before.edge);
    EXPECT_GT(refused.lineFrom, 0);
    const float strip = kNoticeStrip.x * 100;  // pixels, at 100 a unit
    EXPECT_GT(refused.lineFrom, 360 - strip / 2 + 6) << "the line runs off the strip's left end";
    EXPECT_LT(refused.lineTo, 360 + strip / 2 - 6) << "the line runs off the strip's right end";

    game.Frames(4 * 60);
    const Strip later = TopStrip(game, game.Capture());
    EXPECT_EQ(later.lineFrom, -1) << "the line stays no longer than a few seconds";
    EXPECT_NEAR(later.edge, before.edge, 0.02f);

    other.Release();
    store->SetString("music", "ON");
    ASSERT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
    game.Frames(2);
    const Strip again = TopStrip(game, game.Capture());
    game.Keep("save_notice_saved_again");
    EXPECT_LT(again.edge, 0.15f);
    EXPECT_GT(again.lineFrom, refused.lineFrom + 40) << "a shorter line, centred";
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

TEST(SaveNoticeWindowTest, TheLineLeavesTheWorldAndLevelScreensBackButtonAsItWas) {
    // Test that on the world screen and on the level screen, a refused save's line, shown in
    // full, leaves every pixel of the back button in the top left corner as it was drawn
    // without it, so the button the player may want meanwhile stays in sight.
    Log::Clear();
    Log::SetEcho(false);
    LockedSaveWindow w(GlobalConsts::SCENE_WORD_SELECT);
    test::LockingProcess& other = w.other;
    KeyValueStore* store = w.store.get();
    test::WindowGame& game = w.game;
    bool locked = false;
    for (const auto& [scene, back] : {std::pair{GlobalConsts::SCENE_WORD_SELECT, "back"},
                                      std::pair{GlobalConsts::SCENE_MAP_SELECT, "btn_back"}}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        game.Frames(30);
        ASSERT_EQ(game.engine().sceneName(), scene);
        const SdlBackend::Picture without = game.Capture();
        if (!locked) {
            ASSERT_TRUE(other.Lock());
            locked = true;
        }
        store->SetString("music", scene == GlobalConsts::SCENE_MAP_SELECT ? "ON" : "OFF");
        game.Frames(2);
        const SdlBackend::Picture with = game.Capture();
        game.Keep(std::string("save_notice_") + back);
        ASSERT_GT(TopStrip(game, with).lineFrom, 0) << "no notice";
        const Vec3 at = Find(back)->position();
        const Vec2 from = game.ToScreen({at.x - 0.5f, at.y + 0.5f});
        const Vec2 to = game.ToScreen({at.x + 0.5f, at.y - 0.5f});
        int changed = 0;
        for (int y = std::max(0, static_cast<int>(from.y)); y < static_cast<int>(to.y); ++y)
            for (int x = std::max(0, static_cast<int>(from.x)); x < static_cast<int>(to.x); ++x)
                changed += with.at(x, y) != without.at(x, y) ? 1 : 0;
        EXPECT_EQ(changed, 0) << "pixels of the back button the line covers";
    }
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
}

}  // namespace
}  // namespace jc
