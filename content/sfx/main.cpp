// lumatrek-sfx OUT_DIR: synthesises every sound effect of the game into OUT_DIR/<name>.wav.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "content/sfx/SoundEffects.h"
#include "content/sfx/WavWriter.h"
#include "engine/storage/AtomicFile.h"
#include "engine/text/ToolArguments.h"

namespace {

constexpr const char* usage =
    "usage: lumatrek-sfx OUT_DIR\n"
    "Synthesises every sound effect of the game into OUT_DIR/<name>.wav.\n";

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const std::optional<engine::ToolArguments> arguments =
        engine::ParseToolArguments(argc, argv, {"lumatrek-sfx", usage, {}, 1, 1}, exitCode);
    // If parsing yields no arguments, the process returns whatever the parser left in exitCode,
    // which stays 0 unless the parser changes it.
    if (!arguments) return exitCode;
    const std::filesystem::path outDir = arguments->operands[0];
    if (const engine::Result<void> made = engine::CreateFolders(outDir); !made) {
        std::fprintf(stderr, "%s: %s\n", outDir.string().c_str(), made.Error().c_str());
        return 1;
    }
    // The first effect that fails to encode or write ends the run with code 1. Files of earlier
    // effects stay in the folder, so a failed run can leave a partial set.
    for (const sfx::SoundEffect& effect : sfx::SoundEffects()) {
        const std::filesystem::path file = outDir / (std::string(effect.name) + ".wav");
        // The whole WAV is built in memory before the disk is touched, so an encoding failure
        // leaves any existing file of that name as it was.
        const engine::Result<std::string> bytes = sfx::EncodeWav(sfx::RenderEffect(effect));
        if (!bytes) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), bytes.Error().c_str());
            return 1;
        }
        if (const engine::Result<void> written = engine::WriteFileAtomically(file, bytes.Value()); !written) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), written.Error().c_str());
            return 1;
        }
    }
    return 0;
}
