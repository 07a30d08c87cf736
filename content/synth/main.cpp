// lumatrek-synth SCORE OUT_DIR: renders one score to OUT_DIR/<id>.mp3 and its ground truth
// OUT_DIR/<id>.onsets.csv and OUT_DIR/<id>.tempo (the score's beats per minute).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/synth/Mp3Writer.h"
#include "content/synth/Onsets.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/ToolArguments.h"

namespace {

constexpr const char* usage =
    "usage: lumatrek-synth SCORE OUT_DIR\n"
    "Renders SCORE to OUT_DIR/<id>.mp3 with its true onsets <id>.onsets.csv and tempo <id>.tempo.\n";

}  // namespace

// Everything up to the encoded MP3 is made in memory before OUT_DIR is created or written, so a
// score that fails to parse or encode leaves the folder as it was. Those failures and write errors
// go to stderr and exit with 1.
int main(int argc, char** argv) {
    int exitCode = 0;
    const std::optional<engine::ToolArguments> arguments =
        engine::ParseToolArguments(argc, argv, {"lumatrek-synth", usage, {}, 2, 2}, exitCode);
    // The exit code is whatever ParseToolArguments left in exitCode, or 0 if it set none.
    if (!arguments) return exitCode;
    const std::filesystem::path scorePath = arguments->operands[0];
    const std::filesystem::path outDir = arguments->operands[1];
    const synth::ParseResult parsed = synth::ParseScoreFile(scorePath);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s\n", parsed.Describe(scorePath.string()).c_str());
        return 1;
    }
    // The audio and the onset list both come from this one sequence, so the CSV describes the same
    // notes that are heard. Building a second one for either could let them drift apart.
    const synth::Sequence sequence = synth::BuildSequence(*parsed.score);
    const synth::StereoAudio audio = synth::Render(*parsed.score, sequence);
    const synth::Mp3Result mp3 = synth::EncodeMp3(audio);
    if (!mp3.Ok()) {
        std::fprintf(stderr, "%s: %s\n", scorePath.string().c_str(), mp3.error.c_str());
        return 1;
    }
    // The id is the file name without its last extension, not something read from the score:
    // songs/dawn.json gives dawn.mp3, dawn.onsets.csv and dawn.tempo.
    const std::string id = scorePath.stem().string();
    const std::string csv = synth::OnsetsCsv(synth::CollectOnsets(*parsed.score, sequence));
    // Each file is replaced whole, so an interrupted build never leaves a truncated song.
    const std::string_view mp3Bytes(reinterpret_cast<const char*>(mp3.bytes.data()), mp3.bytes.size());
    // Each step runs only if the one before succeeded, so `written` ends up holding the first
    // error. Files already written by then stay in place.
    engine::Result<void> written = engine::CreateFolders(outDir);
    if (written.Ok()) written = engine::WriteFileAtomically(outDir / (id + ".mp3"), mp3Bytes);
    if (written.Ok()) written = engine::WriteFileAtomically(outDir / (id + ".onsets.csv"), csv);
    if (written.Ok()) {
        char tempo[32];
        // %g keeps six significant digits and drops trailing zeros: 120.0 is written as 120, and
        // 92.5 as 92.5.
        std::snprintf(tempo, sizeof tempo, "%g\n", parsed.score->tempo);
        written = engine::WriteFileAtomically(outDir / (id + ".tempo"), tempo);
    }
    if (!written.Ok()) {
        std::fprintf(stderr, "%s: %s\n", scorePath.string().c_str(), written.Error().c_str());
        return 1;
    }
    return 0;
}
