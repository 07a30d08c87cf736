// The answer to an account call of the store stand-in (current account, login), which arrives in a later
// frame tick. A resumable task waits for it with engine::WaitFor(*request), then reads the outcome.
#pragma once

#include <optional>
#include <string>

#include "sdk/store/Account.h"

namespace sdk::store {

enum class RequestStatus { Pending, Succeeded, Cancelled, Failed };

class AccountRequest {
public:
    [[nodiscard]] bool IsDone() const { return status != RequestStatus::Pending; }
    [[nodiscard]] RequestStatus Status() const { return status; }
    [[nodiscard]] bool Succeeded() const { return status == RequestStatus::Succeeded; }
    // The account of a success; empty when the current-account query found nobody signed in.
    [[nodiscard]] const std::optional<Account>& Result() const { return account; }
    // Why it was cancelled or failed; empty otherwise.
    [[nodiscard]] const std::string& Error() const { return error; }

    // Only the first answer counts: a request is answered once.
    void Succeed(std::optional<Account> found);
    void Fail(RequestStatus why, std::string message);

private:
    RequestStatus status = RequestStatus::Pending;
    std::optional<Account> account;
    std::string error;
};

}  // namespace sdk::store
