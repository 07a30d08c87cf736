/*
 * Builds the configuration text anew on each call from two settings, each with its own default,
 * and leaves quoting and escaping to the JSON library.
 */
#include "src/services/MediationLocalConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace lumatrek {

std::string MediationLocalConfig::CONFIG_JSON_STR() {
    const engine::Settings& settings = engine::Engine::Current().GetSettings();
    const nlohmann::json text = {
        {"cipherVersion", settings.GetInt("ads.localConfig.cipherVersion", DefaultCipherVersion)},
        {"message", settings.GetString("ads.localConfig.message", DefaultMessage)}};
    return text.dump();
}

}  // namespace lumatrek
