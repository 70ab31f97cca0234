// Writes grouped into one commit on the SQLite save: all of them reach the file or none do,
// whether the process dies, an exception leaves the group, or the file will not commit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "tests/scratch_folder.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

class StoreBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        dir_ = test::NewScratchFolder("jewels-batch-");
        file_ = dir_ / "save.db";
        auto store = OpenSaveStore(file_);
        store->SetString("DATA", "old table");
        store->SetString("FIRSTTIME", "False");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The database header's change counter: one more for every committed write transaction.
    std::uint32_t Commits() const {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(24);
        unsigned char b[4] = {};
        in.read(reinterpret_cast<char*>(b), 4);
        return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
               (std::uint32_t{b[2]} << 8) | b[3];
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(StoreBatchTest, ProcessDyingInsideABatchLeavesNoneOfItsWrites) {
    // Test that a process killed after two writes and a finished inner batch, but before the
    // outer batch ends, leaves the file with none of those writes.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = OpenSaveStore(file_);
        StoreBatch batch(*store);
        store->SetString("DATA", "first write");
        {
            StoreBatch inner(*store);
            store->SetString("DATA", "second write");
            store->SetString("NEW", "x");
        }
        store->DeleteKey("FIRSTTIME");
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = OpenSaveStore(file_);
    ASSERT_TRUE(store->isPersistent());
    EXPECT_EQ(store->GetString("DATA", ""), "old table");
    EXPECT_FALSE(store->HasKey("NEW"));
    EXPECT_EQ(store->GetString("FIRSTTIME", ""), "False");
}

TEST_F(StoreBatchTest, FinishedBatchIsOneCommitHoldingEveryWrite) {
    // Test that the writes of a finished batch, nested batches included, are all in the file
    // after one commit, where the same writes without a batch cost one commit each.
    auto store = OpenSaveStore(file_);
    const std::uint32_t before = Commits();
    {
        StoreBatch batch(*store);
        store->SetString("DATA", "first write");
        {
            StoreBatch inner(*store);
            store->SetString("DATA", "second write");
            store->SetInt("WORLD1GROUPMAP", 3);
        }
        EXPECT_EQ(Commits(), before) << "an inner batch committed";
        store->DeleteKey("FIRSTTIME");
    }
    EXPECT_EQ(Commits(), before + 1);
    store->SetString("music", "OFF");
    store->SetString("sound", "OFF");
    EXPECT_EQ(Commits(), before + 3);
    store.reset();
    auto reopened = OpenSaveStore(file_);
    EXPECT_EQ(reopened->GetString("DATA", ""), "second write");
    EXPECT_EQ(reopened->GetInt("WORLD1GROUPMAP", 0), 3);
    EXPECT_FALSE(reopened->HasKey("FIRSTTIME"));
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
}

TEST_F(StoreBatchTest, BatchLeftByAnExceptionWritesNothingToTheFile) {
    // Test that an exception out of a batch (or out of an inner one, caught inside the outer)
    // leaves the file as it was, keeps the values for this run, and is logged once.
    auto store = OpenSaveStore(file_);
    try {
        StoreBatch batch(*store);
        store->SetString("DATA", "first write");
        throw std::runtime_error("fault between the writes");
    } catch (const std::runtime_error&) {
    }
    {
        StoreBatch batch(*store);
        store->SetString("FIRSTTIME", "changed");
        try {
            StoreBatch inner(*store);
            store->SetString("NEW", "x");
            throw std::runtime_error("fault inside");
        } catch (const std::runtime_error&) {
        }
        store->SetString("LATER", "y");
    }
    EXPECT_EQ(store->GetString("DATA", ""), "first write");
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    // The store goes on committing after a failed batch.
    store->SetString("music", "OFF");
    store.reset();
    auto reopened = OpenSaveStore(file_);
    EXPECT_EQ(reopened->GetString("DATA", ""), "old table");
    EXPECT_EQ(reopened->GetString("FIRSTTIME", ""), "False");
    EXPECT_FALSE(reopened->HasKey("NEW"));
    EXPECT_FALSE(reopened->HasKey("LATER"));
    EXPECT_EQ(reopened->GetString("music", ""), "OFF");
}

TEST_F(StoreBatchTest, BatchTheFileWillNotCommitIsReportedAndLeavesTheFileAsItWas) {
    // Test that a batch whose commit fails (another connection holds a read lock on the file)
    // is rolled back whole, logged once as a failed write, and keeps its values for this run.
    auto store = OpenSaveStore(file_);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT key FROM prefs", -1, &read, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);  // holds the shared lock
    {
        StoreBatch batch(*store);
        store->SetString("DATA", "first write");
        store->SetString("FIRSTTIME", "second write");
    }
    sqlite3_finalize(read);
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    EXPECT_EQ(store->GetString("DATA", ""), "first write");
    {
        auto meanwhile = OpenSaveStore(file_);
        EXPECT_EQ(meanwhile->GetString("DATA", ""), "old table");
        EXPECT_EQ(meanwhile->GetString("FIRSTTIME", ""), "False");
    }
    // The game's end tries the file once more, and the lock is gone: both writes go in.
    store.reset();
    auto reopened = OpenSaveStore(file_);
    EXPECT_EQ(reopened->GetString("DATA", ""), "first write");
    EXPECT_EQ(reopened->GetString("FIRSTTIME", ""), "second write");
}

}  // namespace
}  // namespace jc
