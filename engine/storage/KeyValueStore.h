// Persistent string key-value store backed by a single SQLite file; every write is durable once it returns.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    // Opens or creates the database at `path`; its folder must already exist.
    [[nodiscard]] static Result<std::unique_ptr<KeyValueStore>> Open(const std::string& path);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    Result<void> Put(std::string_view key, std::string_view value);
    // Returns `fallback` when the key is missing or cannot be read.
    [[nodiscard]] std::string Get(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool Contains(std::string_view key) const;
    // Erasing a missing key succeeds.
    Result<void> Erase(std::string_view key);
    Result<void> Clear();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit KeyValueStore(sqlite3* db);
    [[nodiscard]] Result<void> Prepare();

    sqlite3* db = nullptr;
    Statement putStatement;
    Statement getStatement;
    Statement eraseStatement;
    Statement clearStatement;
};

}  // namespace engine
