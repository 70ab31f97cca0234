// The save store: one SQLite file in the user's data directory. Every save is its own
// committed transaction, synced before the call returns (a batch's writes share one), so a
// process killed at any moment leaves a file holding only values that were saved. Reads come
// from a copy in memory loaded when the file opens; a merge (MergeString) is applied again, in
// the transaction, to what the file holds then, so another copy of the game on the same file
// keeps what it saved meanwhile.
//
// A save the file refuses (a full disk, another program holding the lock) is kept in memory
// and said once; every later save tries the file again with everything still waiting, in one
// transaction, so the file never holds part of a save without the rest of it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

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

class SqliteStore : public KeyValueStore {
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
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    bool HasKey(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void MergeString(std::string_view key, TextMerge merge) override;
    bool isPersistent() const override { return true; }
    // The writes until the outermost batch ends are saved in one transaction.
    void BeginBatch() override;
    void EndBatch(bool commit) override;
    const std::filesystem::path& file() const { return file_; }
    // From a save the file refused until the first one it takes again.
    bool refusing() const { return refusing_; }

  private:
    // A change of this copy's that the file has not taken yet. A write stores the value the
    // key holds in memory when it goes to the file; a merge is applied to what the file holds,
    // unless that is still what memory held before the first merge waiting: memory's value is
    // then that merge's result already, and is written as it is.
    struct Pending {
        enum class Kind { Write, Delete, Merge };
        Kind kind = Kind::Write;
        TextMerge merge;
        // Of a merge: memory's text before the first one, when it was small enough to keep.
        bool kept = false;
        std::optional<std::string> before;
    };
    using PendingChanges = std::map<std::string, Pending, std::less<>>;

    void ReadValues();
    // Remembers the change and, outside a batch, saves.
    void Change(std::string_view key, Pending change);
    // Everything pending, in one transaction; said once when the file refuses, and again when
    // it takes them after that.
    void Save();
    // Within Save's transaction: "" when every change is written, else why not. `merged`
    // gets the merges' results, which memory takes once they are committed.
    std::string WritePending(std::map<std::string, std::string>& merged);
    std::string Put(std::string_view key, std::string_view text);
    std::string PutInt(std::string_view key, int value);
    std::string Delete(std::string_view key);
    // Applies the merge to the file's text under `key` now (none when absent or not text) and
    // writes the result; "" when done, else why not.
    std::string PutMerged(std::string_view key, const Pending& change, std::string& result);
    void Refused(const std::string& why);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    MemoryStore memory_;  // this copy's values: the file's as opened, with its changes since
    PendingChanges pending_;
    PendingChanges pendingBeforeBatch_;  // what a batch left early puts back
    int batchDepth_ = 0;
    bool batchSpoiled_ = false;
    bool batchChanged_ = false;
    bool readOnly_ = false;
    bool refusing_ = false;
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
