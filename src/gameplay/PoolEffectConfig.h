// One effect pool of the pool configuration asset: the effect's kind and the template its objects are
// made from.
#pragma once

#include <string>
#include <tuple>

#include "engine/reflect/Fields.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

struct PoolEffectConfig {
    EffectPoolType effectType = EffectPoolType::None;
    // Resource path of the template.
    std::string path;

    static constexpr auto fields = std::make_tuple(engine::Field("effectType", &PoolEffectConfig::effectType),
                                                   engine::Field("path", &PoolEffectConfig::path));
};

}  // namespace lumatrek
