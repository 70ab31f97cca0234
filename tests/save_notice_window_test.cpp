// What a player in the window sees of a save the file refused: a line across the top of the
// picture for a few seconds, and another once saving works again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/run.h"
#include "frontend/GlobalConsts.h"
#include "platform/log.h"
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

// The top strip of a 720 x 1280 window, as the notice's line would cover it, left of the home
// menu's corner button.
struct Strip {
    float edge = 0;     // how light the strip is at its left end, where no letter reaches
    int lineFrom = -1;  // the first column from the left with a light letter pixel; -1: none
};

Strip TopStrip(const SdlBackend::Picture& p) {
    Strip s;
    s.edge = Light(test::Patch(p, {12, 31}, 8));
    for (int x = 20; x < 560 && s.lineFrom < 0; ++x)
        for (int y = 18; y <= 44; ++y)
            if (const test::Rgb c =
                    test::Patch(p, {static_cast<float>(x), static_cast<float>(y)}, 0);
                c.r > 0.85f && c.g > 0.8f && c.b < 0.85f && c.b > 0.55f) {
                s.lineFrom = x;
                break;
            }
    return s;
}

TEST(SaveNoticeWindowTest, ARefusedSaveShowsItsLineForAFewSecondsAndTheNextSaveThatWorksAnother) {
    // Test that on the home menu of a window on a save file another program holds locked, a
    // setting changed shows "Progress can't be saved right now" across the top of the picture
    // (a dark strip with the line on it), that the line is gone four seconds later, and that
    // once the lock has gone the next save shows the shorter "Progress saved again".
    Log::Clear();
    Log::SetEcho(false);
    test::SaveFolder folder;
    const std::filesystem::path file = folder.file();
    test::MakeSave(file);
    test::LockingProcess other(file);
    std::unique_ptr<KeyValueStore> store = OpenSaveStore(file);
    ASSERT_TRUE(store->isPersistent());
    test::WindowGame game({.store = store.get()});
    ShowSaveNotices(*store, game.backend());
    RegisterGameScenes(game.engine());
    game.engine().LoadFirstScene(GlobalConsts::SCENE_HOME);
    game.Frames(60);
    const Strip before = TopStrip(game.Capture());
    EXPECT_EQ(before.lineFrom, -1) << "no notice before a save fails";

    ASSERT_TRUE(other.Lock());
    store->SetString("music", "OFF");
    ASSERT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    game.Frames(2);
    const Strip refused = TopStrip(game.Capture());
    game.Keep("save_notice_refused");
    EXPECT_LT(refused.edge, 0.15f);
    EXPECT_LT(refused.edge, before.edge);
    EXPECT_GT(refused.lineFrom, 0);

    game.Frames(4 * 60);
    const Strip later = TopStrip(game.Capture());
    EXPECT_EQ(later.lineFrom, -1) << "the line stays no longer than a few seconds";
    EXPECT_NEAR(later.edge, before.edge, 0.02f);

    other.Release();
    store->SetString("music", "ON");
    ASSERT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
    game.Frames(2);
    const Strip again = TopStrip(game.Capture());
    game.Keep("save_notice_saved_again");
    EXPECT_LT(again.edge, 0.15f);
    EXPECT_GT(again.lineFrom, refused.lineFrom + 40) << "a shorter line, centred";
    EXPECT_FALSE(Log::Has(LogCode::ArtMissing));
}

}  // namespace
}  // namespace jc
