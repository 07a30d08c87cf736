/*
 * Each hop of audio is reduced to a single number, the summed rise of its mel bands over recent
 * frames, and these numbers collect in rises. Advance runs ProcessHop until its slice is used up,
 * and the slice that reaches the end of the clip also calls Finish. Only then are onsets picked,
 * the tempo estimated and strengths scaled, because these steps look at the whole song. A failure
 * in the constructor sets error and done, so Advance returns at once and TakeResult hands the
 * error on.
 */
#include "src/tools/SongAnalyser.h"

#include <algorithm>
#include <cmath>

#include "src/tools/MelBands.h"
#include "src/tools/Spectrum.h"
#include "src/tools/TempoEstimate.h"

namespace lumatrek {

namespace {

// Strength of the loudest onsets; x 0.125 gives the top of the 0..1 loudness range.
constexpr float kFullStrength = 8.0f;
// Onsets at or above this share of the song's onset rises all count as full strength.
constexpr double kFullStrengthQuantile = 0.9;

// The rate the window and hop of the options are given at.
constexpr double kReferenceRate = 44100.0;

// Rounds to the nearest hop, so a time shorter than half a hop gives 0.
size_t HopsIn(float milliseconds, double hopSeconds) {
    return static_cast<size_t>(std::lround(milliseconds / 1000.0 / hopSeconds));
}

}  // namespace

// The parameter is moved from in the initialiser list and shares the member's name, so the body
// has to reach the clip through this.
SongAnalyser::SongAnalyser(std::shared_ptr<const engine::AudioClip> clip, const AnalyserOptions& options)
    : clip(engine::HeldInMemory(std::move(clip))), options(options) {
    if (!this->clip || this->clip->FrameCount() == 0) {
        error = "the clip holds no audio";
        done = true;
        return;
    }
    if (const engine::Result<void> usable = options.Check(); !usable) {
        error = "the analyser's options do not fit together: " + usable.Error();
        done = true;
        return;
    }
    // The window and the hop keep their length in time at any rate, so a song reads the same at 22.05,
    // 44.1 or 48 kHz; magnitudes are scaled to what the reference window would give.
    const double rate = this->clip->SampleRate();
    const double stretch = rate / kReferenceRate;
    // The size is rounded to a power of two on the log scale: a windowSize of 2048 becomes 1024 at
    // 22.05 kHz but stays 2048 at 48 kHz. The hop needs no such rounding and follows the rate
    // closely.
    const auto size = static_cast<size_t>(
        std::exp2(std::round(std::log2(static_cast<double>(options.windowSize) * stretch))));
    hop = std::max<size_t>(1, static_cast<size_t>(std::lround(options.hopSize * stretch)));
    spectrum = std::make_unique<Spectrum>(size);
    magnitudeScale = static_cast<float>(options.windowSize) / static_cast<float>(size);
    // The top edge is held at half the sample rate, above which the spectrum has no bins.
    bands = MakeMelBands(static_cast<size_t>(options.bandCount), options.lowestHz,
                         std::min(static_cast<double>(options.highestHz), rate / 2.0), size, rate);
    energies.assign(bands.size(), 0.0f);
    frameCount = this->clip->FrameCount();
    hopSeconds = static_cast<double>(hop) / rate;
    window.assign(size, 0.0f);
    recentHops = std::max(static_cast<size_t>(options.riseLagHops), HopsIn(options.recentMs, hopSeconds));
    history.assign(recentHops + 1, std::vector<float>(bands.size(), 0.0f));
    reference.assign(bands.size(), 0.0f);
    levels.assign(bands.size(), 0.0f);
    rises.reserve(frameCount / hop + 1);
}

SongAnalyser::~SongAnalyser() = default;

bool SongAnalyser::Advance(double seconds) {
    if (done) return true;
    const auto frames = static_cast<size_t>(std::max(seconds, 0.0) * clip->SampleRate());
    // At least one frame is asked for, so even a call with zero or negative seconds processes a
    // hop and a loop over Advance comes to an end.
    const size_t end = std::min(frameCount, nextFrame + std::max(frames, static_cast<size_t>(1)));
    while (nextFrame < end) ProcessHop();
    if (nextFrame >= frameCount) Finish();
    return done;
}

void SongAnalyser::AdvanceToEnd() {
    while (!done) Advance(60.0);
}

float SongAnalyser::Progress() const {
    if (done) return 1.0f;
    return static_cast<float>(static_cast<double>(nextFrame) / static_cast<double>(frameCount));
}

// Adds exactly one entry to rises, so the index of an entry times hopSeconds is the time at which
// its new samples start.
void SongAnalyser::ProcessHop() {
    const auto channels = static_cast<size_t>(clip->Channels());
    const float* samples = clip->Samples().data();
    const size_t available = std::min(hop, frameCount - nextFrame);
    const float scale = 1.0f / static_cast<float>(channels);
    // The window slides left by one hop and the new mono samples fill the freed end, so successive
    // frames overlap.
    std::copy(window.begin() + static_cast<std::ptrdiff_t>(hop), window.end(), window.begin());
    float* incoming = window.data() + window.size() - hop;
    for (size_t i = 0; i < available; ++i) {
        const float* frame = samples + (nextFrame + i) * channels;
        float sum = 0.0f;
        for (size_t c = 0; c < channels; ++c) sum += frame[c];
        incoming[i] = sum * scale;
    }
    // The last hop of a clip is usually cut short; silence fills the rest so that no old samples
    // remain there.
    std::fill(incoming + available, incoming + hop, 0.0f);
    nextFrame += hop;

    spectrum->Transform(window.data());
    SumBands(bands, spectrum->Magnitudes(), energies);
    // The logarithm turns equal ratios of loudness into nearly equal rises, and log1p keeps
    // silence at exactly 0. The scale makes up for a window of another length than the reference
    // one.
    const float compression = options.compression * magnitudeScale;
    for (size_t b = 0; b < bands.size(); ++b) levels[b] = std::log1p(compression * energies[b]);
    // A rise counts against the loudest neighbouring band of the recent earlier frames, so a gliding or
    // wavering note, or an echo, does not look like a new one.
    const size_t size = history.size();
    // historyIndex is the slot to be overwritten next, so going back from it counts frames into
    // the past. With 5 slots, index 1 and a lag of 2, the start is slot 4, then slots 3 and 2 are
    // merged in.
    reference = history[(historyIndex + size - static_cast<size_t>(options.riseLagHops)) % size];
    for (size_t back = static_cast<size_t>(options.riseLagHops) + 1; back <= recentHops; ++back) {
        const std::vector<float>& before = history[(historyIndex + size - back) % size];
        for (size_t b = 0; b < bands.size(); ++b) reference[b] = std::max(reference[b], before[b]);
    }
    float rise = 0.0f;
    for (size_t b = 0; b < bands.size(); ++b) rise += std::max(levels[b] - reference[b], 0.0f);
    // Until recentHops frames have been stored, part of the history is still its initial zeros,
    // and the start of the song would look like a huge rise.
    rises.push_back(rises.size() < history.size() - 1 ? 0.0f : rise);
    // Each frame is kept as the louder of every band and its neighbours, what later rises are measured
    // against.
    std::vector<float>& kept = history[historyIndex];
    const size_t last = bands.size() - 1;
    for (size_t b = 1; b < last; ++b) kept[b] = std::max({levels[b - 1], levels[b], levels[b + 1]});
    // The edge bands have one neighbour only; the index limits also cover a single band, which is
    // then its own neighbour.
    kept[0] = std::max(levels[0], levels[std::min<size_t>(1, last)]);
    kept[last] = std::max(levels[last], levels[last > 0 ? last - 1 : 0]);
    historyIndex = (historyIndex + 1) % history.size();
}

// A frame becomes an onset when its rise is positive, far enough from the last onset, the highest
// nearby and above the local mean by onsetThreshold.
void SongAnalyser::PickOnsets() {
    const size_t peak = HopsIn(options.peakMs, hopSeconds);
    const size_t before = HopsIn(options.averageBeforeMs, hopSeconds);
    const size_t after = HopsIn(options.averageAfterMs, hopSeconds);
    // The tiny subtraction keeps an exact multiple from being rounded up: 30 ms at 10 ms hops must
    // give 3 even if the division lands just above it.
    const auto gap = std::max<size_t>(
        static_cast<size_t>(std::ceil(options.minInterOnsetMs / 1000.0 / hopSeconds - 1e-9)), 1);
    const size_t count = rises.size();
    // The frame's window ends a hop after its start; its centre is taken as the onset's moment.
    const double lead =
        (static_cast<double>(spectrum->Size()) / 2.0 - static_cast<double>(hop)) / clip->SampleRate();
    bool any = false;
    size_t last = 0;
    for (size_t i = 0; i < count; ++i) {
        const float value = rises[i];
        if (value <= 0.0f || (any && i - last < gap)) continue;
        const size_t maxFrom = i >= peak ? i - peak : 0;
        const size_t maxTo = std::min(count, i + peak + 1);
        // An equal neighbour does not rule the frame out, so on a flat top the first frame wins
        // and the gap holds back those after it.
        if (*std::max_element(rises.begin() + static_cast<std::ptrdiff_t>(maxFrom),
                              rises.begin() + static_cast<std::ptrdiff_t>(maxTo)) > value) {
            continue;
        }
        const size_t meanFrom = i >= before ? i - before : 0;
        const size_t meanTo = std::min(count, i + after + 1);
        float sum = 0.0f;
        for (size_t k = meanFrom; k < meanTo; ++k) sum += rises[k];
        // The mean includes the frame itself. With a mean of 0.4 and a threshold of 0.5, a rise
        // must reach 0.9.
        if (value < sum / static_cast<float>(meanTo - meanFrom) + options.onsetThreshold) continue;
        const double time = std::max(static_cast<double>(i) * hopSeconds - lead, 0.0);
        result.onsets.push_back({static_cast<float>(time), value});
        any = true;
        last = i;
    }
}

// The onsets come first because SettleOctave needs them, and it gets their raw strengths; scaling
// is the last step.
void SongAnalyser::Finish() {
    done = true;
    PickOnsets();
    const TempoEstimate tempo =
        SettleOctave(EstimateTempo(rises, hopSeconds, options.slowestBpm, options.fastestBpm), result.onsets,
                     options.fastestBpm);
    if (tempo.bpm > 0.0) result.beats = BeatGrid(tempo, static_cast<double>(frameCount) / clip->SampleRate());
    if (result.onsets.empty()) return;
    std::vector<float> values;
    values.reserve(result.onsets.size());
    for (const OnsetInfo& onset : result.onsets) values.push_back(onset.strength);
    // With 11 onsets the index is 9, the second highest strength. The values are a copy, so the
    // partial sort leaves the onsets in time order.
    const auto quantile = static_cast<size_t>(kFullStrengthQuantile * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(quantile), values.end());
    const float reference = values[quantile];
    for (OnsetInfo& onset : result.onsets) {
        // An onset at half the reference gets strength 4, and those above the reference are capped
        // at 8.
        onset.strength = reference > 0.0f ? std::min(onset.strength / reference, 1.0f) * kFullStrength : 0.0f;
    }
}

// The result is moved out, so it can be taken only once.
engine::Result<MusicAnalysis> SongAnalyser::TakeResult() {
    if (!error.empty()) return engine::Failure(error);
    return std::move(result);
}

}  // namespace lumatrek
