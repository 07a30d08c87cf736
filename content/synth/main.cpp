// lumatrek-synth SCORE OUT_DIR: renders one score to OUT_DIR/<id>.mp3 and its ground truth
// OUT_DIR/<id>.onsets.csv.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/synth/Mp3Writer.h"
#include "content/synth/Onsets.h"
#include "content/synth/Renderer.h"
#include "content/synth/ScoreParser.h"
#include "content/synth/Sequencer.h"

namespace {

// Written beside the target and renamed, so an interrupted build never leaves a truncated song.
bool WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumatrek-synth SCORE OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path scorePath = argv[1];
    const std::filesystem::path outDir = argv[2];
    const synth::ParseResult parsed = synth::ParseScoreFile(scorePath);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s\n", parsed.Describe(scorePath.string()).c_str());
        return 1;
    }
    const synth::Sequence sequence = synth::BuildSequence(*parsed.score);
    const synth::StereoAudio audio = synth::Render(*parsed.score, sequence);
    const synth::Mp3Result mp3 = synth::EncodeMp3(audio);
    if (!mp3.Ok()) {
        std::fprintf(stderr, "%s: %s\n", scorePath.string().c_str(), mp3.error.c_str());
        return 1;
    }
    const std::string id = scorePath.stem().string();
    const std::string csv = synth::OnsetsCsv(synth::CollectOnsets(*parsed.score, sequence));
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (!WriteFile(outDir / (id + ".mp3"), mp3.bytes.data(), mp3.bytes.size()) ||
        !WriteFile(outDir / (id + ".onsets.csv"), csv.data(), csv.size())) {
        std::fprintf(stderr, "%s: cannot write to %s\n", scorePath.string().c_str(), outDir.string().c_str());
        return 1;
    }
    return 0;
}
