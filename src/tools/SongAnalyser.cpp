#include "src/tools/SongAnalyser.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>

namespace lumatrek {

namespace {

// Strength of the loudest onsets; x 0.125 gives the top of the 0..1 loudness range.
constexpr float kFullStrength = 8.0f;
// Onsets at or above this share of the song's onset function values all count as full strength.
constexpr double kFullStrengthQuantile = 0.9;
// Hops back from the report in which the onset function peak is looked for.
constexpr size_t kPeakHops = 4;

struct OnsetDeleter {
    void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct TempoDeleter {
    void operator()(aubio_tempo_t* tempo) const { del_aubio_tempo(tempo); }
};
struct VectorDeleter {
    void operator()(fvec_t* vector) const { del_fvec(vector); }
};

// Averages of `factor` samples: a crude low-pass, enough for onset functions that look at energy changes.
void Decimate(const float* in, size_t inCount, size_t factor, smpl_t* out) {
    const float scale = 1.0f / static_cast<float>(factor);
    for (size_t i = 0; i < inCount / factor; ++i) {
        float sum = 0.0f;
        for (size_t s = 0; s < factor; ++s) sum += in[i * factor + s];
        out[i] = sum * scale;
    }
}

}  // namespace

struct SongAnalyser::Aubio {
    std::unique_ptr<aubio_onset_t, OnsetDeleter> onset;
    std::unique_ptr<aubio_tempo_t, TempoDeleter> tempo;
    std::unique_ptr<fvec_t, VectorDeleter> onsetHop;
    std::unique_ptr<fvec_t, VectorDeleter> tempoHop;
    std::unique_ptr<fvec_t, VectorDeleter> onsetOut;
    std::unique_ptr<fvec_t, VectorDeleter> tempoOut;
};

SongAnalyser::SongAnalyser(std::shared_ptr<const engine::AudioClip> clip, const AnalyserOptions& options)
    : clip(std::move(clip)),
      options(options),
      aubio(std::make_unique<Aubio>()),
      recentDescriptors(kPeakHops, 0.0f) {
    if (!this->clip || this->clip->FrameCount() == 0) {
        error = "the clip holds no audio";
        done = true;
        return;
    }
    const int onsetDecimation = options.onsetDecimation;
    const int tempoDecimation = options.tempoDecimation;
    const int songHopFrames = options.hopSize * std::max(onsetDecimation, 1);
    const int tempoHop = tempoDecimation > 0 ? songHopFrames * options.tempoHopFactor / tempoDecimation : 0;
    if (onsetDecimation <= 0 || tempoDecimation <= 0 || options.hopSize <= 0 ||
        options.windowSize < options.hopSize || options.tempoHopFactor <= 0 ||
        songHopFrames % tempoDecimation != 0 || options.tempoWindowSize < tempoHop ||
        this->clip->SampleRate() % onsetDecimation != 0 || this->clip->SampleRate() % tempoDecimation != 0) {
        error = "the analyser's rates, windows and hops do not fit together";
        done = true;
        return;
    }
    frameCount = this->clip->FrameCount();
    songHop = static_cast<size_t>(songHopFrames);
    mono.assign(songHop, 0.0f);
    const auto sampleRate = static_cast<uint_t>(this->clip->SampleRate());
    aubio->onset.reset(new_aubio_onset(options.onsetMethod.c_str(), static_cast<uint_t>(options.windowSize),
                                       static_cast<uint_t>(options.hopSize),
                                       sampleRate / static_cast<uint_t>(onsetDecimation)));
    aubio->tempo.reset(new_aubio_tempo("default", static_cast<uint_t>(options.tempoWindowSize),
                                       static_cast<uint_t>(tempoHop),
                                       sampleRate / static_cast<uint_t>(tempoDecimation)));
    if (!aubio->onset || !aubio->tempo) {
        error = "aubio refuses the onset method " + options.onsetMethod;
        done = true;
        return;
    }
    aubio_onset_set_threshold(aubio->onset.get(), options.onsetThreshold);
    aubio_onset_set_minioi_ms(aubio->onset.get(), options.minInterOnsetMs);
    aubio_onset_set_silence(aubio->onset.get(), options.silenceDb);
    aubio->onsetHop.reset(new_fvec(static_cast<uint_t>(options.hopSize)));
    aubio->tempoHop.reset(new_fvec(static_cast<uint_t>(tempoHop)));
    aubio->onsetOut.reset(new_fvec(1));
    aubio->tempoOut.reset(new_fvec(1));
}

SongAnalyser::~SongAnalyser() = default;

bool SongAnalyser::Advance(double seconds) {
    if (done) return true;
    const auto frames = static_cast<size_t>(std::max(seconds, 0.0) * clip->SampleRate());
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

void SongAnalyser::ProcessHop() {
    const auto channels = static_cast<size_t>(clip->Channels());
    const float* samples = clip->Samples().data();
    const size_t available = std::min(songHop, frameCount - nextFrame);
    const float scale = 1.0f / static_cast<float>(channels);
    for (size_t i = 0; i < available; ++i) {
        const float* frame = samples + (nextFrame + i) * channels;
        float sum = 0.0f;
        for (size_t c = 0; c < channels; ++c) sum += frame[c];
        mono[i] = sum * scale;
    }
    std::fill(mono.begin() + static_cast<std::ptrdiff_t>(available), mono.end(), 0.0f);
    nextFrame += songHop;

    Decimate(mono.data(), songHop, static_cast<size_t>(options.onsetDecimation), aubio->onsetHop->data);
    aubio_onset_do(aubio->onset.get(), aubio->onsetHop.get(), aubio->onsetOut.get());
    recentDescriptors[recentIndex] = aubio_onset_get_descriptor(aubio->onset.get());
    recentIndex = (recentIndex + 1) % recentDescriptors.size();
    if (aubio->onsetOut->data[0] != 0.0f) {
        const float peak = *std::max_element(recentDescriptors.begin(), recentDescriptors.end());
        result.onsets.push_back({aubio_onset_get_last_s(aubio->onset.get()), peak});
    }

    const size_t slowHop = songHop / static_cast<size_t>(options.tempoDecimation);
    Decimate(mono.data(), songHop, static_cast<size_t>(options.tempoDecimation),
             aubio->tempoHop->data + static_cast<size_t>(hopsInTempoBuffer) * slowHop);
    if (++hopsInTempoBuffer == options.tempoHopFactor) {
        hopsInTempoBuffer = 0;
        aubio_tempo_do(aubio->tempo.get(), aubio->tempoHop.get(), aubio->tempoOut.get());
        if (aubio->tempoOut->data[0] != 0.0f) {
            result.beats.push_back(
                {aubio_tempo_get_last_s(aubio->tempo.get()), aubio_tempo_get_bpm(aubio->tempo.get())});
        }
    }
}

void SongAnalyser::Finish() {
    done = true;
    if (result.onsets.empty()) return;
    std::vector<float> values;
    values.reserve(result.onsets.size());
    for (const OnsetInfo& onset : result.onsets) values.push_back(onset.strength);
    const auto quantile = static_cast<size_t>(kFullStrengthQuantile * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(quantile), values.end());
    const float reference = values[quantile];
    for (OnsetInfo& onset : result.onsets) {
        onset.strength = reference > 0.0f ? std::min(onset.strength / reference, 1.0f) * kFullStrength : 0.0f;
    }
}

MusicAnalysis SongAnalyser::TakeResult() {
    return std::move(result);
}

}  // namespace lumatrek
