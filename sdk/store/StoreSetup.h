// What the game hands the store stand-in when it initialises it: its account at the store, the language of
// the SDK's own messages and the texts of its screens, logging, and how the compliance service behaves.
#pragma once

#include <string>

#include "sdk/simulation/OverlayTexts.h"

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
    // The login screen's texts in the game's language.
    OverlayTextSource texts;
    bool logging = false;
    ComplianceOptions compliance;
};

}  // namespace sdk::store
