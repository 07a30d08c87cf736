// The trust and limit settings of every game request: certificate chains are always validated against
// the system's trust store, plus the extra authority file of the setting "net.extraCaFile" (tests).
#pragma once

#include "engine/net/RequestOptions.h"

namespace lumatrek {

class WebRequestCert {
public:
    // Whole-request time-out; the other limits come from the settings.
    static constexpr float timeoutSeconds = 90.0f;

    [[nodiscard]] static engine::RequestOptions Options();
};

}  // namespace lumatrek
