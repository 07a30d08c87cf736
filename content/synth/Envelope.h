// Attack-decay-sustain-release amplitude envelope, stepped one sample at a time.
#pragma once

namespace synth {

// Settling time over time constant: e^-6 is about -52 dB.
inline constexpr double kSettleConstants = 6.0;

class Envelope {
public:
    // Times in seconds; decay and release are the times to settle, not time constants.
    Envelope(double attack, double decay, double sustain, double release, double gate, int sampleRate);

    [[nodiscard]] double Next();
    [[nodiscard]] int LengthSamples() const { return lengthSamples; }

private:
    double attackSamples = 1.0;
    double decayRate = 0.0;
    double releaseRate = 0.0;
    double sustain = 1.0;
    int gateSamples = 0;
    int lengthSamples = 0;
    int position = 0;
    double level = 0.0;
    double decayPart = 1.0;
    double releaseLevel = 0.0;
};

}  // namespace synth
