// Two copies of the game on one save file, each in a process of its own: each keeps what it
// won, whichever saved last, because a save merges into what the file holds at that moment.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "progress/CampaignShape.h"
#include "progress/ClassicHightScore.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "tests/store_fixture.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

// What the test asks of a copy of the game, and the copy's answer once it is done.
struct Ask {
    enum class What : char { OpenSave, OpenWorldScreen, WinLevel, EndClassicGame, MusicOff, Quit };
    What what = What::Quit;
    int level = 0;
    std::int64_t score = 0;
    int stars = 0;
};

// The game in a process of its own on the save file, doing one thing at a time when asked
// and saying when it is done, so the test sets the order in which the two copies save.
class CopyOfTheGame {
  public:
    explicit CopyOfTheGame(const fs::path& file) {
        int ask[2], done[2];
        if (::pipe(ask) != 0 || ::pipe(done) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ask[1]);
            ::close(done[0]);
            Serve(file, ask[0], done[1]);
        }
        ::close(ask[0]);
        ::close(done[1]);
        ask_ = ask[1];
        done_ = done[0];
    }
    ~CopyOfTheGame() { Quit(); }

    // True once the copy has done it.
    bool Do(const Ask& ask) {
        char reply = 0;
        return ::write(ask_, &ask, sizeof ask) == sizeof ask && ::read(done_, &reply, 1) == 1 &&
               reply == 'd';
    }
    // True when the copy ended by itself.
    bool Quit() {
        if (pid_ <= 0) return false;
        Do({Ask::What::Quit});
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ::close(ask_);
        ::close(done_);
        pid_ = 0;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    [[noreturn]] static void Serve(const fs::path& file, int ask, int done) {
        std::unique_ptr<test::SavedGame> game;
        for (Ask a; ::read(ask, &a, sizeof a) == sizeof a;) {
            switch (a.what) {
                case Ask::What::OpenSave:
                    game = std::make_unique<test::SavedGame>(file);
                    break;
                case Ask::What::OpenWorldScreen:
                    game->OpenWorldScreen();
                    break;
                case Ask::What::WinLevel:
                    game->WinLevel(a.level, a.score, a.stars);
                    break;
                case Ask::What::EndClassicGame:
                    KeepClassicHightScore(a.score);
                    break;
                case Ask::What::MusicOff:
                    game->store().SetString("music", "OFF");
                    break;
                case Ask::What::Quit:
                    break;
            }
            const char reply = 'd';
            if (::write(done, &reply, 1) != 1 || a.what == Ask::What::Quit) break;
        }
        game.reset();
        ::_exit(0);
    }

    pid_t pid_ = -1;
    int ask_ = -1;
    int done_ = -1;
};

TEST(StoreTwoCopiesTest, EachCopyKeepsItsWinsAndTheHigherClassicBest) {
    // Test that two copies of the game on one new save file, both opened before either saves
    // anything, each seeding the table on its world screen and then winning levels in turn
    // (one levels 1 to 5, the other 199 to 203), leave a save holding every win of both with
    // the level after each open, and that the higher best classic score of the two stays
    // though the copy with the lower one saves it last.
    Log::Clear();
    Log::SetEcho(false);
    test::SaveFolder folder;
    const fs::path file = folder.file();
    CopyOfTheGame first(file), second(file);
    using What = Ask::What;
    for (const What what : {What::OpenSave, What::OpenWorldScreen}) {
        ASSERT_TRUE(first.Do({what}));
        ASSERT_TRUE(second.Do({what}));
    }
    constexpr int kWins = 5;
    const auto score = [](int level) { return std::int64_t{60000} + level; };
    for (int i = 0; i < kWins; ++i) {
        ASSERT_TRUE(first.Do({What::WinLevel, 1 + i, score(1 + i), 1 + i % 3}));
        ASSERT_TRUE(second.Do({What::WinLevel, 199 + i, score(199 + i), 1 + i % 3}));
    }
    ASSERT_TRUE(first.Do({What::EndClassicGame, 0, 9000}));
    ASSERT_TRUE(second.Do({What::EndClassicGame, 0, 5000}));
    EXPECT_TRUE(first.Quit());
    EXPECT_TRUE(second.Quit());

    EXPECT_EQ(test::IntegrityCheck(file), "ok");
    const LevelDocumentRead saved = ReadLevelDocument(test::StoredText(file, "DATA"));
    ASSERT_TRUE(saved.readable);
    ASSERT_EQ(saved.Maps.size(), static_cast<std::size_t>(Campaign::kLevels));
    for (const int from : {1, 199}) {
        for (int level = from; level < from + kWins; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const Player& won = *saved.Maps[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(won.HightScore, score(level));
            EXPECT_EQ(won.Stars, 1 + (level - from) % 3);
            // A win opens the level after it; level 199 was played without being open.
            EXPECT_EQ(won.UnLocked, level > from || from == 1);
        }
        EXPECT_TRUE(saved.Maps[static_cast<std::size_t>(from + kWins - 1)]->UnLocked);
    }
    EXPECT_EQ(test::StoredText(file, "ClassicHightScore"), "9000");
}

TEST(StoreTwoCopiesTest, WinKeptInMemoryWhileTheFileWasLockedKeepsTheOtherCopysWinWhenSaved) {
    // Test that a win one copy could not save (another program held the file locked) and
    // kept in memory, saved with a later setting once the lock has gone, keeps the win the
    // other copy saved in between instead of writing over it.
    Log::Clear();
    Log::SetEcho(false);
    test::SaveFolder folder;
    const fs::path file = folder.file();
    test::MakeSave(file);
    test::LockingProcess other(file);
    CopyOfTheGame first(file), second(file);
    using What = Ask::What;
    for (const What what : {What::OpenSave, What::OpenWorldScreen}) {
        ASSERT_TRUE(first.Do({what}));
        ASSERT_TRUE(second.Do({what}));
    }
    ASSERT_TRUE(other.Lock());
    ASSERT_TRUE(first.Do({What::WinLevel, 5, 65000, 2}));
    other.Release();
    ASSERT_TRUE(second.Do({What::WinLevel, 199, 66000, 3}));
    ASSERT_TRUE(first.Do({What::MusicOff}));
    EXPECT_TRUE(first.Quit());
    EXPECT_TRUE(second.Quit());

    const LevelDocumentRead saved = ReadLevelDocument(test::StoredText(file, "DATA"));
    ASSERT_EQ(saved.Maps.size(), static_cast<std::size_t>(Campaign::kLevels));
    EXPECT_EQ(saved.Maps[0]->HightScore, 50000) << "the save's own earlier win";
    EXPECT_EQ(saved.Maps[4]->HightScore, 65000);
    EXPECT_TRUE(saved.Maps[5]->UnLocked);
    EXPECT_EQ(saved.Maps[198]->HightScore, 66000);
    EXPECT_TRUE(saved.Maps[199]->UnLocked);
    EXPECT_EQ(test::StoredText(file, "music"), "OFF");
}

}  // namespace
}  // namespace jc
