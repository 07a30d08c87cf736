// The score of a four-bar loop at 120 bpm (drums, bass and a lead) for tests that render a short song
// with the synthesiser: `loops` passes of it, about 8 s each.
#pragma once

#include <string>

namespace testsupport {

inline std::string LoopScore(const std::string& title, int seed, int loops) {
    std::string score = "title " + title + "\nseed " + std::to_string(seed) + R"(
tempo 120
key A minor
instrument kick  kick  pitch=52 sweep=3 decay=0.4 click=0.3 gain=0.9
instrument snare snare pitch=200 decay=0.2 noise=0.7 cutoff=1800 gain=0.55
instrument hat   hat   decay=0.04 cutoff=8000 gain=0.22
instrument bass  synth wave=saw octave=2 attack=0.003 decay=0.15 sustain=0.6 release=0.08 cutoff=500 gain=0.45
instrument lead  synth wave=square octave=5 attack=0.005 decay=0.2 sustain=0.5 release=0.1 cutoff=2000 gain=0.2
section loop 4
kick  x...x...x...x...
snare ....x.......x...
hat   ..x...x...x...x.
bass  1 . . . 1 . . . 6- . . . 5- . . .
lead  3 - 5 - . . 8 - 7 - 5 - . . 3 - | 2 - 1 - . . . . 5 - . . 3 - . .
arrange)";
    for (int i = 0; i < loops; ++i) score += " loop";
    return score + "\n";
}

}  // namespace testsupport
