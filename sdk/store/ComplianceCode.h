// The verdicts the stand-in's minors' compliance service hands to the game, with this SDK's numbers, and
// the message text that comes with each.
#pragma once

#include <string_view>

#include "sdk/store/StoreSetup.h"

namespace sdk::store {

enum class ComplianceCode : int {
    Admitted = 500,
    Exited = 1000,
    SwitchAccount = 1001,
    PeriodRestricted = 1030,
    PlayTimeLimit = 1050,
    AgeLimit = 1100,
    NetworkError = 1200,
    RealNameStopped = 9002,
};

// The text delivered with `code` in the store's language; codes this SDK does not know get a general one.
[[nodiscard]] std::string_view ComplianceMessage(int code, Language language = Language::SimplifiedChinese);

}  // namespace sdk::store
