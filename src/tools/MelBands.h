// Triangular bands spaced evenly on the mel scale (linear below 1 kHz, logarithmic above, as hearing is)
// that sum a spectrum's magnitudes into a few values. Each band keeps only the bins it covers.
#pragma once

#include <cstddef>
#include <vector>

namespace lumatrek {

struct MelBand {
    size_t firstBin = 0;
    std::vector<float> weights;
};

// `count` bands between `lowestHz` and `highestHz` over the bins of a `fftSize`-sample transform at
// `sampleRate`; each triangle has unit area in hertz, so wide bands do not outweigh narrow ones. A band too
// narrow to cover a bin takes the nearest bin.
[[nodiscard]] std::vector<MelBand> MakeMelBands(size_t count, double lowestHz, double highestHz,
                                                size_t fftSize, double sampleRate);

// Each band's weighted sum of `magnitudes`.
void SumBands(const std::vector<MelBand>& bands, const std::vector<float>& magnitudes,
              std::vector<float>& out);

}  // namespace lumatrek
