#include "src/tools/TempoEstimate.h"

#include <algorithm>
#include <cmath>

namespace lumatrek {

namespace {

// Rises are allowed to miss the grid by this many hops either way (swing, a player's timing).
constexpr size_t kSlackHops = 2;
// The grid's phase is fitted anew in every stretch of this length, so a slightly wrong period does not
// drift away from the beats over a long song.
constexpr double kStretchSeconds = 10.0;
// Candidate tempos are this ratio apart, then refined this finely around the best.
constexpr double kCoarseStep = 1.004;
constexpr double kFineStep = 1.0002;
// A grid at half the tempo picks only the louder half of the beats and so lines up a little better; the
// weighting (a bell over octaves, centred on a brisk tempo) keeps the felt beat.
constexpr double kFeltCentreBpm = 145.0;
constexpr double kFeltWidthOctaves = 1.7;
// Gaps between onsets up to this many beats tell of the beat's subdivisions...
constexpr double kLongestGapBeats = 2.0;
// ...one is finer than notes usually go when it ends, within this share of the subdivision, on an odd
// eighth of a beat or on a sixth that is neither a third nor a half...
constexpr double kFineSlack = 0.12;
// ...and this share of such gaps means the beat is twice as fast (well apart from the few a song read at
// its own tempo has, and the many of a song read at half of it).
constexpr double kFineShare = 0.2;

// How far `units` (a gap counted in some subdivision of the beat) is from the nearest whole one.
double OffWhole(double units) {
    return std::abs(units - std::round(units));
}

bool FinerThanNotesGo(double beats) {
    const double eighths = beats * 8.0;
    const bool oddEighth = OffWhole(eighths) < kFineSlack && static_cast<long>(std::lround(eighths)) % 2 != 0;
    const double sixths = beats * 6.0;
    const long nearestSixth = std::lround(sixths);
    const bool oddSixth = OffWhole(sixths) < kFineSlack && nearestSixth % 2 != 0 && nearestSixth % 3 != 0;
    return oddEighth || oddSixth;
}

// Rises are counted in a song once this many beats of the slowest tempo fit in it.
constexpr double kFewestBeats = 8.0;

// Mean of the rises on the best-fitting grid of `period` hops, phase fitted per stretch.
double GridFit(const std::vector<float>& slack, double period, size_t stretch) {
    double total = 0.0;
    int stretches = 0;
    for (size_t start = 0; start + stretch / 2 < slack.size(); start += stretch) {
        const size_t end = std::min(slack.size(), start + stretch);
        double best = 0.0;
        for (double phase = 0.0; phase < period; phase += 1.0) {
            double sum = 0.0;
            int points = 0;
            for (double at = static_cast<double>(start) + phase; at < static_cast<double>(end);
                 at += period) {
                sum += slack[static_cast<size_t>(at)];
                ++points;
            }
            if (points > 0) best = std::max(best, sum / points);
        }
        total += best;
        ++stretches;
    }
    return stretches > 0 ? total / stretches : 0.0;
}

double Felt(double bpm) {
    const double octaves = std::log2(bpm / kFeltCentreBpm);
    return std::exp(-octaves * octaves / (2.0 * kFeltWidthOctaves * kFeltWidthOctaves));
}

}  // namespace

TempoEstimate EstimateTempo(const std::vector<float>& rises, double hopSeconds, double slowestBpm,
                            double fastestBpm) {
    if (hopSeconds <= 0.0 || slowestBpm <= 0.0 || fastestBpm <= slowestBpm) return {};
    const double songSeconds = static_cast<double>(rises.size()) * hopSeconds;
    if (songSeconds < kFewestBeats * 60.0 / slowestBpm) return {};
    std::vector<float> slack(rises.size(), 0.0f);
    for (size_t i = 0; i < rises.size(); ++i) {
        const size_t from = i >= kSlackHops ? i - kSlackHops : 0;
        const size_t to = std::min(rises.size(), i + kSlackHops + 1);
        slack[i] = *std::max_element(rises.begin() + static_cast<std::ptrdiff_t>(from),
                                     rises.begin() + static_cast<std::ptrdiff_t>(to));
    }
    const auto stretch = static_cast<size_t>(kStretchSeconds / hopSeconds);
    const auto periodOf = [&](double bpm) { return 60.0 / bpm / hopSeconds; };
    double bestBpm = 0.0;
    double bestScore = 0.0;
    for (double bpm = slowestBpm; bpm <= fastestBpm; bpm *= kCoarseStep) {
        const double score = GridFit(slack, periodOf(bpm), stretch) * Felt(bpm);
        if (score > bestScore) {
            bestScore = score;
            bestBpm = bpm;
        }
    }
    if (bestScore <= 0.0) return {};
    const double low = bestBpm / kCoarseStep;
    const double high = bestBpm * kCoarseStep;
    bestScore = 0.0;
    for (double bpm = low; bpm <= high; bpm *= kFineStep) {
        const double score = GridFit(slack, periodOf(bpm), slack.size());
        if (score > bestScore) {
            bestScore = score;
            bestBpm = bpm;
        }
    }
    // The phase of the whole song's grid at the refined tempo gives the first beat.
    const double period = periodOf(bestBpm);
    double bestPhase = 0.0;
    double bestSum = -1.0;
    for (double phase = 0.0; phase < period; phase += 1.0) {
        double sum = 0.0;
        for (double at = phase; at < static_cast<double>(slack.size()); at += period) {
            sum += slack[static_cast<size_t>(at)];
        }
        if (sum > bestSum) {
            bestSum = sum;
            bestPhase = phase;
        }
    }
    return {bestBpm, bestPhase * hopSeconds};
}

TempoEstimate SettleOctave(const TempoEstimate& tempo, const std::vector<OnsetInfo>& onsets,
                           double fastestBpm) {
    if (tempo.bpm <= 0.0 || 2.0 * tempo.bpm > fastestBpm) return tempo;
    const double beatsPerSecond = tempo.bpm / 60.0;
    int gaps = 0;
    int fine = 0;
    for (size_t i = 1; i < onsets.size(); ++i) {
        const double beats = (onsets[i].timestamp - onsets[i - 1].timestamp) * beatsPerSecond;
        if (beats > kLongestGapBeats) continue;
        ++gaps;
        if (FinerThanNotesGo(beats)) ++fine;
    }
    if (gaps == 0 || fine < kFineShare * gaps) return tempo;
    return {2.0 * tempo.bpm, tempo.firstBeatSeconds};
}

std::vector<BeatInfo> BeatGrid(const TempoEstimate& tempo, double endSeconds) {
    std::vector<BeatInfo> beats;
    if (tempo.bpm <= 0.0) return beats;
    const double period = 60.0 / tempo.bpm;
    for (double at = tempo.firstBeatSeconds; at <= endSeconds; at += period) {
        beats.push_back({static_cast<float>(at), static_cast<float>(tempo.bpm)});
    }
    return beats;
}

}  // namespace lumatrek
