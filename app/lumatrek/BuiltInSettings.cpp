#include "app/lumatrek/BuiltInSettings.h"

#include "engine/settings/Settings.h"

namespace lumatrek {

bool IsKnownSetting(std::string_view key) {
    // Read on each call: a start-up asks for only the few keys its --set options and the player's file give.
    engine::Settings shipped;
    shipped.LoadText(BuiltInSettingsText(), ".");
    return shipped.Has(key);
}

}  // namespace lumatrek
