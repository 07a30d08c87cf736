// The kinds of pooled objects and of pooled particle effects, with their fixed numbers (the pool
// configuration asset stores these numbers), and their names for log lines and resource paths.
#pragma once

#include <cstdint>
#include <string>

namespace lumatrek {

// Kinds are stored in the configuration asset as these numbers, so renumbering one would make
// existing entries select another pool. The two enums are numbered independently: 5 is Block2 here
// and RoadLightEffect among the effects. The NameOf overloads turn either kind into text, and a
// new enumerator needs its own case there.
enum class PoolType : int32_t {
    None = 0,
    Block = 1,
    Arrow = 2,
    Diamond = 3,
    UIDiamond = 4,
    Block2 = 5,
    Block3 = 6,
    Block4 = 7,
    Obstacle = 8,
};

// The numbers have gaps at 4 and from 10 to 19, so write the value out for each new effect instead
// of relying on counting up.
enum class EffectPoolType : int32_t {
    None = 0,
    BlockEffect1a = 1,
    BlockEffect1b = 2,
    BlockEffect1c = 3,
    RoadLightEffect = 5,
    TransferEffect = 6,
    CelebrateEffect = 7,
    StarEffect = 8,
    ObstacleBomb = 9,
    CoinEffect = 20,
    BlockBomb1 = 21,
    BlockBomb2 = 22,
    BlockBomb3 = 23,
};

// The enumerator's name; its number when it has none.
[[nodiscard]] inline std::string NameOf(PoolType type) {
    // Without a default label, compilers that check enum switches can warn when an enumerator has
    // no case.
    switch (type) {
        case PoolType::None:
            return "None";
        case PoolType::Block:
            return "Block";
        case PoolType::Arrow:
            return "Arrow";
        case PoolType::Diamond:
            return "Diamond";
        case PoolType::UIDiamond:
            return "UIDiamond";
        case PoolType::Block2:
            return "Block2";
        case PoolType::Block3:
            return "Block3";
        case PoolType::Block4:
            return "Block4";
        case PoolType::Obstacle:
            return "Obstacle";
    }
    // Reached by a number without an enumerator, which an enum with a fixed underlying type may
    // hold: 9 gives "9".
    return std::to_string(static_cast<int32_t>(type));
}

// Works like the overload above, with the argument's type choosing between them.
[[nodiscard]] inline std::string NameOf(EffectPoolType type) {
    switch (type) {
        case EffectPoolType::None:
            return "None";
        case EffectPoolType::BlockEffect1a:
            return "BlockEffect1a";
        case EffectPoolType::BlockEffect1b:
            return "BlockEffect1b";
        case EffectPoolType::BlockEffect1c:
            return "BlockEffect1c";
        case EffectPoolType::RoadLightEffect:
            return "RoadLightEffect";
        case EffectPoolType::TransferEffect:
            return "TransferEffect";
        case EffectPoolType::CelebrateEffect:
            return "CelebrateEffect";
        case EffectPoolType::StarEffect:
            return "StarEffect";
        case EffectPoolType::ObstacleBomb:
            return "ObstacleBomb";
        case EffectPoolType::CoinEffect:
            return "CoinEffect";
        case EffectPoolType::BlockBomb1:
            return "BlockBomb1";
        case EffectPoolType::BlockBomb2:
            return "BlockBomb2";
        case EffectPoolType::BlockBomb3:
            return "BlockBomb3";
    }
    // A number from a gap ends up here, so 4 gives "4".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace lumatrek
