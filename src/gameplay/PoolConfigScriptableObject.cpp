/*
 * Loads the pool configuration on first use, keeps it in a slot of the current GameRoot and
 * answers lookups by kind from its two lists. Unload destroys the held object, so references from
 * Instance and pointers from GetConfigByType must not be kept across it.
 */
#include "src/gameplay/PoolConfigScriptableObject.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/reflect/JsonFields.h"
#include "src/core/GameRoot.h"

namespace lumatrek {

std::unique_ptr<PoolConfigScriptableObject>& PoolConfigScriptableObject::Held() {
    return GameRoot::Current().Slot<std::unique_ptr<PoolConfigScriptableObject>>();
}

PoolConfigScriptableObject& PoolConfigScriptableObject::Instance() {
    std::unique_ptr<PoolConfigScriptableObject>& instance = Held();
    if (instance) return *instance;
    // Stored before loading, so a failed load leaves an empty configuration that later calls
    // return without trying again until Unload.
    instance = std::make_unique<PoolConfigScriptableObject>();
    engine::Engine& engine = engine::Engine::Current();
    const engine::Result<std::shared_ptr<const nlohmann::json>> asset =
        engine.GetResources().LoadJson(assetPath);
    if (!asset) {
        engine.GetLog().Error("the pool configuration asset cannot be loaded: " + asset.Error());
    } else if (engine::Result<PoolConfigScriptableObject> loaded =
                   engine::FromJson<PoolConfigScriptableObject>(*asset.Value());
               !loaded) {
        engine.GetLog().Error("the pool configuration asset is damaged: " + loaded.Error());
    } else {
        // The variable declared in the else-if condition is still in scope here. The lists are
        // taken over only after the whole asset has parsed, never in part.
        instance->configArr = std::move(loaded.Value().configArr);
        instance->effectArr = std::move(loaded.Value().effectArr);
    }
    return *instance;
}

void PoolConfigScriptableObject::Unload() {
    Held().reset();
}

// Searches in list order, so a later duplicate is ignored; the pointer refers into configArr.
const PoolClassConfig* PoolConfigScriptableObject::GetConfigByType(PoolType poolType) const {
    const auto found = std::ranges::find(configArr, poolType, &PoolClassConfig::poolType);
    return found != configArr.end() ? &*found : nullptr;
}

const PoolEffectConfig* PoolConfigScriptableObject::GetConfigByType(EffectPoolType effectType) const {
    const auto found = std::ranges::find(effectArr, effectType, &PoolEffectConfig::effectType);
    return found != effectArr.end() ? &*found : nullptr;
}

}  // namespace lumatrek
