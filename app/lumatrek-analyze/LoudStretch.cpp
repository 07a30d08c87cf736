/*
 * Cuts the song into short windows, takes the mean square of each as its loudness, and then walks
 * them in time order beside the block times. A window louder than the median without a block
 * lengthens the current run, and any other window resets it.
 */
#include "app/lumatrek-analyze/LoudStretch.h"

#include <algorithm>

namespace lumatrek {

namespace {

// Short enough to follow a phrase, long enough that one note's decay does not flicker.
constexpr double kWindowSeconds = 0.05;

}  // namespace

double LongestLoudStretchWithoutBlock(const engine::AudioClip& clip, const std::vector<double>& blockTimes) {
    const auto channels = static_cast<size_t>(clip.Channels());
    // 2205 frames at 44100 Hz. The minimum of 1 keeps the loop below moving forward.
    const auto windowFrames = std::max<size_t>(1, static_cast<size_t>(kWindowSeconds * clip.SampleRate()));
    const std::vector<float>& samples = clip.Samples();
    const size_t frames = clip.FrameCount();
    std::vector<double> energy;
    for (size_t start = 0; start < frames; start += windowFrames) {
        const size_t end = std::min(frames, start + windowFrames);
        double sum = 0.0;
        for (size_t i = start * channels; i < end * channels; ++i) sum += samples[i] * samples[i];
        energy.push_back(sum / static_cast<double>((end - start) * channels));
    }
    if (energy.empty()) return 0.0;
    // Finding the median reorders its input, and the walk below needs `energy` in time order.
    std::vector<double> sorted = energy;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2),
                     sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double windowSeconds = static_cast<double>(windowFrames) / clip.SampleRate();
    size_t nextBlock = 0;
    double run = 0.0;
    double longest = 0.0;
    for (size_t w = 0; w < energy.size(); ++w) {
        const double end = static_cast<double>(w + 1) * windowSeconds;
        bool block = false;
        // The cursor never goes back, so the times must be ascending.
        while (nextBlock < blockTimes.size() && blockTimes[nextBlock] < end) {
            block = true;
            ++nextBlock;
        }
        // Being strictly above the median keeps an evenly loud or silent song at 0.
        run = energy[w] > median && !block ? run + windowSeconds : 0.0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace lumatrek
