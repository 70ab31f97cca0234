// A won level's two saves on the SQLite save file, the process killed between them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/statics.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "progress/WonLevel.h"
#include "tests/progress_fixture.h"
#include "tests/scratch_folder.h"
#include "tests/store_fixture.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

// The save file, killing the process just before the given write of "DATA" would return.
class DyingStore : public test::FileStoreInFront {
  public:
    DyingStore(const fs::path& file, int dieAtDataWrite)
        : FileStoreInFront(file), dieAt_(dieAtDataWrite) {}
    void MergeString(std::string_view key, TextMerge merge) override {
        FileStoreInFront::MergeString(key, std::move(merge));
        if (key == "DATA" && ++dataWrites_ == dieAt_) ::raise(SIGKILL);
    }

  private:
    int dieAt_;
    int dataWrites_ = 0;
};

TEST(WonLevelCrashTest, ProcessKilledBetweenTheTwoSavesOfAWinLeavesTheSaveAsBefore) {
    // Test that a game killed right after the first of the two saves of a recorded win (and
    // again right after the second) finds level 1 and level 2 in the save as they were before
    // the win: never the win kept with the next level still locked.
    const fs::path dir = test::NewScratchFolder("jewels-won-");
    const fs::path file = dir / "save.db";
    Statics::ResetAll();
    for (const int dieAt : {1, 2}) {
        SCOPED_TRACE(dieAt);
        fs::remove(file);
        {
            // The first run's world screen seeds the save, in its own commits.
            HeadlessBackend backend;
            SqliteStore store(file);
            OfflineAdsSdk ads;
            Engine engine(backend, store, ads, {1, JC_SOURCE_ASSETS});
            test::RegisterProgressScenes(engine);
            engine.LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);
        }
        const std::string seeded = SqliteStore(file).GetString("DATA", "");
        ASSERT_EQ(seeded, test::DefaultTableText());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetEcho(false);
            HeadlessBackend backend;
            DyingStore store(file, dieAt);
            OfflineAdsSdk ads;
            Engine engine(backend, store, ads, {1, JC_SOURCE_ASSETS});
            test::RegisterProgressScenes(engine);
            engine.LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);
            MapLoader::StartCampaign(DataLoader::DataPlayer[0]);
            RecordWonLevel(MapLoader::MapPlayer, 81000, 3);
            ::_exit(0);  // not reached: the store kills the process first
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(SqliteStore(file).GetString("DATA", ""), seeded);
    }
    Statics::ResetAll();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace jc
