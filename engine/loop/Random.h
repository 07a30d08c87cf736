// The engine's seedable random number generator; one per engine so a seeded run repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 5489u) : generator(seed) {}

    void Seed(uint64_t seed) { generator.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] float Value01() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 generator;
};

}  // namespace engine
