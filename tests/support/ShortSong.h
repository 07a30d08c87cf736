// A short synthesised song for the song analysis tests: drums, bass and a lead at 120 bpm, about 9 s,
// rendered and encoded by the catalogue's synthesiser, with its true onset times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/synth/Mp3Writer.h"
#include "content/synth/Onsets.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"

namespace testsupport {

struct ShortSong {
    std::string mp3;
    std::vector<double> onsets;
};

inline ShortSong RenderShortSong() {
    static constexpr const char* score = R"(title Test Loop
seed 7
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
arrange loop
)";
    const synth::ParseResult parsed = synth::ParseScore(score);
    ShortSong song;
    if (!parsed.Ok()) return song;
    const synth::Sequence sequence = synth::BuildSequence(*parsed.score);
    const synth::Mp3Result mp3 = synth::EncodeMp3(synth::Render(*parsed.score, sequence));
    song.mp3.assign(mp3.bytes.begin(), mp3.bytes.end());
    for (const synth::Onset& onset : synth::CollectOnsets(*parsed.score, sequence))
        song.onsets.push_back(onset.time);
    return song;
}

}  // namespace testsupport
