// The spectrum of one frame of a song: a Hann taper, then a real-input FFT (FFTW, single precision). Gives
// each bin, from 0 Hz up to half the song's rate, as a complex value and as its magnitude.
#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <vector>

namespace lumatrek {

class Spectrum {
public:
    // `size` samples a frame; a power of two keeps the transform fast.
    explicit Spectrum(size_t size);
    ~Spectrum();
    Spectrum(const Spectrum&) = delete;
    Spectrum& operator=(const Spectrum&) = delete;

    // Tapers and transforms `samples` (Size() of them); the bins hold the result until the next call.
    void Transform(const float* samples);
    [[nodiscard]] size_t Size() const { return size; }
    [[nodiscard]] size_t BinCount() const { return size / 2 + 1; }
    [[nodiscard]] const std::vector<float>& Magnitudes() const { return magnitudes; }
    [[nodiscard]] const std::complex<float>* Bins() const;

private:
    struct Plan;

    size_t size;
    std::vector<float> taper;
    std::vector<float> magnitudes;
    std::unique_ptr<Plan> plan;
};

}  // namespace lumatrek
