/*
 * Band edges are placed at equal steps in mels and converted back to hertz, and each run of three
 * neighbouring edges becomes one triangle, so adjacent bands overlap by half. The weights are
 * worked out once per transform size and sample rate. SumBands then applies them to each spectrum
 * with plain multiplications.
 */
#include "src/tools/MelBands.h"

#include <algorithm>
#include <cmath>

namespace lumatrek {

namespace {

constexpr double kLinearTopHz = 1000.0;
constexpr double kLinearHzPerMel = 200.0 / 3.0;
// Above 1 kHz each mel is this ratio of frequency.
const double kLogStep = std::log(6.4) / 27.0;

// The two formulas meet at 1000 Hz, which is 15 mel; 6400 Hz lies 27 log steps higher, at 42 mel.
// MelToHz must stay its exact inverse.
double HzToMel(double hz) {
    if (hz < kLinearTopHz) return hz / kLinearHzPerMel;
    return kLinearTopHz / kLinearHzPerMel + std::log(hz / kLinearTopHz) / kLogStep;
}

double MelToHz(double mel) {
    const double linearTop = kLinearTopHz / kLinearHzPerMel;
    if (mel < linearTop) return mel * kLinearHzPerMel;
    return kLinearTopHz * std::exp((mel - linearTop) * kLogStep);
}

}  // namespace

std::vector<MelBand> MakeMelBands(size_t count, double lowestHz, double highestHz, size_t fftSize,
                                  double sampleRate) {
    std::vector<double> edges(count + 2);
    const double low = HzToMel(lowestHz);
    const double high = HzToMel(highestHz);
    for (size_t i = 0; i < edges.size(); ++i)
        edges[i] = MelToHz(low + (high - low) * static_cast<double>(i) / static_cast<double>(count + 1));
    const double binHz = sampleRate / static_cast<double>(fftSize);
    const size_t bins = fftSize / 2 + 1;
    std::vector<MelBand> bands(count);
    for (size_t b = 0; b < count; ++b) {
        const double lower = edges[b];
        const double centre = edges[b + 1];
        const double upper = edges[b + 2];
        const double height = 2.0 / (upper - lower);
        // Clamping to the last bin keeps every index inside the spectrum, even for a band that
        // reaches past it.
        const auto first = std::min(bins - 1, static_cast<size_t>(std::ceil(lower / binHz)));
        const auto last = std::min(bins - 1, static_cast<size_t>(std::floor(upper / binHz)));
        MelBand& band = bands[b];
        band.firstBin = first;
        for (size_t k = first; k <= last; ++k) {
            const double hz = static_cast<double>(k) * binHz;
            const double shape =
                hz <= centre ? (hz - lower) / (centre - lower) : (upper - hz) / (upper - centre);
            band.weights.push_back(static_cast<float>(height * std::max(shape, 0.0)));
        }
        // This also holds for an empty list, when no bin lies between the edges. With bins 20 Hz
        // apart, a band from 45 to 55 Hz has first 3 and last 2, so the loop above adds nothing.
        if (std::all_of(band.weights.begin(), band.weights.end(), [](float w) { return w == 0.0f; })) {
            band.firstBin = std::min(bins - 1, static_cast<size_t>(std::lround(centre / binHz)));
            band.weights.assign(1, static_cast<float>(height * binHz / 2.0));
        }
    }
    return bands;
}

// The magnitudes must come from the transform size the bands were made for, as indices are not
// checked here.
void SumBands(const std::vector<MelBand>& bands, const std::vector<float>& magnitudes,
              std::vector<float>& out) {
    out.resize(bands.size());
    for (size_t b = 0; b < bands.size(); ++b) {
        const MelBand& band = bands[b];
        float energy = 0.0f;
        for (size_t k = 0; k < band.weights.size(); ++k)
            energy += band.weights[k] * magnitudes[band.firstBin + k];
        out[b] = energy;
    }
}

}  // namespace lumatrek
