// The save store: one SQLite file in the user's data directory. Every write is its own
// committed transaction, synced before the call returns (a batch's writes share one), so a
// process killed at any moment leaves a file holding only values that were written. Reads come
// from a copy in memory loaded when the file opens.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace jc {

class SqliteStore : public MemoryStore {
  public:
    // Throws std::runtime_error with SQLite's words when the file cannot be used as a store.
    explicit SqliteStore(const std::filesystem::path& file);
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
    void Put(std::string_view key, const Value& value);
    // False inside a batch that has already failed: its writes would be rolled back anyway.
    bool writesToFile() const { return batchDepth_ == 0 || !batchFailed_; }
    void BatchFailed(const std::string& why);
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
};

// $XDG_DATA_HOME/jewel-cascade/save.db, or ~/.local/share/jewel-cascade/save.db; empty when
// neither variable is set.
std::filesystem::path DefaultStorePath();

// The store the game runs on: the SQLite file at `file` (its folder made when missing), or, when
// that file cannot be opened or is not a database, an in-memory store, said once in the log.
std::unique_ptr<KeyValueStore> OpenSaveStore(const std::filesystem::path& file);

}  // namespace jc
