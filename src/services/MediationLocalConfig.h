// The mediation layer's local configuration, enciphered as the ad account hands it out. The game passes it
// to the SDK as it is and never reads or logs it; its two parts are settings ("ads.localConfig").
#pragma once

#include <string>
#include <string_view>

namespace lumatrek {

class MediationLocalConfig {
public:
    // The JSON text {"cipherVersion": <whole number>, "message": "<Base64>"}.
    [[nodiscard]] static std::string CONFIG_JSON_STR();

    static constexpr int DefaultCipherVersion = 1;
    static constexpr std::string_view DefaultMessage =
        "D02nJuiQDIp2l9VwAhfHyycvK1AAcj+iWDKYFBty0kKAaOVwEwhTeYUKqUo+67WqOfbeAI5W0EJVhGf0UV22PTl9yFPfKZ+3+"
        "rWpNZFP"
        "EUlqGAa4LIUD9baSFMQlqqE5";
};

}  // namespace lumatrek
