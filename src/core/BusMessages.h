// The bus's message names, each with the values it carries, so that a sender and its listeners cannot
// disagree on either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumatrek {

template <class... Args>
struct BusMessage {
    std::string_view name;
};

namespace BusMessages {

inline constexpr BusMessage<std::string> OnHandleTipMessage{"OnHandleTipMessage"};
// The song download's progress, 0 to 1.
inline constexpr BusMessage<float> OnHandleDownLoad{"OnHandleDownLoad"};
inline constexpr BusMessage<> OnHandleGoldMessage{"OnHandleGoldMessage"};
inline constexpr BusMessage<> OnHandleBloodMessage{"OnHandleBloodMessage"};
// The run's star progress.
inline constexpr BusMessage<float> OnHandleProgress{"OnHandleProgress"};
// The score and the running hit count (-1 for a miss).
inline constexpr BusMessage<int32_t, int32_t> OnHandleScore{"OnHandleScore"};
// The player's added songs changed, or an add ended.
inline constexpr BusMessage<> OnHandleAddedSongs{"OnHandleAddedSongs"};
// A key asked to pause the run that is going.
inline constexpr BusMessage<> OnHandlePauseKey{"OnHandlePauseKey"};

}  // namespace BusMessages

}  // namespace lumatrek
