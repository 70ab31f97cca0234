// SQLite behind the key-value store. A rollback journal with full sync keeps the store one
// file at rest and makes each committed write survive a killed process or a power cut; a file
// that will not take a write is let go of whole, never written in part.
#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/log.h"

namespace jc {

namespace fs = std::filesystem;

namespace {

// Why a file cannot be the store, in words a player can act on, with SQLite's own.
std::string Unusable(sqlite3* db, int rc) {
    const std::string sqlite = db ? sqlite3_errmsg(db) : "out of memory";
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds it locked (" + sqlite + ")";
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return "it is damaged or is not a save file (" + sqlite + "); it is left as it is";
        default:
            return sqlite;
    }
}

void Exec(sqlite3* db, const std::string& sql) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw std::runtime_error(Unusable(db, rc));
}

// Steps a one-row query and hands its row to `read`; nothing when there is no row.
template <class Read>
void QueryRow(sqlite3* db, const char* sql, Read read) {
    sqlite3_stmt* query = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(query);
    if (rc == SQLITE_ROW) read(query);
    const std::string why = rc == SQLITE_ROW || rc == SQLITE_DONE ? "" : Unusable(db, rc);
    sqlite3_finalize(query);
    if (!why.empty()) throw std::runtime_error(why);
}

std::string QueryText(sqlite3* db, const char* sql) {
    std::string text;
    QueryRow(db, sql, [&](sqlite3_stmt* row) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        text = t ? t : "";
    });
    return text;
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
    std::int64_t value = 0;
    QueryRow(db, sql, [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
    return value;
}

// Throws when the file is no database or a damaged one. The check walks every page (and
// first rolls back a commit that a crash cut short, as any first read does).
void RefuseDamaged(sqlite3* db, const fs::path& file) {
    if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok")
        throw std::runtime_error("it is damaged (" + check + "); it is left as it is");
    // SQLite reads a page cut short as if the rest were zeros, so a file cut inside a page
    // would pass and give values with holes in them.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    const std::int64_t page = QueryInt(db, "PRAGMA page_size");
    if (!ec && page > 0 && size % static_cast<std::uintmax_t>(page) != 0)
        throw std::runtime_error("it is damaged (cut off inside a page); it is left as it is");
}

bool HasPrefsTable(sqlite3* db) {
    return !QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'")
                .empty();
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& file, SqliteStoreSeam seam) : file_(file) {
    const int access =
        seam.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &db_, access | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = "cannot open it: " + Unusable(db_, sqlite3_errcode(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(message);
    }
    try {
        sqlite3_busy_timeout(db_, kBusyMilliseconds);
        if (seam.maxPageCount > 0)
            Exec(db_, "PRAGMA max_page_count=" + std::to_string(seam.maxPageCount));
        // SQLite reads the file lazily: this is the first statement, so a damaged file is
        // refused before anything is written to it.
        RefuseDamaged(db_, file);
        const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
        if (!readOnly) {
            Exec(db_, "PRAGMA journal_mode=DELETE");
            Exec(db_, "PRAGMA synchronous=FULL");
            Exec(db_,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT "
                 "NULL)");
        }
        // A read-only file that was never a store has nothing to read, and no table to make.
        if (!readOnly || HasPrefsTable(db_)) ReadValues();
        if (readOnly) {
            detached_ = true;
            Log::Write(LogCode::StoreReadOnly,
                       "save file " + file_.string() +
                           " is read-only: the progress in it is used, and what changes is "
                           "kept in memory for this run only");
            return;
        }
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                               &put_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
                SQLITE_OK)
            throw std::runtime_error(Unusable(db_, sqlite3_errcode(db_)));
    } catch (...) {
        sqlite3_finalize(put_);
        sqlite3_finalize(delete_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void SqliteStore::ReadValues() {
    sqlite3_stmt* read = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &read, nullptr);
    if (rc == SQLITE_OK) {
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
    }
    const std::string why = rc == SQLITE_DONE ? "" : Unusable(db_, rc);
    sqlite3_finalize(read);
    if (!why.empty()) throw std::runtime_error(why);
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(put_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

void SqliteStore::Put(std::string_view key, const Value& value) {
    if (!writesNow()) return;
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text(put_, 2, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(put_, 2, std::get<int>(value));
    if (sqlite3_step(put_) != SQLITE_DONE)
        FileRefused("'" + std::string(key) + "' not written: " + sqlite3_errmsg(db_));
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
    if (!writesNow()) return;
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(delete_) != SQLITE_DONE)
        FileRefused("'" + std::string(key) + "' not deleted: " + sqlite3_errmsg(db_));
    sqlite3_reset(delete_);
}

void SqliteStore::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    if (detached_) return;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        FileRefused(std::string("a group of saves could not begin: ") + sqlite3_errmsg(db_));
}

void SqliteStore::EndBatch(bool commit) {
    // An inner batch left early spoils the outer one too: its writes are part of it.
    if (!commit) BatchFailed("left before its end");
    if (--batchDepth_ > 0) return;
    if (!detached_ && !batchFailed_ &&
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        FileRefused(std::string("a group of saves did not commit: ") + sqlite3_errmsg(db_));
    // A failed COMMIT can leave the transaction open; SQLite may also have ended it itself.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    batchFailed_ = false;
}

void SqliteStore::FileRefused(const std::string& why) {
    if (batchDepth_ > 0) batchFailed_ = true;
    if (detached_) return;
    // A file that refused one write may take the next, and a save half of whose writes went
    // in would be worse than one that stopped: the file keeps the last save it took whole.
    detached_ = true;
    Log::Write(LogCode::StoreWriteFailed,
               "save file " + file_.string() + " refused a write (" + why +
                   "); from now on progress is kept in memory for this run only, and the file "
                   "keeps what it held");
}

void SqliteStore::BatchFailed(const std::string& why) {
    if (!batchFailed_ && !detached_)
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

std::unique_ptr<KeyValueStore> OpenSaveStore(const fs::path& file, SqliteStoreSeam seam) {
    if (file.empty()) {
        Log::Write(LogCode::StoreUnavailable,
                   "no save location (neither XDG_DATA_HOME nor HOME is set); progress is kept "
                   "in memory for this run only");
        return std::make_unique<MemoryStore>();
    }
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    try {
        return std::make_unique<SqliteStore>(file, seam);
    } catch (const std::exception& e) {
        Log::Write(LogCode::StoreUnavailable, "save file " + file.string() +
                                                  " cannot be used: " + e.what() +
                                                  "; progress is kept in memory for this run only");
        return std::make_unique<MemoryStore>();
    }
}

}  // namespace jc
