#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int BusyTimeoutMs = 2000;

// Resets a reused statement and drops its bindings however the call using it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3_stmt* statement;
};

// SQLITE_TRANSIENT makes SQLite copy the bytes, so views into temporaries are safe; the explicit length
// keeps embedded NULs.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string DescribeError(sqlite3* db, const char* what) {
    return std::string{what} + ": " + sqlite3_errmsg(db);
}

}  // namespace

void KeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(sqlite3* db) : db(db) {}

KeyValueStore::~KeyValueStore() {
    // Statements must be finalized before the connection can close.
    putStatement.reset();
    getStatement.reset();
    eraseStatement.reset();
    clearStatement.reset();
    sqlite3_close(db);
}

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::Open(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string error = "cannot open '" + path + "': " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return Failure(std::move(error));
    }
    std::unique_ptr<KeyValueStore> store{new KeyValueStore(db)};
    if (const Result<void> prepared = store->Prepare(); !prepared) {
        return Failure("'" + path + "': " + prepared.Error());
    }
    return store;
}

Result<void> KeyValueStore::Prepare() {
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    // WAL: each commit costs one fsync of the log instead of journal + database syncs, and a crash mid-write
    // only leaves an uncommitted log tail that is ignored on reopen. The log is folded back into the main
    // file when the last connection closes. FULL makes every commit reach the disk before Put returns.
    // Reading journal_mode is also the first real file access, so a non-database file fails here.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT "
        "ROWID;";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failure(DescribeError(db, "cannot set up database"));
    }

    const auto prepare = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK;
    };
    if (!prepare("INSERT INTO entries(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 putStatement) ||
        !prepare("SELECT value FROM entries WHERE key = ?1", getStatement) ||
        !prepare("DELETE FROM entries WHERE key = ?1", eraseStatement) ||
        !prepare("DELETE FROM entries", clearStatement)) {
        return Failure(DescribeError(db, "cannot prepare statements"));
    }
    return {};
}

Result<void> KeyValueStore::Put(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = putStatement.get();
    const StatementUse use{statement};
    // A single statement in autocommit mode is its own transaction.
    if (BindText(statement, 1, key) != SQLITE_OK || BindText(statement, 2, value) != SQLITE_OK ||
        sqlite3_step(statement) != SQLITE_DONE) {
        return Failure(DescribeError(db, "cannot store value"));
    }
    return {};
}

std::string KeyValueStore::Get(std::string_view key, std::string_view fallback) const {
    sqlite3_stmt* statement = getStatement.get();
    const StatementUse use{statement};
    if (BindText(statement, 1, key) != SQLITE_OK || sqlite3_step(statement) != SQLITE_ROW) {
        return std::string{fallback};
    }
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
}

bool KeyValueStore::Contains(std::string_view key) const {
    sqlite3_stmt* statement = getStatement.get();
    const StatementUse use{statement};
    return BindText(statement, 1, key) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
}

Result<void> KeyValueStore::Erase(std::string_view key) {
    sqlite3_stmt* statement = eraseStatement.get();
    const StatementUse use{statement};
    if (BindText(statement, 1, key) != SQLITE_OK || sqlite3_step(statement) != SQLITE_DONE) {
        return Failure(DescribeError(db, "cannot erase key"));
    }
    return {};
}

Result<void> KeyValueStore::Clear() {
    sqlite3_stmt* statement = clearStatement.get();
    const StatementUse use{statement};
    if (sqlite3_step(statement) != SQLITE_DONE) return Failure(DescribeError(db, "cannot clear"));
    return {};
}

}  // namespace engine
