// A small room reverb: damped feedback combs into allpass diffusers, with the right channel's lines a little
// longer.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

class Reverb {
public:
    Reverb(double size, double damp, int sampleRate);

    // Adds the wet signal of the mono send to both channels.
    void Process(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right);

private:
    struct Comb {
        std::vector<float> line;
        size_t index = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t index = 0;
    };
    [[nodiscard]] double RunChannel(std::vector<Comb>& combs, std::vector<Allpass>& allpasses, double input);

    double feedback = 0.8;
    double damp = 0.3;
    size_t preDelay = 0;
    std::vector<Comb> combsLeft;
    std::vector<Comb> combsRight;
    std::vector<Allpass> allpassesLeft;
    std::vector<Allpass> allpassesRight;
};

}  // namespace synth
