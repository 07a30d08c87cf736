// State-variable filter (trapezoidal), stable under fast cutoff changes; gives low, band and high outputs.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

class Filter {
public:
    struct Output {
        double low = 0.0;
        double band = 0.0;
        double high = 0.0;
    };

    void Set(double cutoffHz, double resonance, int sampleRate) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.45 of it, which is 19845 Hz at 44100 Hz.
        const double cutoff = std::clamp(cutoffHz, 20.0, sampleRate * 0.45);
        const double g = std::tan(std::numbers::pi * cutoff / sampleRate);
        // Damping falls as resonance rises: 0 gives 2, and 1 gives 0, where the filter would ring
        // without dying away.
        k = 2.0 - 2.0 * resonance;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    Output Process(double input) {
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return Output{v2, v1, input - k * v1 - v2};
    }

private:
    // Until Set is called, the zero coefficients pass the input unchanged as high.
    double k = 2.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

}  // namespace synth
