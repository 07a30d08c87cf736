// The pool configuration asset "Configs/PoolConfig": which template each object pool and each effect pool
// instantiates. Looked up by kind; the first entry of a kind counts.
#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"
#include "src/gameplay/PoolClassConfig.h"
#include "src/gameplay/PoolEffectConfig.h"

namespace lumatrek {

class PoolConfigScriptableObject {
public:
    static constexpr std::string_view assetPath = "Configs/PoolConfig";

    std::vector<PoolClassConfig> configArr;
    std::vector<PoolEffectConfig> effectArr;
    static constexpr auto fields =
        std::make_tuple(engine::Field("configArr", &PoolConfigScriptableObject::configArr),
                        engine::Field("effectArr", &PoolConfigScriptableObject::effectArr));

    // Loaded from the resources on first use and kept; empty (logged) when the asset is missing or damaged.
    [[nodiscard]] static PoolConfigScriptableObject& Instance();
    // Forgets the loaded asset, so that the next Instance reads it again.
    static void Unload();

    // The first entry of the kind, or nullptr.
    [[nodiscard]] const PoolClassConfig* GetConfigByType(PoolType poolType) const;
    [[nodiscard]] const PoolEffectConfig* GetConfigByType(EffectPoolType effectType) const;

private:
    [[nodiscard]] static std::unique_ptr<PoolConfigScriptableObject>& Held();
};

}  // namespace lumatrek
