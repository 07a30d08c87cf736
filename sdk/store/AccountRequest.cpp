#include "sdk/store/AccountRequest.h"

namespace sdk::store {

void AccountRequest::Succeed(std::optional<Account> found) {
    if (IsDone()) return;
    status = RequestStatus::Succeeded;
    account = std::move(found);
}

void AccountRequest::Fail(RequestStatus why, std::string message) {
    if (IsDone()) return;
    // Neither a pending nor a successful status describes a failure.
    status = why == RequestStatus::Cancelled ? RequestStatus::Cancelled : RequestStatus::Failed;
    error = std::move(message);
}

}  // namespace sdk::store
