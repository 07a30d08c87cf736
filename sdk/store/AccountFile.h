// The signed-in account as the stand-in remembers it across launches: one JSON file in the player's data
// folder, replaced whole and crash-safely, so a cut-off write leaves the old account or the new one.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Result.h"
#include "sdk/store/Account.h"

namespace sdk::store {

// "<data folder>/store/account.json".
[[nodiscard]] std::filesystem::path AccountFilePath(const std::filesystem::path& dataFolder);

// The remembered account; nothing when none is. A file that is there but unreadable or malformed is an
// error, and the file is left as it is.
[[nodiscard]] engine::Result<std::optional<Account>> ReadAccount(const std::filesystem::path& file);
engine::Result<void> WriteAccount(const std::filesystem::path& file, const Account& account);
// Forgets the account; forgetting when none is remembered succeeds.
engine::Result<void> ForgetAccount(const std::filesystem::path& file);

}  // namespace sdk::store
