// Times aubio's own command-line tools on a song, as the yardstick for the analyser's speed: the onset tool
// and the beat tracker, each run as a child process on the file (no shell), their output dropped.
#pragma once

#include <filesystem>
#include <optional>

namespace lumatrek {

// Seconds that `aubioonset -i FILE` plus `aubiotrack -i FILE` took; nothing when either tool is not on
// the PATH or fails.
[[nodiscard]] std::optional<double> TimeAubioTools(const std::filesystem::path& song);

}  // namespace lumatrek
