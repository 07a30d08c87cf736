/*
 * Both ranges draw from one generator, so after seeding the order of calls decides the results.
 */
#include "engine/loop/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the later sequence unchanged.
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return distribution(generator);
}

}  // namespace engine
