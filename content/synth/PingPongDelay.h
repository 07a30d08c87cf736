// A tempo-synced echo that bounces between the channels, darker on every repeat.
#pragma once

#include <vector>

namespace synth {

class PingPongDelay {
public:
    PingPongDelay(double delaySeconds, double feedback, int sampleRate);

    // Adds the echoes of the mono send to both channels.
    void Process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right);

private:
    std::vector<float> lineLeft;
    std::vector<float> lineRight;
    double feedback = 0.3;
};

}  // namespace synth
