// SDL's parts (video, audio) started on first use and stopped with their last user, so the window and the
// sound device can come and go independently.
#pragma once

#include <cstdint>

#include "engine/Result.h"

namespace engine {

[[nodiscard]] Result<void> StartSdlSubsystem(uint32_t flags);
void StopSdlSubsystem(uint32_t flags);

}  // namespace engine
