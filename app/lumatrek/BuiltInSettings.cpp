#include "app/lumatrek/BuiltInSettings.h"

#include "engine/settings/Settings.h"

namespace lumatrek {

bool IsKnownSetting(std::string_view key) {
    static const engine::Settings shipped = [] {
        engine::Settings settings;
        settings.LoadText(BuiltInSettingsText(), ".");
        return settings;
    }();
    return shipped.Has(key);
}

}  // namespace lumatrek
