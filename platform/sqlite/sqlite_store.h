// The save store: one SQLite file in the user's data directory. Every save is its own
// committed transaction, synced before the call returns (a batch's writes share one), so a
// process killed at any moment leaves a file holding only values that were saved. Reads come
// from a copy in memory loaded when the file opens; a merge (MergeString) is applied again, in
// the transaction, to what the file holds then, so another copy of the game on the same file
// keeps what it saved meanwhile.
//
// A save the file refuses (a full disk, another program holding the lock) is kept in memory
// and said once; every later save tries the file again with everything still waiting, in one
// transaction, so the file never holds part of a save without the rest of it
// (platform/retrying_store.h keeps and says that part).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/retrying_store.h"
#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jc {

// Ways of opening the file that the game never asks for. Tests use them to meet, on a real
// file, faults a player's machine can cause: a read-only file (CI runs as root, and root
// writes to a 0444 file anyway) and a full disk (a page limit stands in for it).
struct SqliteStoreSeam {
    bool readOnly = false;
    int maxPageCount = 0;  // 0: no limit but the disk's
};

// What a merge waiting keeps of memory: its text before the first merge of those waiting, when
// small enough to keep. While the file still holds that text nobody wrote the key meanwhile,
// and memory's value is that merge's result already.
struct SqliteMergeNote {
    bool kept = false;
    std::optional<std::string> before;
};

class SqliteStore : public RetryingStore<SqliteMergeNote> {
  public:
    // How long a save waits for another program's lock on the file before it gives up: long
    // enough to wait out another program's commit, short enough that a save held by another
    // copy of the game costs one short pause. Once a save has been refused, the saves after it
    // try without waiting until one gets through, so a lock held for long costs no pause per
    // save.
    static constexpr int kBusyMilliseconds = 250;

    // Throws std::runtime_error, saying why, when the file cannot be used as a store: it
    // cannot be opened, is locked, is not a database or is damaged. Such a file is not written.
    // A read-only file opens: its values are read, logged once (StoreReadOnly), and kept in
    // memory from then on.
    explicit SqliteStore(const std::filesystem::path& file, SqliteStoreSeam seam = {});
    // What the file refused gets its last try (RetryingStore::LastTry).
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool isPersistent() const override { return true; }
    const std::filesystem::path& file() const { return file_; }

  private:
    void ReadValues();
    // The changes in one transaction, waiting for another program's lock only when `wait`.
    std::optional<std::string> WriteBatch(const Changes& changes,
                                          std::map<std::string, std::string>& merged,
                                          bool wait) override;
    SqliteMergeNote NoteMerge(std::string_view key) const override;
    // Within WriteBatch's transaction: "" when every change is written, else why not.
    std::string WriteChanges(const Changes& changes, std::map<std::string, std::string>& merged);
    std::string Put(std::string_view key, std::string_view text);
    std::string PutInt(std::string_view key, int value);
    std::string Delete(std::string_view key);
    // Applies the merge to the file's text under `key` now (none when absent or not text) and
    // writes the result; "" when done, else why not.
    std::string PutMerged(std::string_view key, const Change& change, std::string& result);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
};

// $XDG_DATA_HOME/jewel-cascade/save.db, or ~/.local/share/jewel-cascade/save.db; empty when
// neither variable is set.
std::filesystem::path DefaultStorePath();

// The store the game runs on: the SQLite file at `file` (its folder made when missing), or, when
// that file cannot be used, an in-memory store, said once in the log (StoreUnavailable), which
// tells its watcher of every save that it did not reach a file.
std::unique_ptr<KeyValueStore> OpenSaveStore(const std::filesystem::path& file,
                                             SqliteStoreSeam seam = {});

}  // namespace jc
