/*
 * Wraps one FFTW plan and its two buffers. The constructor works out the taper once and plans the
 * transform; each Transform then writes the tapered frame into the plan's input, executes it and
 * refills the magnitudes, while Bins reads the plan's output in place. Both results are
 * overwritten by the next call.
 */
#include "src/tools/Spectrum.h"

#include <fftw3.h>

#include <cmath>
#include <numbers>

namespace lumatrek {

struct Spectrum::Plan {
    explicit Plan(size_t size)
        : input(fftwf_alloc_real(size)),
          output(fftwf_alloc_complex(size / 2 + 1)),
          // Measuring plans costs far more than one song's transforms; the estimate is near enough.
          plan(fftwf_plan_dft_r2c_1d(static_cast<int>(size), input, output, FFTW_ESTIMATE)) {}
    ~Plan() {
        fftwf_destroy_plan(plan);
        fftwf_free(output);
        fftwf_free(input);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    // Members are initialised in this order, and the plan is made from both buffers, so they have
    // to come first.
    float* input;
    fftwf_complex* output;
    fftwf_plan plan;
};

Spectrum::Spectrum(size_t size)
    : size(size), taper(size), magnitudes(size / 2 + 1, 0.0f), plan(std::make_unique<Plan>(size)) {
    // Dividing by size, not size - 1, gives the periodic Hann shape: 0, 0.5, 1, 0.5 for a size of
    // 4.
    for (size_t i = 0; i < size; ++i) {
        taper[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                                           static_cast<double>(size)));
    }
}

Spectrum::~Spectrum() = default;

void Spectrum::Transform(const float* samples) {
    for (size_t i = 0; i < size; ++i) plan->input[i] = samples[i] * taper[i];
    fftwf_execute(plan->plan);
    for (size_t k = 0; k < magnitudes.size(); ++k) {
        const float re = plan->output[k][0];
        const float im = plan->output[k][1];
        magnitudes[k] = std::sqrt(re * re + im * im);
    }
}

const std::complex<float>* Spectrum::Bins() const {
    // FFTW's complex type has the layout of std::complex, as FFTW documents.
    return reinterpret_cast<const std::complex<float>*>(plan->output);
}

}  // namespace lumatrek
