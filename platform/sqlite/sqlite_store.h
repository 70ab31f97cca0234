// The save store: one SQLite file in the user's data directory. Every write is its own
// committed transaction, synced before the call returns (a batch's writes share one), so a
// process killed at any moment leaves a file holding only values that were written. Reads come
// from a copy in memory loaded when the file opens. The first write the file refuses (a full
// disk, a read-only file, another program holding the lock) ends writing to it for the run:
// the file keeps the last whole save, and play goes on with the values in memory.
#pragma once

#include <filesystem>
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

class SqliteStore : public MemoryStore {
  public:
    // How long a read or a write waits for another program's lock on the file before it gives
    // up: long enough to wait out another program's commit, short enough that a save held
    // by another copy of the game costs one short pause, once.
    static constexpr int kBusyMilliseconds = 250;

    // Throws std::runtime_error, saying why, when the file cannot be used as a store: it
    // cannot be opened, is locked, is not a database or is damaged. Such a file is not written.
    // A read-only file opens: its values are read, logged once (StoreReadOnly), and kept in
    // memory from then on.
    explicit SqliteStore(const std::filesystem::path& file, SqliteStoreSeam seam = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    bool isPersistent() const override { return true; }
    // One transaction; a batch that cannot begin or commit leaves the file as it was.
    void BeginBatch() override;
    void EndBatch(bool commit) override;
    const std::filesystem::path& file() const { return file_; }

  private:
    void ReadValues();
    void Put(std::string_view key, const Value& value);
    // The file refused a write: said once, and nothing more goes to it in this run.
    void FileRefused(const std::string& why);
    // False inside a batch that has already failed: its writes would be rolled back anyway.
    bool writesNow() const { return !detached_ && (batchDepth_ == 0 || !batchFailed_); }
    void BatchFailed(const std::string& why);
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool detached_ = false;  // the file refused a write, or is read-only: memory only from now
};

// $XDG_DATA_HOME/jewel-cascade/save.db, or ~/.local/share/jewel-cascade/save.db; empty when
// neither variable is set.
std::filesystem::path DefaultStorePath();

// The store the game runs on: the SQLite file at `file` (its folder made when missing), or, when
// that file cannot be used, an in-memory store, said once in the log (StoreUnavailable).
std::unique_ptr<KeyValueStore> OpenSaveStore(const std::filesystem::path& file,
                                             SqliteStoreSeam seam = {});

}  // namespace jc
