// The store stand-in's entry points: initialise it, register the compliance callback, ask for the current
// account, log in with scopes, log out and start the compliance service. The state lives in the current
// engine's scene (see StoreHost), so each engine has its own; every answer arrives inside a later frame tick.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/store/AccountRequest.h"
#include "sdk/store/StoreHost.h"
#include "sdk/store/StoreSetup.h"

namespace sdk::store {

// Must come before every other call; calls before it fail (logged, or a failed request).
void Initialise(StoreSetup setup);
void RegisterComplianceCallback(ComplianceCallback callback);
// Succeeds with the signed-in account, or with none; fails when the store cannot be asked.
[[nodiscard]] std::shared_ptr<AccountRequest> CurrentAccount();
// Succeeds with the account; fails or is cancelled otherwise.
[[nodiscard]] std::shared_ptr<AccountRequest> LoginWithScopes(std::vector<std::string> scopes);
void LogOut();
void StartCompliance(const std::string& unionId);

}  // namespace sdk::store
