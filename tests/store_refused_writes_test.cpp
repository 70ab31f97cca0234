// A save file that will not take the game's writes: a full disk, a read-only file, a file
// another program holds locked. The game goes on with its progress in memory and says so
// once; the file keeps the save it held before, whole, until a save gets through again, which
// writes all that was kept meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "tests/store_fixture.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

// What a player who goes on playing after the fault does, and what the test checks of it:
// the earlier progress shows, a win opens and starts the next level, a setting changes, and
// another win follows; all of it is in the game's store for the rest of the run.
void PlayOnAfterTheFault(test::SavedGame& game) {
    game.OpenWorldScreen();
    ASSERT_EQ(DataLoader::DataPlayer.size(), static_cast<std::size_t>(Campaign::kLevels));
    EXPECT_EQ(DataLoader::DataPlayer[0]->HightScore, 50000) << "the earlier progress shows";
    EXPECT_TRUE(DataLoader::DataPlayer[1]->UnLocked);
    game.WinLevel(2, 70000, 3);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    ASSERT_TRUE(MapLoader::MapPlayer);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 3);
    game.store().SetString("music", "OFF");
    game.WinLevel(3, 71000, 1);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 4);
    EXPECT_EQ(game.StoredLevel(2).HightScore, 70000);
    EXPECT_EQ(game.StoredLevel(3).HightScore, 71000);
    EXPECT_TRUE(game.StoredLevel(4).UnLocked);
    EXPECT_EQ(game.store().GetString("music", "ON"), "OFF");
}

// Where two texts part, as a line of each, so that a failure does not print a whole table.
std::string FirstDifference(const std::string& was, const std::string& is) {
    std::size_t at = 0;
    while (at < was.size() && at < is.size() && was[at] == is[at])
        ++at;
    const auto lineAt = [at](const std::string& text) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return text.substr(from, text.find('\n', at) - from);
    };
    return "was: " + lineAt(was) + "\n is: " + lineAt(is);
}

// The file holds exactly what it held before the run, and SQLite finds it whole.
void ExpectEarlierSave(const fs::path& file, const std::string& earlierData) {
    EXPECT_EQ(test::IntegrityCheck(file), "ok");
    const std::string data = test::StoredText(file, "DATA");
    EXPECT_TRUE(data == earlierData) << FirstDifference(earlierData, data);
    EXPECT_EQ(test::StoredText(file, "music"), "(none)");
}

class StoreRefusedWritesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
};

// --- a full disk

// The page limit holds the file to the pages it has, but a save that only rewrites the level
// table fits in the pages the old one frees; what needs room is a table saved for the first
// time, so that is where it stands for a full disk. A full tmpfs refuses even the journal of a
// rewrite, so it takes the win too.
enum class FullDisk { PageLimitAtTheFirstTable, FullTmpfsAtTheFirstTable, FullTmpfsAtAWin };

const char* Name(FullDisk disk) {
    switch (disk) {
        case FullDisk::PageLimitAtTheFirstTable:
            return "PageLimitAtTheFirstTable";
        case FullDisk::FullTmpfsAtTheFirstTable:
            return "FullTmpfsAtTheFirstTable";
        case FullDisk::FullTmpfsAtAWin:
            break;
    }
    return "FullTmpfsAtAWin";
}
void PrintTo(FullDisk disk, std::ostream* out) {
    *out << Name(disk);
}

// A small tmpfs mounted over a folder while it lives. Mounting needs rights a container or a
// user may not have; mounted() then says so and the test that needs it is skipped.
class SmallDisk {
  public:
    explicit SmallDisk(const fs::path& at) : at_(at) {
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k,mode=0700") == 0;
        why_ = mounted_ ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    // Writes a filler file until the disk takes no more byte.
    void FillUp() const {
        const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

int PageCount(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    int pages = 0;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        pages = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    return pages;
}

// A player who has so far played classic games only: a best score and a setting, no table.
void MakeClassicOnlySave(const fs::path& file) {
    auto store = OpenSaveStore(file);
    store->SetString("ClassicHightScore", "12345");
    store->SetString("sound", "OFF");
}

class StoreFullDiskTest : public StoreRefusedWritesTest,
                          public ::testing::WithParamInterface<FullDisk> {};

TEST_P(StoreFullDiskTest, GameGoesOnInMemoryAndSavesEverythingOnceThereIsRoom) {
    // Test that on a full disk (the file held to the pages it has, or a small tmpfs filled up
    // where one can be mounted) the world screen still shows the table and a won level still
    // opens and starts the next one, whether the disk fills before the table is first saved or
    // before a win is; that the game says once that the file refused a save however many
    // saves follow; that the file keeps the save from before the fault, whole; and that on the
    // tmpfs, once room is made, the next save writes everything kept meanwhile, said once.
    const FullDisk disk = GetParam();
    const bool tmpfs = disk != FullDisk::PageLimitAtTheFirstTable;
    const bool firstTable = disk != FullDisk::FullTmpfsAtAWin;
    test::SaveFolder folder;
    std::optional<SmallDisk> small;
    if (tmpfs) {
        small.emplace(folder.path());
        if (!small->mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << small->why();
    }
    const fs::path file = folder.file();
    if (firstTable)
        MakeClassicOnlySave(file);
    else
        test::MakeSave(file);
    const std::string earlier = test::StoredText(file, "DATA");
    SqliteStoreSeam seam;
    if (tmpfs) {
        small->FillUp();
    } else {
        seam.maxPageCount = PageCount(file);
        ASSERT_GT(seam.maxPageCount, 0);
    }
    Log::Clear();
    {
        test::SavedGame game(file, seam);
        ASSERT_TRUE(game.store().isPersistent()) << "a full disk still opens the save";
        if (firstTable) {
            game.OpenWorldScreen();
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1) << "the table is not saved";
            ASSERT_EQ(DataLoader::DataPlayer.size(), static_cast<std::size_t>(Campaign::kLevels));
            game.WinLevel(1, 60000, 2);
            EXPECT_EQ(MapLoader::MapPlayer->Level, 2);
            game.store().SetString("music", "OFF");
            game.WinLevel(2, 61000, 3);
            EXPECT_EQ(MapLoader::MapPlayer->Level, 3);
            EXPECT_EQ(game.StoredLevel(1).HightScore, 60000);
            EXPECT_TRUE(game.StoredLevel(3).UnLocked);
            EXPECT_EQ(game.store().GetString("ClassicHightScore", ""), "12345");
        } else {
            PlayOnAfterTheFault(game);
        }
        EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
        EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
        ExpectEarlierSave(file, earlier);
        if (firstTable) {
            EXPECT_EQ(test::StoredText(file, "ClassicHightScore"), "12345");
            EXPECT_EQ(test::StoredText(file, "FIRSTTIME"), "(none)") << "the next run seeds again";
        }
        if (tmpfs) {
            fs::remove(folder.path() / "filler");
            game.store().SetString("sound", "OFF");
            EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
            EXPECT_EQ(test::IntegrityCheck(file), "ok");
            const int won = firstTable ? 2 : 3;
            EXPECT_EQ(test::StoredText(file, "DATA"), game.store().GetString("DATA", ""));
            EXPECT_EQ(game.StoredLevel(won).HightScore, firstTable ? 61000 : 71000);
            EXPECT_TRUE(game.StoredLevel(won + 1).UnLocked);
            EXPECT_EQ(test::StoredText(file, "music"), "OFF");
            EXPECT_EQ(test::StoredText(file, "sound"), "OFF");
            EXPECT_EQ(test::StoredText(file, "FIRSTTIME"), "False");
        }
    }
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), tmpfs ? 1 : 0);
    // A disk still full as the game ends says once more that the progress is lost.
    EXPECT_EQ(Log::Count(LogCode::StoreLostAtExit), tmpfs ? 0 : 1);
    if (!tmpfs) ExpectEarlierSave(file, earlier);
}

INSTANTIATE_TEST_SUITE_P(Disks, StoreFullDiskTest,
                         ::testing::Values(FullDisk::PageLimitAtTheFirstTable,
                                           FullDisk::FullTmpfsAtTheFirstTable,
                                           FullDisk::FullTmpfsAtAWin),
                         [](const auto& info) { return std::string(Name(info.param)); });

// --- a read-only file

enum class ReadOnly { OpenedReadOnly, ReadOnlyMount, FileOfMode0444 };

const char* Name(ReadOnly how) {
    switch (how) {
        case ReadOnly::OpenedReadOnly:
            return "OpenedReadOnly";
        case ReadOnly::ReadOnlyMount:
            return "ReadOnlyMount";
        case ReadOnly::FileOfMode0444:
            break;
    }
    return "FileOfMode0444";
}
void PrintTo(ReadOnly how, std::ostream* out) {
    *out << Name(how);
}

// The folder again, read-only, at a second place, while it lives; mounted() as for SmallDisk.
class ReadOnlyView {
  public:
    ReadOnlyView(const fs::path& of, const fs::path& at) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount(of.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_ &&
            ::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            why_ = std::strerror(errno);
            ::umount2(at.c_str(), MNT_DETACH);
            mounted_ = false;
        } else if (!mounted_) {
            why_ = std::strerror(errno);
        }
    }
    ~ReadOnlyView() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

class StoreReadOnlyTest : public StoreRefusedWritesTest,
                          public ::testing::WithParamInterface<ReadOnly> {};

TEST_P(StoreReadOnlyTest, GameShowsTheSaveGoesOnInMemoryAndLeavesTheFileAlone) {
    // Test that a save file that can only be read (opened read-only through the seam; on a
    // read-only mount, where one can be made; a file of mode 0444, for a player who is not
    // root, as root writes to it anyway) shows the earlier progress,
    // says once at the start that it is read-only and never that a write failed, lets the game
    // go on with wins and settings in memory, and is left byte for byte as it was.
    test::SaveFolder folder;
    test::SaveFolder viewFolder;
    test::MakeSave(folder.file());
    fs::path file = folder.file();
    SqliteStoreSeam seam;
    std::optional<ReadOnlyView> view;
    if (GetParam() == ReadOnly::OpenedReadOnly) seam.readOnly = true;
    if (GetParam() == ReadOnly::ReadOnlyMount) {
        view.emplace(folder.path(), viewFolder.path() / "view");
        if (!view->mounted())
            GTEST_SKIP() << "no read-only mount can be made here: " << view->why();
        file = viewFolder.path() / "view" / "save.db";
    }
    if (GetParam() == ReadOnly::FileOfMode0444) {
        if (::geteuid() == 0) GTEST_SKIP() << "root writes to a file of mode 0444";
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    const std::string earlier = test::StoredText(file, "DATA");
    const std::string bytes = test::FileBytes(file);
    Log::Clear();
    {
        test::SavedGame game(file, seam);
        EXPECT_EQ(Log::Count(LogCode::StoreReadOnly), 1) << "said at the start";
        PlayOnAfterTheFault(game);
    }
    EXPECT_EQ(Log::Count(LogCode::StoreReadOnly), 1);
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
    EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
    EXPECT_EQ(test::FileBytes(folder.file()), bytes);
    EXPECT_FALSE(fs::exists(folder.file().string() + "-journal"));
    ExpectEarlierSave(folder.file(), earlier);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreReadOnlyTest,
                         ::testing::Values(ReadOnly::OpenedReadOnly, ReadOnly::ReadOnlyMount,
                                           ReadOnly::FileOfMode0444),
                         [](const auto& info) { return std::string(Name(info.param)); });

// --- a file another program holds locked

enum class LockedAt { Start, AWin, ASetting };

const char* Name(LockedAt when) {
    switch (when) {
        case LockedAt::Start:
            return "Start";
        case LockedAt::AWin:
            return "AWin";
        case LockedAt::ASetting:
            break;
    }
    return "ASetting";
}
void PrintTo(LockedAt when, std::ostream* out) {
    *out << Name(when);
}

class StoreLockedTest : public StoreRefusedWritesTest,
                        public ::testing::WithParamInterface<LockedAt> {};

TEST_P(StoreLockedTest, GameWaitsBrieflyGoesOnInMemoryAndSavesOnceTheLockGoes) {
    // Test that a save another program holds locked when the game starts is given up after
    // the busy timeout, said once (E100), and left untouched for the whole run, even once the
    // lock is gone; and that a lock met when a win is recorded or a setting changes is said
    // once (E101) however many saves it refuses, the game going on in memory and the file
    // keeping the save from before, until the first save after the lock has gone writes all
    // that was kept meanwhile, said once (E107).
    test::SaveFolder folder;
    const fs::path file = folder.file();
    test::MakeSave(file);
    const std::string earlier = test::StoredText(file, "DATA");
    Log::Clear();
    test::LockingProcess other(file);
    {
        if (GetParam() == LockedAt::Start) {
            ASSERT_TRUE(other.Lock());
        }
        test::SavedGame game(file);
        if (GetParam() == LockedAt::Start) {
            EXPECT_FALSE(game.store().isPersistent());
            EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
            other.Release();
            // Nothing of the save could be read: the game starts from the default table.
            game.OpenWorldScreen();
            EXPECT_EQ(DataLoader::DataPlayer.size(), static_cast<std::size_t>(Campaign::kLevels));
            EXPECT_EQ(DataLoader::DataPlayer[0]->HightScore, 0);
            game.WinLevel(1, 60000, 2);
            EXPECT_EQ(MapLoader::MapPlayer->Level, 2);
            EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
            EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
            ExpectEarlierSave(file, earlier);
            EXPECT_EQ(test::StoredText(file, "sound"), "(none)");
        } else {
            game.OpenWorldScreen();
            ASSERT_TRUE(other.Lock());
            if (GetParam() == LockedAt::AWin)
                game.WinLevel(7, 77000, 3);
            else
                game.store().SetString("sound", "OFF");
            game.store().SetInt("WORLD1GROUPMAP", 1);
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
            other.Release();
            ExpectEarlierSave(file, earlier);
            EXPECT_EQ(test::StoredText(file, "sound"), "(none)");
            EXPECT_FALSE(Log::Has(LogCode::StoreWritesResumed));
            PlayOnAfterTheFault(game);
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
            EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
            EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
            EXPECT_EQ(test::IntegrityCheck(file), "ok");
            EXPECT_EQ(test::StoredText(file, "DATA"), game.store().GetString("DATA", ""));
            const Player seventh = game.StoredLevel(7);
            EXPECT_EQ(seventh.HightScore, GetParam() == LockedAt::AWin ? 77000 : 0);
            EXPECT_EQ(game.StoredLevel(8).UnLocked, GetParam() == LockedAt::AWin);
            EXPECT_EQ(test::StoredText(file, "sound"),
                      GetParam() == LockedAt::ASetting ? "OFF" : "(none)");
            EXPECT_EQ(test::StoredText(file, "music"), "OFF");
            EXPECT_EQ(test::StoredText(file, "WORLD1GROUPMAP"), "1");
        }
    }
}

TEST_F(StoreRefusedWritesTest, WinKeptInMemoryIsSavedAsTheGameEndsOnceTheLockHasGone) {
    // Test that a win the file refused, with no save after the lock has gone, is written when
    // the game ends; and that a file still locked then keeps its earlier save and is said once
    // more, as the game ends, to have lost the progress.
    for (const bool releasedBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(releasedBeforeTheEnd ? "lock gone before the end" : "locked at the end");
        test::SaveFolder folder;
        const fs::path file = folder.file();
        test::MakeSave(file);
        const std::string earlier = test::StoredText(file, "DATA");
        Log::Clear();
        test::LockingProcess other(file);
        {
            test::SavedGame game(file);
            game.OpenWorldScreen();
            ASSERT_TRUE(other.Lock());
            game.WinLevel(7, 77000, 3);
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
            if (releasedBeforeTheEnd) other.Release();
        }
        if (releasedBeforeTheEnd) {
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
            EXPECT_FALSE(Log::Has(LogCode::StoreLostAtExit));
            EXPECT_EQ(test::IntegrityCheck(file), "ok");
            test::SavedGame again(file);
            EXPECT_EQ(again.StoredLevel(7).HightScore, 77000);
            EXPECT_TRUE(again.StoredLevel(8).UnLocked);
        } else {
            EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
            EXPECT_EQ(Log::Count(LogCode::StoreLostAtExit), 1);
            other.Release();
            ExpectEarlierSave(file, earlier);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, StoreLockedTest,
                         ::testing::Values(LockedAt::Start, LockedAt::AWin, LockedAt::ASetting),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
}  // namespace jc
