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
#include "support/LoopScore.h"

namespace testsupport {

struct ShortSong {
    std::string mp3;
    std::vector<double> onsets;
};

inline ShortSong RenderShortSong() {
    const std::string score = LoopScore("Test Loop", 7, 1);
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
