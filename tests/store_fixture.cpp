// The save store fault tests' helpers.
#include "tests/store_fixture.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>
#include <fstream>
#include <iterator>
#include <utility>

#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "platform/statics.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/WonLevel.h"
#include "tests/progress_fixture.h"
#include "tests/scratch_folder.h"

namespace jc::test {

namespace fs = std::filesystem;

SaveFolder::SaveFolder() {
    path_ = NewScratchFolder("jewels-save-");
}

SaveFolder::~SaveFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

SavedGame::SavedGame(const fs::path& file, SqliteStoreSeam seam)
    : SavedGame(OpenSaveStore(file, seam)) {}

SavedGame::SavedGame(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {
    // The reset comes before the engine is built, so this game starts without the static state of
    // a game the same process ran earlier.
    Statics::ResetAll();
    Log::SetEcho(false);
    engine_ = std::make_unique<Engine>(backend_, *store_, ads_, EngineConfig{1, JC_SOURCE_ASSETS});
    RegisterProgressScenes(*engine_);
}

SavedGame::~SavedGame() {
    // The engine goes first, so that no engine is alive while the statics are reset. The store is
    // a member and outlives this body.
    engine_.reset();
    Statics::ResetAll();
}

void SavedGame::OpenWorldScreen() {
    engine_->LoadFirstScene(GlobalConsts::SCENE_WORD_SELECT);
    engine_->RunFrame();
}

void SavedGame::WinLevel(int level, std::int64_t score, int stars) {
    // Levels count from 1 and the table from 0, so level 7 is entry 6. The table is empty until it
    // has been loaded.
    assert(level >= 1 && static_cast<std::size_t>(level) <= DataLoader::DataPlayer.size() &&
           "WinLevel plays a level of the table: open the world screen first");
    MapLoader::StartCampaign(DataLoader::DataPlayer[static_cast<std::size_t>(level - 1)]);
    RecordWonLevel(MapLoader::MapPlayer, score, stars);
    engine_->RunFrame();
}

Player SavedGame::StoredLevel(int level) const {
    // Reading through the store, not the file, also shows progress the file refused. A level past
    // the table's end gives a default Player; `level` must be at least 1.
    const std::vector<PlayerRef> table = ReadLevelDocument(store_->GetString("DATA", "")).Maps;
    return static_cast<std::size_t>(level) <= table.size()
               ? *table[static_cast<std::size_t>(level - 1)]
               : Player{};
}

void MakeSave(const fs::path& file) {
    // The game is destroyed on return, so callers find the file closed.
    SavedGame game(file);
    game.OpenWorldScreen();
    game.WinLevel(1, 50000, 2);
}

namespace {

// A connection of the test's own, never the game's: it may roll back a commit cut short, as
// any reader of the file would, but writes nothing else.
struct RawFile {
    explicit RawFile(const fs::path& file) {
        // Without SQLITE_OPEN_CREATE a missing file is an error and is not created. SQLite can
        // hand back a connection even when opening fails, so it is closed before `db` is set to
        // null, which tells callers there is none.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~RawFile() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

}  // namespace

LockingProcess::LockingProcess(const fs::path& file) {
    int ask[2], answer[2];
    // On failure `pid_` stays -1: Lock() then returns false and Release() does nothing.
    if (::pipe(ask) != 0 || ::pipe(answer) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ask[1]);
        ::close(answer[0]);
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // Any word but 'L' ends the loop, and so does the end of the pipe.
        for (char word = 0; ::read(ask[0], &word, 1) == 1 && word == 'L';) {
            // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first
            // access.
            const bool locked =
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char reply = locked ? 'l' : 'e';
            if (::write(answer[1], &reply, 1) != 1) break;
        }
        sqlite3_close(db);  // rolls back the empty transaction: the lock goes
        ::_exit(0);
    }
    ::close(ask[0]);
    ::close(answer[1]);
    ask_ = ask[1];
    answer_ = answer[0];
}

bool LockingProcess::Lock() {
    char reply = 0;
    // The read blocks until the other process answers; if it has died, the read gets no byte and
    // the result is false.
    return Say('L') && ::read(answer_, &reply, 1) == 1 && reply == 'l';
}

void LockingProcess::Release() {
    if (pid_ <= 0) return;
    // Waiting for the process to exit after this word means its connection is closed, and the lock
    // gone, when Release() returns.
    Say('U');
    ::waitpid(pid_, nullptr, 0);
    ::close(ask_);
    ::close(answer_);
    // Makes a second call harmless, such as the destructor's after a test's own.
    pid_ = 0;
}

bool LockingProcess::Say(char word) const {
    return ::write(ask_, &word, 1) == 1;
}

std::string IntegrityCheck(const fs::path& file) {
    RawFile raw(file);
    if (!raw.db) return "cannot open";
    sqlite3_stmt* check = nullptr;
    std::string result = "no result";
    // Only the first row is read. A file SQLite cannot read fails in one of these calls, and its
    // error message becomes the result, copied before the statement is finalized.
    if (sqlite3_prepare_v2(raw.db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
        result = sqlite3_errmsg(raw.db);
    sqlite3_finalize(check);
    return result;
}

std::string StoredText(const fs::path& file, const std::string& key) {
    RawFile raw(file);
    if (!raw.db) return "(none)";
    sqlite3_stmt* read = nullptr;
    std::string value = "(none)";
    if (sqlite3_prepare_v2(raw.db, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(read) == SQLITE_ROW) {
            // The blob and its byte count keep any zero bytes in the value. A null pointer, as for
            // an empty blob, gives "", which stays distinct from the "(none)" of a missing row or
            // table.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(read, 0));
            value =
                bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(read, 0)))
                      : "";
        }
    }
    sqlite3_finalize(read);
    return value;
}

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are handed over before
    // the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace jc::test
