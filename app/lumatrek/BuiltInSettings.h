// The settings file the game ships with, built into the program: the list of every setting there is,
// whichever settings file a run loads.
#pragma once

#include <string_view>

namespace lumatrek {

// The shipped file's text (made from settings/settings.jsonc by the build).
[[nodiscard]] std::string_view BuiltInSettingsText();
// Whether `key` (dotted, "song.serverBaseAddress") names a setting of the shipped file.
[[nodiscard]] bool IsKnownSetting(std::string_view key);

}  // namespace lumatrek
