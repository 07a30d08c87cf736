/*
 * Keeps one store account as a JSON file. Reading separates three results: no file gives an empty
 * optional, a valid file gives the account, and anything else is a failure. Writing makes the
 * folder and then replaces the file atomically, while forgetting deletes it.
 */
#include "sdk/store/AccountFile.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"

namespace sdk::store {

namespace {

// An empty list passes: an account may have no scopes.
bool IsTextList(const nlohmann::json& value) {
    if (!value.is_array()) return false;
    for (const nlohmann::json& each : value) {
        if (!each.is_string()) return false;
    }
    return true;
}

}  // namespace

std::filesystem::path AccountFilePath(const std::filesystem::path& dataFolder) {
    return dataFolder / "store" / "account.json";
}

engine::Result<std::optional<Account>> ReadAccount(const std::filesystem::path& file) {
    std::error_code problem;
    // exists() answers false both for a missing file and for a failed check; only the error code
    // tells them apart, so that a failure is not taken for "nobody signed in".
    if (!std::filesystem::exists(file, problem)) {
        if (problem)
            return engine::Failure("the remembered store account cannot be looked for: " + problem.message());
        return std::optional<Account>();
    }
    const engine::Result<std::string> bytes = engine::ReadWholeFile(file);
    if (!bytes) return engine::Failure("the remembered store account cannot be read: " + bytes.Error());
    // With exceptions off, malformed JSON yields a discarded value, which is not an object and so
    // fails the checks below.
    const nlohmann::json parsed = nlohmann::json::parse(bytes.Value(), nullptr, false);
    const auto text = [&parsed](const char* key) {
        return parsed.is_object() && parsed.contains(key) && parsed[key].is_string();
    };
    // The order matters: the text checks prove that this is an object, and contains() must come
    // before the const lookup of "scopes", which requires the key to exist. An empty unionId is
    // refused, whereas an empty openId or nickname is accepted.
    if (!text("openId") || !text("unionId") || !text("nickname") || !parsed.contains("scopes") ||
        !IsTextList(parsed["scopes"]) || parsed["unionId"].get<std::string>().empty())
        return engine::Failure("the remembered store account is not an account: " + file.string());
    Account account;
    account.openId = parsed["openId"].get<std::string>();
    account.unionId = parsed["unionId"].get<std::string>();
    account.nickname = parsed["nickname"].get<std::string>();
    account.scopes = parsed["scopes"].get<std::vector<std::string>>();
    return std::optional<Account>(std::move(account));
}

engine::Result<void> WriteAccount(const std::filesystem::path& file, const Account& account) {
    // The "store" folder may not exist before the first write.
    if (const engine::Result<void> made = engine::CreateFolders(file.parent_path()); !made) return made;
    const nlohmann::json content = {{"openId", account.openId},
                                    {"unionId", account.unionId},
                                    {"nickname", account.nickname},
                                    {"scopes", account.scopes}};
    return engine::WriteFileAtomically(file, content.dump(2));
}

engine::Result<void> ForgetAccount(const std::filesystem::path& file) {
    std::error_code problem;
    // Removing a file that does not exist sets no error, so forgetting twice succeeds.
    std::filesystem::remove(file, problem);
    if (problem)
        return engine::Failure("the remembered store account cannot be removed: " + problem.message());
    return {};
}

}  // namespace sdk::store
