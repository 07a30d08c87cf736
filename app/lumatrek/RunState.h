// The run as the driver reports it: the run controller's state, the level's progress, the song's play
// position, which panels are open, the button the keys' focus is on, the last tip text and the save record,
// as one JSON object.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lumatrek {

[[nodiscard]] nlohmann::json RunState();
// One top-level field of RunState, made alone (the whole state is too slow to build every frame tick);
// nothing when there is no such field.
[[nodiscard]] std::optional<nlohmann::json> RunStateField(std::string_view name);
// Starts keeping the texts sent to the tip dialog, so that the state can show the last one.
void WatchTips();

}  // namespace lumatrek
