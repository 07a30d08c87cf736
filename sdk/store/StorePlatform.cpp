/*
 * Forwards each free function to the one StoreHost, which Acquire finds or creates, so a call made
 * before Initialise also creates the host. This layer keeps no state and checks nothing; refusals
 * come from the host.
 */
#include "sdk/store/StorePlatform.h"

namespace sdk::store {

void Initialise(StoreSetup setup) {
    StoreHost::Acquire().Configure(std::move(setup));
}

void RegisterComplianceCallback(ComplianceCallback callback) {
    StoreHost::Acquire().SetComplianceCallback(std::move(callback));
}

std::shared_ptr<AccountRequest> CurrentAccount() {
    return StoreHost::Acquire().FetchCurrentAccount();
}

std::shared_ptr<AccountRequest> LoginWithScopes(std::vector<std::string> scopes) {
    return StoreHost::Acquire().Login(std::move(scopes));
}

void LogOut() {
    StoreHost::Acquire().LogOut();
}

void StartCompliance(const std::string& unionId) {
    StoreHost::Acquire().StartCompliance(unionId);
}

}  // namespace sdk::store
