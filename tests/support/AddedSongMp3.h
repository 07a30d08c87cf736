// MP3 files for the added-song tests: a synthesised song of a chosen number of 8-second loops (drums, bass
// and a lead at 120 bpm), and the ways a player's file can differ (a title tag, no length tag, glued copies).
#pragma once

#include <cstdint>
#include <string>

#include "content/synth/Mp3Writer.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"
#include "support/LoopScore.h"
#include "support/Mp3Frames.h"

namespace testsupport {

// About 8 s a loop plus the synthesiser's 2 s tail.
inline std::string RenderLoopSong(int loops) {
    const std::string score = LoopScore("Added Loop", 11, loops);
    const synth::ParseResult parsed = synth::ParseScore(score);
    if (!parsed.Ok()) return {};
    const synth::Mp3Result mp3 =
        synth::EncodeMp3(synth::Render(*parsed.score, synth::BuildSequence(*parsed.score)));
    return std::string(mp3.bytes.begin(), mp3.bytes.end());
}

// The song with an ID3v2.4 tag in front holding `title` (UTF-8).
inline std::string WithTitleTag(const std::string& mp3, const std::string& title) {
    const auto syncsafe = [](size_t value) {
        std::string bytes(4, '\0');
        for (int i = 3; i >= 0; --i) {
            bytes[static_cast<size_t>(i)] = static_cast<char>(value & 0x7F);
            value >>= 7;
        }
        return bytes;
    };
    const std::string text = std::string(1, '\x03') + title;
    const std::string frame = "TIT2" + syncsafe(text.size()) + std::string(2, '\0') + text;
    return "ID3" + std::string("\x04\x00\x00", 3) + syncsafe(frame.size()) + frame + mp3;
}

// The song's length tag made to claim `frames` MPEG frames.
inline std::string ClaimingFrames(std::string mp3, uint32_t frames) {
    size_t tag = mp3.find("Info");
    if (tag == std::string::npos) tag = mp3.find("Xing");
    if (tag == std::string::npos) return mp3;
    for (int i = 0; i < 4; ++i)
        mp3[tag + 8 + static_cast<size_t>(i)] = static_cast<char>(frames >> (24 - 8 * i));
    return mp3;
}

}  // namespace testsupport
