// The save store on SQLite: values kept across reopening, a killed writer leaves only written
// values, an unusable file falls back to memory with one log line.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"
#include "tests/scratch_folder.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() { path_ = test::NewScratchFolder("jewels-test-"); }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
    TempDir dir;
};

TEST_F(StoreTest, ValuesSurviveReopeningTheFile) {
    // Test that text and integer values, overwrites and deletions are all there after the file
    // is closed and opened again, and that a value of one kind reads as absent as the other.
    const fs::path file = dir.path() / "nested" / "save.db";
    {
        auto store = OpenSaveStore(file);
        ASSERT_TRUE(store->isPersistent());
        store->SetString("DATA", "<WorldMap><Map Level=\"1\"/></WorldMap>");
        store->SetString("music", "ON");
        store->SetString("music", "OFF");
        store->SetInt("WORLD1GROUPMAP", 2);
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        store->SetString("unicode", "étoile ★");
    }
    auto store = OpenSaveStore(file);
    EXPECT_EQ(store->GetString("DATA", ""), "<WorldMap><Map Level=\"1\"/></WorldMap>");
    EXPECT_EQ(store->GetString("music", "ON"), "OFF");
    EXPECT_EQ(store->GetInt("WORLD1GROUPMAP", 0), 2);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetString("FIRSTTIME", "True"), "True");
    EXPECT_EQ(store->GetInt("music", 7), 7);
    EXPECT_EQ(store->GetString("WORLD1GROUPMAP", "none"), "none");
    EXPECT_EQ(store->GetString("unicode", ""), "étoile ★");
    EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
}

TEST_F(StoreTest, KilledWriterLeavesOnlyWrittenValues) {
    // Test that a process killed between (or during) writes leaves a file that opens and holds,
    // for every key, a value that was actually written.
    const fs::path file = dir.path() / "save.db";
    { OpenSaveStore(file)->SetString("ready", "no"); }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        auto store = OpenSaveStore(file);
        for (int i = 0;; ++i) {
            store->SetInt("counter", i);
            store->SetString("slot" + std::to_string(i % 5), "value-" + std::to_string(i));
            if (i == 20) {
                store->SetString("ready", "yes");
                // Past its 20th round: tell the parent, and go on writing until killed.
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
                ::close(ready[1]);
            }
        }
    }
    ::close(ready[1]);
    // Kill it without warning as soon as it says so, in the middle of its next writes. A
    // writer that never gets there is killed after 30 s and the test fails below.
    pollfd wait{ready[0], POLLIN, 0};
    const bool signalled = ::poll(&wait, 1, 30000) == 1;
    char byte = 0;
    const bool said = signalled && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(said) << "the writer never reached its 20th round";
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenSaveStore(file);
    ASSERT_TRUE(store->isPersistent()) << "the file did not open after the kill";
    EXPECT_EQ(store->GetString("ready", ""), "yes");
    const int counter = store->GetInt("counter", -1);
    EXPECT_GE(counter, 20);
    for (int s = 0; s < 5; ++s) {
        const std::string v = store->GetString("slot" + std::to_string(s), "");
        ASSERT_EQ(v.rfind("value-", 0), 0u) << v;
        const int n = std::stoi(v.substr(6));
        EXPECT_EQ(n % 5, s);
        EXPECT_LE(n, counter + 1);  // never a value from the future
    }
}

TEST_F(StoreTest, UnusableFileFallsBackToMemoryWithOneLogLine) {
    // Test that a file that is not a database, and a path that cannot be a file, each give an
    // in-memory store that works, with the fallback said in the log once per opening.
    const fs::path junk = dir.path() / "junk.db";
    {
        std::ofstream out(junk);
        out << "this is not a database, just a text file that happens to sit here...\n";
        for (int i = 0; i < 200; ++i)
            out << "garbage line " << i << '\n';
    }
    auto store = OpenSaveStore(junk);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
    store->SetString("music", "OFF");
    EXPECT_EQ(store->GetString("music", "ON"), "OFF");

    auto folder = OpenSaveStore(dir.path());  // a folder, not a file
    EXPECT_FALSE(folder->isPersistent());
    EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 2);

    // The junk file is left as it was: the game never overwrites what it cannot read.
    std::ifstream in(junk);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.rfind("this is not a database", 0), 0u);
}

TEST(StorePath, FollowsXdgDataHome) {
    // Test that the default save file lives under $XDG_DATA_HOME, else ~/.local/share.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string keepXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string keepHome = oldHome ? oldHome : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(DefaultStorePath(), fs::path("/data/home/jewel-cascade/save.db"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultStorePath(), fs::path("/home/player/.local/share/jewel-cascade/save.db"));
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", keepHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
}  // namespace jc
