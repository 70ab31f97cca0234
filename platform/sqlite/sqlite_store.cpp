// SQLite behind the key-value store. A rollback journal with full sync keeps the store one
// file at rest and makes each committed write survive a killed process or a power cut.
#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/log.h"

namespace jc {

namespace fs = std::filesystem;

namespace {

std::string Error(sqlite3* db, const std::string& what) {
    return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& file) : file_(file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = Error(db_, "cannot open");
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(message);
    }
    try {
        sqlite3_busy_timeout(db_, 2000);
        // SQLite reads the header lazily: the first statement tells a foreign file apart.
        Exec(db_, "PRAGMA journal_mode=DELETE");
        Exec(db_, "PRAGMA synchronous=FULL");
        Exec(db_,
             "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(Error(db_, "cannot read"));
        int rc;
        while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
            std::string key = k ? k : "";
            if (sqlite3_column_type(read, 1) == SQLITE_INTEGER) {
                values_.insert_or_assign(std::move(key),
                                         Value(static_cast<int>(sqlite3_column_int64(read, 1))));
            } else {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
                const int n = sqlite3_column_bytes(read, 1);
                values_.insert_or_assign(std::move(key), Value(std::string(v ? v : "", n)));
            }
        }
        sqlite3_finalize(read);
        if (rc != SQLITE_DONE) throw std::runtime_error(Error(db_, "cannot read"));
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                               &put_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
                SQLITE_OK)
            throw std::runtime_error(Error(db_, "cannot prepare"));
    } catch (...) {
        sqlite3_finalize(put_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(put_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

void SqliteStore::Put(std::string_view key, const Value& value) {
    if (!writesToFile()) return;
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(put_, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(put_, 2, std::get<int>(value));
    if (sqlite3_step(put_) != SQLITE_DONE) {
        Log::Once(LogCode::StoreWriteFailed, std::string(key),
                  "save '" + std::string(key) + "' not written to " + file_.string() + ": " +
                      sqlite3_errmsg(db_) + "; it is kept for this run only");
        if (batchDepth_ > 0) batchFailed_ = true;
    }
    sqlite3_reset(put_);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    MemoryStore::SetString(key, value);
    Put(key, Value(std::string(value)));
}

void SqliteStore::SetInt(std::string_view key, int value) {
    MemoryStore::SetInt(key, value);
    Put(key, Value(value));
}

void SqliteStore::DeleteKey(std::string_view key) {
    MemoryStore::DeleteKey(key);
    if (!writesToFile()) return;
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(delete_) != SQLITE_DONE) {
        Log::Once(LogCode::StoreWriteFailed, std::string(key),
                  "save '" + std::string(key) + "' not deleted from " + file_.string() + ": " +
                      sqlite3_errmsg(db_));
        if (batchDepth_ > 0) batchFailed_ = true;
    }
    sqlite3_reset(delete_);
}

void SqliteStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        BatchFailed(sqlite3_errmsg(db_));
}

void SqliteStore::EndBatch(bool commit) {
    // An inner batch left early spoils the outer one too: its writes are part of it.
    if (!commit) BatchFailed("left before its end");
    if (--batchDepth_ > 0) return;
    if (!batchFailed_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        BatchFailed(sqlite3_errmsg(db_));
    // A failed COMMIT can leave the transaction open; SQLite may also have ended it itself.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    batchFailed_ = false;
}

void SqliteStore::BatchFailed(const std::string& why) {
    if (!batchFailed_)
        Log::Once(LogCode::StoreWriteFailed, "(batch)",
                  "a group of saves was not written to " + file_.string() + ": " + why +
                      "; they are kept for this run only");
    batchFailed_ = true;
}

fs::path DefaultStorePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "jewel-cascade" / "save.db";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "jewel-cascade" / "save.db";
    return {};
}

std::unique_ptr<KeyValueStore> OpenSaveStore(const fs::path& file) {
    if (file.empty()) {
        Log::Write(LogCode::StoreUnavailable,
                   "no save location (neither XDG_DATA_HOME nor HOME is set); progress is kept "
                   "in memory for this run only");
        return std::make_unique<MemoryStore>();
    }
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    try {
        return std::make_unique<SqliteStore>(file);
    } catch (const std::exception& e) {
        Log::Write(LogCode::StoreUnavailable,
                   "save file " + file.string() + " unusable (" + e.what() +
                       "); progress is kept in memory for this run only");
        return std::make_unique<MemoryStore>();
    }
}

}  // namespace jc
