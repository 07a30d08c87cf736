// One object pool of the pool configuration asset: the pool's kind and the template its objects are made
// from.
#pragma once

#include <string>
#include <tuple>

#include "engine/reflect/Fields.h"
#include "src/gameplay/PoolType.h"

namespace lumatrek {

struct PoolClassConfig {
    PoolType poolType = PoolType::None;
    // Resource path of the template.
    std::string path;

    static constexpr auto fields = std::make_tuple(engine::Field("poolType", &PoolClassConfig::poolType),
                                                   engine::Field("path", &PoolClassConfig::path));
};

}  // namespace lumatrek
