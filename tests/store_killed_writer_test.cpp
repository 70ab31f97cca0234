// A game killed without warning while it records won levels: after every kill the save opens,
// passes SQLite's integrity check, holds a whole level table and every win the game had
// finished saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/log.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "tests/store_fixture.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

// Win n is level LevelOf(n) with ScoreOf(n) points. The last level records nothing, so the
// wins go round the other 296; the scores only grow, so every win raises its level's best
// score and leaves a mark of its own in the save.
int LevelOf(long n) {
    return static_cast<int>((n - 1) % (Campaign::kLevels - 1)) + 1;
}
std::int64_t ScoreOf(long n) {
    return 10 * n;
}

// The moments of a recorded win, in order, as the writer tells them over the pipe.
enum class Moment : int { BatchBegun, DataWrite, CommitBegun, WinSaved };
struct Told {
    long win = 0;
    Moment moment = Moment::WinSaved;
};

// The game's save file, telling the test where it is just before each step of a win's save
// and waiting for its word to go on, so that a kill can be aimed at each part of it (inside
// the batch between the two saves of the table, inside the commit, between wins) and the game
// can never be further on than the test knows.
class TellingStore : public test::FileStoreInFront {
  public:
    TellingStore(const fs::path& file, int tell, int goOn)
        : FileStoreInFront(file), tell_(tell), goOn_(goOn) {}
    void Tell(Moment moment) const {
        const Told told{win, moment};
        char word = 0;
        if (::write(tell_, &told, sizeof told) != sizeof told || ::read(goOn_, &word, 1) != 1)
            ::_exit(1);
    }
    void MergeString(std::string_view key, TextMerge merge) override {
        if (key == "DATA") Tell(Moment::DataWrite);
        FileStoreInFront::MergeString(key, std::move(merge));
    }
    void BeginBatch() override {
        Tell(Moment::BatchBegun);
        FileStoreInFront::BeginBatch();
    }
    void EndBatch(bool commit) override {
        Tell(Moment::CommitBegun);
        FileStoreInFront::EndBatch(commit);
    }
    long win = 0;

  private:
    int tell_;
    int goOn_;
};

// Records wins from `first` on and never stops by itself.
[[noreturn]] void WriteWinsForever(const fs::path& file, long first, int tell, int goOn) {
    auto owned = std::make_unique<TellingStore>(file, tell, goOn);
    TellingStore& store = *owned;
    test::SavedGame game(std::move(owned));
    game.OpenWorldScreen();
    for (long n = first;; ++n) {
        store.win = n;
        game.WinLevel(LevelOf(n), ScoreOf(n), 3);
        store.Tell(Moment::WinSaved);
    }
}

// Where each round's kill is aimed: the k-th time the writer tells this moment.
struct Aim {
    Moment moment;
    int time;
};
constexpr std::array<Aim, 6> kAims{{{Moment::WinSaved, 1},
                                    {Moment::BatchBegun, 1},
                                    {Moment::DataWrite, 1},
                                    {Moment::DataWrite, 2},
                                    {Moment::CommitBegun, 1},
                                    {Moment::WinSaved, 3}}};

TEST(StoreKilledWriterTest, EveryAcknowledgedWinSurvivesAKillAndTheSaveStaysWhole) {
    // Test that a game killed with SIGKILL while it records wins, 150 times over, the kill
    // aimed in turn between wins, inside a win's batch before and between its two saves of
    // the table and inside its commit, leaves after every kill a save that passes
    // `PRAGMA integrity_check`, holds a level document of every level, holds every win whose
    // save had returned (with the next level open), and of the win it was in the middle of,
    // all or nothing.
    test::SaveFolder folder;
    const fs::path file = folder.file();
    Log::Clear();
    Log::SetEcho(false);
    test::SavedGame(file).OpenWorldScreen();  // a first run: the default table, no win yet
    long saved = 0;                           // the last win the save holds
    int killedInsideACommit = 0;
    for (int round = 0; round < 150; ++round) {
        const Aim aim = kAims[static_cast<std::size_t>(round) % kAims.size()];
        SCOPED_TRACE("round " + std::to_string(round));
        int tell[2], goOn[2];
        ASSERT_EQ(::pipe(tell), 0);
        ASSERT_EQ(::pipe(goOn), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(tell[0]);
            ::close(goOn[1]);
            WriteWinsForever(file, saved + 1, tell[1], goOn[0]);
        }
        ::close(tell[1]);
        ::close(goOn[0]);
        long acknowledged = saved;
        int times = 0;
        Told told;
        bool heard = true;
        const char word = 1;
        while (times < aim.time && (heard = ::read(tell[0], &told, sizeof told) == sizeof told &&
                                            ::write(goOn[1], &word, 1) == 1)) {
            if (told.moment == Moment::WinSaved) acknowledged = told.win;
            if (told.moment == aim.moment) ++times;
        }
        // The writer is on its way from the aimed moment to the next, where it would wait.
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(tell[0]);
        ::close(goOn[1]);
        ASSERT_TRUE(heard) << "the writer stopped by itself";
        ASSERT_TRUE(WIFSIGNALED(status));
        killedInsideACommit += fs::exists(file.string() + "-journal") ? 1 : 0;

        ASSERT_EQ(test::IntegrityCheck(file), "ok");
        const LevelDocumentRead table = ReadLevelDocument(test::StoredText(file, "DATA"));
        ASSERT_TRUE(table.readable);
        ASSERT_EQ(table.Maps.size(), static_cast<std::size_t>(Campaign::kLevels));
        ASSERT_EQ(table.malformedValues, 0);
        const auto best = [&](long n) { return table.Maps[LevelOf(n) - 1]->HightScore; };
        // The win it was in the middle of may have reached the file; nothing after it can.
        const long inFile =
            best(acknowledged + 1) == ScoreOf(acknowledged + 1) ? acknowledged + 1 : acknowledged;
        ASSERT_EQ(best(inFile), ScoreOf(inFile)) << "win " << inFile << " was acknowledged";
        ASSERT_LT(best(inFile + 1), ScoreOf(inFile + 1)) << "a win from the future";
        ASSERT_TRUE(table.Maps[LevelOf(inFile)]->UnLocked)
            << "win " << inFile << " is in the save without the next level open";
        saved = inFile;
    }
    // Not a condition of the test, but worth seeing in its results: how often the kill cut a
    // commit short, leaving SQLite a journal to roll back.
    ::testing::Test::RecordProperty("killed_inside_a_commit", killedInsideACommit);
    auto store = OpenSaveStore(file);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
}

}  // namespace
}  // namespace jc
