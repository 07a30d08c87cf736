// The analyser's ground-truth onset CSV text: any text gives times or a line-numbered problem; times
// are finite, and scoring them against themselves matches every one.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "src/tools/OnsetEvaluation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Result<std::vector<double>> parsed = lumatrek::ParseOnsetTimes(text, "truth.csv");
    if (!parsed) {
        FUZZ_CHECK(parsed.Error().starts_with("truth.csv:"));
        return 0;
    }
    std::vector<double>& times = parsed.Value();
    FUZZ_CHECK(
        std::all_of(times.begin(), times.end(), [](double t) { return std::isfinite(t) && t >= 0.0; }));
    std::sort(times.begin(), times.end());
    const lumatrek::OnsetScore score = lumatrek::EvaluateOnsets(times, times);
    FUZZ_CHECK(score.matched == score.truth);
    FUZZ_CHECK(score.FMeasure() == 1.0 || times.empty());
    return 0;
}
