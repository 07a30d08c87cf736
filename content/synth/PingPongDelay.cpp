/*
 * Runs two equal circular delay lines that feed each other. The lines persist between Process
 * calls, but the index and filter state start afresh.
 */
#include "content/synth/PingPongDelay.h"

#include <algorithm>

namespace synth {

PingPongDelay::PingPongDelay(double delaySeconds, double feedback, int sampleRate)
    : lineLeft(std::max<size_t>(1, static_cast<size_t>(delaySeconds * sampleRate)), 0.0f),
      lineRight(lineLeft.size(), 0.0f),
      feedback(feedback) {}

void PingPongDelay::Process(const std::vector<float>& send, std::vector<float>& left,
                            std::vector<float>& right) {
    size_t index = 0;
    double tone = 0.0;
    for (size_t i = 0; i < left.size(); ++i) {
        const double echoLeft = lineLeft[index];
        const double echoRight = lineRight[index];
        // One-pole low-pass in the loop: each repeat loses some top end.
        tone += 0.45 * (echoRight - tone);
        // The send enters only on the left. With a 0.25 s delay and feedback 0.3, echoes come left
        // at 0.25 s, right at 0.5 s at 0.3 of the level, then left again at 0.75 s, filtered and
        // at most 0.09.
        lineLeft[index] = static_cast<float>((i < send.size() ? send[i] : 0.0f) + feedback * tone);
        lineRight[index] = static_cast<float>(feedback * echoLeft);
        left[i] += static_cast<float>(echoLeft);
        right[i] += static_cast<float>(echoRight);
        index = (index + 1) % lineLeft.size();
    }
}

}  // namespace synth
