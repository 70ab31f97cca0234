// SQLite behind the key-value store. A rollback journal with full sync keeps the store one
// file at rest and makes each committed save survive a killed process or a power cut; a save
// the file will not take stays whole in memory until one it takes, never written in part.
#include "platform/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/log.h"
#include "platform/quoted.h"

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

// SQLite's report of a damaged file is a line per fault found: one line of the first few.
std::string OneLine(const std::string& report) {
    constexpr std::size_t kShown = 160;
    std::string line;
    for (const char c : report) {
        if (c == '\n')
            line += "; ";
        else
            line += c;
    }
    return line.size() > kShown ? line.substr(0, kShown) + "..." : line;
}

// Throws when the file is no database or a damaged one. The check walks every page (and
// first rolls back a commit that a crash cut short, as any first read does).
void RefuseDamaged(sqlite3* db, const fs::path& file) {
    if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok")
        throw std::runtime_error("it is damaged (" + OneLine(check) + "); it is left as it is");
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

// The log's lines of a file that refuses saves.
RetryLines LinesOf(const fs::path& file) {
    const std::string shown = "save file " + Quoted(file.string(), kQuotedPath);
    return {[shown](const std::string& why) {
                return shown + " refused a save (" + why +
                       "); the progress is kept in memory, and every later save tries the file "
                       "again";
            },
            shown + " takes saves again: the progress kept in memory since it refused is in it",
            shown + " still refuses as the game ends: the progress since it refused is lost",
            "a group of saves was not written to " + Quoted(file.string(), kQuotedPath) +
                ": left before its end; they are kept for this run only"};
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& file, SqliteStoreSeam seam)
    : RetryingStore(LinesOf(file)), file_(file) {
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
            KeepInMemoryOnly();
            Log::Write(LogCode::StoreReadOnly,
                       "save file " + Quoted(file_.string(), kQuotedPath) +
                           " is read-only: the progress in it is used, and what changes is "
                           "kept in memory for this run only");
            return;
        }
        if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                               &put_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr) !=
                SQLITE_OK ||
            sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) !=
                SQLITE_OK)
            throw std::runtime_error(Unusable(db_, sqlite3_errcode(db_)));
    } catch (...) {
        sqlite3_finalize(put_);
        sqlite3_finalize(delete_);
        sqlite3_finalize(get_);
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
            const std::string key = k ? k : "";
            if (sqlite3_column_type(read, 1) == SQLITE_INTEGER) {
                memory_.SetInt(key, static_cast<int>(sqlite3_column_int64(read, 1)));
            } else {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
                const int n = sqlite3_column_bytes(read, 1);
                memory_.SetString(key, std::string_view(v ? v : "", v ? n : 0));
            }
        }
    }
    const std::string why = rc == SQLITE_DONE ? "" : Unusable(db_, rc);
    sqlite3_finalize(read);
    if (!why.empty()) throw std::runtime_error(why);
}

SqliteStore::~SqliteStore() {
    // No one is left to watch the last try.
    SetSaveWatcher(nullptr);
    LastTry();
    sqlite3_finalize(put_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(get_);
    sqlite3_close(db_);
}

SqliteMergeNote SqliteStore::NoteMerge(std::string_view key) const {
    // Kept to spare a second merge when nobody wrote the key meanwhile; a value so large that
    // no merge is worth a copy of it (a save's table is some 30 KB) is merged again.
    constexpr std::size_t kKeptBefore = 1 << 20;
    SqliteMergeNote note;
    if (const std::optional<std::string_view> before = memory_.Text(key);
        !before || before->size() <= kKeptBefore) {
        note.kept = true;
        if (before) note.before.emplace(*before);
    }
    return note;
}

std::optional<std::string> SqliteStore::WriteBatch(const Changes& changes,
                                                   std::map<std::string, std::string>& merged,
                                                   bool wait) {
    // The lock or the full disk may last: once a save is refused, the saves after it each try
    // once, at once.
    sqlite3_busy_timeout(db_, wait ? kBusyMilliseconds : 0);
    std::string why;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        why = std::string("the save could not begin: ") + sqlite3_errmsg(db_);
    if (why.empty()) why = WriteChanges(changes, merged);
    if (why.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        why = std::string("the save did not commit: ") + sqlite3_errmsg(db_);
    // A failed statement or COMMIT can leave the transaction open; SQLite may also have
    // ended it itself.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (why.empty()) return std::nullopt;
    return why;
}

std::string SqliteStore::WriteChanges(const Changes& changes,
                                      std::map<std::string, std::string>& merged) {
    for (const auto& [key, change] : changes) {
        std::string why;
        switch (change.kind) {
            case Change::Kind::Write:
                if (const std::optional<std::string_view> text = memory_.Text(key))
                    why = Put(key, *text);
                else
                    why = PutInt(key, memory_.GetInt(key, 0));
                break;
            case Change::Kind::Delete:
                why = Delete(key);
                break;
            case Change::Kind::Merge: {
                std::string text;
                why = PutMerged(key, change, text);
                merged.insert_or_assign(key, std::move(text));
                break;
            }
        }
        if (!why.empty()) return why;
    }
    return {};
}

std::string SqliteStore::Put(std::string_view key, std::string_view text) {
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text64(put_, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    return rc == SQLITE_DONE ? ""
                             : "'" + std::string(key) + "' not written: " + sqlite3_errmsg(db_);
}

std::string SqliteStore::PutInt(std::string_view key, int value) {
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(put_, 2, value);
    const int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    return rc == SQLITE_DONE ? ""
                             : "'" + std::string(key) + "' not written: " + sqlite3_errmsg(db_);
}

std::string SqliteStore::Delete(std::string_view key) {
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    return rc == SQLITE_DONE ? ""
                             : "'" + std::string(key) + "' not deleted: " + sqlite3_errmsg(db_);
}

std::string SqliteStore::PutMerged(std::string_view key, const Change& change,
                                   std::string& result) {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const std::string why = "'" + std::string(key) + "' not read: " + sqlite3_errmsg(db_);
        sqlite3_reset(get_);
        return why;
    }
    // The merge reads the row where SQLite holds it, until the statement is reset.
    std::optional<std::string_view> stored;
    if (rc == SQLITE_ROW && sqlite3_column_type(get_, 0) != SQLITE_INTEGER) {
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        stored.emplace(v ? v : "", v ? static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)) : 0);
    }
    // Nobody wrote the key since memory read it: memory holds the merge's result already.
    result = change.note.kept && stored == change.note.before ? memory_.GetString(key, "")
                                                              : change.merge(stored);
    sqlite3_reset(get_);
    return Put(key, result);
}

fs::path DefaultStorePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "jewel-cascade" / "save.db";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "jewel-cascade" / "save.db";
    return {};
}

namespace {

// The store when the save file cannot be used at all: values in memory, and every save told to
// the watcher as one that reached no file.
class UnsavedStore final : public MemoryStore {
  public:
    void SetString(std::string_view key, std::string_view value) override {
        MemoryStore::SetString(key, value);
        Tell(SaveNews::NotSaved);
    }
    void SetInt(std::string_view key, int value) override {
        MemoryStore::SetInt(key, value);
        Tell(SaveNews::NotSaved);
    }
    void DeleteKey(std::string_view key) override {
        MemoryStore::DeleteKey(key);
        Tell(SaveNews::NotSaved);
    }
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenSaveStore(const fs::path& file, SqliteStoreSeam seam) {
    if (file.empty()) {
        Log::Write(LogCode::StoreUnavailable,
                   "no save location (neither XDG_DATA_HOME nor HOME is set); progress is kept "
                   "in memory for this run only");
        return std::make_unique<UnsavedStore>();
    }
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    try {
        return std::make_unique<SqliteStore>(file, seam);
    } catch (const std::exception& e) {
        Log::Write(LogCode::StoreUnavailable, "save file " + Quoted(file.string(), kQuotedPath) +
                                                  " cannot be used: " + e.what() +
                                                  "; progress is kept in memory for this run only");
        return std::make_unique<UnsavedStore>();
    }
}

}  // namespace jc
