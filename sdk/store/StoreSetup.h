// What the game hands the store stand-in when it initialises it: its account at the store, the language of
// the SDK's own screens, logging, and how the compliance service behaves.
#pragma once

#include <string>

namespace sdk::store {

enum class Language { SimplifiedChinese, English };

struct ComplianceOptions {
    // The compliance service offers the player to switch to another account.
    bool showSwitchAccount = false;
    // Ages are told in ranges rather than exact years.
    bool useAgeRange = false;
};

struct StoreSetup {
    // The game's identifier (18 characters) and token (40 characters) at the store. Never logged.
    std::string clientId;
    std::string clientToken;
    Language language = Language::SimplifiedChinese;
    bool logging = false;
    ComplianceOptions compliance;
};

}  // namespace sdk::store
