// Seeded random numbers for the synthesiser: our own generator, so every build and platform makes the same
// bytes.
#pragma once

#include <cstdint>

namespace synth {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    [[nodiscard]] uint64_t Next() {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    [[nodiscard]] double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    [[nodiscard]] double Bipolar() { return Unit() * 2.0 - 1.0; }

private:
    uint64_t state = 0;
};

}  // namespace synth
